/*
 * Shows the current availability on enable, then follows the manager's two events until disable.
 * Derived classes that override OnEnable or OnDisable have to call these versions, or the
 * subscription is never made or is left behind.
 */
#include "services/ads/rewarded_button.h"

#include "engine/core/object.h"
#include "framework/core/delegate.h"
#include "services/ads/ads_manager.h"

namespace VantorTools::Ads {

void RewardedButton::OnEnable() {
    AdsManager* manager = AdsManager::Instance();
    // A missing manager counts as no video.
    if (manager && manager->IsRewardedVideoAvailable()) {
        OnRewardedVideoAvailable();
    } else {
        OnRewardedVideoNotAvailable();
    }
    if (!manager)
        return;
    manager->OnRewardedVideoAvailable.Add(
        Vesk::Delegate<>::Bind(this, &RewardedButton::OnRewardedVideoAvailable));
    manager->OnRewardedVideoNotAvailable.Add(
        Vesk::Delegate<>::Bind(this, &RewardedButton::OnRewardedVideoNotAvailable));
}

void RewardedButton::OnDisable() {
    AdsManager* manager = AdsManager::Instance();
    if (!manager)
        return;
    // Built from the same object and method as in OnEnable, so that Remove can find the entry to
    // drop.
    manager->OnRewardedVideoAvailable.Remove(
        Vesk::Delegate<>::Bind(this, &RewardedButton::OnRewardedVideoAvailable));
    manager->OnRewardedVideoNotAvailable.Remove(
        Vesk::Delegate<>::Bind(this, &RewardedButton::OnRewardedVideoNotAvailable));
}

void RewardedButton::OnClick() {
    OnClickBeforeRewarded.Invoke();
    AdsManager* manager = AdsManager::Instance();
    if (!manager || !manager->IsRewardedVideoAvailable())
        return;
    // The video can outlast the button, so the result is delivered through a Ref and dropped when
    // the button is gone.
    Engine::Ref<RewardedButton> self(this);
    manager->ShowRewardedVideo([self](bool _result) {
        if (RewardedButton* button = self.Get())
            button->OnClickAfterRewarded.Invoke(_result);
    });
}

void RewardedButton::BindClick(Engine::UI::Button* _button) {
    if (!_button)
        return;
    Engine::Ref<RewardedButton> self(this);
    _button->onClick.AddListener([self] {
        if (RewardedButton* button = self.Get())
            button->OnClick();
    });
}

}  // namespace VantorTools::Ads
