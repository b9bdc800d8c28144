#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vesk {

namespace StringExtensions {
// Each UTF-16 code unit of the (UTF-8) text as four lower-case hex digits: "abc" gives
// "006100620063". Bytes that are not valid UTF-8 count as U+FFFD.
std::string ConvertAsciiToHex(std::string_view _text);
// The inverse, reading groups of four hex digits of either case. Nothing for a length that is
// not a multiple of four or a non-hex digit; a lone surrogate becomes U+FFFD.
std::optional<std::string> ConvertHexToAscii(std::string_view _hex);

// Drops ' ', '-', '_', upper-cases the first character and each one after a dropped one, and
// moves digits at the very start to the end: "3d model" gives "dModel3".
std::string ClassNameClean(std::string_view _text);
// Keeps only a–z, A–Z, 0–9, upper-casing the first kept character and each one after a dropped
// one: "my file-name" gives "MyFileName". Empty text is read as "unnamed", giving "Unnamed".
std::string FileNameClean(std::string_view _text);

// UTF-8 ↔ UTF-16 code units.
std::u16string ToUtf16(std::string_view _text);
std::string ToUtf8(std::u16string_view _text);
}  // namespace StringExtensions

}  // namespace Vesk
