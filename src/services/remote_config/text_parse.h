#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VantorTools::RemoteConfigs {

// Strict readers of remote text: the whole text must be the value, nothing more.
// "true" / "false" in any letter case.
std::optional<bool> ParseBool(std::string_view _text);
// An optional sign and decimal digits, within 32 bits: "5x" and "99999999999" do not parse.
std::optional<int32_t> ParseInt(std::string_view _text);
// An optional sign, digits with at most one _decimalSeparator, an optional exponent; finite and
// within float range. Any other separator (a point where a comma is expected) does not parse.
std::optional<float> ParseFloat(std::string_view _text, std::string_view _decimalSeparator);
// Text of a float with _decimalSeparator, shortest form that reads back the same.
std::string FormatFloat(float _value, std::string_view _decimalSeparator);

}  // namespace VantorTools::RemoteConfigs
