#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "services/sdk/configuration.h"

namespace Vantor {

// The mediation wrapper over an ad mediation SDK.
class AdvertisementBase {
  public:
    virtual ~AdvertisementBase() = default;
    virtual void Initialize() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    // Answers once, when the video closes: true when its reward was earned.
    virtual void ShowRewardedVideo(std::function<void(bool)> _callback) = 0;
    virtual void SetConsent(bool _consent) = 0;
};

namespace Internal {

// The SDK's advertising manager. Without a mediation wrapper (no advertising back-end is
// installed) every operation writes "Advertisement configuration no present" and there is no
// video.
class AdvertisementManager {
  public:
    using WrapperFactory =
        std::function<std::unique_ptr<AdvertisementBase>(const GameConfiguration&)>;
    // Where an advertising back-end plugs in; cleared by Engine::ResetAll().
    static void SetWrapperFactory(WrapperFactory _factory);

    void Initialize();
    bool IsRewardedVideoAvailable();
    // Reports RewardVideoValidated to analytics when the wrapper answers, then answers the
    // callback. Without a wrapper the answer is false at once.
    void ShowRewardedVideo(std::function<void(bool)> _callback);
    void SetConsent(bool _consent);
    bool HasWrapper() const { return m_wrapper != nullptr; }

  private:
    void NoConfiguration();

    std::unique_ptr<AdvertisementBase> m_wrapper;
    bool m_availabilityReported = false;
};

}  // namespace Internal

// The advertising facade on the SDK node.
class AdvertisementManager : public Engine::Component {
  public:
    void Initialize();
    bool IsRewardedVideoAvailable();
    void ShowRewardedVideo(std::function<void(bool)> _callback);
};

}  // namespace Vantor
