/*
 * Drives the customer's two bubbles and the full-screen tap catcher through static calls that act
 * on the one loaded screen. A show call switches its node on, prepares the content and lays
 * FadeAndScale and TransformJump pieces at set times on one timeline, whose completion runs the
 * caller's callback. The hide calls fade the bubble, then switch the node off and clear the
 * content's opacity, so the next show starts from an empty bubble. OnLoadStarted sets up the
 * hidden state, the breathing loop and the layout, and OnDestroy takes back the ratio
 * subscription.
 */
#include "screens/speaking_bubble.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "framework/device/device.h"
#include "framework/device/event_system_manager.h"

namespace Menus {
namespace {

namespace Tweens = Engine::Tweens;
using Engine::Ref;
using Engine::Tween;
using Engine::UI::CanvasGroup;

constexpr float kPop = 0.25f;  // one puff, dot or bubble popping in

void SetAlpha(const Ref<CanvasGroup>& _group, float _alpha) {
    if (CanvasGroup* g = _group.Get())
        g->SetAlpha(_alpha);
}

// Calling an empty std::function throws std::bad_function_call, so each callback passes through
// this check and callers may hand over nullptr.
void Run(const SpeakingBubble::Callback& _callback) {
    if (_callback)
        _callback();
}

}  // namespace

// Both limits belong to the outer faces: -0.33 gives -1 and 0.33 gives 1, while 0.2 fails both
// tests and gives 0. A NaN score compares false twice and also lands on 0.
int SpeakingBubble::SmileyFor(float _score) {
    if (_score <= kAngryAtMost)
        return -1;
    if (_score >= kHappyAtLeast)
        return 1;
    return 0;
}

// Two equal halves are appended, so the whole jump lasts twice _duration: 0.25 with heights 0 and
// 100 climbs for 0.25 s and is back at 0 after 0.5 s. A null node gives an empty sequence.
Tween SpeakingBubble::TransformJump(Engine::Node* _node, float _duration, float _start,
                                    float _end) {
    Tween jump = Tweens::Sequence();
    if (!_node)
        return jump;
    Ref<Engine::Node> node(_node);
    // Reads the position afresh on each step and replaces y alone, so a change to x or z during
    // the jump is kept. The Ref is asked every time because the node may be gone before the tween
    // ends.
    auto setY = [node](float _y) {
        if (Engine::Node* n = node.Get()) {
            Engine::Vector3 p = n->LocalPosition();
            n->SetLocalPosition({p.x, _y, p.z});
        }
    };
    setY(_start);
    jump.SetOwner(_node);
    jump.Append(Tweens::FromTo(_start, _end, _duration, setY).SetEase(Engine::Ease::InOutSine));
    jump.Append(Tweens::FromTo(_end, _start, _duration, setY).SetEase(Engine::Ease::InOutSine));
    return jump;
}

Tween SpeakingBubble::FadeAndScale(CanvasGroup* _group, float _duration, float _startAlpha,
                                   float _endAlpha, float _startScale, float _endScale) {
    Tween fade = Tweens::Sequence();
    if (!_group)
        return fade;
    Ref<CanvasGroup> group(_group);
    Ref<Engine::Node> node(&_group->GetNode());
    _group->SetAlpha(_startAlpha);
    _group->GetNode().SetLocalScale({_startScale, _startScale});
    fade.SetOwner(&_group->GetNode());
    fade.Insert(0.0f, Tweens::FromTo(_startAlpha, _endAlpha, _duration, [group](float _a) {
                          if (CanvasGroup* g = group.Get())
                              g->SetAlpha(_a);
                      }).SetEase(Engine::Ease::InOutSine));
    // OutBack passes its end value before settling, so a pop from 0.5 to 1 briefly exceeds 1. The
    // opacity uses InOutSine, which stays between its ends.
    fade.Insert(0.0f, Tweens::FromTo(_startScale, _endScale, _duration, [node](float _s) {
                          if (Engine::Node* n = node.Get())
                              n->SetLocalScale({_s, _s});
                      }).SetEase(Engine::Ease::OutBack));
    return fade;
}

// Sets nothing up front, unlike the overload with start values, so it can follow a pop-in of the
// same group on one timeline without disturbing how that begins.
Tween SpeakingBubble::FadeAndScale(CanvasGroup* _group, float _duration, float _endAlpha,
                                   float _endScale) {
    Tween fade = Tweens::Sequence();
    if (!_group)
        return fade;
    Ref<CanvasGroup> group(_group);
    Ref<Engine::Node> node(&_group->GetNode());
    fade.SetOwner(&_group->GetNode());
    // The getter has to answer even when the group is gone, and 0 stands in then; the setter
    // simply skips its write.
    fade.Insert(0.0f, Tweens::To(
                          [group] {
                              const CanvasGroup* g = group.Get();
                              return g ? g->Alpha() : 0.0f;
                          },
                          [group](float _a) {
                              if (CanvasGroup* g = group.Get())
                                  g->SetAlpha(_a);
                          },
                          _endAlpha, _duration)
                          .SetEase(Engine::Ease::InOutSine));
    fade.Insert(0.0f, Tweens::To(
                          [node] {
                              // The scale is kept uniform, so x speaks for both axes.
                              const Engine::Node* n = node.Get();
                              return n ? n->LocalScale().x : 1.0f;
                          },
                          [node](float _s) {
                              if (Engine::Node* n = node.Get())
                                  n->SetLocalScale({_s, _s});
                          },
                          _endScale, _duration)
                          .SetEase(Engine::Ease::OutBack));
    return fade;
}

Tween SpeakingBubble::Timeline() {
    return Tweens::Sequence().SetOwner(&GetNode());
}

// Clears the three contents but not the bubble's own group, which the show calls set through
// FadeAndScale. Without this, a line of text shown after a smiley would share the bubble with the
// old face.
void SpeakingBubble::ResetSpeaking() {
    SetAlpha(speakingBubbleTextCanvasGroup, 0.0f);
    SetAlpha(speakingBubblePointsCanvasGroup, 0.0f);
    SetAlpha(speakingBubbleSmileysCanvasGroup, 0.0f);
}

void SpeakingBubble::ResetThinking() {
    SetAlpha(thinkingBubblePatternCanvasGroup, 0.0f);
}

void SpeakingBubble::OnLoadStarted() {
    // The screen's creation: both bubbles hidden and empty, the speech bubble breathing.
    if (Engine::Node* n = speakingBubbleNode.Get())
        n->SetActive(false);
    if (Engine::Node* n = thinkingBubbleNode.Get())
        n->SetActive(false);
    ResetSpeaking();
    ResetThinking();
    if (Engine::Node* buffer = speakingBubbleScaleBufferTranform.Get()) {
        Ref<Engine::Node> node(buffer);
        // A repeated load must not leave two loops writing the same scale, so the earlier one is
        // stopped first.
        m_idle.Kill();
        // Grows to 1.05 in one second and shrinks back in the next, without end. It scales the
        // buffer node while the pops scale the body inside it, so the two do not overwrite each
        // other.
        m_idle = Tweens::FromTo(1.0f, 1.05f, 1.0f,
                                [node](float _s) {
                                    if (Engine::Node* n = node.Get())
                                        n->SetLocalScale({_s, _s});
                                })
                     .SetEase(Engine::Ease::InOutSine)
                     .SetLoops(-1, Engine::LoopType::Yoyo)
                     .SetOwner(buffer);
    }
    // Called once by hand, since the subscription alone would leave the bubbles unplaced until the
    // ratio next changes.
    OnRatioChanged();
    if (!m_subscribed) {
        Vesk::Device::AddOnRatioChanged(
            Vesk::Delegate<>::Bind(this, &SpeakingBubble::OnRatioChanged));
        m_subscribed = true;
    }
}

void SpeakingBubble::OnDestroy() {
    // The device outlives every screen: a handler left behind would pile up with each load.
    if (m_subscribed) {
        // Names the same object and method as the delegate added in OnLoadStarted; the two must be
        // changed together.
        Vesk::Device::RemoveOnRatioChanged(
            Vesk::Delegate<>::Bind(this, &SpeakingBubble::OnRatioChanged));
        m_subscribed = false;
    }
    Vesk::Menu<SpeakingBubble>::OnDestroy();
}

// Turns the device ratio into one share p and uses it for both scale and position, so they move
// together. With the scene's values, p at 0.5 gives a scale of 0.925 and a y of -255.
void SpeakingBubble::OnRatioChanged() {
    Engine::UI::RectTransform* bubbles = bubblesTransform.Get();
    if (!bubbles)
        return;
    float p = ratioPhone.Percent(Vesk::Device::Ratio());
    // Written as a negated test because NaN fails every ordering comparison: p < 0 would let it
    // through, while this sends both NaN and negative shares to 0.
    if (!(p >= 0.0f))  // an empty range: the first end
        p = 0.0f;
    p = Engine::Clamp01(p);
    const float scale = scalePhone.Lerp(p);
    bubbles->GetNode().SetLocalScale({scale, scale});
    bubbles->SetAnchoredPosition(Engine::Vector2::Lerp(positionPhoneMin, positionPhoneMax, p));
}

// Pops in puff A at 0 s, puff B at 0.2, the cloud at 0.4 and the picture at 0.6, then lets both
// puffs fade and shrink away. Puff B's exit is the last piece, from 0.8 to 1.3 s, so the callback
// comes at 1.3 s with the cloud and picture left standing.
void SpeakingBubble::ShowThinkingBubble(std::shared_ptr<Engine::Render::Sprite> _picture,
                                        Callback _callback) {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    if (Engine::Node* n = b->thinkingBubbleNode.Get())
        n->SetActive(true);
    // HideThinkingBubble leaves this outer group at opacity 0 and scale 0.5, and the pieces below
    // touch only its children. Unless it is restored here, a second showing would stay invisible.
    if (CanvasGroup* whole = b->thinkingBubbleCanvasGroup.Get()) {
        whole->SetAlpha(1.0f);
        whole->GetNode().SetLocalScale({1.0f, 1.0f});
    }
    if (_picture) {
        if (Engine::UI::Image* image = b->thinkingBubblePatternImage.Get())
            image->SetSprite(std::move(_picture));
    }
    Tween timeline = b->Timeline();
    CanvasGroup* a = b->thinkingBubbleBackgroundACanvasGroup.Get();
    CanvasGroup* bb = b->thinkingBubbleBackgroundBCanvasGroup.Get();
    CanvasGroup* c = b->thinkingBubbleBackgroundCCanvasGroup.Get();
    CanvasGroup* picture = b->thinkingBubblePatternCanvasGroup.Get();
    timeline.Insert(0.0f, FadeAndScale(a, kPop, 0.0f, 1.0f, 0.5f, 1.0f));
    timeline.Insert(0.2f, FadeAndScale(bb, kPop, 0.0f, 1.0f, 0.5f, 1.0f));
    timeline.Insert(0.4f, FadeAndScale(c, kPop, 0.0f, 1.0f, 0.5f, 1.0f));
    timeline.Insert(0.6f, FadeAndScale(picture, kPop, 0.0f, 1.0f, 0.5f, 1.0f));
    timeline.Insert(0.6f, FadeAndScale(a, 0.5f, 0.0f, 0.5f));
    timeline.Insert(0.8f, FadeAndScale(bb, 0.5f, 0.0f, 0.5f));
    timeline.OnComplete([_callback] { Run(_callback); });
}

void SpeakingBubble::HideThinkingBubble(Callback _callback) {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    Tween timeline = b->Timeline();
    timeline.Insert(0.0f,
                    FadeAndScale(b->thinkingBubbleCanvasGroup.Get(), kPop, 1.0f, 0.0f, 1.0f, 0.5f));
    // Completion comes after the fade, when the screen may be gone, so the closure looks it up
    // again through a Ref. In that case the caller's callback does not run either.
    Ref<SpeakingBubble> self(b);
    timeline.OnComplete([self, _callback] {
        SpeakingBubble* bubble = self.Get();
        if (!bubble)
            return;
        // Switched off only after the fade, which would otherwise not be seen.
        if (Engine::Node* n = bubble->thinkingBubbleNode.Get())
            n->SetActive(false);
        bubble->ResetThinking();
        Run(_callback);
    });
}

void SpeakingBubble::ShowSpeakingBubbleSimpleText(std::string _text, Callback _callback) {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    if (Engine::Node* n = b->speakingBubbleNode.Get())
        n->SetActive(true);
    // ResetSpeaking left the text's own group at 0, and the pop below works on the bubble's group,
    // so the text has to be made opaque separately.
    SetAlpha(b->speakingBubbleTextCanvasGroup, 1.0f);
    if (Engine::UI::Text* text = b->speakingBubbleText.Get())
        text->SetText(std::move(_text));
    Tween timeline = b->Timeline();
    timeline.Insert(0.0f,
                    FadeAndScale(b->speakingBubbleCanvasGroup.Get(), kPop, 0.0f, 1.0f, 0.5f, 1.0f));
    timeline.OnComplete([_callback] { Run(_callback); });
}

void SpeakingBubble::HideSpeakingBubble(Callback _callback) {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    Tween timeline = b->Timeline();
    timeline.Insert(0.0f,
                    FadeAndScale(b->speakingBubbleCanvasGroup.Get(), kPop, 1.0f, 0.0f, 1.0f, 0.5f));
    Ref<SpeakingBubble> self(b);
    timeline.OnComplete([self, _callback] {
        SpeakingBubble* bubble = self.Get();
        if (!bubble)
            return;
        if (Engine::Node* n = bubble->speakingBubbleNode.Get())
            n->SetActive(false);
        bubble->ResetSpeaking();
        Run(_callback);
    });
}

// The bubble pops in at once, the dots appear from 0.4 s, jump from 0.8 and leave from 1.2, and
// the face follows from 1.6 to 2.1 s. _callback runs at that end; _callbackAtSmiley runs as the
// face begins to appear, provided game time is not scaled.
void SpeakingBubble::ShowSpeakingBubbleSmiley(float _score, Callback _callback,
                                              Callback _callbackAtSmiley) {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    if (Engine::Node* n = b->speakingBubbleNode.Get())
        n->SetActive(true);
    SetAlpha(b->speakingBubblePointsCanvasGroup, 1.0f);
    const int face = SmileyFor(_score);
    // Exactly one face is active. It stays unseen for now, because building the 1.6 s piece below
    // puts the smileys' group at opacity 0 at once.
    if (Engine::Node* n = b->speakingBubbleSmileyAngryNode.Get())
        n->SetActive(face < 0);
    if (Engine::Node* n = b->speakingBubbleSmileySmileNode.Get())
        n->SetActive(face == 0);
    if (Engine::Node* n = b->speakingBubbleSmileyHappyNode.Get())
        n->SetActive(face > 0);

    CanvasGroup* dots[3] = {b->speakingBubblePointACanvasGroup.Get(),
                            b->speakingBubblePointBCanvasGroup.Get(),
                            b->speakingBubblePointCCanvasGroup.Get()};
    Tween timeline = b->Timeline();
    timeline.Insert(0.0f,
                    FadeAndScale(b->speakingBubbleCanvasGroup.Get(), kPop, 0.0f, 1.0f, 0.5f, 1.0f));
    for (int i = 0; i < 3; ++i) {
        // Each dot trails the one before by 0.1 s. The third appears at 0.6 s, jumps at 1.0 and
        // fades from 1.4 to 1.65 s, so it is still leaving as the face starts.
        const float step = 0.1f * static_cast<float>(i);
        timeline.Insert(0.4f + step, FadeAndScale(dots[i], kPop, 0.0f, 1.0f, 0.5f, 1.0f));
        // FadeAndScale accepts a null group, but reaching the node for the jump needs a real one.
        if (dots[i])
            timeline.Insert(0.8f + step, TransformJump(&dots[i]->GetNode(), kPop, 0.0f, 100.0f));
        timeline.Insert(1.2f + step, FadeAndScale(dots[i], kPop, 0.0f, 0.5f));
    }
    timeline.Insert(1.6f, FadeAndScale(b->speakingBubbleSmileysCanvasGroup.Get(), 0.5f, 0.0f, 1.0f,
                                       0.5f, 1.0f));
    timeline.OnComplete([_callback] { Run(_callback); });

    // On real time, so a slowed game still sees the face's burst when it is due; it ends with
    // the screen.
    Ref<SpeakingBubble> self(b);
    Tweens::DelayedCall(
        1.6f,
        [self, _callbackAtSmiley] {
            SpeakingBubble* bubble = self.Get();
            if (!bubble || bubble->IsDestroying())
                return;
            if (Engine::UI::UiParticles* burst = bubble->speakingBubbleSmileyParticleSystem.Get())
                burst->Play();
            Run(_callbackAtSmiley);
        },
        /*_realTime=*/true)
        .SetOwner(&b->GetNode());
}

// Meant for a bubble already open with a face, as it does not activate the node. The face leaves
// in the first 0.25 s and the text pops in during the next; the new text is set at once but stays
// hidden, since its group drops to opacity 0 when its piece is built.
void SpeakingBubble::SwitchSmileyToSimpleText(std::string _text, Callback _callback) {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    if (Engine::UI::Text* text = b->speakingBubbleText.Get())
        text->SetText(std::move(_text));
    Tween timeline = b->Timeline();
    timeline.Insert(0.0f,
                    FadeAndScale(b->speakingBubbleSmileysCanvasGroup.Get(), kPop, 0.0f, 0.5f));
    timeline.Insert(
        kPop, FadeAndScale(b->speakingBubbleTextCanvasGroup.Get(), kPop, 0.0f, 1.0f, 0.5f, 1.0f));
    timeline.OnComplete([_callback] { Run(_callback); });
}

void SpeakingBubble::EnableFullscreenButton(Callback _callback) {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    b->fullscreenButtonCallback = std::move(_callback);
    if (Engine::Node* n = b->fullscreenButtonNode.Get())
        n->SetActive(true);
}

void SpeakingBubble::DisableFullscreenButton() {
    SpeakingBubble* b = instanceTyped();
    if (!IsLoaded())
        return;
    // The click reads the stored callback only when it is carried out, so a tap still on its way
    // after this runs nothing.
    b->fullscreenButtonCallback = nullptr;
    if (Engine::Node* n = b->fullscreenButtonNode.Get())
        n->SetActive(false);
}

void SpeakingBubble::ButtonFullscreenClick() {
    if (!IsLoaded())
        return;
    Ref<SpeakingBubble> self(instanceTyped());
    Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
        if (SpeakingBubble* bubble = self.Get()) {
            // Hidden before the callback runs, so a callback that arms the button again leaves it
            // armed.
            if (Engine::Node* n = bubble->fullscreenButtonNode.Get())
                n->SetActive(false);
            // The callback stays stored: a later arming may replace it.
            Callback callback = bubble->fullscreenButtonCallback;
            // Runs from a copy, because the callback may arm or disarm the button and so overwrite
            // the stored function while it is still executing.
            Run(callback);
        }
        // Stands outside the check above, so it is called even when the screen has gone.
        if (_reEnable)
            _reEnable();
    });
}

}  // namespace Menus
