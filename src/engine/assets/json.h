#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/files.h"

namespace Engine {

using OrderedJson = nlohmann::ordered_json;

// JSON reading that never throws. Errors name the source and the line and column where the text
// went wrong, so an author can go straight to the mistake.
namespace Json {
// Parses text; on failure returns nothing and sets _error to "<source>:<line>:<column>: <why>".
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
}  // namespace Json

}  // namespace Engine
