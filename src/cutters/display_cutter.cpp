/*
 * Gives the cutting tools their shared looks: a pop-in and pop-out animation, endlessly turning
 * parts, and a heading that follows the finger. Show and Hide both kill displayTween before
 * refilling it, so a quick tap does not leave two animations pulling at the same sprites. For
 * pointing tools, StartDirection sets the heading outright when a stroke begins and OnCutterFrame
 * then smooths it frame by frame. Both store it in orientation, which ApplyRotation turns into the
 * node's angle.
 */
#include "cutters/display_cutter.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "framework/core/smooth_damp.h"
#include "framework/time/vesk_time.h"

namespace Games {
namespace {

// The lambdas hold a Ref and look it up on each call, so a renderer that goes away mid-fade reads
// as 0 and is skipped on write.
Engine::Tween FadeTo(const Engine::Ref<Engine::Render::SpriteRenderer>& _renderer, float _alpha,
                     float _duration) {
    Engine::Ref<Engine::Render::SpriteRenderer> renderer = _renderer;
    return Engine::Tweens::To(
        [renderer] {
            auto* r = renderer.Get();
            return r ? r->color.a : 0.0f;
        },
        [renderer](float _a) {
            if (auto* r = renderer.Get())
                r->SetAlpha(_a);
        },
        _alpha, _duration);
}

}  // namespace

void DisplayCutter::SetupDisplay() {
    if (Engine::Node* node = transformSaw.Get())
        node->SetLocalScale({kHiddenScale, kHiddenScale});
    for (const auto& ref : spriteRenderers) {
        if (auto* renderer = ref.Get())
            renderer->SetAlpha(0.0f);
    }
}

void DisplayCutter::Show() {
    displayTween.Kill();
    displayTween = Engine::Tweens::Sequence().SetOwner(&GetNode());
    if (Engine::Node* node = transformSaw.Get()) {
        displayTween.Insert(0.0f,
                            Engine::Tweens::ScaleTo(node, 1.0f, displayAnimationDuration * 1.5f)
                                .SetEase(Engine::Ease::OutBack));
    }
    for (const auto& renderer : spriteRenderers)
        displayTween.Insert(0.0f, FadeTo(renderer, 1.0f, displayAnimationDuration));
}

void DisplayCutter::Hide() {
    displayTween.Kill();
    displayTween = Engine::Tweens::Sequence().SetOwner(&GetNode());
    if (Engine::Node* node = transformSaw.Get()) {
        displayTween.Insert(
            0.0f, Engine::Tweens::ScaleTo(node, kHiddenScale, displayAnimationDuration * 1.5f)
                      .SetEase(Engine::Ease::InBack));
    }
    for (const auto& renderer : spriteRenderers) {
        // The fade ends together with the shrink: at the default 0.1 s it runs from 0.05 s to 0.15
        // s, and the shrink lasts 0.15 s.
        displayTween.Insert(displayAnimationDuration * 0.5f,
                            FadeTo(renderer, 0.0f, displayAnimationDuration));
    }
}

void DisplayCutter::LoopRotation(const Engine::Ref<Engine::Node>& _node, float _from,
                                 float _duration, Engine::LoopType _loop) {
    Engine::Node* node = _node.Get();
    if (!node)
        return;
    Engine::Ref<Engine::Node> ref = _node;
    Engine::Tweens::FromTo(_from, 0.0f, _duration,
                           [ref](float _degrees) {
                               if (Engine::Node* n = ref.Get())
                                   n->SetLocalRotation(_degrees);
                           })
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, _loop)
        .SetOwner(node);
}

Engine::Vector2 PointingCutter::DirectionOr(Engine::Vector2 _v, Engine::Vector2 _fallback) {
    float length = _v.Length();
    // Written as a negated comparison so that a NaN length also takes the fallback.
    if (!(length > 0.0f) || !std::isfinite(length))
        return _fallback;
    return _v / length;
}

Engine::Vector2 PointingCutter::ScreenCentre() {
    return Engine::Render::Camera::FrameSize() * 0.5f;
}

Engine::Vector2 PointingCutter::TargetDirection(const Engine::Finger&,
                                                Engine::Vector2 _movement) const {
    // Divides without a check, relying on OnCutterFrame to call it only for movement longer than
    // kMinMovement.
    return _movement / _movement.Length();
}

void PointingCutter::OnCutterFrame() {
    const Engine::Finger* finger = Finger();
    if (!finger)
        return;
    const Engine::Vector2 m = finger->delta;
    const bool moved = m.Length() > kMinMovement;
    if (moved) {
        Engine::Vector2 target = TargetDirection(*finger, m);
        orientation = Vesk::SmoothDamp(orientation, target, orientationVelocity,
                                       orientationSmoothTime, Vesk::VeskTime::Delta());
    }
    // Runs for a resting finger too, so the heading from StartDirection shows before the first
    // movement. It must come before AfterPointing, where KatanaCutter reads the node's new
    // rotation to choose its flip.
    ApplyRotation();
    if (moved)
        AfterPointing(m / m.Length());
}

void PointingCutter::ApplyRotation() {
    // The smoothed vector need not have unit length, as atan2 depends on direction alone: (0, 1)
    // gives 0 degrees and (1, 0) gives -90.
    if (Engine::Node* node = transformSaw.Get())
        node->SetLocalRotation(std::atan2(orientation.y, orientation.x) * Engine::kRadToDeg -
                               90.0f);
}

void PointingCutter::StartDirection() {
    const Engine::Finger* finger = Finger();
    if (!finger)
        return;
    orientation = DirectionOr(ScreenCentre() - finger->position, orientation);
    // Speed left over from the previous stroke would otherwise drag the new heading.
    orientationVelocity = {};
    PlaceAtFinger(*finger);
}

}  // namespace Games
