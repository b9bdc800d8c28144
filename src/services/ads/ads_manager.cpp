#include "services/ads/ads_manager.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "services/ads/loading_ads_background.h"
#include "services/analytics/analytics_manager.h"
#include "services/sdk/advertisement.h"
#include "services/sdk/vantor_sdk.h"

namespace VantorTools::Ads {
namespace {

bool FacadeHasVideo() {
    return Vantor::VantorSDK::Advertisement().IsRewardedVideoAvailable();
}

}  // namespace

AdsManager* AdsManager::Create() {
    if (AdsManager* existing = Instance())
        return existing;
    Engine::Node* node = Engine::Node::Create("AdsManager");
    BuildLoadingAdsBackground(node);
    return node->AddComponent<AdsManager>();
}

void AdsManager::OnStart() {
    // The waiting screen hid itself when it was created, so look among hidden nodes too.
    loadingAdsBackground =
        Engine::Ref<LoadingAdsBackground>(GetNode().GetComponentInChildren<LoadingAdsBackground>(
            /*_includeInactive=*/true));
}

void AdsManager::OnFrame() {
    bIsRewardedVideoAvailable = FacadeHasVideo();
    if (bIsRewardedVideoAvailable == isRewardedVideoAvailable)
        return;
    isRewardedVideoAvailable = bIsRewardedVideoAvailable;
    if (isRewardedVideoAvailable) {
        OnRewardedVideoAvailable.Invoke();
    } else {
        OnRewardedVideoNotAvailable.Invoke();
    }
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> _callback) {
    if (!isRewardedVideoAvailable) {
        if (_callback)
            _callback(false);
        return;
    }
    if (m_pending) {
        Engine::Log::Warning(
            "A rewarded video was asked for while another request waits for its answer: the "
            "new request is answered no, the first one keeps waiting");
        if (_callback)
            _callback(false);
        return;
    }
    SendEvent(kEventShow);
    const unsigned request = ++m_request;
    // An empty callback still makes a request, so the waiting screen and events behave alike.
    m_pending = _callback ? std::move(_callback) : [](bool) {};
    Engine::Ref<AdsManager> self(this);
    Vantor::VantorSDK::Advertisement().ShowRewardedVideo([self, request](bool _value) {
        if (AdsManager* manager = self.Get())
            manager->OnResult(request, _value);
    });
    // A facade that answered inside the call leaves nothing to wait for.
    if (m_request != request || !m_pending)
        return;
    if (LoadingAdsBackground* waiting = loadingAdsBackground.Get()) {
        waiting->Activate([self, request] {
            if (AdsManager* manager = self.Get())
                manager->OnWaitingScreenClosed(request);
        });
    }
}

void AdsManager::Answer(unsigned _request, bool _value) {
    if (_request != m_request || !m_pending)
        return;
    std::function<void(bool)> callback = std::move(m_pending);
    m_pending = nullptr;
    callback(_value);
}

void AdsManager::OnResult(unsigned _request, bool _value) {
    // One result per showing counts, even from a back-end that answers twice.
    if (_request <= m_lastResult)
        return;
    m_lastResult = _request;
    Answer(_request, _value);
    // The answer of an older showing leaves a newer request's waiting screen up.
    LoadingAdsBackground* waiting = loadingAdsBackground.Get();
    if (waiting && _request == m_request)
        waiting->Deactivate();
    // Sent for every answer of the SDK, even when the player had closed the waiting screen.
    SendEvent(_value ? kEventCompleted : kEventCancelled);
}

void AdsManager::OnWaitingScreenClosed(unsigned _request) {
    Answer(_request, false);
}

void AdsManager::SendEvent(const char* _name) const {
    if (!sendEvent)
        return;
    Vantor::VantorSDK::Analytics().CustomEvent(_name);
}

}  // namespace VantorTools::Ads
