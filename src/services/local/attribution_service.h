#pragma once

#include <map>
#include <string>

namespace Vantor::Local {

// The local attribution service: named events with text parameters land in the journal once
// it has been started with a key; before that they are dropped, as the real service would.
namespace AttributionService {
inline constexpr const char* kBackendName = "attribution";

void Start(const std::string& _key);
bool IsStarted();
void SendEvent(const std::string& _name, const std::map<std::string, std::string>& _parameters);
}  // namespace AttributionService

// The local social service: started once, told about each app activation (a log line).
namespace SocialService {
// Returns false when it cannot start (an empty application id).
bool Start(const std::string& _appId);
bool IsStarted();
void ActivateApp();
}  // namespace SocialService

}  // namespace Vantor::Local
