/*
 * Converts text between UTF-8, UTF-16 and hex through the engine's helpers, and turns free text
 * into names for classes and files. Both cleaners share one pattern: a dropped character sets a
 * flag, and the next kept one is upper-cased and clears it.
 */
#include "framework/core/string_extensions.h"

#include "engine/core/hex_text.h"
#include "engine/core/utf.h"

namespace Vesk::StringExtensions {
namespace {

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Only a to z change, whatever the locale; other bytes, including those of multi-byte UTF-8
// characters, pass through.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// A byte that cannot be read stands for one U+FFFD of its own here.
std::u16string ToUtf16(std::string_view _text) {
    return Engine::Utf::ToUtf16(_text, Engine::Utf::Unfinished::ReplacementPerByte);
}

std::string ToUtf8(std::u16string_view _text) {
    return Engine::Utf::ToUtf8(_text);
}

std::string ConvertAsciiToHex(std::string_view _text) {
    return Engine::HexText::Encode(_text, Engine::Utf::Unfinished::ReplacementPerByte);
}

std::optional<std::string> ConvertHexToAscii(std::string_view _hex) {
    std::string text;
    // The optional keeps a failed decode apart from a successful one that yields empty text.
    if (!Engine::HexText::Decode(_hex, text, Engine::Utf::LoneSurrogate::Replace))
        return std::nullopt;
    return text;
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
    // Counted on the input, yet valid for out: leading digits are never dropped or changed, so
    // they are also the first characters of out. "3d model" builds "3dModel" with a count of 1,
    // giving "dModel3"; "_3d" has a count of 0 and stays "3d".
    size_t leadingDigits = 0;
    while (leadingDigits < _text.size() && _text[leadingDigits] >= '0' &&
           _text[leadingDigits] <= '9') {
        ++leadingDigits;
    }
    return out.substr(leadingDigits) + out.substr(0, leadingDigits);
}

std::string FileNameClean(std::string_view _text) {
    // An empty name is cleaned like any other, so it comes out as "Unnamed".
    if (_text.empty())
        _text = "unnamed";
    std::string out;
    bool upperNext = true;
    for (char c : _text) {
        // Works on bytes, so each byte of a non-ASCII character is dropped. Text with nothing to
        // keep, such as "---", comes out empty.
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
