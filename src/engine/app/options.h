#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One command-line option: "--name" with an optional value. _check returns an empty string
// when the value is good, or what is wrong with it.
struct OptionSpec {
    std::string name;
    std::string valueName;  // empty: a flag without a value
    std::string help;
    std::function<std::string(const std::string&)> check;
};

// The command line: modules add their options, then the host parses once.
class CommandLine {
  public:
    CommandLine();
    void Add(OptionSpec _spec);
    // Returns an empty string on success, or the one-line error.
    std::string Parse(const std::vector<std::string>& _args);
    // Sets an option as if it had been given (a replay adopts the options it was recorded
    // with). Returns what is wrong with the value, or an empty string.
    std::string Set(const std::string& _name, const std::string& _value);
    // An option that shapes the run: a recording notes it and its replay runs with it.
    void MarkRecorded(const std::string& _name);
    const std::vector<std::string>& RecordedNames() const { return m_recorded; }
    // The options marked recorded that this command line gives, in the order they were added.
    std::vector<std::pair<std::string, std::string>> RecordedValues() const;
    bool Has(const std::string& _name) const { return m_values.count(_name) != 0; }
    std::string Value(const std::string& _name, const std::string& _fallback = "") const;
    int IntValue(const std::string& _name, int _fallback) const;
    const std::vector<std::string>& Positional() const { return m_positional; }
    std::string Usage() const;

    // Value checks shared by many options.
    static std::string CheckInt(const std::string& _value, long _min, long _max);
    static std::string CheckSize(const std::string& _value);
    // A file or folder path: anything but empty.
    static std::string CheckPath(const std::string& _value);
    // Parses "WxH".
    static bool ParseSize(const std::string& _value, int& _width, int& _height);

  private:
    const OptionSpec* Find(const std::string& _name) const;
    // Checks the value and keeps it: the one path of both Parse and Set.
    std::string Store(const OptionSpec& _option, const std::string& _value);

    std::vector<OptionSpec> m_specs;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_positional;
    std::vector<std::string> m_recorded;
};

}  // namespace Engine
