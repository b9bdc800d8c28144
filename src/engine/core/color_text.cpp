/*
 * Reads a hex colour two digits at a time into channels from 0 to 1, giving nothing at the first
 * invalid digit.
 */
#include "engine/core/color_text.h"

#include "engine/core/hex.h"

namespace Engine {

std::optional<Color> ParseHexColor(std::string_view _text) {
    if (_text.empty() || _text[0] != '#')
        return std::nullopt;
    std::string_view digits = _text.substr(1);
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < digits.size(); i += 2) {
        int high = HexDigitValue(digits[i]), low = HexDigitValue(digits[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "#FF8000" gives 255, 128 and 0, so 1.0, about 0.502 and 0.0; alpha keeps its initial 1.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Engine
