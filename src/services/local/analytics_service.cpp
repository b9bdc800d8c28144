/*
 * Turns progression, design and ad events into ordered JSON objects and appends them to the
 * journal under one back-end name. A single started flag gates all recording: Initialize sets it,
 * and until then events are dropped, not queued. An engine reset clears the flag, so Initialize
 * has to run again afterwards.
 */
#include "services/local/analytics_service.h"

#include <charconv>

#include "engine/core/reset.h"
#include "services/local/journal.h"
#include "services/sdk/log.h"

namespace Vantor::Local::AnalyticsService {
namespace {

bool& Started() {
    static bool started = false;
    // The static initialiser registers the reset once, however often Started() is called. The
    // callback calls Started() itself, so it must run later, not during registration.
    static bool registered = [] {
        Engine::RegisterReset("Vantor::Local::AnalyticsService", [] { Started() = false; });
        return true;
    }();
    (void)registered;
    return started;
}

// Values are single-precision: written as the shortest text that reads back as the same float
// (95.5, 0.1), not as the float's exact double expansion (0.10000000149011612).
double Readable(float _value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, _value);
    // The plainly widened float stays as the fallback if no text could be written.
    double value = _value;
    if (error == std::errc())
        std::from_chars(text, end, value);
    return value;
}

Engine::OrderedJson Named(const std::string& _name, std::optional<float> _value) {
    Engine::OrderedJson event = Engine::OrderedJson::object();
    event["name"] = _name;
    // Without a value the key is left out, so a missing value differs from a recorded 0.
    if (_value)
        event["value"] = Readable(*_value);
    return event;
}

}  // namespace

// The first call wins, even if a later one brings other keys. Empty keys only cause a warning; the
// service still starts.
void Initialize(const std::string& _gameKey, const std::string& _secretKey) {
    if (Started())
        return;
    Started() = true;
    if (_gameKey.empty() || _secretKey.empty())
        Log::Warning("The analytics game key or secret key is empty in VantorSettings");
    Log::Debug("Analytics service started (local: events go to " + std::string(Journal::kFileName) +
               ")");
}

bool IsInitialized() {
    return Started();
}

void AddProgressionEvent(const std::string& _status, const std::string& _name,
                         std::optional<float> _score) {
    if (!Started())
        return;  // started only with consent: nothing is recorded before it
    Engine::OrderedJson event = Engine::OrderedJson::object();
    event["status"] = _status;
    event["name"] = _name;
    if (_score)
        event["value"] = Readable(*_score);
    // The journal puts "backend" and "kind" before these fields and "time" after them, so an event
    // must not use those names itself.
    Journal::Append(kBackendName, "progression", std::move(event));
}

void AddDesignEvent(const std::string& _name, std::optional<float> _value) {
    if (!Started())
        return;
    Journal::Append(kBackendName, "design", Named(_name, _value));
}

void AddAdEvent(const std::string& _action, const std::string& _adType, const std::string& _network,
                const std::string& _placement) {
    if (!Started())
        return;
    Engine::OrderedJson event = Engine::OrderedJson::object();
    event["status"] = _action;
    event["name"] = _adType;
    event["network"] = _network;
    event["placement"] = _placement;
    Journal::Append(kBackendName, "ad", std::move(event));
}

}  // namespace Vantor::Local::AnalyticsService
