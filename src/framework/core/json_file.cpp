#include "framework/core/json_file.h"

#include "engine/assets/files.h"
#include "engine/log/log.h"

namespace Vesk {

std::optional<Engine::OrderedJson> ReadJsonFile(const std::string& _path, bool* _missing) {
    if (_missing)
        *_missing = false;
    std::string text, error;
    Engine::ReadResult r =
        Engine::Files::Read(_path, text, Engine::Files::kDefaultMaxBytes, &error);
    if (r == Engine::ReadResult::Missing) {
        if (_missing)
            *_missing = true;
        return std::nullopt;
    }
    if (r != Engine::ReadResult::Ok) {
        Engine::Log::Warning(error + "; defaults are used");
        return std::nullopt;
    }
    auto json = Engine::Json::Parse(text, _path, &error);
    if (!json)
        Engine::Log::Warning(error + "; defaults are used");
    return json;
}

}  // namespace Vesk
