/*
 * Two backends turn the same app, level and ad calls into what each service takes. The analytics
 * one maps them to design, progression and ad events, drops level, custom and ad-watched events
 * while its initialised flag is off, and keeps launch counters in stored preferences. The
 * attribution one sends install, session and ad-watched events and writes level and custom events
 * to the debug log alone.
 */
#include <string>

#include "engine/assets/preferences.h"
#include "services/analytics/analytics_backend.h"
#include "services/local/analytics_service.h"
#include "services/local/attribution_service.h"
#include "services/sdk/log.h"
#include "services/sdk/vantor_internal.h"

namespace Vantor::Internal {

namespace Analytics = Local::AnalyticsService;
namespace Attribution = Local::AttributionService;

// Returns at once while the flag is set. SetIsInitialized can set it too, and then this call
// starts nothing.
void AnalyticsServiceBackend::Initialize() {
    if (m_initialized)
        return;
    const GameConfiguration& config = VantorInternal::ConfigurationObject().Current();
    Analytics::Initialize(config.analyticsGameKey, config.analyticsSecretKey);
    m_initialized = true;
}

// Without the player's consent the back-end is never initialised, and nothing is recorded.
void AnalyticsServiceBackend::RewardVideoValidated() {
    if (m_initialized)
        Analytics::AddAdEvent("show", "rewarded_video", "default", "default");
}

void AnalyticsServiceBackend::ApplicationInstalled() {
    // A missing key reads as 1, so the first run passes; the 0 stored below stops later calls.
    if (Engine::Preferences::GetInt(kFirstLaunch, 1) != 1)
        return;
    Analytics::AddDesignEvent("FirstAppLaunch");
    Engine::Preferences::SetInt(kFirstLaunch, 0);
}

void AnalyticsServiceBackend::ApplicationSession() {
    // A missing count reads as 0, so the first session is sent as 1 and the next, reading back 1,
    // as 2.
    int session = Engine::Preferences::GetInt(kSessionCount, 0) + 1;
    Analytics::AddDesignEvent("AppLaunch", static_cast<float>(session));
    Engine::Preferences::SetInt(kSessionCount, session);
}

void AnalyticsServiceBackend::LevelStarted(const std::string& _levelName) {
    if (m_initialized)
        Analytics::AddProgressionEvent("start", _levelName);
}

// The score goes out as a float, which holds whole numbers exactly up to 16,777,216. While the
// flag is off the event is dropped, not queued.
void AnalyticsServiceBackend::LevelPassed(const std::string& _levelName, int _score) {
    if (m_initialized)
        Analytics::AddProgressionEvent("complete", _levelName, static_cast<float>(_score));
}

void AnalyticsServiceBackend::LevelFailed(const std::string& _levelName, int _score) {
    if (m_initialized)
        Analytics::AddProgressionEvent("fail", _levelName, static_cast<float>(_score));
}

void AnalyticsServiceBackend::CustomEvent(const std::string& _eventName) {
    if (m_initialized)
        Analytics::AddDesignEvent(_eventName);
}

void AnalyticsServiceBackend::CustomEvent(const std::string& _eventName, float _eventValue) {
    if (m_initialized)
        Analytics::AddDesignEvent(_eventName, _eventValue);
}

void AttributionBackend::Initialize() {
    // A custom key, when there is one, wins over the key in the current configuration.
    const std::string& custom = VantorInternal::ConfigurationConstants().customAttributionKey;
    Attribution::Start(
        custom.empty() ? VantorInternal::ConfigurationObject().Current().attributionKey : custom);
    m_initialized = true;
}

void AttributionBackend::RewardVideoValidated() {
    Attribution::SendEvent("af_ads_watched", {{"af_placement", "REWARD_VIDEO"}});
}

// No stored flag is kept here, so each call sends the event.
void AttributionBackend::ApplicationInstalled() {
    Attribution::SendEvent("af_app_install", {{"af_install", ""}});
}

void AttributionBackend::ApplicationSession() {
    Attribution::SendEvent("af_app_session", {{"af_session", ""}});
}

// The interface requires this method, so it is met with a log line.
void AttributionBackend::LevelStarted(const std::string& _levelName) {
    Log::Debug("Attribution: level started " + _levelName + " (not sent)");
}

void AttributionBackend::LevelPassed(const std::string& _levelName, int _score) {
    Log::Debug("Attribution: level passed " + _levelName + " with " + std::to_string(_score) +
               " (not sent)");
}

void AttributionBackend::LevelFailed(const std::string& _levelName, int _score) {
    Log::Debug("Attribution: level failed " + _levelName + " with " + std::to_string(_score) +
               " (not sent)");
}

void AttributionBackend::CustomEvent(const std::string& _eventName) {
    Log::Debug("Attribution: event " + _eventName + " (not sent)");
}

void AttributionBackend::CustomEvent(const std::string& _eventName, float _eventValue) {
    // std::to_string writes a float with six decimals, so 1.5 is logged as 1.500000.
    Log::Debug("Attribution: event " + _eventName + " = " + std::to_string(_eventValue) +
               " (not sent)");
}

}  // namespace Vantor::Internal
