/*
 * Reads booleans, integers and floats from text strictly, and writes floats back as text. The
 * number readers check the shape by hand, then leave the conversion and its range check to
 * from_chars, which ignores the locale. The decimal separator is therefore swapped for a point
 * before parsing and swapped back when formatting. A reader that cannot use the whole text returns
 * nothing instead of a partial value.
 */
#include "services/remote_config/text_parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace VantorTools::RemoteConfigs {
namespace {

bool IsDigit(char _c) {
    return _c >= '0' && _c <= '9';
}

char Lower(char _c) {
    return _c >= 'A' && _c <= 'Z' ? static_cast<char>(_c - 'A' + 'a') : _c;
}

bool EqualsIgnoringCase(std::string_view _a, std::string_view _b) {
    if (_a.size() != _b.size())
        return false;
    for (size_t i = 0; i < _a.size(); ++i) {
        if (Lower(_a[i]) != Lower(_b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::optional<bool> ParseBool(std::string_view _text) {
    if (EqualsIgnoringCase(_text, "true"))
        return true;
    if (EqualsIgnoringCase(_text, "false"))
        return false;
    return std::nullopt;
}

std::optional<int32_t> ParseInt(std::string_view _text) {
    bool negative = false;
    if (!_text.empty() && (_text.front() == '+' || _text.front() == '-')) {
        negative = _text.front() == '-';
        // from_chars takes no leading plus, so the sign is removed here. A second sign, as in
        // "+-5", then fails the digit check.
        _text.remove_prefix(1);
    }
    if (_text.empty())
        return std::nullopt;
    for (char c : _text) {
        if (!IsDigit(c))
            return std::nullopt;
    }
    // The minus goes back on before converting, because -2147483648 fits in 32 bits while
    // 2147483648 does not.
    std::string digits = negative ? "-" + std::string(_text) : std::string(_text);
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view _text, std::string_view _decimalSeparator) {
    // An empty separator would match at any position and put a point where the text has none.
    if (_decimalSeparator.empty())
        return std::nullopt;
    // Rewrite into the locale-free form from_chars reads, checking the shape on the way.
    std::string plain;
    size_t i = 0;
    if (i < _text.size() && (_text[i] == '+' || _text[i] == '-')) {
        if (_text[i] == '-')
            plain += '-';
        ++i;
    }
    // Counts digits on both sides of the separator, so ".5" and "5." pass with a point as
    // separator, but "." alone does not.
    int digits = 0;
    bool separator = false;
    while (i < _text.size()) {
        if (IsDigit(_text[i])) {
            plain += _text[i++];
            ++digits;
        } else if (!separator && _text.substr(i, _decimalSeparator.size()) == _decimalSeparator) {
            plain += '.';
            i += _decimalSeparator.size();
            separator = true;
        } else {
            // Stops at the first other character. With a comma as separator, "1.5" stops at the
            // point and fails the full-length check below.
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < _text.size() && (_text[i] == 'e' || _text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < _text.size() && (_text[i] == '+' || _text[i] == '-'))
            plain += _text[i++];
        int exponentDigits = 0;
        while (i < _text.size() && IsDigit(_text[i])) {
            plain += _text[i++];
            ++exponentDigits;
        }
        // "1e" is refused here; from_chars alone would read the 1 and stop before the e.
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != _text.size())
        return std::nullopt;
    // Parsed as double so the float range can be tested before the cast: 1e39 is finite here but
    // too large for a float.
    double value = 0.0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

std::string FormatFloat(float _value, std::string_view _decimalSeparator) {
    char buffer[64];
    // Gives the shortest text that reads back the same, so 0.1f becomes "0.1". Large values may
    // use an exponent, such as "1e+20", which ParseFloat accepts.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, _value);
    std::string text(buffer, error == std::errc() ? end : buffer);
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += _decimalSeparator;
        else
            out += c;
    }
    return out;
}

}  // namespace VantorTools::RemoteConfigs
