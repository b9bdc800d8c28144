/*
 * Shows a dot's state by setting the alpha and scale of its canvas groups and running tween
 * sequences owned by its node. Initialize plays the entrance, Current starts the pulsing ring, and
 * Done stops that ring through Uncurrent before bringing in the served mark. Each of them kills
 * its own earlier sequence first, so two never drive the same group. Initialize does not stop the
 * ring or the served mark's sequence; a reused dot relies on Release having done so.
 */
#include "screens/character_dot.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "ui/group_tweens.h"

namespace Menus {

using Engine::Ref;
using Vesk::GroupTweens::AlphaFromTo;
using Vesk::GroupTweens::AlphaTo;
using Vesk::GroupTweens::ScaleFromTo;
using Vesk::GroupTweens::ScaleTo;
namespace Tweens = Engine::Tweens;

namespace {

void SetAlpha(const Ref<Engine::UI::CanvasGroup>& _group, float _alpha) {
    if (auto* g = _group.Get())
        g->SetAlpha(_alpha);
}

Ref<Engine::Node> NodeOf(const Ref<Engine::UI::CanvasGroup>& _group) {
    auto* g = _group.Get();
    return g ? Ref<Engine::Node>(&g->GetNode()) : Ref<Engine::Node>();
}

void SetScale(const Ref<Engine::UI::CanvasGroup>& _group, float _scale) {
    if (auto* g = _group.Get())
        g->GetNode().SetLocalScale({_scale, _scale});
}

}  // namespace

void CharacterDot::Initialize() {
    SetAlpha(backgroundCanvasGroup, 1.0f);
    SetAlpha(currentCanvasGroup, 0.0f);
    SetAlpha(doneCanvasGroup, 0.0f);
    m_appear.Kill();
    m_appear = Tweens::Sequence().SetOwner(&GetNode());
    m_appear.Insert(0.0f, AlphaFromTo(rootCanvasGroup, 0.0f, 1.0f, 0.25f));
    m_appear.Insert(
        0.0f,
        ScaleFromTo(NodeOf(rootCanvasGroup), 0.5f, 1.0f, 0.25f).SetEase(Engine::Ease::OutBack));
    // Sets the start pose at once, so the look does not depend on when the sequence first writes
    // its values.
    SetAlpha(rootCanvasGroup, 0.0f);
    SetScale(rootCanvasGroup, 0.5f);
}

void CharacterDot::Current() {
    currentSequence.Kill();
    SetAlpha(currentCanvasGroup, 1.0f);
    SetScale(currentCanvasGroup, 1.0f);
    Engine::Tween loop = Tweens::Sequence().SetOwner(&GetNode());
    loop.Insert(0.0f,
                AlphaFromTo(currentCanvasGroup, 1.0f, 0.0f, 1.0f).SetEase(Engine::Ease::InOutSine));
    loop.Insert(
        0.0f,
        ScaleFromTo(NodeOf(currentCanvasGroup), 1.0f, 2.0f, 1.0f).SetEase(Engine::Ease::InOutSine));
    // Each pass lasts one second. Restart jumps the scale from 2 back to 1 just as the alpha has
    // reached 0, so the ring is not seen shrinking.
    loop.SetLoops(-1, Engine::LoopType::Restart);
    currentSequence = loop;
}

void CharacterDot::Uncurrent() {
    currentSequence.Kill();
    SetAlpha(currentCanvasGroup, 0.0f);
    SetScale(currentCanvasGroup, 1.0f);
}

// The mark is opaque after 0.25 seconds but keeps shrinking from triple size until 0.5, so it
// seems to land on the dot.
void CharacterDot::Done() {
    Uncurrent();
    m_done.Kill();
    m_done = Tweens::Sequence().SetOwner(&GetNode());
    m_done.Insert(0.0f,
                  AlphaFromTo(doneCanvasGroup, 0.0f, 1.0f, 0.25f).SetEase(Engine::Ease::InOutSine));
    m_done.Insert(
        0.0f,
        ScaleFromTo(NodeOf(doneCanvasGroup), 3.0f, 1.0f, 0.5f).SetEase(Engine::Ease::OutSine));
    SetAlpha(doneCanvasGroup, 0.0f);
    SetScale(doneCanvasGroup, 3.0f);
}

void CharacterDot::Release() {
    Uncurrent();
    m_appear.Kill();
    m_done.Kill();
    ReturnToPool();
}

}  // namespace Menus
