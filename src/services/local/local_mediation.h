#pragma once

#include <functional>
#include <string>

#include "services/sdk/advertisement.h"

namespace Vantor::Local {

// The mediation wrapper over the local rewarded-video network. A showing answers once, when
// the video closes: true when the reward notice of that showing arrived first.
class LocalMediation : public AdvertisementBase {
  public:
    explicit LocalMediation(std::string _appId) : m_appId(std::move(_appId)) {}

    void Initialize() override;
    bool IsRewardedVideoAvailable() override;
    // No loaded video: nothing happens and nothing answers (the waiting screen covers it).
    void ShowRewardedVideo(std::function<void(bool)> _callback) override;
    void SetConsent(bool _consent) override;

  private:
    std::string m_appId;
};

// Plugs the local network into the SDK's advertising manager, with these settings.
void InstallLocalMediation();

}  // namespace Vantor::Local
