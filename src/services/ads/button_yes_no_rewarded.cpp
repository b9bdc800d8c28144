/*
 * Each enable stops the running reveal before starting another and each disable stops it, so a
 * pair has one delay pending at most.
 */
#include "services/ads/button_yes_no_rewarded.h"

#include "engine/scene/node.h"
#include "services/ads/delayed_reveal.h"

namespace VantorTools::Ads {

void ButtonYesNoRewarded::OnEnable() {
    Engine::Routines::Stop(m_reveal);
    m_reveal = HideThenReveal(noButtonCanvasGroup.Get(), noButtonDelay, kFadeDuration,
                              Engine::Ref<Engine::Node>(&GetNode()));
}

void ButtonYesNoRewarded::OnDisable() {
    Engine::Routines::Stop(m_reveal);
}

}  // namespace VantorTools::Ads
