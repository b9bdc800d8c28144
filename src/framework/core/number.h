#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vesk {

// Short text of amounts: "999", "1K", "1,05K", "12,34K", "1,23M", "12,5".
namespace Number {
// Renders with at most two decimals, no leading zero and nothing for zero, then Format().
std::string ToStringFormated(float _value);
std::string ToStringFormated(double _value);
std::string ToStringFormated(int32_t _value);
std::string ToStringFormated(int64_t _value);

// _number is a decimal text that may contain a '.'; the comma is the displayed decimal mark
// and digits after it are cut, not rounded.
std::string Format(std::string_view _number);
// "K", "M", "B", "T", "Q" for 1 to 5; above 5, GetSuffix(k - 5) + "Q".
std::string GetSuffix(int _numberOfThousands);
// The two-decimal rendering that ToStringFormated starts from ("1234.5", ".5", "").
std::string TwoDecimals(float _value);
std::string TwoDecimals(double _value);
}  // namespace Number

}  // namespace Vesk
