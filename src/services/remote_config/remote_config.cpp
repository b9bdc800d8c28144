/*
 * Keeps one remote key tied to one game variable through a typed pointer. Small visitors pick the
 * work by pointer type: naming the type, writing the variable as text, or parsing text into it.
 * The constructor takes the starting text from the variable itself, and SetValue then stores each
 * new text, tries to assign it and logs the outcome.
 */
#include "services/remote_config/remote_config.h"

#include "engine/log/log.h"
#include "framework/device/device.h"
#include "services/remote_config/text_parse.h"

namespace VantorTools {
namespace {

using namespace RemoteConfigs;

// Each visitor needs an overload for every pointer type in RemoteConfigField; adding a type there
// without one here does not compile.
struct TypeName {
    std::string operator()(bool*) const { return "bool"; }
    std::string operator()(int32_t*) const { return "int"; }
    std::string operator()(float*) const { return "float"; }
    std::string operator()(std::string*) const { return "string"; }
};

struct AsText {
    std::string operator()(bool* _v) const { return *_v ? "True" : "False"; }
    std::string operator()(int32_t* _v) const { return std::to_string(*_v); }
    std::string operator()(float* _v) const {
        // Uses the same separator as the float parser below, so the text matches what that parser
        // expects.
        return FormatFloat(*_v, Vesk::Device::DecimalSeparator());
    }
    std::string operator()(std::string* _v) const { return *_v; }
};

// Assigns the parsed text; true when the variable took a new value. _readable says whether
// the text read as the variable's type at all.
struct Assign {
    const std::string& text;
    bool& readable;

    template <class T>
    static bool Store(T* _field, const T& _value) {
        // An equal value counts as no change, so repeating an update does not log it again.
        if (*_field == _value)
            return false;
        *_field = _value;
        return true;
    }
    bool operator()(bool* _v) const {
        auto parsed = ParseBool(text);
        readable = parsed.has_value();
        return parsed && Store(_v, *parsed);
    }
    bool operator()(int32_t* _v) const {
        auto parsed = ParseInt(text);
        readable = parsed.has_value();
        return parsed && Store(_v, *parsed);
    }
    bool operator()(float* _v) const {
        auto parsed = ParseFloat(text, Vesk::Device::DecimalSeparator());
        readable = parsed.has_value();
        return parsed && Store(_v, *parsed);
    }
    // Any text is a valid string, so readable is left at the true that SetValue gave it.
    bool operator()(std::string* _v) const { return Store(_v, text); }
};

}  // namespace

// Reads through the field pointer at once and keeps it, so the variable must exist already and
// outlive the binding.
RemoteConfig::RemoteConfig(const RemoteConfigAttribute& _attribute)
    : key(_attribute.key),
      type(std::visit(TypeName{}, _attribute.field)),
      value(std::visit(AsText{}, _attribute.field)),
      field(_attribute.field),
      name(_attribute.name) {}

void RemoteConfig::SetValue(std::string _text) {
    value = std::move(_text);
    bool readable = true;
    if (std::visit(Assign{value, readable}, field)) {
        Engine::Log::Info("Remote value \"" + key + "\": " + name + " is now " +
                          std::visit(AsText{}, field));
    }
    // Said once for each text that does not read, not at every check of the file.
    if (!readable && value != unreadable) {
        const std::string shown = value.size() > 64 ? value.substr(0, 64) + "..." : value;
        Engine::Log::Warning("Remote value \"" + key + "\": \"" + shown + "\" does not read as " +
                             (type == "int" ? "an " : "a ") + type + ", so " + name + " stays " +
                             std::visit(AsText{}, field));
    }
    // A readable text clears the memory. For an int, "5x" twice in a row warns once, but "5x",
    // "5", "5x" warns twice.
    unreadable = readable ? std::string() : value;
}

}  // namespace VantorTools
