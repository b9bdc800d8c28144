#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf {

constexpr char32_t kReplacement = 0xFFFD;

// How a multi-byte sequence that stops early (cut off, or broken by a byte that does not
// continue it) is read. Callers differ, and their stored output must not change.
enum class Unfinished {
    OneReplacement,      // one U+FFFD covering the lead byte and the continuation bytes it has
    ReplacementPerByte,  // U+FFFD for the lead byte alone; reading goes on at the next byte
};

// How a UTF-16 surrogate without its partner is read.
enum class LoneSurrogate {
    Replace,  // as U+FFFD
    Refuse,   // as an error
};

// Decodes the code point of UTF-8 text at _i and moves past it. A stray byte gives U+FFFD for
// itself; overlong forms, surrogates and values past U+10FFFF give U+FFFD for the sequence.
char32_t NextCodePoint(std::string_view _text, size_t& _i, Unfinished _unfinished);
void AppendUtf8(std::string& _out, char32_t _cp);
// UTF-8 to UTF-16 code units (a surrogate pair past U+FFFF).
std::u16string ToUtf16(std::string_view _text, Unfinished _unfinished);

// Turns UTF-16 code units, given one at a time, into UTF-8 appended to a string.
class Utf16Reader {
  public:
    Utf16Reader(std::string& _out, LoneSurrogate _lone) : m_out(_out), m_lone(_lone) {}
    // False when a lone surrogate is refused.
    bool Put(char16_t _unit);
    // Ends the text; false when it ends on a high surrogate that is refused.
    bool Finish();

  private:
    std::string& m_out;
    LoneSurrogate m_lone;
    char16_t m_high = 0;  // a high surrogate waiting for its partner
};

// UTF-16 code units to UTF-8, lone surrogates as U+FFFD.
std::string ToUtf8(std::u16string_view _units);

}  // namespace Engine::Utf
