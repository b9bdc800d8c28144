/*
 * Runs the bar at the top of a level: a mood gauge eased towards the current customer's score, two
 * pulsing mood icons, a row of customer dots and pools of likes that fly to the gauge.
 * OnLoadStarted fills the pools; after that OnFrame reads the score and moves the gauge and icons
 * every frame. The level drives the rest through static calls, which fetch the loaded instance and
 * return early when the screen is not loaded. InitializeProgressBar has to come before the calls
 * that mark dots, because it creates them.
 */
#include "screens/progress.h"

#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "economy/player_progress.h"
#include "economy/wallet.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/smooth_damp.h"
#include "framework/device/color_list.h"
#include "framework/time/vesk_time.h"
#include "game/game.h"
#include "game/level.h"

namespace Menus {
namespace {

constexpr Engine::Vector3 kParked{-999.0f, -999.0f, 0.0f};
constexpr float kLikeFlight = 1.0f;

// The square root spreads the points evenly over the disc. A draw of 0.25 gives radius 0.5, which
// encloses a quarter of the area; without the root, points would crowd the centre.
Engine::Vector2 InsideUnitCircle() {
    float a = Engine::Random::Range(0.0f, 2.0f * Engine::kPi);
    float r = std::sqrt(Engine::Random::Value());
    return {std::cos(a) * r, std::sin(a) * r};
}

void SetX(const Engine::Ref<Engine::UI::RectTransform>& _rect, float _x) {
    if (auto* r = _rect.Get())
        r->SetAnchoredPosition({_x, r->AnchoredPosition().y});
}

void SetUniformScale(const Engine::Ref<Engine::UI::RectTransform>& _rect, float _scale) {
    if (auto* r = _rect.Get())
        r->GetNode().SetLocalScale({_scale, _scale});
}

}  // namespace

void Progress::LayOut() {
    // Places read before the first layout of a fresh element are the template's; a direct
    // move before it would be undone by it.
    if (auto* canvas = GetNode().GetComponent<Engine::UI::Canvas>())
        canvas->Layout();
}

// Builds the copies up front, so that a cut only has to pick a free one. A missing template leaves
// the pool empty, and cuts then fly nothing.
void Progress::FillPool(const Engine::Ref<FloatingLike>& _model,
                        const Vesk::PrototypeBuilder& _builder, int _count,
                        std::vector<Engine::Ref<FloatingLike>>& _pool) {
    _pool.clear();
    FloatingLike* model = _model.Get();
    if (!model)
        return;
    Engine::Node& modelNode = model->GetNode();
    modelNode.SetActive(false);
    for (int i = 0; i < _count; ++i) {
        Engine::Node* copy = Vesk::BuildCopy(_builder, modelNode);
        FloatingLike* like = copy ? copy->GetComponent<FloatingLike>() : nullptr;
        if (!like) {
            Engine::Log::Error("The progress bar's " + modelNode.Name() +
                               " template builds no like: cuts fly none");
            return;
        }
        copy->SetName(modelNode.Name() + " " + std::to_string(i));
        _pool.emplace_back(like);
    }
    // All copies are laid out once before they are parked; see LayOut for why a move made earlier
    // would be lost.
    LayOut();
    for (const Engine::Ref<FloatingLike>& like : _pool) {
        like.Get()->GetNode().SetPosition(kParked);
        like.Get()->Hide();
    }
}

void Progress::OnLoadStarted() {
    FillPool(floatingPlus, floatingPlusBuilder, floatingPlusMax, floatingPluss);
    FillPool(floatingMoins, floatingMoinsBuilder, floatingMoinsMax, floatingMoinss);
    // The stored level counts from 0, so level 0 reads "LEVEL 1", as does missing progress.
    // InitializeProgressBar later replaces this text with the name it is given.
    const Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    if (auto* text = levelNameText.Get())
        text->SetText("LEVEL " + std::to_string((progress ? progress->Level() : 0) + 1));
    // Paired with OnUnloadEnded, which moves the wallet to -150 when the bar goes away.
    Wallet::SetWalletPosition(-500.0f, 0.0f);
}

void Progress::OnUnloadEnded() {
    Wallet::SetWalletPosition(-150.0f, 0.0f);
}

void Progress::OnFrame() {
    Games::Levels::Level* level = Games::Game::CurrentLevel();
    // Without a customer the last target and factors stay, so the gauge finishes its glide and the
    // icons keep their pace between customers.
    const Games::Character* character = level ? level->CurrentCharacter().Get() : nullptr;
    if (character) {
        const float s = character->Score();
        const auto* background = percentBackgroundTransform.Get();
        // The gauge is centred on 0 and a score of 1 or -1 reaches an end: on a background 600
        // wide, a score of 0.5 gives 150 and -0.5 gives -150.
        percentPositionTarget = s * ((background ? background->Size().x : 0.0f) * 0.5f);
        happyFactorAdd = std::max(s, 0.0f);
        sadFactorAdd = std::fabs(std::min(s, 0.0f));
    }
    const float dt = Vesk::VeskTime::Delta();
    // The velocity is a member because the easing carries it from one frame to the next; resetting
    // it would make the gauge jerk.
    percentPosition = Vesk::SmoothDamp(percentPosition, percentPositionTarget,
                                       percentPositionVelocity, percentPositionSmoothTime, dt);
    SetX(percentGradientMaskTransform, percentPosition);
    SetX(percentKnobTransform, percentPosition);
    // The gradient stays still on screen while the window over it moves.
    if (auto* gradient = percentGradientTransform.Get()) {
        if (const auto* target = percentGradientTargetTransform.Get())
            gradient->GetNode().SetPosition(target->GetNode().Position());
    }
    // The pace is added up frame by frame instead of multiplying the total time, so a change of
    // score alters the speed of the pulse without a jump in its phase. With the default factor, a
    // neutral score pulses once per second and a score of 1 makes the happy icon pulse twice.
    happyTime += dt * (happySadSpeedFactor * happyFactorAdd + 1.0f);
    sadTime += dt * (happySadSpeedFactor * sadFactorAdd + 1.0f);
    happySinTime = (std::sin(2.0f * Engine::kPi * happyTime) + 1.0f) * 0.5f;
    sadSinTime = (std::sin(2.0f * Engine::kPi * sadTime) + 1.0f) * 0.5f;
    // The wave runs from 0 to 1, so icons only grow from their normal size. By default the peak is
    // 1.05 at a neutral score and 1.15 at a full one.
    SetUniformScale(happyIconTransform,
                    1.0f + happySinTime * (happySadSpeedScaleAnimation +
                                           happySadSpeedScaleAnimationAdd * happyFactorAdd));
    SetUniformScale(sadIconTransform,
                    1.0f + sadSinTime * (happySadSpeedScaleAnimation +
                                         happySadSpeedScaleAnimationAdd * sadFactorAdd));
}

void Progress::ArrangeDots() {
    const int count =
        static_cast<int>(characterDotInstanciateds.size()) + (characterVipDotInstanciated ? 1 : 0);
    // Centres the row on 0: five dots 110 apart start at -220 and end at 220.
    float x = -0.5f * static_cast<float>(count - 1) * dotSpacing;
    auto place = [&x, this](CharacterDot* _dot) {
        if (!_dot)
            return;
        if (auto* rect = Engine::UI::RectOfNode(_dot->GetNode())) {
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            // Moving each dot to the end in turn keeps sibling order equal to left-to-right order,
            // with the VIP dot last.
            _dot->GetNode().SetAsLastSibling();
        }
        x += dotSpacing;
    };
    for (const Engine::Ref<CharacterDot>& dot : characterDotInstanciateds)
        place(dot.Get());
    place(characterVipDotInstanciated.Get());
    if (auto* track = dotTrackTransform.Get()) {
        // The line runs from the first dot's centre to the last one's, 440 for five dots, and is
        // hidden when there are not two dots to join.
        track->GetNode().SetActive(count > 1);
        track->SetSizeDelta(
            {static_cast<float>(std::max(count - 1, 0)) * dotSpacing, track->SizeDelta().y});
    }
}

void Progress::InitializeProgressBar(std::string _levelName, int _numberOfCharacter) {
    Progress* p = instanceTyped();
    if (!IsLoaded())
        return;
    if (auto* text = p->levelNameText.Get()) {
        text->SetText(std::move(_levelName));
        text->SetColor(Vesk::ColorList::GetColor("UI_Background"));
    }
    // The old dots are released before their references are dropped, so a second level does not
    // add its dots to the first one's.
    for (auto it = p->characterDotInstanciateds.rbegin(); it != p->characterDotInstanciateds.rend();
         ++it) {
        if (CharacterDot* dot = it->Get())
            dot->Release();
    }
    p->characterDotInstanciateds.clear();
    if (CharacterDot* vip = p->characterVipDotInstanciated.Get())
        vip->Release();
    p->characterVipDotInstanciated = {};
    if (CharacterDot* model = p->characterDot.Get()) {
        // The last customer is left to the VIP dot: five customers give four ordinary dots, with
        // the first marked current. A single customer gives no ordinary dot, and the VIP dot then
        // has index 0.
        for (int i = 0; i <= _numberOfCharacter - 2; ++i) {
            CharacterDot* dot = model->Instantiate<CharacterDot>();
            if (!dot)
                break;
            p->characterDotInstanciateds.emplace_back(dot);
            dot->Initialize();
            if (i == 0)
                dot->Current();
        }
    }
    if (CharacterDot* model = p->characterVipDot.Get()) {
        if (CharacterDot* vip = model->Instantiate<CharacterDot>()) {
            p->characterVipDotInstanciated = Engine::Ref<CharacterDot>(vip);
            vip->Initialize();
        }
    }
    // Comes last because the spacing depends on the final number of dots, the VIP one included.
    p->ArrangeDots();
}

void Progress::ProgressBarDotDone(int _index) {
    Progress* p = instanceTyped();
    if (!IsLoaded() || _index < 0)
        return;
    // Any index past the ordinary dots falls to the VIP dot: with four of them, 4 and 7 both mark
    // it.
    const int dots = static_cast<int>(p->characterDotInstanciateds.size());
    CharacterDot* dot = _index < dots ? p->characterDotInstanciateds[_index].Get()
                                      : p->characterVipDotInstanciated.Get();
    // Before the first rebuild there is no VIP dot to mark.
    if (dot)
        dot->Done();
}

void Progress::ProgressBarDotCurrent(int _index) {
    Progress* p = instanceTyped();
    if (!IsLoaded() || _index < 0)
        return;
    // Stricter than ProgressBarDotDone: with four ordinary dots, index 4 is the VIP dot and 5
    // marks nothing.
    const int dots = static_cast<int>(p->characterDotInstanciateds.size());
    CharacterDot* dot = nullptr;
    if (_index < dots)
        dot = p->characterDotInstanciateds[_index].Get();
    else if (_index == dots)
        dot = p->characterVipDotInstanciated.Get();
    if (dot)
        dot->Current();
}

void Progress::AnimateFloatingPlusMinus(Engine::Vector2 _screenPosition, bool _plus) {
    Progress* p = instanceTyped();
    if (!IsLoaded())
        return;
    const float now = Vesk::VeskTime::Current();
    if (p->plusMoinsNext > now)
        return;
    // The next slot is booked before a free like is looked for, so a call that finds none still
    // uses up its interval. The initial value of minus infinity lets the first call through.
    p->plusMoinsNext = now + p->plusMoinsCutEvery.Random();
    Engine::Vector2 from = _screenPosition + InsideUnitCircle() * p->plusMoinsRandomRadius;
    // Brings the layout up to date before the gauge's position is read as the target. That
    // position is taken once per launch, so later gauge movement does not change it here.
    p->LayOut();
    const auto* mask = p->percentGradientMaskTransform.Get();
    if (!mask)
        return;
    const Engine::Vector2 to = mask->GetNode().Position().XY();
    // The first free like of the chosen pool is used. When all are busy, the cut shows nothing
    // rather than interrupting a flight.
    for (const Engine::Ref<FloatingLike>& ref : _plus ? p->floatingPluss : p->floatingMoinss) {
        FloatingLike* like = ref.Get();
        if (like && like->IsAvailable()) {
            like->ShowPlusMoins(from, to, kLikeFlight);
            return;
        }
    }
}

}  // namespace Menus
