#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"

namespace Vantor {

enum class ConfigType { Ios = 0, Android = 1 };

// The identifiers of the outside services on one platform.
struct GameConfiguration {
    std::string socialAppId;
    std::string analyticsGameKey;
    std::string analyticsSecretKey;
    std::string mediationAppId;
    std::string mediationName;
    std::string adNetworkAppId;
    std::string rewardedUnitId;
    std::string attributionKey;
    std::string attributionAppId;
    // Build-tool lists, kept as authored.
    std::vector<std::string> manifestValues;
    std::vector<std::string> buildValues;
    std::vector<std::string> sdkVersions;
    std::vector<std::string> mediationAdapters;

    const std::string& MediationAppId() const { return mediationAppId; }
    // Reads the fields present; _where names the object in messages.
    void FromJson(const Engine::OrderedJson& _json, const std::string& _where);
};

// The configuration asset "VantorSettings".
struct GameInfos {
    static constexpr std::string_view kResourceName = "VantorSettings";

    std::string gameName;
    std::string description;
    GameConfiguration IosConfiguration;
    GameConfiguration AndroidConfiguration;

    // The configuration of the running platform: Android on Android, else iOS.
    const GameConfiguration& Current() const;
    void FromJson(const Engine::OrderedJson& _json, const std::string& _where);
};

// The constants asset "VantorConstants".
struct VantorCustomConstants {
    static constexpr std::string_view kResourceName = "VantorConstants";

    // When not empty, used instead of the configured attribution key.
    std::string customAttributionKey;

    void FromJson(const Engine::OrderedJson& _json, const std::string& _where);
};

ConfigType CurrentConfigType();
// Where the SDK's resources live: data/sdk/<name>.json.
std::string ResourcePath(std::string_view _name);

}  // namespace Vantor
