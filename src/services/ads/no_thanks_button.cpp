/*
 * Creation finds the opacity group first, then takes the same Restart path a builder uses, because
 * the reveal needs the group to hide.
 */
#include "services/ads/no_thanks_button.h"

#include "engine/routines/routines.h"
#include "engine/scene/node.h"
#include "services/ads/delayed_reveal.h"

namespace VantorTools::Ads {

void NoThanksButton::OnCreate() {
    Engine::UI::CanvasGroup* group = GetNode().GetComponent<Engine::UI::CanvasGroup>();
    if (!group)
        group = GetNode().AddComponent<Engine::UI::CanvasGroup>();
    noThanksCanvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(group);
    Restart(noThanksDelay);
}

void NoThanksButton::Restart(float _delay) {
    noThanksDelay = _delay;
    // Without this the earlier delay would still fire and show the button before the new wait is
    // over.
    Engine::Routines::Stop(m_reveal);
    m_reveal = HideThenReveal(noThanksCanvasGroup.Get(), noThanksDelay, kFadeDuration,
                              Engine::Ref<Engine::Node>(&GetNode()));
}

}  // namespace VantorTools::Ads
