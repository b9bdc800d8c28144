/*
 * Fades two sets of groups against each other as availability changes, and keeps a loader turning.
 * Enable applies the current state, then subscribes to the manager; disable unsubscribes. The
 * spinner starts on an enable that finds a loader and no active turn; OnDisable leaves it alone
 * and OnDestroy kills it.
 */
#include "services/ads/utils_rewarded_button.h"

#include "framework/core/delegate.h"
#include "services/ads/ads_manager.h"

namespace Utils {
namespace {

using VantorTools::Ads::AdsManager;

// Empty references in the list are skipped, so a layout may leave entries unset.
void FadeAll(const std::vector<Engine::Ref<Engine::UI::CanvasGroup>>& _groups, float _to) {
    for (const Engine::Ref<Engine::UI::CanvasGroup>& ref : _groups) {
        Engine::UI::CanvasGroup* group = ref.Get();
        if (!group)
            continue;
        Engine::Ref<Engine::UI::CanvasGroup> target = ref;
        // The start is the group's own alpha, not a fixed value: a group at 0.4 sent to 1 covers
        // 0.6 in the same 0.1 s. The 0 is just a fallback for a group that has gone.
        Engine::Tweens::To([target] { return target.Get() ? target.Get()->Alpha() : 0.0f; },
                           [target](float _alpha) {
                               if (Engine::UI::CanvasGroup* g = target.Get())
                                   g->SetAlpha(_alpha);
                           },
                           _to, RewardedButton::kFadeDuration)
            .SetOwner(&group->GetNode());
    }
}

}  // namespace

void RewardedButton::OnEnable() {
    AdsManager* manager = AdsManager::Instance();
    if (manager && manager->IsRewardedVideoAvailable()) {
        Available();
    } else {
        NotAvailable();
    }
    // No early return here, because the spinner below turns without a manager too.
    if (manager) {
        manager->OnRewardedVideoAvailable.Add(
            Vesk::Delegate<>::Bind(this, &RewardedButton::Available));
        manager->OnRewardedVideoNotAvailable.Add(
            Vesk::Delegate<>::Bind(this, &RewardedButton::NotAvailable));
    }
    // One endless turn after another, each continuing from where the last ended.
    Engine::Node* spinner = loaderRectTransform.Get();
    // A later enable keeps a turn that is still active instead of stacking a second one.
    if (!spinner || m_spinner.IsActive())
        return;
    Engine::Ref<Engine::Node> ref(spinner);
    // 360 looks the same as 0 and the ease is linear, so the loop joins without a visible jump.
    m_spinner = Engine::Tweens::FromTo(0.0f, 360.0f, kSpinnerTurn,
                                       [ref](float _degrees) {
                                           if (Engine::Node* n = ref.Get())
                                               n->SetLocalRotation(_degrees);
                                       })
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1)
                    .SetOwner(spinner);
}

void RewardedButton::OnDisable() {
    AdsManager* manager = AdsManager::Instance();
    if (!manager)
        return;
    manager->OnRewardedVideoAvailable.Remove(
        Vesk::Delegate<>::Bind(this, &RewardedButton::Available));
    manager->OnRewardedVideoNotAvailable.Remove(
        Vesk::Delegate<>::Bind(this, &RewardedButton::NotAvailable));
}

void RewardedButton::OnDestroy() {
    m_spinner.Kill();
}

void RewardedButton::Available() {
    if (Engine::UI::Button* b = button.Get())
        b->SetInteractable(true);
    FadeAll(rewardedLoadingCanvasGroups, 0.0f);
    FadeAll(rewardedAvailableCanvasGroups, 1.0f);
}

void RewardedButton::NotAvailable() {
    // The button's interactability is left as it is.
    FadeAll(rewardedLoadingCanvasGroups, 1.0f);
    FadeAll(rewardedAvailableCanvasGroups, 0.0f);
}

}  // namespace Utils
