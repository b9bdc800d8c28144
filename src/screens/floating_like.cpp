/*
 * Starts the flight of an icon from one point to another, with a random scale, a fade and a Hide
 * on arrival. ShowPlusMoins moves at once; Show waits first, then moves only in the second half of
 * the duration.
 */
#include "screens/floating_like.h"

#include <algorithm>

#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/group_tweens.h"

namespace Menus {

namespace Tweens = Engine::Tweens;
using Engine::Ref;

void FloatingLike::ShowPlusMoins(Engine::Vector2 _from, Engine::Vector2 _to, float _duration) {
    Restart(_from);
    const float scale = Engine::Random::Range(0.75f, 1.5f);
    Ref<FloatingLike> self(this);
    m_flight = Tweens::Sequence().SetOwner(&GetNode());
    m_flight.Insert(0.0f, Tweens::MoveTo(&GetNode(), {_to.x, _to.y, 0.0f}, _duration)
                              .SetEase(Engine::Ease::InOutSine)
                              .OnComplete([self] {
                                  if (FloatingLike* like = self.Get())
                                      like->Hide();
                              }));
    Vesk::GroupTweens::InsertFlyingFade(m_flight, 0.0f, canvasGroup, Ref<Engine::Node>(&GetNode()),
                                        scale, _duration);
}

void FloatingLike::Show(Engine::Vector2 _from, Engine::Vector2 _to, float _duration, float _delay) {
    Restart(_from);
    const float scale = Engine::Random::Range(0.75f, 2.0f);
    Ref<FloatingLike> self(this);
    // The wait is real time; the flight after it follows the game's clock like the others.
    m_flight = Tweens::Sequence().SetOwner(&GetNode());
    // With a _duration of 2.0 the move runs from 1.0 to 2.0, while the fade below starts at 0 and
    // is given the full 2.0.
    m_flight.Insert(_duration * 0.5f,
                    Tweens::MoveTo(&GetNode(), {_to.x, _to.y, 0.0f}, _duration * 0.5f)
                        .SetEase(Engine::Ease::InOutSine)
                        .OnComplete([self] {
                            if (FloatingLike* like = self.Get())
                                like->Hide();
                        }));
    Vesk::GroupTweens::InsertFlyingFade(m_flight, 0.0f, canvasGroup, Ref<Engine::Node>(&GetNode()),
                                        scale, _duration);
    m_flight.Pause();
    // A copy, so the delayed call plays this flight and not whatever m_flight holds by then,
    // should the icon be started again during the wait.
    Engine::Tween flight = m_flight;
    // A negative delay counts as zero.
    Tweens::DelayedCall(
        std::max(0.0f, _delay), [flight]() mutable { flight.Play(); },
        /*_realTime=*/true)
        .SetOwner(&GetNode());
}

}  // namespace Menus
