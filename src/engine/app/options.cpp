/*
 * Keeps a table of options and a map of the values given for them. The constructor fills in the
 * built-in options and Add extends the table, which must happen before Parse, since a name missing
 * from the table is an error. Parse and Set look a name up with Find and pass the value to Store,
 * which runs the option's check before keeping the text. Values stay strings: IntValue converts on
 * each call, and the other getters return the text.
 */
#include "engine/app/options.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/app/platform.h"

namespace Engine {
namespace {

// "--customer needs a name": what the option's value is, in words.
std::string ValueInWords(const std::string& _valueName) {
    // The names compared here are the valueName strings used in the option table; one not listed
    // falls through to the last line, so WxH reads "a value WxH".
    if (_valueName == "NAME")
        return "a name";
    if (_valueName == "FILE")
        return "a file name";
    if (_valueName == "DIR")
        return "a folder";
    if (_valueName == "N" || _valueName == "F")
        return "a number";
    if (_valueName == "ID")
        return "a tool name";
    return "a value " + _valueName;
}

}  // namespace

CommandLine::CommandLine() {
    // Flags pass an empty valueName, which is how Parse and Set know to refuse a value, and a null
    // check, which Store skips.
    Add({"--help", "", "print this help and exit", nullptr});
    Add({"--headless", "", "run without a window or display", nullptr});
    // The upper bound also fits an int, so the cast in IntValue keeps the number whole.
    Add({"--frames", "N", "stop after N frames",
         [](const std::string& v) { return CheckInt(v, 0, 100000000); }});
    Add({"--size", "WxH", "window or off-screen size in pixels (default 540x960)", CheckSize});
    Add({"--fullscreen", "", "open the window full screen", nullptr});
    Add({"--seed", "N", "seed of the global random generator",
         [](const std::string& v) { return CheckInt(v, 0, 4294967295L); }});
    Add({"--dpi", "N", "screen density the game is told (headless default 440)",
         [](const std::string& v) { return CheckInt(v, 1, 2000); }});
    Add({"--data", "DIR", "folder of the authored data (default: beside the program)", CheckPath});
    Add({"--record", "FILE", "write the seed, frame steps and finger events of this run to FILE",
         CheckPath});
    Add({"--replay", "FILE", "play back a recorded run exactly (also headless)", CheckPath});
    Add({"--screenshot", "FILE",
         "write a frame to FILE (PNG, or JPEG for .jpg): the last of --frames N, or a preview's",
         CheckPath});
    Add({"--draw-every-frame", "", "headless: draw every frame, not only the captured ones",
         nullptr});
    Add({"--stats", "FILE",
         "write each frame's figures to FILE as CSV (frame, ms, logic, draw, batches, MB)",
         CheckPath});
    Add({"--renderer", "NAME", "opengl (default) or software", [](const std::string& v) {
             return v == "opengl" || v == "software" ? std::string()
                                                     : std::string("expected opengl or software");
         }});
    Add({"--save-dir", "DIR", "folder of the save files (default $XDG_DATA_HOME/salon)",
         CheckPath});
}

// Names stay unique: adding one again replaces its entry in place, so it keeps its position in
// Usage and RecordedValues.
void CommandLine::Add(OptionSpec _spec) {
    for (auto& s : m_specs) {
        if (s.name == _spec.name) {
            s = std::move(_spec);
            return;
        }
    }
    m_specs.push_back(std::move(_spec));
}

// Starts from empty values each time and stops at the first error; options stored before that
// error stay set. When an option is repeated, the last value wins.
std::string CommandLine::Parse(const std::vector<std::string>& _args) {
    m_values.clear();
    m_positional.clear();
    for (size_t i = 0; i < _args.size(); ++i) {
        const std::string& arg = _args[i];
        if (arg.rfind("--", 0) != 0) {
            m_positional.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::string value;
        bool inlineValue = false;
        // "--frames=10" splits at the first '=' into "--frames" and "10", so a value may itself
        // contain '='. This form also allows a value that begins with "--".
        if (size_t eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        const OptionSpec* option = Find(name);
        if (!option)
            return "unknown option " + name;
        if (option->valueName.empty()) {
            if (inlineValue)
                return "option " + name + " takes no value";
        } else if (!inlineValue) {
            // "--customer --screenshot x.png": the next word is an option, not this one's value.
            if (i + 1 >= _args.size() || _args[i + 1].rfind("--", 0) == 0)
                return name + " needs " + ValueInWords(option->valueName);
            // Advancing i consumes the value, so the loop doesn't take it for a positional
            // argument.
            value = _args[++i];
        }
        if (std::string problem = Store(*option, value); !problem.empty())
            return problem;
    }
    return "";
}

std::string CommandLine::Set(const std::string& _name, const std::string& _value) {
    const OptionSpec* option = Find(_name);
    if (!option)
        return "unknown option " + _name;
    // True when exactly one side is empty: a flag given text, or a valued option given none. A
    // flag is therefore set by passing an empty value.
    if (option->valueName.empty() != _value.empty())
        return option->valueName.empty() ? _name + " takes no value"
                                         : _name + " needs " + ValueInWords(option->valueName);
    return Store(*option, _value);
}

// The pointer refers into m_specs, so it must not be held across Add, which can reallocate the
// vector.
const OptionSpec* CommandLine::Find(const std::string& _name) const {
    const OptionSpec* option = nullptr;
    for (const auto& s : m_specs) {
        if (s.name == _name)
            option = &s;
    }
    return option;
}

std::string CommandLine::Store(const OptionSpec& _option, const std::string& _value) {
    if (_option.check) {
        std::string problem = _option.check(_value);
        if (!problem.empty())
            return "bad value \"" + _value + "\" for " + _option.name + ": " + problem;
    }
    // A flag is stored with an empty string; its presence in the map is what Has reports.
    m_values[_option.name] = _value;
    return "";
}

void CommandLine::MarkRecorded(const std::string& _name) {
    if (std::find(m_recorded.begin(), m_recorded.end(), _name) == m_recorded.end())
        m_recorded.push_back(_name);
}

std::vector<std::pair<std::string, std::string>> CommandLine::RecordedValues() const {
    std::vector<std::pair<std::string, std::string>> values;
    // Walks the table rather than the map, because the map is sorted by name and would lose the
    // order in which options were added.
    for (const auto& s : m_specs) {
        auto it = m_values.find(s.name);
        if (it != m_values.end() &&
            std::find(m_recorded.begin(), m_recorded.end(), s.name) != m_recorded.end())
            values.emplace_back(s.name, it->second);
    }
    return values;
}

std::string CommandLine::Value(const std::string& _name, const std::string& _fallback) const {
    auto it = m_values.find(_name);
    return it == m_values.end() ? _fallback : it->second;
}

// The fallback covers an option that was not given and text that doesn't begin with a number, such
// as a flag's empty value.
int CommandLine::IntValue(const std::string& _name, int _fallback) const {
    auto it = m_values.find(_name);
    if (it == m_values.end())
        return _fallback;
    long v = 0;
    auto [p, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
    return ec == std::errc() ? static_cast<int>(v) : _fallback;
}

std::string CommandLine::Usage() const {
    std::string out =
        "usage: salon [options]\n       salon save show|reset [--save-dir DIR]\noptions:\n";
    auto left = [](const OptionSpec& _spec) {
        return "  " + _spec.name + (_spec.valueName.empty() ? "" : " " + _spec.valueName);
    };
    // Two passes: the first finds the widest left column, the second pads each entry to it so the
    // help texts line up.
    size_t width = 0;
    for (const auto& s : m_specs)
        width = std::max(width, left(s).size());
    for (const auto& s : m_specs) {
        std::string text = left(s);
        text.resize(width, ' ');
        out += text + "  " + s.help + "\n";
    }
    return out;
}

// from_chars stops at the first character that isn't part of the number, so "12x" leaves p short
// of the end and is refused. A number too big for long is still consumed whole, so it gets the
// range message instead.
std::string CommandLine::CheckInt(const std::string& _value, long _min, long _max) {
    long v = 0;
    const char* end = _value.data() + _value.size();
    auto [p, ec] = std::from_chars(_value.data(), end, v);
    if (_value.empty() || p != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return "expected a whole number";
    if (ec == std::errc::result_out_of_range || v < _min || v > _max) {
        return "expected a number from " + std::to_string(_min) + " to " + std::to_string(_max);
    }
    return "";
}

std::string CommandLine::CheckPath(const std::string& _value) {
    return _value.empty() ? "expected a path, not an empty one" : "";
}

// For "540x960" the 'x' is at index 3: the first number must end exactly there and the second at
// the end of the text. "540x960x2" fails because the second stops early. The outputs may be
// changed even when this returns false.
bool CommandLine::ParseSize(const std::string& _value, int& _width, int& _height) {
    size_t x = _value.find('x');
    if (x == std::string::npos)
        return false;
    const char* b = _value.data();
    const char* e = b + _value.size();
    auto [p1, e1] = std::from_chars(b, b + x, _width);
    auto [p2, e2] = std::from_chars(b + x + 1, e, _height);
    return e1 == std::errc() && e2 == std::errc() && p1 == b + x && p2 == e && _width > 0 &&
           _height > 0 && _width <= Platform::kMaxFrameSide && _height <= Platform::kMaxFrameSide;
}

std::string CommandLine::CheckSize(const std::string& _value) {
    int w = 0, h = 0;
    return ParseSize(_value, w, h) ? ""
                                   : "expected WIDTHxHEIGHT such as 540x960, each side from 1 to " +
                                         std::to_string(Platform::kMaxFrameSide);
}

}  // namespace Engine
