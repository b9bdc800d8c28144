#include "framework/saves/hex_text.h"

#include <cstdint>

namespace Vesk::Saves {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

void AppendUnit(std::string& _out, uint16_t _unit) {
    for (int shift = 12; shift >= 0; shift -= 4)
        _out.push_back(kDigits[(_unit >> shift) & 0xF]);
}

// Decodes one UTF-8 sequence at _i; U+FFFD for anything malformed.
uint32_t NextCodePoint(std::string_view _s, size_t& _i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(_s[k]); };
    uint8_t b0 = byte(_i++);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    uint32_t cp = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        if (_i >= _s.size() || (byte(_i) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (byte(_i++) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0xFFFD;
    return cp;
}

void AppendUtf8(std::string& _out, uint32_t _cp) {
    if (_cp < 0x80) {
        _out.push_back(static_cast<char>(_cp));
    } else if (_cp < 0x800) {
        _out.push_back(static_cast<char>(0xC0 | (_cp >> 6)));
        _out.push_back(static_cast<char>(0x80 | (_cp & 0x3F)));
    } else if (_cp < 0x10000) {
        _out.push_back(static_cast<char>(0xE0 | (_cp >> 12)));
        _out.push_back(static_cast<char>(0x80 | ((_cp >> 6) & 0x3F)));
        _out.push_back(static_cast<char>(0x80 | (_cp & 0x3F)));
    } else {
        _out.push_back(static_cast<char>(0xF0 | (_cp >> 18)));
        _out.push_back(static_cast<char>(0x80 | ((_cp >> 12) & 0x3F)));
        _out.push_back(static_cast<char>(0x80 | ((_cp >> 6) & 0x3F)));
        _out.push_back(static_cast<char>(0x80 | (_cp & 0x3F)));
    }
}

int DigitValue(char _c) {
    if (_c >= '0' && _c <= '9')
        return _c - '0';
    if (_c >= 'a' && _c <= 'f')
        return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F')
        return _c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ConvertAsciiToHex(std::string_view _text) {
    std::string out;
    out.reserve(_text.size() * 4);
    size_t i = 0;
    while (i < _text.size()) {
        uint32_t cp = NextCodePoint(_text, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, static_cast<uint16_t>(0xD800 | (cp >> 10)));
            AppendUnit(out, static_cast<uint16_t>(0xDC00 | (cp & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<uint16_t>(cp));
        }
    }
    return out;
}

bool ConvertHexToAscii(std::string_view _hex, std::string& _text, std::string* _why) {
    auto fail = [&](std::string _reason) {
        if (_why)
            *_why = std::move(_reason);
        return false;
    };
    _text.clear();
    if (_hex.size() % 4 != 0) {
        return fail("its length " + std::to_string(_hex.size()) + " is not a multiple of four");
    }
    std::string out;
    out.reserve(_hex.size() / 4);
    uint32_t high = 0;  // a pending high surrogate
    for (size_t i = 0; i < _hex.size(); i += 4) {
        uint32_t unit = 0;
        for (size_t k = 0; k < 4; ++k) {
            int d = DigitValue(_hex[i + k]);
            if (d < 0)
                return fail("character " + std::to_string(i + k) + " is not hexadecimal");
            unit = (unit << 4) | static_cast<uint32_t>(d);
        }
        if (high != 0) {
            if (unit < 0xDC00 || unit > 0xDFFF)
                return fail("an unpaired surrogate");
            AppendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            high = 0;
        } else if (unit >= 0xD800 && unit <= 0xDBFF) {
            high = unit;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return fail("an unpaired surrogate");
        } else {
            AppendUtf8(out, unit);
        }
    }
    if (high != 0)
        return fail("an unpaired surrogate");
    _text = std::move(out);
    return true;
}

}  // namespace Vesk::Saves
