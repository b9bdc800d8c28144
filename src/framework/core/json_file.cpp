#include "framework/core/json_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/log.h"

namespace Vesk {

std::optional<nlohmann::json> ReadJsonFile(const std::string& _path, bool* _missing) {
    if (_missing)
        *_missing = false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_path, ec)) {
        if (_missing)
            *_missing = true;
        return std::nullopt;
    }
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        Engine::Log::Warning("Data file " + _path + " cannot be read: check its permissions");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        Engine::Log::Warning("Data file " + _path +
                             " is not valid JSON: fix or delete it; defaults are used");
        return std::nullopt;
    }
    return json;
}

}  // namespace Vesk
