#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VantorTools {

// A class-level variable a remote key can set.
using RemoteConfigField = std::variant<bool*, int32_t*, float*, std::string*>;

// The marker on a class-level variable: it follows the remote value of key. name is how
// the log calls the variable ("Game.crossPromoEvery").
struct RemoteConfigAttribute {
    std::string_view key;
    std::string_view name;
    RemoteConfigField field;
};

// The marker on a class-level operation run after every update of the remote values.
struct OnRemoteConfigsUpdatedAttribute {
    std::string_view name;
    void (*handler)();
};

// One class of the game's code with its marked variables and operations, each in declaration
// order.
struct RemoteConfigClass {
    std::string_view name;
    std::vector<RemoteConfigAttribute> variables;
    std::vector<OnRemoteConfigsUpdatedAttribute> handlers;
};

// One binding: a remote key and the variable it sets.
class RemoteConfig {
  public:
    RemoteConfig(const RemoteConfigAttribute& _attribute);

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    // Stores the text, then assigns the variable when the text reads as its type. A text that
    // does not read leaves the variable as it was (and stays the text, for the next lookup).
    void SetValue(std::string _text);

    std::string key;
    std::string type;   // "bool", "int", "float" or "string"
    std::string value;  // the current text; at first the variable's own value as text
    RemoteConfigField field;
    std::string name;

  private:
    std::string unreadable;  // the last text that did not read, already reported
};

}  // namespace VantorTools
