#pragma once

#include <optional>
#include <string>

namespace Vantor::Local {

// The local analytics service: progression, design and ad events land in the journal. (Its
// remote values, RemoteValues, read a local file and start with the game whatever the consent.)
namespace AnalyticsService {
inline constexpr const char* kBackendName = "analytics";

// Keys are checked for presence only; they are never written anywhere.
void Initialize(const std::string& _gameKey, const std::string& _secretKey);
bool IsInitialized();

// _status: "start", "complete" or "fail".
void AddProgressionEvent(const std::string& _status, const std::string& _name,
                         std::optional<float> _score = std::nullopt);
void AddDesignEvent(const std::string& _name, std::optional<float> _value = std::nullopt);
// _action "show", _adType "rewarded_video".
void AddAdEvent(const std::string& _action, const std::string& _adType, const std::string& _network,
                const std::string& _placement);
}  // namespace AnalyticsService

}  // namespace Vantor::Local
