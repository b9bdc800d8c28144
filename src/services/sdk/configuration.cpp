/*
 * Fills the SDK's configuration objects from JSON and picks the set that fits the running
 * platform. Reading is tolerant: each field stands alone, a missing key is passed over silently,
 * and a value of the wrong type gives a warning. In both cases the field keeps what it held, so
 * defaults survive and a second read overlays the first. A location text travels down with each
 * call so that warnings name the place.
 */
#include "services/sdk/configuration.h"

#include "engine/app/platform.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"

namespace Vantor {
namespace {

void ReadText(const Engine::OrderedJson& _json, const char* _key, std::string& _out,
              const std::string& _where) {
    auto it = _json.find(_key);
    if (it == _json.end())
        return;
    if (it->is_string()) {
        _out = it->get<std::string>();
        return;
    }
    Engine::Log::Warning(_where + ": \"" + _key + "\" is not a text and is ignored");
}

void ReadTexts(const Engine::OrderedJson& _json, const char* _key, std::vector<std::string>& _out,
               const std::string& _where) {
    auto it = _json.find(_key);
    if (it == _json.end())
        return;
    if (it->is_array()) {
        // Collected aside so that a bad item cannot leave the target half filled.
        std::vector<std::string> texts;
        for (const auto& item : *it) {
            if (!item.is_string()) {
                // Clearing makes the size check below fail: ["a", 1, "c"] ends with 0 texts
                // against 3 items, so the whole list is refused. An empty array passes as 0
                // against 0 and empties the target.
                texts.clear();
                break;
            }
            texts.push_back(item.get<std::string>());
        }
        if (texts.size() == it->size()) {
            _out = std::move(texts);
            return;
        }
    }
    Engine::Log::Warning(_where + ": \"" + _key + "\" is not a list of texts and is ignored");
}

// True for an object; otherwise one warning saying what follows.
bool IsObject(const Engine::OrderedJson& _json, const std::string& _where,
              const std::string& _consequence) {
    if (_json.is_object())
        return true;
    // The caller words the consequence, as a bad root and a bad section have different effects.
    Engine::Log::Warning(_where + " is not an object" + _consequence);
    return false;
}

}  // namespace

void GameConfiguration::FromJson(const Engine::OrderedJson& _json, const std::string& _where) {
    if (!IsObject(_json, _where, " and is ignored"))
        return;
    ReadText(_json, "socialAppId", socialAppId, _where);
    ReadText(_json, "analyticsGameKey", analyticsGameKey, _where);
    ReadText(_json, "analyticsSecretKey", analyticsSecretKey, _where);
    ReadText(_json, "mediationAppId", mediationAppId, _where);
    ReadText(_json, "mediationName", mediationName, _where);
    ReadText(_json, "adNetworkAppId", adNetworkAppId, _where);
    ReadText(_json, "rewardedUnitId", rewardedUnitId, _where);
    ReadText(_json, "attributionKey", attributionKey, _where);
    ReadText(_json, "attributionAppId", attributionAppId, _where);
    ReadTexts(_json, "manifestValues", manifestValues, _where);
    ReadTexts(_json, "buildValues", buildValues, _where);
    ReadTexts(_json, "sdkVersions", sdkVersions, _where);
    ReadTexts(_json, "mediationAdapters", mediationAdapters, _where);
}

const GameConfiguration& GameInfos::Current() const {
    // Returns a reference into this object, so it is valid only as long as the GameInfos is, and
    // later reads show through it.
    return CurrentConfigType() == ConfigType::Android ? AndroidConfiguration : IosConfiguration;
}

void GameInfos::FromJson(const Engine::OrderedJson& _json, const std::string& _where) {
    if (!IsObject(_json, _where, ": the services run without identifiers"))
        return;
    ReadText(_json, "gameName", gameName, _where);
    ReadText(_json, "description", description, _where);
    // A section that is present but not an object is still handed on, and its own check warns with
    // the longer location.
    if (auto it = _json.find("IosConfiguration"); it != _json.end())
        IosConfiguration.FromJson(*it, _where + " IosConfiguration");
    if (auto it = _json.find("AndroidConfiguration"); it != _json.end())
        AndroidConfiguration.FromJson(*it, _where + " AndroidConfiguration");
}

void VantorCustomConstants::FromJson(const Engine::OrderedJson& _json, const std::string& _where) {
    if (!IsObject(_json, _where, " and is ignored"))
        return;
    ReadText(_json, "customAttributionKey", customAttributionKey, _where);
}

ConfigType CurrentConfigType() {
    // Every platform other than Android, desktop included, gets the iOS set.
    return Engine::Platform::Name() == "Android" ? ConfigType::Android : ConfigType::Ios;
}

std::string ResourcePath(std::string_view _name) {
    // Takes the bare name: "game" leads to sdk/game.json under the data path.
    return Engine::Paths::Data("sdk/" + std::string(_name) + ".json");
}

}  // namespace Vantor
