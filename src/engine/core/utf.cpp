/*
 * Converts between UTF-8 and UTF-16, turning malformed input into U+FFFD or, for lone surrogates,
 * refusing it on request. ToUtf16 walks the text with NextCodePoint. The other way, Utf16Reader
 * holds a high surrogate until the next unit settles it and writes through AppendUtf8; Finish must
 * follow the last Put, or a surrogate still held is lost.
 */
#include "engine/core/utf.h"

#include <cstdint>

namespace Engine::Utf {
namespace {

bool IsHighSurrogate(char32_t _u) {
    return _u >= 0xD800 && _u <= 0xDBFF;
}
bool IsLowSurrogate(char32_t _u) {
    return _u >= 0xDC00 && _u <= 0xDFFF;
}

}  // namespace

// _i must be inside the text, as the first byte is read without a check. Each call moves _i on by
// at least one, which is what ends ToUtf16's loop.
char32_t NextCodePoint(std::string_view _text, size_t& _i, Unfinished _unfinished) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(_text[k]); };
    const size_t start = _i;
    uint8_t b0 = byte(_i++);
    if (b0 < 0x80)
        return b0;
    int extra = 0;
    // min is the smallest value that needs this many bytes: C0 80 decodes to 0, below 0x80, and so
    // gives U+FFFD.
    char32_t cp = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is left for the next call. For E2 82 41,
        // OneReplacement gives one U+FFFD and then "A"; ReplacementPerByte gives two, the second
        // for 82, and then "A".
        if (_i >= _text.size() || (byte(_i) & 0xC0) != 0x80) {
            if (_unfinished == Unfinished::ReplacementPerByte)
                _i = start + 1;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(_i++) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

void AppendUtf8(std::string& _out, char32_t _cp) {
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

std::u16string ToUtf16(std::string_view _text, Unfinished _unfinished) {
    std::u16string out;
    out.reserve(_text.size());
    for (size_t i = 0; i < _text.size();) {
        char32_t cp = NextCodePoint(_text, i, _unfinished);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten,
            // 0x200, give 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 | (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 | (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

bool Utf16Reader::Put(char16_t _unit) {
    if (m_high != 0) {
        if (IsLowSurrogate(_unit)) {
            AppendUtf8(m_out, 0x10000 + ((char32_t(m_high) - 0xD800) << 10) + (_unit - 0xDC00));
            m_high = 0;
            return true;
        }
        if (m_lone == LoneSurrogate::Refuse)
            return false;
        // This U+FFFD stands for the held surrogate only; the new unit is judged below and may
        // itself be held.
        AppendUtf8(m_out, kReplacement);
        m_high = 0;
    }
    if (IsHighSurrogate(_unit)) {
        m_high = _unit;
    } else if (IsLowSurrogate(_unit)) {
        if (m_lone == LoneSurrogate::Refuse)
            return false;
        AppendUtf8(m_out, kReplacement);
    } else {
        AppendUtf8(m_out, _unit);
    }
    return true;
}

bool Utf16Reader::Finish() {
    if (m_high == 0)
        return true;
    m_high = 0;
    if (m_lone == LoneSurrogate::Refuse)
        return false;
    AppendUtf8(m_out, kReplacement);
    return true;
}

std::string ToUtf8(std::u16string_view _units) {
    std::string out;
    out.reserve(_units.size());
    Utf16Reader reader(out, LoneSurrogate::Replace);
    for (char16_t unit : _units)
        reader.Put(unit);
    reader.Finish();
    return out;
}

}  // namespace Engine::Utf
