#include "framework/core/string_extensions.h"

#include <cstdint>

namespace Vesk::StringExtensions {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes one code point at _i, advancing it; malformed input gives U+FFFD for one byte.
char32_t NextCodePoint(std::string_view _s, size_t& _i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(_s[k]); };
    uint8_t b0 = byte(_i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++_i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++_i;
        return kReplacement;
    }
    if (_i + extra >= _s.size()) {
        ++_i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        uint8_t b = byte(_i + k);
        if ((b & 0xC0) != 0x80) {
            ++_i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    _i += extra + 1;
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

void AppendUtf8(std::string& _out, char32_t _cp) {
    if (_cp < 0x80) {
        _out += static_cast<char>(_cp);
    } else if (_cp < 0x800) {
        _out += static_cast<char>(0xC0 | (_cp >> 6));
        _out += static_cast<char>(0x80 | (_cp & 0x3F));
    } else if (_cp < 0x10000) {
        _out += static_cast<char>(0xE0 | (_cp >> 12));
        _out += static_cast<char>(0x80 | ((_cp >> 6) & 0x3F));
        _out += static_cast<char>(0x80 | (_cp & 0x3F));
    } else {
        _out += static_cast<char>(0xF0 | (_cp >> 18));
        _out += static_cast<char>(0x80 | ((_cp >> 12) & 0x3F));
        _out += static_cast<char>(0x80 | ((_cp >> 6) & 0x3F));
        _out += static_cast<char>(0x80 | (_cp & 0x3F));
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view _text) {
    std::u16string out;
    out.reserve(_text.size());
    for (size_t i = 0; i < _text.size();) {
        char32_t cp = NextCodePoint(_text, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view _text) {
    std::string out;
    out.reserve(_text.size());
    for (size_t i = 0; i < _text.size(); ++i) {
        char32_t u = _text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < _text.size() && _text[i + 1] >= 0xDC00 &&
            _text[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (_text[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = kReplacement;
        }
        AppendUtf8(out, u);
    }
    return out;
}

std::string ConvertAsciiToHex(std::string_view _text) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char16_t unit : ToUtf16(_text)) {
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kDigits[(unit >> shift) & 0xF];
    }
    return out;
}

std::optional<std::string> ConvertHexToAscii(std::string_view _hex) {
    if (_hex.size() % 4 != 0)
        return std::nullopt;
    std::u16string units;
    units.reserve(_hex.size() / 4);
    for (size_t i = 0; i < _hex.size(); i += 4) {
        unsigned value = 0;
        for (size_t k = 0; k < 4; ++k) {
            int digit = HexValue(_hex[i + k]);
            if (digit < 0)
                return std::nullopt;
            value = (value << 4) | static_cast<unsigned>(digit);
        }
        units += static_cast<char16_t>(value);
    }
    return ToUtf8(units);
}

std::string ClassNameClean(std::string_view _text) {
    std::string out;
    bool upperNext = true;
    for (char c : _text) {
        if (c == ' ' || c == '-' || c == '_') {
            upperNext = true;
            continue;
        }
        out += upperNext ? Upper(c) : c;
        upperNext = false;
    }
    size_t leadingDigits = 0;
    while (leadingDigits < _text.size() && _text[leadingDigits] >= '0' &&
           _text[leadingDigits] <= '9') {
        ++leadingDigits;
    }
    return out.substr(leadingDigits) + out.substr(0, leadingDigits);
}

std::string FileNameClean(std::string_view _text) {
    if (_text.empty())
        return "unnamed";
    std::string out;
    bool upperNext = true;
    for (char c : _text) {
        if (!IsAsciiLetterOrDigit(c)) {
            upperNext = true;
            continue;
        }
        out += upperNext ? Upper(c) : c;
        upperNext = false;
    }
    return out;
}

}  // namespace Vesk::StringExtensions
