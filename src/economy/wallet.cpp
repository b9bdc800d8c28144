/*
 * Runs the money bar: its sliding in and out, the amount it shows, and the coins that fly to its
 * icon. Loading fills a pool of coin copies, which the gift and single-coin animations then draw
 * on. The calls that go through the shared instance do nothing until it is loaded. Nothing here
 * changes the balance: Refresh reads it from the player's progress, so a gain or a spend must be
 * recorded before the refresh that is to show it. Callbacks hold Refs and test them, because a
 * node can go while a tween is still running.
 */
#include "economy/wallet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cutters/vibration.h"
#include "economy/player_progress.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/device/prototype_placement.h"
#include "game/game.h"
#include "ui/group_tweens.h"

namespace Menus {
namespace {

using Engine::Ref;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

constexpr Engine::Vector3 kParked{-999.0f, -999.0f, 0.0f};

Engine::Vector2 InsideUnitCircle() {
    float a = Engine::Random::Range(0.0f, 2.0f * Engine::kPi);
    // The square root spreads points evenly over the area: a value of 0.25 gives radius 0.5, and
    // the disc of that radius is a quarter of the whole. Without it they would crowd at the
    // centre.
    float r = std::sqrt(Engine::Random::Value());
    return {std::cos(a) * r, std::sin(a) * r};
}

using Vesk::GroupTweens::AlphaTo;
using Vesk::GroupTweens::ScaleFromTo;

}  // namespace

// Builds the movement only; Show and ShowGift place it in a sequence and decide when it starts.
// The landing Ref is copied here, so a caller must set landing before asking for a flight.
Engine::Tween FloatingCoin::Fly(Engine::Vector2 _from, Engine::Vector2 _to, float _duration) {
    // Homes in on the landing node where it is at each step: the bar may still be sliding in.
    Ref<Engine::Node> node(&GetNode());
    Ref<Engine::Node> target = landing;
    return Tweens::FromTo(0.0f, 1.0f, _duration,
                          [node, target, _from, _to](float _t) {
                              Engine::Node* n = node.Get();
                              if (!n)
                                  return;
                              const Engine::Node* t = target.Get();
                              // _to serves only when the landing node is unset or gone.
                              const Engine::Vector2 to = t ? t->Position().XY() : _to;
                              const Engine::Vector2 at = Engine::Vector2::Lerp(_from, to, _t);
                              n->SetPosition({at.x, at.y, 0.0f});
                          })
        .SetEase(Engine::Ease::InOutSine);
}

// --- FloatingCoin ---------------------------------------------------------------------------

void FloatingCoin::Show(Engine::Vector2 _from, Engine::Vector2 _to, float _duration) {
    Restart(_from);
    Ref<FloatingCoin> self(this);
    Ref<Engine::Node> node(&GetNode());
    m_flight = Tweens::Sequence().SetRealTime().SetOwner(&GetNode());
    m_flight.Insert(0.0f, Fly(_from, _to, _duration).OnComplete([self] {
        if (FloatingCoin* c = self.Get())
            c->Hide();
    }));
    Vesk::GroupTweens::InsertFlyingFade(m_flight, 0.0f, canvasGroup, node, 1.0f, _duration);
}

// The fade spans the whole _duration after the delay, but the flight takes only its second half,
// so the coin is seen at its start before it leaves. With _duration 1 and _delay 0.3 it begins to
// appear at 0.3, leaves at 0.8 and lands at 1.3.
void FloatingCoin::ShowGift(Engine::Vector2 _from, Engine::Vector2 _to, float _duration,
                            float _delay) {
    Restart(_from);
    const float scale = Engine::Random::Range(0.75f, 1.25f);
    Ref<FloatingCoin> self(this);
    Ref<Engine::Node> node(&GetNode());
    // Both inserts count from the delay, so a negative one would place them before the sequence
    // begins.
    _delay = std::max(0.0f, _delay);
    m_flight = Tweens::Sequence().SetRealTime().SetOwner(&GetNode());
    m_flight.Insert(_delay + _duration * 0.5f, Fly(_from, _to, _duration * 0.5f).OnComplete([self] {
        if (FloatingCoin* c = self.Get()) {
            c->Hide();
            Games::Vibration::Floating();
        }
    }));
    Vesk::GroupTweens::InsertFlyingFade(m_flight, _delay, canvasGroup, node, scale, _duration);
}

// --- Wallet ---------------------------------------------------------------------------------

void Wallet::LayOut() {
    // Places read before the first layout of a fresh element are the template's; a direct
    // move before it would be undone by it.
    if (auto* canvas = GetNode().GetComponent<Engine::UI::Canvas>())
        canvas->Layout();
}

void Wallet::OnLoadStarted() {
    Refresh();
    // The same offset and alpha that Hide ends on, so the first Show slides in as later ones do.
    if (auto* bar = moneyBarTransform.Get())
        bar->SetAnchoredPosition({500.0f, bar->AnchoredPosition().y});
    if (auto* g = moneyBarCanvasGroup.Get())
        g->SetAlpha(0.0f);
    floatingCoins.clear();
    LayOut();
    if (FloatingCoin* model = floatingCoin.Get()) {
        Engine::Node& modelNode = model->GetNode();
        // The template is only copied from; it never joins the pool.
        modelNode.SetActive(false);
        for (int i = 0; i < floatingCoinMax; ++i) {
            Engine::Node* copy = Vesk::BuildCopy(floatingCoinBuilder, modelNode);
            FloatingCoin* coin = copy ? copy->GetComponent<FloatingCoin>() : nullptr;
            // Stops at the first failure and keeps the coins already built. The pool can thus be
            // smaller than floatingCoinMax, which is why AnimateGiftMoney also looks at its size.
            if (!coin) {
                Engine::Log::Error("The wallet's coin template builds no coin: gifts fly none");
                break;
            }
            copy->SetName(modelNode.Name() + " " + std::to_string(i));
            floatingCoins.emplace_back(coin);
        }
    }
    // Lays out the copies just made, so that the parking below is not undone.
    LayOut();
    for (const Ref<FloatingCoin>& coin : floatingCoins) {
        coin.Get()->GetNode().SetPosition(kParked);
        coin.Get()->Hide();
    }
    if (auto* g = floatingTextCanvasGroup.Get())
        g->SetAlpha(0.0f);
}

void Wallet::SlideBar(float _x, float _alpha) {
    // The new slide starts from wherever the old one left the bar, so a Show during a Hide turns
    // it back without a jump.
    currentDisplaySequence.Kill();
    Ref<Engine::UI::RectTransform> bar = moneyBarTransform;
    Tween sequence = Tweens::Sequence().SetRealTime().SetOwner(&GetNode());
    sequence.Insert(0.0f, Tweens::To(
                              [bar] {
                                  auto* b = bar.Get();
                                  return b ? b->AnchoredPosition().x : 0.0f;
                              },
                              [bar](float _v) {
                                  if (auto* b = bar.Get())
                                      b->SetAnchoredPosition({_v, b->AnchoredPosition().y});
                              },
                              _x, moneyBarAnimationDuration));
    sequence.Insert(0.0f, AlphaTo(moneyBarCanvasGroup, _alpha, moneyBarAnimationDuration));
    currentDisplaySequence = sequence;
}

void Wallet::Show(float _autoHideIn) {
    Wallet* w = instanceTyped();
    if (!IsLoaded())
        return;
    // A later timed Show replaces the earlier timer: Show(2) followed one second later by Show(3)
    // hides the bar 4 seconds after the first call.
    w->autoHideTween.Kill();
    w->SlideBar(0.0f, 1.0f);
    if (_autoHideIn > 0.0f) {
        w->autoHide = true;
        Ref<Wallet> self(w);
        w->autoHideTween = Tweens::DelayedCall(
                               _autoHideIn,
                               [self] {
                                   if (Wallet* wallet = self.Get()) {
                                       // Cleared before the call, because an unforced Hide returns
                                       // at once while this is set.
                                       wallet->autoHide = false;
                                       Hide(false);
                                   }
                               },
                               /*_realTime=*/true)
                               .SetOwner(&w->GetNode());
    }
}

void Wallet::Hide(bool _force) {
    Wallet* w = instanceTyped();
    if (!IsLoaded())
        return;
    // A bar shown for a set time stays for that time, whoever else asks to hide it, unless the
    // caller forces it.
    if (!_force && w->autoHide)
        return;
    w->autoHideTween.Kill();
    w->SlideBar(500.0f, 0.0f);
}

void Wallet::SetWalletPosition(float _position, float _duration) {
    Wallet* w = instanceTyped();
    if (!IsLoaded())
        return;
    // Stopped before the immediate case too, or a running move would overwrite the height set
    // there.
    w->m_position.Kill();
    Ref<Engine::UI::RectTransform> bar = w->barRectTransform;
    auto* b = bar.Get();
    if (!b)
        return;
    if (_duration <= 0.0f) {
        b->SetAnchoredPosition({b->AnchoredPosition().x, _position});
        return;
    }
    // Only y is animated, and x is read at each step so a sideways slide can run alongside. The
    // InOutBack ease swings a little past both ends of the move.
    w->m_position = Tweens::To(
                        [bar] {
                            auto* r = bar.Get();
                            return r ? r->AnchoredPosition().y : 0.0f;
                        },
                        [bar](float _v) {
                            if (auto* r = bar.Get())
                                r->SetAnchoredPosition({r->AnchoredPosition().x, _v});
                        },
                        _position, _duration)
                        .SetEase(Engine::Ease::InOutBack)
                        .SetRealTime()
                        .SetOwner(&w->GetNode());
}

void Wallet::Refresh() {
    // Without a player's progress the bar shows 0.
    const Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    if (auto* text = moneyText.Get())
        text->SetText(std::to_string(progress ? progress->Money() : 0));
}

void Wallet::RefreshAndPunch() {
    Refresh();
    Engine::Node* icon = floatingCoinIcon.Get();
    if (!icon)
        return;
    // A punch from a punch already running would drift: it starts from the icon at rest.
    m_punch.Kill();
    icon->SetLocalScale({1.0f, 1.0f});
    m_punch =
        Tweens::PunchScale(icon, coinPunchStrengh, coinPunchAnimation, 10, 1.0f).SetRealTime();
}

// Only shows the spend: the amount comes from the saved balance, which must already be reduced.
void Wallet::AnimateRemoveMoney() {
    if (!IsLoaded())
        return;
    instanceTyped()->RefreshAndPunch();
}

Engine::Vector2 Wallet::LandingPosition() {
    // The icon's place is valid only after a layout. With no icon the origin is returned.
    LayOut();
    const Engine::Node* target = floatingCoinIconPosition.Get();
    return target ? target->Position().XY() : Engine::Vector2{};
}

// Plays the whole gift: the swelling "+N", a burst of coins, and a refresh with a punch of the
// icon. The label gives the full _coin, while the number of coins flown is capped by the pool.
void Wallet::AnimateGiftMoney(int _coin, float _duration, float _delayMax,
                              Engine::Vector2 _position, float _randomRangePercent,
                              Engine::Color _valueColor) {
    Wallet* w = instanceTyped();
    if (!IsLoaded())
        return;
    if (auto* text = w->floatingTextText.Get()) {
        text->SetText("+" + std::to_string(_coin));
        text->SetColor(_valueColor);
    }
    // The "+N" swells while it fades in and out.
    if (auto* group = w->floatingTextCanvasGroup.Get()) {
        w->m_floatingText.Kill();
        group->SetAlpha(0.0f);
        Ref<Engine::Node> textNode(&group->GetNode());
        Ref<Engine::UI::CanvasGroup> textGroup(group);
        Tween text = Tweens::Sequence().SetRealTime().SetOwner(&w->GetNode());
        // Starts at half the longest coin delay, to sit in the middle of the burst. With _duration
        // 1 and _delayMax 0.4 the text starts at 0.2, is opaque at 0.45, begins to fade at 0.95
        // and is gone at 1.2.
        const float at = std::max(0.0f, _delayMax * 0.5f);
        text.Insert(at,
                    ScaleFromTo(textNode, 0.5f, 2.5f, _duration).SetEase(Engine::Ease::InOutSine));
        text.Insert(at, Tweens::FromTo(0.0f, 1.0f, _duration * 0.25f, [textGroup](float _a) {
                            if (auto* g = textGroup.Get())
                                g->SetAlpha(_a);
                        }).SetEase(Engine::Ease::InOutSine));
        text.Insert(at + _duration * 0.75f,
                    AlphaTo(textGroup, 0.0f, _duration * 0.25f).SetEase(Engine::Ease::InOutSine));
        w->m_floatingText = text;
    }
    // A gift of 50 with a maximum of 10 and 8 coins built flies 8; a gift of zero or less flies
    // none.
    const int n = std::clamp(
        _coin, 0, std::min(w->floatingCoinMax, static_cast<int>(w->floatingCoins.size())));
    const Engine::Vector2 landing = w->LandingPosition();
    // A share of the screen width used on both axes, so the start points fill a square: a width of
    // 1000 and 0.1 give up to 100 either way.
    const float a = Engine::UI::Canvas::ScreenSize().x * _randomRangePercent;
    for (int i = n - 1; i >= 0; --i) {
        // Coins are taken by index without asking IsAvailable, unlike in AnimateFloatingCoin, so
        // one still in flight can be taken for the new gift.
        FloatingCoin* coin = w->floatingCoins[static_cast<size_t>(i)].Get();
        if (!coin)
            continue;
        Engine::Vector2 p =
            _position + Engine::Vector2{Engine::Random::Range(-a, a), Engine::Random::Range(-a, a)};
        // Set before ShowGift, which copies it into the flight; the fixed landing point is only
        // the fallback.
        coin->landing = w->floatingCoinIconPosition;
        coin->ShowGift(p, landing, _duration,
                       Engine::Random::Range(0.0f, std::max(0.0f, _delayMax)));
    }
    Ref<Wallet> self(w);
    // _duration is when a coin with no delay lands; the others arrive up to _delayMax later, after
    // the amount has changed.
    Tweens::DelayedCall(
        std::max(0.0f, _duration),
        [self] {
            if (Wallet* wallet = self.Get())
                wallet->RefreshAndPunch();
        },
        /*_realTime=*/true)
        .SetOwner(&w->GetNode());
}

// Sends one coin, the first available in the pool. When none is free no coin flies, but the amount
// is still refreshed and the icon punched.
void Wallet::AnimateFloatingCoin(Engine::Vector3 _from, float _duration) {
    Wallet* w = instanceTyped();
    if (!IsLoaded())
        return;
    Engine::Vector2 p = _from.XY() + InsideUnitCircle() * w->coinRandomRadius;
    for (const Ref<FloatingCoin>& ref : w->floatingCoins) {
        FloatingCoin* coin = ref.Get();
        if (coin && coin->IsAvailable()) {
            coin->landing = w->floatingCoinIconPosition;
            coin->Show(p, w->LandingPosition(), _duration);
            break;
        }
    }
    Ref<Wallet> self(w);
    Tweens::DelayedCall(
        std::max(0.0f, _duration - 0.1f),
        [self] {
            if (Wallet* wallet = self.Get())
                wallet->RefreshAndPunch();
        },
        /*_realTime=*/true)
        .SetOwner(&w->GetNode());
}

}  // namespace Menus
