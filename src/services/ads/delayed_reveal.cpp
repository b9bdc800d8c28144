/*
 * Hides the group at once and leaves the rest to a real-time delay, whose callback restores taps
 * and starts the fade.
 */
#include "services/ads/delayed_reveal.h"

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace VantorTools::Ads {

Engine::RoutineHandle HideThenReveal(Engine::UI::CanvasGroup* _group, float _delay, float _fade,
                                     Engine::Ref<Engine::Node> _owner) {
    if (!_group)
        return {};
    _group->SetAlpha(0.0f);
    _group->SetInteractable(false);
    _group->SetBlocksTaps(false);
    // The callbacks run after this call has returned, so they hold a Ref and look the group up
    // again each time.
    Engine::Ref<Engine::UI::CanvasGroup> group(_group);
    return Engine::Routines::Delay(
        _delay,
        [group, _fade] {
            Engine::UI::CanvasGroup* g = group.Get();
            if (!g)
                return;
            // Taps count from the start of the fade, not its end.
            g->SetInteractable(true);
            g->SetBlocksTaps(true);
            // The fade is tied to the group's node; the returned handle covers only the delay
            // before it.
            Engine::Tweens::FromTo(0.0f, 1.0f, _fade,
                                   [group](float _alpha) {
                                       if (Engine::UI::CanvasGroup* cg = group.Get())
                                           cg->SetAlpha(_alpha);
                                   })
                .SetRealTime()
                .SetOwner(&g->GetNode());
        },
        /*_realTime=*/true, _owner);
}

}  // namespace VantorTools::Ads
