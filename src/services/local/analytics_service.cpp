#include "services/local/analytics_service.h"

#include "engine/core/reset.h"
#include "services/local/journal.h"
#include "services/local/remote_values.h"
#include "services/sdk/log.h"

namespace Vantor::Local::AnalyticsService {
namespace {

bool& Started() {
    static bool started = false;
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Local::AnalyticsService", [] { Started() = false; });
        return true;
    }();
    (void)registered;
    return started;
}

Engine::OrderedJson Named(const std::string& _name, std::optional<float> _value) {
    Engine::OrderedJson event = Engine::OrderedJson::object();
    event["name"] = _name;
    if (_value)
        event["value"] = *_value;
    return event;
}

}  // namespace

void Initialize(const std::string& _gameKey, const std::string& _secretKey) {
    if (Started())
        return;
    Started() = true;
    if (_gameKey.empty() || _secretKey.empty())
        Log::Warning("The analytics game key or secret key is empty in VantorSettings");
    Log::Debug("Analytics service started (local: events go to " + std::string(Journal::kFileName) +
               ")");
    RemoteValues::Start();
}

bool IsInitialized() {
    return Started();
}

void AddProgressionEvent(const std::string& _status, const std::string& _name,
                         std::optional<float> _score) {
    Engine::OrderedJson event = Engine::OrderedJson::object();
    event["status"] = _status;
    event["name"] = _name;
    if (_score)
        event["value"] = *_score;
    Journal::Append(kBackendName, "progression", std::move(event));
}

void AddDesignEvent(const std::string& _name, std::optional<float> _value) {
    Journal::Append(kBackendName, "design", Named(_name, _value));
}

void AddAdEvent(const std::string& _action, const std::string& _adType, const std::string& _network,
                const std::string& _placement) {
    Engine::OrderedJson event = Engine::OrderedJson::object();
    event["status"] = _action;
    event["name"] = _adType;
    event["network"] = _network;
    event["placement"] = _placement;
    Journal::Append(kBackendName, "ad", std::move(event));
}

}  // namespace Vantor::Local::AnalyticsService
