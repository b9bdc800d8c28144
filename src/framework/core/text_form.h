/*
 * Turns values into text for messages, choosing the form at compile time from the type. The first
 * matching branch wins, so their order is part of the result.
 */
#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/class_name.h"

namespace Vesk {

// The shortest text that reads back as the same number ("0.5", "10", "-3").
template <std::floating_point F>
std::string NumberText(F _value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the start of the buffer up
    // to result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), _value);
    return std::string(buffer, result.ptr);
}

template <class T>
concept HasToString = requires(const T& _t) {
    { _t.ToString() } -> std::convertible_to<std::string>;
};

// The default text form of a value in messages.
template <class T>
std::string TextForm(const T& _value) {
    // Must come before the integral branch: bool is an integral type too and would print as 1 or
    // 0.
    if constexpr (std::is_same_v<T, bool>) {
        return _value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(_value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText(_value);
    } else if constexpr (std::is_integral_v<T>) {
        // Character types land here as well, so a char 'A' gives "65".
        return std::to_string(_value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(_value));
    } else if constexpr (HasToString<T>) {
        return _value.ToString();
    } else if constexpr (NamedClass<T>) {
        return std::string(ClassNameOf<T>());
    } else {
        return "(value)";
    }
}

}  // namespace Vesk
