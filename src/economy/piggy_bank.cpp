/*
 * Animates the pig: its coin counter and belly fill on the table, its flight to the centre, the
 * burst and the return. Each animated property has its own tween slot, and starting a new tween
 * there kills the previous one, so calls may interrupt each other. The state decides what a later
 * call does: screen ratio changes move the pig only while it is on the table, and GoToTable rolls
 * a new pig in only after a burst. Callbacks hold Refs, because a tween may outlive what it
 * changes.
 */
#include "economy/piggy_bank.h"

#include <cmath>
#include <string>

#include "cutters/vibration.h"
#include "economy/table_placement.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/cameras/vesk_camera.h"
#include "framework/device/device.h"

namespace Economy {
namespace {

using Engine::Ease;
using Engine::Node;
using Engine::Ref;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

// Along the view's down axis from the camera, where the centred pig stands.
constexpr float kCentreDrop = 3.5f;
// How far to the right of its table place the new pig starts, in world units.
constexpr float kRollInDistance = 25.0f;
// The body's scale set for each new pig; it undoes the swelling of the burst.
constexpr float kBodyRestScale = 10.0f;
constexpr float kBodyBurstScale = 12.5f;

// Starts from a given scale whatever the node has now; ScaleTo starts from the current one, which
// suits animations that may be cut short.
Tween Scale(const Ref<Node>& _node, float _from, float _to, float _duration) {
    Ref<Node> node = _node;
    return Tweens::FromTo(_from, _to, _duration, [node](float _s) {
        if (Node* n = node.Get())
            n->SetLocalScale({_s, _s});
    });
}

Tween ScaleTo(const Ref<Node>& _node, float _to, float _duration) {
    Ref<Node> node = _node;
    // Reads only x, since the helpers keep both axes equal. A destroyed node reads as 0 and is not
    // written.
    return Tweens::To([node] { return node.Get() ? node->LocalScale().x : 0.0f; },
                      [node](float _s) {
                          if (Node* n = node.Get())
                              n->SetLocalScale({_s, _s});
                      },
                      _to, _duration);
}

Tween SpriteAlpha(const Ref<Engine::Render::SpriteRenderer>& _sprite, float _to, float _duration) {
    Ref<Engine::Render::SpriteRenderer> sprite = _sprite;
    return Tweens::To([sprite] { return sprite.Get() ? sprite->color.a : 0.0f; },
                      [sprite](float _a) {
                          if (auto* s = sprite.Get())
                              s->SetAlpha(_a);
                      },
                      _to, _duration);
}

Tween SpriteAlphaFromTo(const Ref<Engine::Render::SpriteRenderer>& _sprite, float _from, float _to,
                        float _duration) {
    Ref<Engine::Render::SpriteRenderer> sprite = _sprite;
    return Tweens::FromTo(_from, _to, _duration, [sprite](float _a) {
        if (auto* s = sprite.Get())
            s->SetAlpha(_a);
    });
}

Tween GroupAlpha(const Ref<Engine::UI::CanvasGroup>& _group, float _to, float _duration) {
    Ref<Engine::UI::CanvasGroup> group = _group;
    return Tweens::To([group] { return group.Get() ? group->Alpha() : 0.0f; },
                      [group](float _a) {
                          if (auto* g = group.Get())
                              g->SetAlpha(_a);
                      },
                      _to, _duration);
}

// The old tween has to be killed before its handle is overwritten, or it would go on writing the
// same property with nothing left to stop it.
void Restart(Tween& _slot, Tween _tween, Node* _owner) {
    _slot.Kill();
    _slot = _tween.SetOwner(_owner);
}

}  // namespace

void PiggyBank::OnCreate() {
    // Taken before OnStart places the pig for the current ratio, so the table position is set from
    // creation on.
    defaultPositionOnTable = GetNode().Position();
}

void PiggyBank::OnStart() {
    OnRatioChanged();
    // The delegate is kept as a member because OnDestroy needs it to unsubscribe.
    onRatioChanged = Vesk::Delegate<>::Bind(this, &PiggyBank::OnRatioChanged);
    Vesk::Device::AddOnRatioChanged(onRatioChanged);
    subscribed = true;
}

void PiggyBank::OnDestroy() {
    // OnDestroy may come without OnStart having run, and then there is nothing to remove.
    if (subscribed)
        Vesk::Device::RemoveOnRatioChanged(onRatioChanged);
    subscribed = false;
    for (Tween* t : {&moveTween, &scaleTween, &bodyTween, &backgroundTween, &maskTween, &labelTween,
                     &glowTween, &addTextTween, &counterTween, &fillTween, &rollInTween})
        t->Kill();
}

// Falls back to the pig's own position when no node is assigned, so callers get a usable point.
Engine::Vector3 PiggyBank::CoinTransformPosition() const {
    Node* n = coinTransform.Get();
    return n ? n->Position() : GetNode().Position();
}

Engine::Vector3 PiggyBank::CochonouCenterPosition() const {
    Node* n = cochonouCenterTransform.Get();
    return n ? n->Position() : GetNode().Position();
}

// The parameter, mapped onto the coin level behind the belly window.
void PiggyBank::SetMaterialValue(float _value) {
    materialValue = _value;
    // A factor of zero or less is replaced by 1 to avoid dividing by it. With a factor of 100, a
    // value of 50 scales the level to half its height; values beyond the factor stay at full
    // height.
    float factor =
        materialPercentageFactor > 0 ? static_cast<float>(materialPercentageFactor) : 1.0f;
    if (Node* level = fillLevel.Get())
        level->SetLocalScale({1.0f, Engine::Clamp01(_value / factor)});
}

void PiggyBank::SetShine(float _multiplier) {
    if (auto* shine = shiningParticleSystem.Get())
        shine->rateMultiplier = _multiplier;
}

void PiggyBank::ResetMoney() {
    // The tweens are stopped first, or a running count would write its old numbers over the zero
    // on the next frame.
    counterTween.Kill();
    fillTween.Kill();
    valueDisplayed = 0;
    percentDisplayed = 0.0f;
    if (auto* text = moneyText.Get())
        text->SetText("0");
    SetMaterialValue(0.0f);
    SetShine(0.0f);
}

// _value is the new total and _percent the new fill from 0 to 1, not increments. The "+" label,
// the counter and the fill run side by side in separate slots, and the texts may be missing.
void PiggyBank::AddMoneyAnimation(int _value, float _percent, float _duration) {
    Node* owner = &GetNode();
    if (auto* text = moneyAddText.Get()) {
        // The difference to the last total: 52 after 40 shows "+12". It has to be read before
        // valueDisplayed is updated further down.
        text->SetText("+" + std::to_string(static_cast<long long>(
                                std::lround(static_cast<double>(_value) - valueDisplayed))));
        Ref<Engine::UI::Text> add = moneyAddText;
        Ref<Node> addNode(&text->GetNode());
        Tween rise = Tweens::FromTo(50.0f, 0.0f, 0.75f, [add](float _y) {
                         Engine::UI::Text* t = add.Get();
                         auto* rect =
                             t ? t->GetNode().GetComponent<Engine::UI::RectTransform>() : nullptr;
                         if (rect)
                             rect->SetAnchoredPosition({rect->AnchoredPosition().x, _y});
                     }).SetEase(Ease::InOutSine);
        Tween grow = Scale(addNode, 2.0f, 1.0f, 0.75f).SetEase(Ease::InOutSine);
        Tween seq = Tweens::Sequence();
        seq.Insert(0.1f, rise).Insert(0.1f, grow);
        if (moneyAddCanvasGroup) {
            Ref<Engine::UI::CanvasGroup> group = moneyAddCanvasGroup;
            // The label fades in during the first 0.1 s and out from 0.5 to 0.6 s, so it is
            // invisible before its slide and shrink end at 0.85 s.
            seq.Insert(0.0f, Tweens::FromTo(0.0f, 1.0f, 0.1f, [group](float _a) {
                                 if (auto* g = group.Get())
                                     g->SetAlpha(_a);
                             }).SetEase(Ease::InOutSine));
            seq.Insert(0.5f, GroupAlpha(group, 0.0f, 0.1f).SetEase(Ease::InOutSine));
        }
        Restart(addTextTween, seq, owner);
    }

    Ref<Engine::UI::Text> money = moneyText;
    // Counts from the last requested total, even if the previous count had not reached it yet.
    Restart(
        counterTween,
        Tweens::FromTo(static_cast<float>(valueDisplayed), static_cast<float>(_value), _duration,
                       [money](float _v) {
                           if (auto* t = money.Get())
                               t->SetText(std::to_string(std::lround(_v)));
                       }),
        owner);
    // Set to the target at once rather than at the end of the count, so another payment during the
    // count gets the right difference.
    valueDisplayed = _value;

    Ref<PiggyBank> self(this);
    // InOutBack swings past both ends, so the fraction is clamped before it becomes a material
    // value; the level stays between empty and full.
    Restart(fillTween,
            Tweens::FromTo(percentDisplayed, _percent, _duration,
                           [self](float _p) {
                               if (PiggyBank* pig = self.Get())
                                   pig->SetMaterialValue(
                                       Engine::Clamp01(_p) *
                                       static_cast<float>(pig->materialPercentageFactor));
                           })
                .SetEase(Ease::InOutBack),
            owner);
    percentDisplayed = _percent;
    // The shine grows with the week: half a fill gives half of particlesRateOverTimeMax.
    SetShine(particlesRateOverTimeMax * _percent);
}

void PiggyBank::CoinEnterInside() {
    Node* body = cochonouTransform.Get();
    if (!body)
        return;
    float from = body->LocalScale().x;
    // Two yoyo loops of 0.1 s make one bump, for example from scale 10 to 11 and back.
    Restart(bodyTween,
            Scale(cochonouTransform, from, from + 1.0f, 0.1f)
                .SetEase(Ease::InOutSine)
                .SetLoops(2, Engine::LoopType::Yoyo),
            &GetNode());
}

// The steps overlap within _d. For 1 s, the pig moves and grows during the first 0.5 s, the
// backdrop and its mask spread from 0.25 to 1 s, and the label shrinks over the whole second,
// fading in the second half.
void PiggyBank::GoToScreenCenter(float _d) {
    Node* owner = &GetNode();
    Engine::Vector3 target = GetNode().Position();
    // Without a camera the target stays the pig's own position, so it only grows where it stands.
    if (Engine::Render::Camera* camera = Vesk::VeskCamera::Camera()) {
        Engine::Vector3 c = camera->GetNode().Position();
        // The depth step towards the view has nothing to show in a flat view: the pig keeps
        // its own depth and sorting.
        target = {c.x, c.y - kCentreDrop, target.z};
    }
    Restart(moveTween, Tweens::MoveTo(owner, target, _d * 0.5f).SetEase(Ease::Linear), owner);
    Restart(scaleTween, ScaleTo(Ref<Node>(owner), 2.0f, _d * 0.5f).SetEase(Ease::InOutBack), owner);

    Tween background = Tweens::Sequence();
    background.Insert(_d * 0.25f, Scale(cochonouBackgroundTransform, 0.0f, 20.0f, _d * 0.75f));
    background.Insert(_d * 0.25f,
                      SpriteAlphaFromTo(cochonouBackgroundSprite, 0.0f, 1.0f, _d * 0.75f));
    Restart(backgroundTween, background, owner);
    Tween mask = Tweens::Sequence();
    mask.Insert(_d * 0.25f, Scale(cochonouBackgroundMaskRainTransform, 0.0f, 20.0f, _d * 0.75f));
    mask.Insert(_d * 0.25f,
                SpriteAlphaFromTo(cochonouBackgroundMaskRainSprite, 0.0f, 0.75f, _d * 0.75f));
    Restart(maskTween, mask, owner);

    Tween label = Tweens::Sequence();
    label.Insert(0.0f, ScaleTo(canvasOnPigTransform, 0.0f, _d).SetEase(Ease::InOutBack));
    label.Insert(_d * 0.5f, GroupAlpha(canvasOnPigCanvasGroup, 0.0f, _d * 0.5f));
    Restart(labelTween, label, owner);

    if (auto* rain = goldRainParticleSystem.Get())
        rain->Play();
    if (auto* glow = shinyEggParticleSystem.Get()) {
        // Pops up from nothing between a quarter and three quarters of _d, slightly overshooting
        // its size.
        Tween grow = Tweens::Sequence();
        grow.Insert(
            _d * 0.25f,
            Scale(Ref<Node>(&glow->GetNode()), 0.0f, 2.0f, _d * 0.5f).SetEase(Ease::OutBack));
        Restart(glowTween, grow, owner);
        glow->Play();
    }
    // From here on OnRatioChanged leaves the pig alone, so a screen change does not pull it out of
    // the ceremony.
    state = States::ScreenCentered;
}

void PiggyBank::Explode() {
    Ref<Node> body = cochonouTransform;
    // The body swells for 0.2 s and is then hidden. Only the body is switched off: the pig's own
    // node stays active and can still move back to the table.
    Restart(bodyTween,
            ScaleTo(body, kBodyBurstScale, 0.2f).SetEase(Ease::InOutBack).OnComplete([body] {
                if (Node* b = body.Get())
                    b->SetActive(false);
            }),
            &GetNode());
    if (auto* glow = shinyEggParticleSystem.Get())
        glow->Stop();
    if (auto* burst = explosionParticleSystem.Get()) {
        burst->Play();
        // The burst of 60 particles comes on top of whatever the system emits once playing.
        burst->Emit(60);
    }
    Vesk::VeskCamera::PlayShake(explosionShake);
    Games::Vibration::Explode();
    // GoToTable reads this to know that a new pig has to roll in.
    state = States::Exploded;
}

void PiggyBank::StopGoldRain() {
    if (auto* rain = goldRainParticleSystem.Get())
        rain->Stop();
}

// Undoes the centring. For a _d of 1 s, the backdrop shrinks away by 0.75 s while the pig moves
// and scales back from 0.25 to 0.75 s; after a burst, the new pig rolls in from 1 to 1.5 s, so
// that part outlasts _d.
void PiggyBank::GoToTable(float _d) {
    Node* owner = &GetNode();
    StopGoldRain();
    Tween move = Tweens::Sequence();
    move.Insert(_d * 0.25f, Tweens::MoveTo(owner, defaultPositionOnTable, _d * 0.5f));
    Restart(moveTween, move, owner);
    Tween scale = Tweens::Sequence();
    scale.Insert(_d * 0.25f, ScaleTo(Ref<Node>(owner), 1.0f, _d * 0.5f).SetEase(Ease::InOutBack));
    Restart(scaleTween, scale, owner);

    Tween background = Tweens::Sequence();
    // Starts from the current size and alpha, so a return that interrupts the centring does not
    // jump.
    background.Insert(0.0f, ScaleTo(cochonouBackgroundTransform, 0.0f, _d * 0.75f));
    background.Insert(0.0f, SpriteAlpha(cochonouBackgroundSprite, 0.0f, _d * 0.75f));
    Restart(backgroundTween, background, owner);
    Tween mask = Tweens::Sequence();
    mask.Insert(0.0f, ScaleTo(cochonouBackgroundMaskRainTransform, 0.0f, _d * 0.75f));
    mask.Insert(0.0f, SpriteAlpha(cochonouBackgroundMaskRainSprite, 0.0f, _d * 0.75f));
    Restart(maskTween, mask, owner);

    // The label comes back to its full size with the pig: centring shrank it to nothing, and
    // a hundredth would leave it a speck for good.
    Tween label = Tweens::Sequence();
    label.Insert(0.0f, ScaleTo(canvasOnPigTransform, 1.0f, _d).SetEase(Ease::InOutBack));
    label.Insert(0.0f, GroupAlpha(canvasOnPigCanvasGroup, 1.0f, _d * 0.5f));
    Restart(labelTween, label, owner);

    // Has to be tested before the state is set to OnTheTable at the end.
    if (state == States::Exploded) {
        // Real time: a new pig rolls in even while the game clock stands still. The pig owns
        // the call, so one destroyed meanwhile is left alone.
        Ref<PiggyBank> self(this);
        float d = _d;
        Restart(rollInTween,
                Tweens::DelayedCall(
                    _d,
                    [self, d] {
                        PiggyBank* pig = self.Get();
                        if (!pig)
                            return;
                        // Nothing else may move the node while it rolls in.
                        pig->moveTween.Kill();
                        if (Node* body = pig->cochonouTransform.Get()) {
                            // The burst tween hides the body when it completes, so it is stopped
                            // before the body is shown again.
                            pig->bodyTween.Kill();
                            // Back from the burst scale while still hidden, so the new pig appears
                            // at its normal size.
                            body->SetLocalScale({kBodyRestScale, kBodyRestScale});
                            body->SetActive(true);
                        }
                        Node* n = &pig->GetNode();
                        Engine::Vector3 from = pig->defaultPositionOnTable;
                        from.x += kRollInDistance;
                        n->SetPosition(from);
                        // The slot still holds the delayed call that is running now, so the
                        // roll-in is assigned directly instead of through Restart, which would
                        // kill that call first. Kept in the slot, it is stopped by OnDestroy as
                        // well.
                        pig->rollInTween = Tweens::MoveTo(n, pig->defaultPositionOnTable, d * 0.5f)
                                               .SetEase(Ease::OutBack)
                                               .SetRealTime()
                                               .SetOwner(n);
                    },
                    true),
                owner);
    }
    // Set at once, while the pig is still on its way, so ratio changes apply again from this
    // moment.
    state = States::OnTheTable;
}

void PiggyBank::OnRatioChanged() {
    // While the pig is centred or burst its position belongs to the ceremony.
    if (state != States::OnTheTable)
        return;
    SlideToTablePlace(GetNode(), ratioRange, positionRange, defaultPositionOnTable);
}

}  // namespace Economy
