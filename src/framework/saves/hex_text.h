#pragma once

#include <string>
#include <string_view>

namespace Vesk::Saves {

// The save files' text encoding: every UTF-16 code unit of the text as four lower-case
// hexadecimal digits, most significant first ("abc" → "006100620063"). Texts are UTF-8 in
// memory; malformed UTF-8 is encoded as U+FFFD rather than refused.
std::string ConvertAsciiToHex(std::string_view _text);
// The inverse. Digits of either case are read. False (with the reason) when the length is not a
// multiple of four, a digit is not hexadecimal, or a surrogate is unpaired.
bool ConvertHexToAscii(std::string_view _hex, std::string& _text, std::string* _why = nullptr);

}  // namespace Vesk::Saves
