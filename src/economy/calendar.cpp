/*
 * Moves the calendar sheet, its day marks and the VIP carpet with tweens kept in members, so that
 * a new order can stop the one still running. Calendar passes a state to a box by index, and the
 * box fades its other marks out while the chosen one pops in. The sheet's slides are measured from
 * defaultPositionOnTable, first taken at creation; OnStart then blanks the boxes, places the sheet
 * and begins to listen for ratio changes. OnDestroy ends both the listening and the tweens.
 */
#include "economy/calendar.h"

#include <algorithm>

#include "economy/table_placement.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "framework/device/device.h"

namespace Economy {
namespace {

using Engine::Ease;
using Engine::Ref;
using Engine::Tween;
using SpriteRef = Ref<Engine::Render::SpriteRenderer>;
namespace Tweens = Engine::Tweens;

// The lambdas hold their own copy of the reference and look the sprite up at each step, so a
// sprite destroyed in mid-fade is skipped instead of written to.
Tween AlphaTo(const SpriteRef& _sprite, float _to, float _duration) {
    SpriteRef sprite = _sprite;
    return Tweens::To([sprite] { return sprite.Get() ? sprite->color.a : 0.0f; },
                      [sprite](float _a) {
                          if (auto* s = sprite.Get())
                              s->SetAlpha(_a);
                      },
                      _to, _duration);
}

}  // namespace

// ---- CalendarToggle ----

SpriteRef CalendarToggle::Mark(int _mark) const {
    // These numbers are also the slots in fades and the arguments the GoTo methods give to Show,
    // so all three must change together.
    switch (_mark) {
        case 0:
            return selectedSpriteRenderer;
        case 1:
            return vipSpriteRenderer;
        case 2:
            return validatedSpriteRenderer;
        default:
            return failedSpriteRenderer;
    }
}

void CalendarToggle::OnDestroy() {
    for (Tween& t : fades)
        t.Kill();
}

void CalendarToggle::GoToDefault() {
    for (int i = 0; i < 4; ++i) {
        // The fade has to stop first, or its next step would write its own alpha over the zero.
        // The scale of an interrupted pop can stay as it is, because the next pop sets it from 4
        // again.
        fades[i].Kill();
        if (auto* s = Mark(i).Get())
            s->SetAlpha(0.0f);
    }
}

void CalendarToggle::Show(int _mark) {
    for (int i = 0; i < 4; ++i) {
        SpriteRef sprite = Mark(i);
        Engine::Render::SpriteRenderer* s = sprite.Get();
        if (!s)
            continue;
        fades[i].Kill();
        Engine::Node* node = &s->GetNode();
        if (i == _mark) {
            Tween pop = Tweens::Sequence();
            pop.Insert(0.0f, AlphaTo(sprite, 1.0f, 0.5f).SetEase(Ease::InOutBack));
            Ref<Engine::Node> n(node);
            // InOutBack overshoots at both ends: the mark swells a little past 4 before it
            // shrinks, and dips a little under 1 before it settles.
            pop.Insert(0.0f, Tweens::FromTo(4.0f, 1.0f, 0.5f, [n](float _s) {
                                 if (Engine::Node* m = n.Get())
                                     m->SetLocalScale({_s, _s});
                             }).SetEase(Ease::InOutBack));
            fades[i] = pop.SetOwner(node);
        } else {
            // Starts from the alpha the mark has now, so a pop cut short fades out without a jump.
            fades[i] = AlphaTo(sprite, 0.0f, 0.1f).SetOwner(node);
        }
    }
}

void CalendarToggle::GoToSelected() {
    Show(0);
}
void CalendarToggle::GoToVip() {
    Show(1);
}
void CalendarToggle::GoToValidated() {
    Show(2);
}
void CalendarToggle::GoToFailed() {
    Show(3);
}

// ---- Calendar ----

void Calendar::OnCreate() {
    defaultPositionOnTable = GetNode().Position();
}

void Calendar::OnStart() {
    ResetSheet();
    started = true;
    // Places the sheet once directly, without waiting for a first change of ratio.
    OnRatioChanged();
    onRatioChanged = Vesk::Delegate<>::Bind(this, &Calendar::OnRatioChanged);
    Vesk::Device::AddOnRatioChanged(onRatioChanged);
    subscribed = true;
}

void Calendar::OnDestroy() {
    if (subscribed)
        Vesk::Device::RemoveOnRatioChanged(onRatioChanged);
    subscribed = false;
    slide.Kill();
}

void Calendar::ResetSheet() {
    for (auto& toggle : calendarToggles)
        if (CalendarToggle* t = toggle.Get())
            t->GoToDefault();
}

void Calendar::SetToggle(int _index, ToggleStates _toggleState) {
    if (calendarToggles.empty())
        return;
    // An index out of range lands on the nearest box: with six boxes, 9 becomes 5 and -2 becomes
    // 0. The empty case has returned above because std::clamp needs its lower bound not to exceed
    // the upper one.
    int index = std::clamp(_index, 0, Count() - 1);
    CalendarToggle* box = calendarToggles[static_cast<size_t>(index)].Get();
    if (!box)
        return;
    switch (_toggleState) {
        case ToggleStates::Default:
            box->GoToDefault();
            break;
        case ToggleStates::Selected:
            box->GoToSelected();
            break;
        case ToggleStates::Vip:
            box->GoToVip();
            break;
        case ToggleStates::Validated:
            box->GoToValidated();
            break;
        case ToggleStates::Failed:
            box->GoToFailed();
            break;
    }
}

void Calendar::OnRatioChanged() {
    // The state changes when a slide is ordered, not when it ends, so a sheet still on its way out
    // is already left alone here.
    if (state != States::OnTheTable)
        return;
    SlideToTablePlace(GetNode(), ratioRange, positionRange, defaultPositionOnTable);
}

void Calendar::GoToHide(float _duration) {
    slide.Kill();
    Engine::Vector3 away = defaultPositionOnTable;
    // A sheet that rests at x = -4.5 leaves for x = -29.5.
    away.x -= kSlideDistance;
    slide = Tweens::MoveTo(&GetNode(), away, _duration).SetEase(Ease::InBack);
    state = States::Hidden;
}

void Calendar::GoToTable(float _duration) {
    slide.Kill();
    Engine::Vector3 away = defaultPositionOnTable;
    away.x -= kSlideDistance;
    // Jumps to the far end first, so the sheet comes in from the left wherever it was.
    GetNode().SetPosition(away);
    slide = Tweens::MoveTo(&GetNode(), defaultPositionOnTable, _duration).SetEase(Ease::OutBack);
    state = States::OnTheTable;
}

// ---- VipDecor ----

void VipDecor::OnStart() {
    if (auto* carpet = carpetSpriteRenderer.Get())
        carpet->SetAlpha(0.0f);
}

void VipDecor::OnDestroy() {
    fade.Kill();
    slide.Kill();
}

void VipDecor::ShowVip(float _duration) {
    auto* carpet = carpetSpriteRenderer.Get();
    if (!carpet)
        return;
    fade.Kill();
    slide.Kill();
    SpriteRef sprite = carpetSpriteRenderer;
    Engine::Node* node = &carpet->GetNode();
    fade = Tweens::FromTo(0.0f, 1.0f, _duration,
                          [sprite](float _a) {
                              if (auto* s = sprite.Get())
                                  s->SetAlpha(_a);
                          })
               .SetEase(Ease::InOutSine)
               .SetOwner(node);
    Engine::Vector3 p = node->LocalPosition();
    // Enters from the right at x = 15, while HideVip leaves to the left at x = -15; the height and
    // depth are kept.
    node->SetLocalPosition({15.0f, p.y, p.z});
    slide = Tweens::LocalMoveTo(node, {0.0f, p.y, p.z}, _duration).SetEase(Ease::OutBack);
}

void VipDecor::HideVip(float _duration) {
    auto* carpet = carpetSpriteRenderer.Get();
    if (!carpet)
        return;
    fade.Kill();
    slide.Kill();
    Engine::Node* node = &carpet->GetNode();
    // Unlike ShowVip, which restarts from 0, this fades from the current alpha, so hiding a
    // half-shown carpet does not flash.
    fade = AlphaTo(carpetSpriteRenderer, 0.0f, _duration).SetEase(Ease::InOutSine).SetOwner(node);
    Engine::Vector3 p = node->LocalPosition();
    slide = Tweens::LocalMoveTo(node, {-15.0f, p.y, p.z}, _duration).SetEase(Ease::InBack);
}

}  // namespace Economy
