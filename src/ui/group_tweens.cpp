/*
 * Builds tweens whose setters hold an engine Ref and look it up at each step, so a target that has
 * gone is skipped. The To forms read their start from the target through a getter, while the
 * FromTo forms are given both ends. InsertFlyingFade joins these pieces into two sequences that
 * start together in the caller's.
 */
#include "ui/group_tweens.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace Vesk::GroupTweens {

using Engine::Ref;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

Tween AlphaTo(const Ref<Engine::UI::CanvasGroup>& _group, float _to, float _duration) {
    return Tweens::To(
        [_group] {
            const auto* g = _group.Get();
            return g ? g->Alpha() : 0.0f;
        },
        [_group](float _a) {
            if (auto* g = _group.Get())
                g->SetAlpha(_a);
        },
        _to, _duration);
}

Tween AlphaFromTo(const Ref<Engine::UI::CanvasGroup>& _group, float _from, float _to,
                  float _duration) {
    return Tweens::FromTo(_from, _to, _duration, [_group](float _a) {
        if (auto* g = _group.Get())
            g->SetAlpha(_a);
    });
}

Tween ScaleTo(const Ref<Engine::Node>& _node, float _to, float _duration) {
    return Tweens::To(
        [_node] {
            const Engine::Node* n = _node.Get();
            return n ? n->LocalScale().x : 1.0f;
        },
        [_node](float _s) {
            if (Engine::Node* n = _node.Get())
                n->SetLocalScale({_s, _s});
        },
        _to, _duration);
}

Tween ScaleFromTo(const Ref<Engine::Node>& _node, float _from, float _to, float _duration) {
    return Tweens::FromTo(_from, _to, _duration, [_node](float _s) {
        if (Engine::Node* n = _node.Get())
            n->SetLocalScale({_s, _s});
    });
}

void InsertFlyingFade(Tween& _sequence, float _at, const Ref<Engine::UI::CanvasGroup>& _group,
                      const Ref<Engine::Node>& _node, float _scale, float _duration) {
    Tween alpha = Tweens::Sequence();
    alpha.Append(AlphaTo(_group, 1.0f, _duration * 0.25f));
    // With _duration 1 the opacity is full at 0.25, starts to fall at 1.05 and reaches 0 at 1.15.
    // This part therefore runs 0.15 longer than the scale, which ends at 1.0; allow for that when
    // timing what follows.
    alpha.AppendInterval(_duration * 0.8f);
    alpha.Append(AlphaTo(_group, 0.0f, _duration * 0.1f));
    _sequence.Insert(_at, alpha);
    Tween scale = Tweens::Sequence();
    scale.Append(
        ScaleFromTo(_node, 0.5f, _scale, _duration * 0.25f).SetEase(Engine::Ease::OutBack));
    scale.AppendInterval(_duration * 0.5f);
    scale.Append(ScaleFromTo(_node, _scale, 0.5f, _duration * 0.25f));
    _sequence.Insert(_at, scale);
}

}  // namespace Vesk::GroupTweens
