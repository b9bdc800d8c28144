#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "framework/core/delegate.h"
#include "framework/core/publisher_singleton.h"

namespace VantorTools::Ads {

class LoadingAdsBackground;

// The game's one door to rewarded videos. It follows the SDK's availability every frame and
// announces only changes; ShowRewardedVideo answers each request at most once, true exactly
// when the reward was earned, and false at once when no video is available.
class AdsManager : public Core::DesignPatterns::Singleton<AdsManager> {
  public:
    static constexpr std::string_view kClassName = "VantorTools.Ads.AdsManager";
    static constexpr const char* kEventShow = "AdsEstimation:Rewarded:Show";
    static constexpr const char* kEventCompleted = "AdsEstimation:Rewarded:Completed";
    static constexpr const char* kEventCancelled = "AdsEstimation:Rewarded:Cancelled";

    // Creates the persistent manager with its waiting screen, once (later calls return it).
    static AdsManager* Create();

    bool sendEvent = true;
    bool isRewardedVideoAvailable = false;
    bool bIsRewardedVideoAvailable = false;
    Vesk::Multicast<> OnRewardedVideoAvailable;
    Vesk::Multicast<> OnRewardedVideoNotAvailable;
    Engine::Ref<LoadingAdsBackground> loadingAdsBackground;

    bool IsRewardedVideoAvailable() const { return isRewardedVideoAvailable; }
    // A request already pending answers a second caller false at once and stays pending.
    void ShowRewardedVideo(std::function<void(bool)> _callback);
    // Whether a request is waiting for its answer.
    bool HasPendingRequest() const { return static_cast<bool>(m_pending); }

    void OnFrame() override;
    uint8_t Steps() const override { return Engine::kStepFrame; }

  protected:
    void OnStart() override;

  private:
    void OnResult(unsigned _request, bool _value);
    void OnWaitingScreenClosed(unsigned _request);
    void SendEvent(const char* _name) const;
    // The pending caller's callback is taken out before it runs, so it runs once.
    void Answer(unsigned _request, bool _value);

    std::function<void(bool)> m_pending;
    unsigned m_request = 0;     // the request m_pending belongs to
    unsigned m_lastResult = 0;  // the newest request the SDK has answered
};

}  // namespace VantorTools::Ads
