#pragma once

#include <optional>
#include <string>

#include "engine/assets/json.h"

namespace Vesk {

// Reads an authored JSON file for the asset singletons. A missing file gives nothing quietly
// (_missing is set); an unreadable or malformed one gives nothing after one warning naming
// the file and the place of the mistake.
std::optional<Engine::OrderedJson> ReadJsonFile(const std::string& _path, bool* _missing = nullptr);

// Why ReadDataObject gave nothing.
struct DataObjectFailure {
    enum class Kind { None, Refused, Missing, Malformed, NotAnObject };
    Kind kind = Kind::None;
    std::string why;  // Refused: what is wrong with the path
};

// The JSON object of the data file _dataPath, a path inside the data folder that goes through
// the folder's path rule (Engine::Paths::ResolveData) before anything opens it. Without
// _failure each failure is told in one warning naming the file; with it the caller tells it
// (a malformed file is always told where its mistake is).
std::optional<Engine::OrderedJson> ReadDataObject(const std::string& _dataPath,
                                                  DataObjectFailure* _failure = nullptr);

}  // namespace Vesk
