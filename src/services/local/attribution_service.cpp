/*
 * Keeps two independent started flags, one for attribution and one for social, in a shared struct
 * that an engine reset puts back to false. Attribution events become a name plus a nested
 * parameters object and go to the journal, but only after Start. The social calls write no journal
 * lines.
 */
#include "services/local/attribution_service.h"

#include "engine/assets/json.h"
#include "engine/core/reset.h"
#include "services/local/journal.h"
#include "services/sdk/log.h"

namespace Vantor::Local {
namespace {

struct Started {
    bool attribution = false;
    bool social = false;
};

Started& S() {
    static Started started;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Local::AttributionService", [] { S() = Started{}; });
        return true;
    }();
    (void)registered;
    return started;
}

}  // namespace

void AttributionService::Start(const std::string& _key) {
    if (S().attribution)
        return;
    // An empty key is only warned about; the flag is set all the same, so later events are
    // recorded.
    if (_key.empty())
        Log::Warning("The attribution key is empty in VantorSettings");
    S().attribution = true;
    Log::Debug("Attribution service started (local)");
}

bool AttributionService::IsStarted() {
    return S().attribution;
}

void AttributionService::SendEvent(const std::string& _name,
                                   const std::map<std::string, std::string>& _parameters) {
    if (!S().attribution)
        return;
    Engine::OrderedJson event = Engine::OrderedJson::object();
    event["name"] = _name;
    // Nested in an object of their own, so a parameter called "name" or "time" cannot clash with a
    // field of the journal line.
    Engine::OrderedJson parameters = Engine::OrderedJson::object();
    for (const auto& [key, value] : _parameters)
        parameters[key] = value;
    event["parameters"] = std::move(parameters);
    Journal::Append(kBackendName, "attribution", std::move(event));
}

bool SocialService::Start(const std::string& _appId) {
    // Unlike the attribution start, an empty id leaves the flag as it was.
    if (_appId.empty())
        return false;
    S().social = true;
    return true;
}

bool SocialService::IsStarted() {
    return S().social;
}

void SocialService::ActivateApp() {
    Log::Debug("Social service: app activation reported (local)");
}

}  // namespace Vantor::Local
