#include "framework/saves/hex_text.h"

#include "engine/core/hex_text.h"

namespace Vesk::Saves {

std::string ConvertAsciiToHex(std::string_view _text) {
    return Engine::HexText::Encode(_text, Engine::Utf::Unfinished::OneReplacement);
}

// Save files never hold a lone surrogate, so one is damage rather than text.
bool ConvertHexToAscii(std::string_view _hex, std::string& _text, std::string* _why) {
    return Engine::HexText::Decode(_hex, _text, Engine::Utf::LoneSurrogate::Refuse, _why);
}

}  // namespace Vesk::Saves
