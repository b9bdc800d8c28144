#pragma once

#include <string>
#include <string_view>

#include "engine/core/utf.h"

namespace Engine::HexText {

// Every UTF-16 code unit of the (UTF-8) text as four lower-case hexadecimal digits, most
// significant first: "abc" gives "006100620063". Malformed UTF-8 is encoded as U+FFFD.
std::string Encode(std::string_view _text, Utf::Unfinished _unfinished);
// The inverse, reading digits of either case. False, with the reason in _why when given and
// _text left empty, when the length is not a multiple of four, a digit is not hexadecimal, or
// a lone surrogate is refused. Faults are reported in the order they stand in the text.
bool Decode(std::string_view _hex, std::string& _text, Utf::LoneSurrogate _lone,
            std::string* _why = nullptr);

}  // namespace Engine::HexText
