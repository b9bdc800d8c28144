#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/files.h"

namespace Engine {

using OrderedJson = nlohmann::ordered_json;

// JSON reading that never throws. Errors name the source and the line and column where the text
// went wrong, so an author can go straight to the mistake.
namespace Json {
// Deepest nesting of arrays and objects a text may have. Anything that walks a value
// recursively (copying, printing) stays well inside the stack this way.
inline constexpr size_t kMaxDepth = 256;
// Parses text; on failure returns nothing and sets _error to "<source>:<line>:<column>: <why>".
// Nesting deeper than kMaxDepth is refused like a syntax error.
std::optional<OrderedJson> Parse(std::string_view _text, std::string_view _source,
                                 std::string* _error = nullptr);
// Reads and parses a file. A missing file is reported as missing, not as a syntax error; _read
// tells how reading the file went, for callers that treat a missing file as no error.
std::optional<OrderedJson> LoadFile(const std::string& _path, std::string* _error = nullptr,
                                    ReadResult* _read = nullptr);
// The same, logging the error as a warning.
std::optional<OrderedJson> LoadFileLogged(const std::string& _path);
// Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string Dump(const OrderedJson& _value);
// Line and column (both from 1) of a byte offset in the text.
void LineColumn(std::string_view _text, size_t _offset, size_t& _line, size_t& _column);

// Checked numbers for decoders: a value of the wrong kind, or one the target type cannot hold,
// leaves _out alone and says which it was, so the caller keeps its default and reports it.
enum class NumberRead { Ok, WrongType, OutOfRange };
// Whole numbers only (a float with a fraction is the wrong type).
NumberRead ToInt32(const OrderedJson& _value, int32_t& _out);
// Any number that is finite as a 32-bit float.
NumberRead ToFloat(const OrderedJson& _value, float& _out);
}  // namespace Json

}  // namespace Engine
