/*
 * Converts UTF-8 text to hexadecimal digits and back by way of UTF-16 code units: Encode prints
 * the units Utf::ToUtf16 yields, and Decode feeds each unit it rebuilds to a Utf::Utf16Reader,
 * which pairs surrogates and writes the UTF-8.
 */
#include "engine/core/hex_text.h"

#include "engine/core/hex.h"

namespace Engine::HexText {

std::string Encode(std::string_view _text, Utf::Unfinished _unfinished) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(_text.size() * 4);
    for (char16_t unit : Utf::ToUtf16(_text, _unfinished)) {
        for (int shift = 12; shift >= 0; shift -= 4)
            out.push_back(kDigits[(unit >> shift) & 0xF]);
    }
    return out;
}

bool Decode(std::string_view _hex, std::string& _text, Utf::LoneSurrogate _lone,
            std::string* _why) {
    auto fail = [&](std::string _reason) {
        if (_why)
            *_why = std::move(_reason);
        return false;
    };
    _text.clear();
    if (_hex.size() % 4 != 0)
        return fail("its length " + std::to_string(_hex.size()) + " is not a multiple of four");
    // Filled apart from _text and moved over only at the end, so a fault midway cannot leave half
    // a result behind.
    std::string out;
    out.reserve(_hex.size() / 4);
    Utf::Utf16Reader reader(out, _lone);
    for (size_t i = 0; i < _hex.size(); i += 4) {
        char16_t unit = 0;
        for (size_t k = 0; k < 4; ++k) {
            int digit = HexDigitValue(_hex[i + k]);
            if (digit < 0)
                return fail("character " + std::to_string(i + k) + " is not hexadecimal");
            unit = static_cast<char16_t>((unit << 4) | digit);
        }
        if (!reader.Put(unit))
            return fail("an unpaired surrogate");
    }
    // A high surrogate as the very last unit shows up only here, since Put holds it back to wait
    // for its partner.
    if (!reader.Finish())
        return fail("an unpaired surrogate");
    _text = std::move(out);
    return true;
}

}  // namespace Engine::HexText
