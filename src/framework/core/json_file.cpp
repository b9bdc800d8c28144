/*
 * Loads a JSON file and separates absence from failure, since both come back empty and only the
 * read result tells them apart.
 */
#include "framework/core/json_file.h"

#include "engine/log/log.h"

namespace Vesk {

std::optional<Engine::OrderedJson> ReadJsonFile(const std::string& _path, bool* _missing) {
    std::string error;
    Engine::ReadResult read = Engine::ReadResult::Ok;
    auto json = Engine::Json::LoadFile(_path, &error, &read);
    const bool missing = read == Engine::ReadResult::Missing;
    if (_missing)
        *_missing = missing;
    if (!json && !missing)
        Engine::Log::Warning(error + "; defaults are used");
    return json;
}

}  // namespace Vesk
