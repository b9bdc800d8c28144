/*
 * Sends each analytics call to the registered back-ends, one after another on the caller's thread.
 * The constructor registers the analytics service, so events sent before Initialize reach that one
 * alone; Initialize adds the attribution service and reports the install and the session. The
 * social service is not in the list: it is started separately and gets none of the level or custom
 * events.
 */
#include "services/analytics/fan_out.h"

#include "services/local/attribution_service.h"
#include "services/sdk/log.h"
#include "services/sdk/vantor_internal.h"

namespace Vantor::Internal {

AnalyticsManager::AnalyticsManager() {
    m_backends.push_back(std::make_unique<AnalyticsServiceBackend>());
}

void AnalyticsManager::Initialize() {
    if (m_initialized) {
        Log::Debug("Analytics are already initialised: the repeated initialisation is skipped");
        return;
    }
    // Set before the work begins, so a call made from inside a back-end's Initialize would return
    // at once instead of adding a second attribution back-end.
    m_initialized = true;
    // Joins before the loops below run, so it too gets Initialize and the install and session
    // reports.
    m_backends.push_back(std::make_unique<AttributionBackend>());
    for (auto& backend : m_backends)
        backend->Initialize();
    ApplicationInstalled();
    ApplicationSession();
    StartSocial();
}

void AnalyticsManager::StartSocial() {
    namespace Social = Local::SocialService;
    // A service that is already running needs only the activation, so Start is not called again.
    if (Social::IsStarted()) {
        Social::ActivateApp();
        return;
    }
    // On failure the activation is left out; the back-ends have already been initialised by now
    // and keep working.
    if (!Social::Start(VantorInternal::ConfigurationObject().Current().socialAppId)) {
        Log::Debug("The social service failed to start (no application id in VantorSettings)");
        return;
    }
    Social::ActivateApp();
}

void AnalyticsManager::RewardVideoValidated() {
    for (auto& backend : m_backends)
        backend->RewardVideoValidated();
}

void AnalyticsManager::ApplicationInstalled() {
    for (auto& backend : m_backends)
        backend->ApplicationInstalled();
}

void AnalyticsManager::ApplicationSession() {
    for (auto& backend : m_backends)
        backend->ApplicationSession();
}

void AnalyticsManager::LevelStarted(const std::string& _levelName) {
    for (auto& backend : m_backends)
        backend->LevelStarted(_levelName);
}

void AnalyticsManager::LevelPassed(const std::string& _levelName, int _score) {
    for (auto& backend : m_backends)
        backend->LevelPassed(_levelName, _score);
}

void AnalyticsManager::LevelFailed(const std::string& _levelName, int _score) {
    for (auto& backend : m_backends)
        backend->LevelFailed(_levelName, _score);
}

void AnalyticsManager::CustomEvent(const std::string& _eventName) {
    for (auto& backend : m_backends)
        backend->CustomEvent(_eventName);
}

void AnalyticsManager::CustomEvent(const std::string& _eventName, float _eventValue) {
    for (auto& backend : m_backends)
        backend->CustomEvent(_eventName, _eventValue);
}

}  // namespace Vantor::Internal
