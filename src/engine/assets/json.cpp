/*
 * Turns text and files into ordered JSON values and converts JSON numbers to narrower types,
 * reporting trouble through return values and an error string. A text passes two plain scans, for
 * depth and for NUL bytes, before the parser sees it. Only when the parser refuses it, and the
 * caller wants a reason, is it parsed a second time by a handler that builds nothing and keeps the
 * place and cause of the error. File loading ends in the same parse, with the path as the source
 * name. No state is kept between calls.
 */
#include "engine/assets/json.h"

#include <cmath>
#include <limits>

#include "engine/assets/files.h"
#include "engine/log/log.h"

namespace Engine::Json {
namespace {

// Only the error matters here; the value itself is built by the ordinary parser.
struct ErrorFinder : nlohmann::json_sax<OrderedJson> {
    size_t position = 0;
    std::string message;
    bool failed = false;

    // Returning true tells the parser to carry on, so each accepted event is simply dropped until
    // the error turns up.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t _position, const std::string& _lastToken,
                     const nlohmann::detail::exception& _ex) override {
        failed = true;
        position = _position;
        message = _ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
        size_t colon = message.find(": ");
        // The text up to the first ": " goes, so the example above becomes "syntax error ...".
        // Parse puts its own line and column in front, and they would otherwise appear twice.
        if (colon != std::string::npos)
            message = message.substr(colon + 2);
        if (message.empty())
            message = "unexpected '" + _lastToken + "'";
        // False stops the parse here, so the first error is the one kept.
        return false;
    }
};

// Where the text opens one level more than kMaxDepth, or npos. A plain scan that knows only
// texts and brackets: wherever the parser would accept the text, it counts the same levels.
size_t TooDeepAt(std::string_view _text) {
    size_t depth = 0;
    bool inText = false;
    for (size_t i = 0; i < _text.size(); ++i) {
        char c = _text[i];
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text: in "a\"[" the bracket still counts as text. A backslash at the very end just
            // ends the loop.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 256, the 256th open bracket passes and the offset of the 257th is
            // returned.
            if (++depth > kMaxDepth)
                return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closing bracket with nothing open must not take the unsigned depth below 0, where
            // it would wrap to a huge number. Mismatched pairs such as "[}" are left for the
            // parser to refuse.
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string Place(std::string_view _text, std::string_view _source, size_t _offset) {
    size_t line = 1, column = 1;
    LineColumn(_text, _offset, line, column);
    return std::string(_source) + ":" + std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

void LineColumn(std::string_view _text, size_t _offset, size_t& _line, size_t& _column) {
    _line = 1;
    _column = 1;
    size_t end = std::min(_offset, _text.size());
    for (size_t i = 0; i < end; ++i) {
        if (_text[i] == '\n') {
            ++_line;
            _column = 1;
        } else {
            ++_column;
        }
    }
}

// Depth is checked before NUL bytes, so a text that breaks both rules is reported for its depth.
std::optional<OrderedJson> Parse(std::string_view _text, std::string_view _source,
                                 std::string* _error) {
    if (size_t at = TooDeepAt(_text); at != std::string_view::npos) {
        if (_error) {
            *_error = Place(_text, _source, at) + ": nested deeper than " +
                      std::to_string(kMaxDepth) + " levels";
        }
        return std::nullopt;
    }
    // The parser takes a NUL byte for the end of the text, so whatever follows one would be
    // ignored unseen. No JSON text holds one (not even inside a string).
    if (size_t at = _text.find('\0'); at != std::string_view::npos) {
        if (_error)
            *_error = Place(_text, _source, at) + ": a NUL byte, which JSON text never holds";
        return std::nullopt;
    }
    // The null callback and the false select the mode without exceptions: a syntax error comes
    // back as a discarded value, which must be tested before use.
    OrderedJson value = OrderedJson::parse(_text.begin(), _text.end(), nullptr, false);
    if (!value.is_discarded())
        return value;
    if (_error) {
        ErrorFinder finder;
        // For "[x" the parser stops after 2 characters, so the offset is 1 and the error names
        // column 2.
        OrderedJson::sax_parse(_text.begin(), _text.end(), &finder);
        // The parser reports the count of characters read: the last one is where it stopped.
        std::string why = finder.failed ? finder.message : "not valid JSON";
        *_error = Place(_text, _source, finder.position > 0 ? finder.position - 1 : 0) + ": " + why;
    }
    return std::nullopt;
}

std::optional<OrderedJson> LoadFile(const std::string& _path, std::string* _error,
                                    ReadResult* _read) {
    std::string text;
    std::string readError;
    ReadResult r = Files::Read(_path, text, Files::kDefaultMaxBytes, &readError);
    // Stored before either return, so a file that was read but does not parse gives Ok together
    // with no value.
    if (_read)
        *_read = r;
    if (r != ReadResult::Ok) {
        if (_error)
            *_error = readError;
        return std::nullopt;
    }
    return Parse(text, _path, _error);
}

std::optional<OrderedJson> LoadFileLogged(const std::string& _path) {
    std::string error;
    auto value = LoadFile(_path, &error);
    if (!value)
        Log::Warning(error);
    return value;
}

// Unsigned must be tested first, because is_number_integer is also true for unsigned values, and
// one above the int64_t range would change on the way through get<int64_t>. So 3000000000 is
// OutOfRange in the first branch and -5 is taken by the second.
NumberRead ToInt32(const OrderedJson& _value, int32_t& _out) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    if (_value.is_number_unsigned()) {
        auto v = _value.get<uint64_t>();
        if (v > static_cast<uint64_t>(kMax))
            return NumberRead::OutOfRange;
        _out = static_cast<int32_t>(v);
        return NumberRead::Ok;
    }
    if (_value.is_number_integer()) {
        auto v = _value.get<int64_t>();
        if (v < kMin || v > kMax)
            return NumberRead::OutOfRange;
        _out = static_cast<int32_t>(v);
        return NumberRead::Ok;
    }
    // Whole numbers too long for 64 bits arrive as floats.
    if (_value.is_number_float()) {
        // Floats never succeed, they only differ in the reason: 1e20 is whole and beyond the
        // range, so OutOfRange, while 2.5 and even 7.0 are WrongType.
        double v = _value.get<double>();
        if (std::isfinite(v) && std::trunc(v) == v && (v < kMin || v > kMax))
            return NumberRead::OutOfRange;
    }
    return NumberRead::WrongType;
}

NumberRead ToFloat(const OrderedJson& _value, float& _out) {
    if (!_value.is_number())
        return NumberRead::WrongType;
    double v = _value.get<double>();
    // Compared as a double before the cast, since casting a value beyond float's range is
    // undefined. 1e39 is refused here; 0.1 passes and is rounded to a nearby float.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return NumberRead::OutOfRange;
    _out = static_cast<float>(v);
    return NumberRead::Ok;
}

std::string Dump(const OrderedJson& _value) {
    // An indent of -1 keeps everything on one line, and the false leaves non-ASCII characters
    // unescaped.
    return _value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace Engine::Json
