#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/analytics_backend.h"

namespace Vantor::Internal {

// The internal analytics manager: every operation goes to every back-end, in list order. The
// analytics service is in the list from the start; the attribution service joins when the
// manager is initialised, which happens only with the player's consent.
class AnalyticsManager {
  public:
    AnalyticsManager();

    // Registers the attribution back-end, then Initialize, ApplicationInstalled and
    // ApplicationSession over the whole list, then starts the social service. Done once: a
    // repeated call (consent accepted again) is skipped, so a launch is counted once.
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

    void RewardVideoValidated();
    void ApplicationInstalled();
    void ApplicationSession();
    void LevelStarted(const std::string& _levelName);
    void LevelPassed(const std::string& _levelName, int _score);
    void LevelFailed(const std::string& _levelName, int _score);
    void CustomEvent(const std::string& _eventName);
    void CustomEvent(const std::string& _eventName, float _eventValue);

    const std::vector<std::unique_ptr<IAnalyticsManager>>& Backends() const { return m_backends; }

  private:
    void StartSocial();

    std::vector<std::unique_ptr<IAnalyticsManager>> m_backends;
    bool m_initialized = false;
};

}  // namespace Vantor::Internal
