/*
 * Turns amounts into short display text in two stages. Floating-point values are printed in plain
 * decimal and rounded as text by RoundText; integers skip that stage. Format then shortens numbers
 * of a thousand or more to their leading group, up to two further digits and a suffix from
 * GetSuffix. Zero travels between the stages as empty text, which Format shows as 0.
 */
#include "framework/core/number.h"

#include <charconv>
#include <cmath>

namespace Vesk::Number {
namespace {

// Rounds a plain decimal text ("-1234.5678") to two decimals, halves away from zero, then
// drops trailing zeros, a bare point and a lone leading zero ("#.##").
std::string RoundText(std::string _text) {
    bool negative = !_text.empty() && _text[0] == '-';
    if (negative)
        _text.erase(0, 1);
    std::string whole = _text, fraction;
    if (size_t dot = _text.find('.'); dot != std::string::npos) {
        whole = _text.substr(0, dot);
        fraction = _text.substr(dot + 1);
    }
    // The third decimal alone decides, as halves go away from zero: 1.005 gives 1.01.
    bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(2, '0');
    std::string digits = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // The carry ran past the first digit: 99.995 starts as 9999, turns to 0000, then
            // 10000, which splits into 100 and 00.
            digits.insert(digits.begin(), '1');
        }
    }
    whole = digits.substr(0, digits.size() - 2);
    fraction = digits.substr(digits.size() - 2);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
    // Covers values that round to nothing, so -0.001 leaves no lone minus sign.
    if (whole.empty() && fraction.empty())
        return "";
    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty())
        out += "." + fraction;
    return out;
}

template <class F>
std::string Plain(F _value) {
    if (!std::isfinite(_value))
        return _value != _value ? "NaN" : (_value > 0 ? "Infinity" : "-Infinity");
    // Fixed notation has no exponent, so the largest and smallest doubles need over 300
    // characters, which 512 holds.
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), _value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string TwoDecimals(float _value) {
    std::string text = Plain(_value);
    return std::isfinite(_value) ? RoundText(text) : text;
}

std::string TwoDecimals(double _value) {
    std::string text = Plain(_value);
    return std::isfinite(_value) ? RoundText(text) : text;
}

std::string ToStringFormated(float _value) {
    return Format(TwoDecimals(_value));
}
std::string ToStringFormated(double _value) {
    return Format(TwoDecimals(_value));
}
std::string ToStringFormated(int32_t _value) {
    return Format(_value == 0 ? std::string() : std::to_string(_value));
}
std::string ToStringFormated(int64_t _value) {
    return Format(_value == 0 ? std::string() : std::to_string(_value));
}

std::string Format(std::string_view _number) {
    std::string_view whole = _number, fraction;
    bool hasFraction = false;
    if (size_t dot = _number.find('.'); dot != std::string_view::npos) {
        whole = _number.substr(0, dot);
        fraction = _number.substr(dot + 1);
        hasFraction = true;
    }
    int w = static_cast<int>(whole.size()) - 1;
    if (w > 2) {
        // For 12340, w is 4, so s is 2, next is 34 and the suffix number is 1: 12,34K. 1050 keeps
        // its inner zero as 1,05K, while 1000 gives plain 1K.
        size_t s = static_cast<size_t>(w % 3 + 1);
        std::string out(whole.substr(0, s));
        std::string_view next = whole.substr(s, 2);
        if (next != "00")
            out += "," + std::string(next);
        return out + GetSuffix(w / 3);
    }
    // Restores the zero that RoundText drops: .5 becomes 0,5.
    std::string out = whole.empty() ? "0" : std::string(whole);
    if (hasFraction)
        out += "," + std::string(fraction);
    return out;
}

std::string GetSuffix(int _numberOfThousands) {
    static const char* const kSuffixes[] = {"K", "M", "B", "T", "Q"};
    if (_numberOfThousands < 1)
        return "";
    if (_numberOfThousands <= 5)
        return kSuffixes[_numberOfThousands - 1];
    // Six groups of thousands give KQ, seven give MQ.
    return GetSuffix(_numberOfThousands - 5) + "Q";
}

}  // namespace Vesk::Number
