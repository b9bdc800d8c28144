#include "game/common.h"

#include <cmath>
#include <utility>

#include "characters/arm_coin.h"
#include "characters/character.h"
#include "characters/decors.h"
#include "characters/hair_pattern.h"
#include "economy/desk_flow.h"
#include "economy/player_progress.h"
#include "economy/wallet.h"
#include "engine/app/platform.h"
#include "engine/log/log.h"
#include "engine/render/moving_picture.h"
#include "engine/routines/routines.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "framework/device/color_list.h"
#include "framework/device/device.h"
#include "framework/menus/menu_manager.h"
#include "framework/signals/signal_hub.h"
#include "framework/tasks/task_queue.h"
#include "game/character_templates.h"
#include "game/game.h"
#include "game/setting.h"
#include "screens/continue.h"
#include "screens/fail.h"
#include "screens/home.h"
#include "screens/magic_menu.h"
#include "screens/perfect.h"
#include "screens/picture.h"
#include "screens/progress.h"
#include "screens/rate_app.h"
#include "screens/speaking_bubble.h"
#include "screens/tuto.h"
#include "screens/vip.h"
#include "services/analytics/analytics_manager.h"
#include "services/sdk/vantor_sdk.h"

namespace Games::Levels {
namespace {

// The second chance and the tutorial retry wait real time, whatever the game clock does.
constexpr float kContinueResetDelay = 0.5f;
constexpr float kTutorialResetDelay = 0.5f;
constexpr float kTutorialReadyDelay = 1.0f;
constexpr int32_t kRatingPromptLevel = 3;
// The second after the payment: the hand holds its coins, then goes down (its animation takes
// 0.3 s) before the customer slides out.
constexpr float kPaidHandHold = 0.65f;
constexpr float kPaidHandLowering = 0.35f;

int32_t PlayerLevel() {
    Saves::PlayerProgress* progress = Game::PlayerProgress();
    return progress ? progress->Level() : 0;
}

// The progression events of the player's level. The game starts the SDK before its first
// scene; a session without one (a test of the flow alone) sends none rather than starting it.
template <class F>
void Analytics(F _send) {
    if (Vantor::VantorSDK::Instance())
        _send(Vantor::VantorSDK::Analytics().GetLevel(PlayerLevel()));
}

// The customer in the chair thinks of the haircut they want; the last customer's smiley goes.
// The bubbles take no tap and add no wait: they run beside the queues. Whether it shows.
bool ThinkOfTheWantedCut(const Character& _character) {
    Menus::SpeakingBubble::HideSpeakingBubble(nullptr);
    const HairPattern* pattern = _character.GetHairPattern();
    if (!pattern || !pattern->wantedImage || !Menus::SpeakingBubble::IsLoaded())
        return false;
    Menus::SpeakingBubble::ShowThinkingBubble(pattern->wantedImage, nullptr);
    return true;
}

float Offscreen() {
    return Setting::LoadingDisplacement() * Vesk::Device::Ratio();
}

// Targets for _count customers sliding at once, wide enough for one a little wider than the
// screen and as high as it (a picture keeps only the screen's rows).
void ReserveSlidePictures(size_t _count) {
    const int width = Engine::Platform::ScreenWidth() + Engine::Platform::ScreenWidth() / 8;
    Engine::Render::MovingPicture::Reserve(width, Engine::Platform::ScreenHeight() + 2, _count);
}

// The customer's parts draw themselves again from this frame on.
void EndPicture(Engine::Node& _customer) {
    for (Engine::Render::MovingPicture* p :
         _customer.GetComponents<Engine::Render::MovingPicture>()) {
        p->SetEnabled(false);
        p->Destroy();
    }
}

// Moves the customer's x to _to, then runs _done; the tween dies quietly with the customer.
// Nothing of the customer changes but its place meanwhile, so it is drawn as one picture.
Engine::Tween SlideX(Character& _character, float _from, float _to, Engine::Ease _ease,
                     std::function<void()> _done) {
    Engine::Ref<Engine::Node> node(&_character.GetNode());
    EndPicture(_character.GetNode());
    _character.GetNode().AddComponent<Engine::Render::MovingPicture>();
    return Engine::Tweens::FromTo(_from, _to, Setting::LoadingDuration(),
                                  [node](float _x) {
                                      if (Engine::Node* n = node.Get()) {
                                          Engine::Vector3 p = n->Position();
                                          p.x = _x;
                                          n->SetPosition(p);
                                      }
                                  })
        .SetEase(_ease)
        .SetOwner(node.Get())
        .OnComplete([node, done = std::move(_done)] {
            if (Engine::Node* n = node.Get())
                EndPicture(*n);
            if (done)
                done();
        });
}

// "characters/ordinary.json" → "ordinary".
std::string TemplateName(const CharacterTemplate& _template) {
    std::string name = _template.Path();
    if (size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name = name.substr(slash + 1);
    if (size_t dot = name.rfind('.'); dot != std::string::npos)
        name = name.substr(0, dot);
    return name.empty() ? _template.GetData().name : name;
}

}  // namespace

Common::Common() : life(std::make_shared<Life>(Life{this})) {}

// A copy is a level of its own: it shares nothing under way with the asset it came from.
Common::Common(const Common& _other)
    : Level(_other),
      numberOfCharacterToDo(_other.numberOfCharacterToDo),
      numberOfCharacterDone(_other.numberOfCharacterDone),
      life(std::make_shared<Life>(Life{this})) {}

Common::~Common() {
    life->level = nullptr;
    RemoveListeners();
    LetAheadGo();
}

void Common::AskAhead() {
    LetAheadGo();
    const std::string path = NextCharacterPath();
    aheadTemplate = path.empty() ? nullptr : CharacterTemplates::Get(path);
    if (aheadTemplate)
        ahead = CharacterParts::Ask(aheadTemplate->GetData());
}

void Common::LetAheadGo() {
    if (ahead)
        CharacterParts::TakeOff(ahead->art);
    ahead.reset();
    aheadTemplate = nullptr;
}

std::string Common::LevelName(int32_t _level) {
    return _level == 0 ? "Tutorial" : "Level " + std::to_string(_level);
}

int32_t Common::CoinsFor(float _score01, int32_t _defaultCharacterMoney) {
    float coins = _score01 * static_cast<float>(_defaultCharacterMoney);
    return static_cast<int32_t>(std::ceil(coins));
}

bool Common::IsIdle() const {
    return life.use_count() == 1;
}

bool Common::IsCurrent() const {
    return Game::CurrentLevel() == this;
}

void Common::AddListeners() {
    if (listening)
        return;
    listening = true;
    Vesk::Signals::Get<SignalStepStart>()->AddListener(this, &Common::StepStart);
    Vesk::Signals::Get<SignalStepFinish>()->AddListener(this, &Common::StepFinish);
}

void Common::RemoveListeners() {
    if (!listening)
        return;
    listening = false;
    Vesk::Signals::Get<SignalStepStart>()->RemoveListener(this, &Common::StepStart);
    Vesk::Signals::Get<SignalStepFinish>()->RemoveListener(this, &Common::StepFinish);
}

std::function<void()> Common::AwaitScreen(std::function<void()> _completion) {
    auto once = [done = std::make_shared<bool>(false), completion = std::move(_completion)] {
        if (*done)
            return;
        *done = true;
        completion();
    };
    screensAwaited.push_back(once);
    return once;
}

void Common::Retire() {
    retired = true;
    RemoveListeners();
    // The panel's continue can come before the panel or the home screen has finished opening,
    // and then closes them before they answer: the level end goes on without them.
    std::vector<std::function<void()>> awaited = std::move(screensAwaited);
    screensAwaited.clear();
    for (const auto& screen : awaited)
        screen();
}

// ---- level start ----

void Common::StartLevel() {
    AddListeners();
    Game::LevelsPlayedDuringSessionIncrement();
    Analytics([](Vantor::Level& _level) { _level.ProgressionStart(); });
    const std::string name = LevelName(PlayerLevel());
    const int32_t count = numberOfCharacterToDo;
    if (Menus::Progress::IsLoaded()) {
        Menus::Progress::InitializeProgressBar(name, count);
    } else {
        Menus::Progress::Loader()
            .AtInit([name, count] { Menus::Progress::InitializeProgressBar(name, count); })
            .Start();
    }
    Engine::Log::Info(name + " starts: " + std::to_string(count) + " customer" +
                      (count == 1 ? "" : "s"));
    if (!Vesk::MenuManager::MenuIsLoadedOrInLoad(Vesk::ClassNameOf<Menus::SpeakingBubble>()))
        Menus::SpeakingBubble::Loader().Start();
    Economy::DeskFlow::LevelStarts(PlayerLevel());  // desk: today's box, the pig's savings
    LoadNextCharacter(nullptr);
}

// ---- hand-over ----

void Common::LoadNextCharacter(std::function<void()> _callback) {
    phase = Phase::HandOver;
    auto queue = Vesk::TaskQueue::Create();
    queue->AddTaskCondition(Hold([](Common& _level, Vesk::TaskCondition& _task) {
        _level.UnloadCharacter(_task.Condition());
    }));
    // The pictures of the coming customer may still be on their way from the image worker:
    // they are waited for here rather than decoded in one long frame.
    queue->AddWaitCondition([life = life] {
        const Common* level = life->level;
        return !level || !level->ahead || CharacterParts::Ready(*level->ahead);
    });
    queue->AddTaskCondition(HoldActive([](Common& _level, Vesk::TaskCondition& _task) {
        Decors::SetBackground(PlayerLevel());
        const CharacterTemplate* character = _level.GetCharacter();
        if (!character) {
            // An authoring error, logged where the template was asked for: the place ends
            // without a customer.
            Engine::Log::Error(LevelName(PlayerLevel()) + " has no customer for place " +
                               std::to_string(_level.numberOfCharacterDone + 1) +
                               ": the place is skipped");
            _level.NextSubLevel();
            return;
        }
        _level.characterName = TemplateName(*character);
        std::optional<CharacterParts::Ahead> parts;
        if (_level.ahead && _level.aheadTemplate == character) {
            parts = std::move(_level.ahead);
            _level.ahead.reset();
        }
        _level.LetAheadGo();
        Character::InstantiateFrom(
            *character, {Offscreen(), 0.0f, 0.0f},
            [life = _level.life, done = _task.Condition()](Character* _character) {
                Common* level = life->level;
                // Nothing owns the creation: a level that was replaced meanwhile gets no
                // customer, and the customer goes again.
                if (!level || !level->IsCurrent()) {
                    if (_character) {
                        Engine::Log::Info(
                            "A customer made for a level that was replaced goes "
                            "again");
                        _character->DestroyCharacter();
                    }
                    return;
                }
                level->OnCharacterMade(_character, done);
            },
            std::move(parts));
    }));
    queue->AddTaskCondition(HoldActive([](Common& _level, Vesk::TaskCondition& _task) {
        Character* character = _level.currentCharacter.Get();
        if (!character) {
            _task.CheckCondition();
            return;
        }
        if (character->IsVip()) {
            Menus::Vip::Loader().Start();
            Economy::DeskFlow::VipArrives(PlayerLevel());  // desk: the VIP's box and carpet
        }
        SlideX(*character, character->GetNode().Position().x, 0.0f, Engine::Ease::OutBack,
               _task.Condition());
    }));
    queue->AddTask(HoldActive([](Common& _level) {
        Character* character = _level.currentCharacter.Get();
        if (character && character->IsTuto()) {
            Engine::Ref<Character> ref(character);
            Menus::Tuto::Loader().AtInit([ref] { Menus::Tuto::SetCharacter(ref.Get()); }).Start();
        }
    }));
    queue->Ended.Add(nullptr, HoldActive([callback = std::move(_callback)](Common& _level) {
                         if (!_level.currentCharacter.Get() || !_level.listening)
                             return;
                         // The slide's picture is gone by now, even if its tween was cut
                         // short: a cut must show on the strands themselves.
                         EndPicture(_level.currentCharacter.Get()->GetNode());
                         // Nothing slides until the next payment: their memory goes back.
                         Engine::Render::MovingPicture::ReleaseSpares();
                         _level.phase = Phase::Cutting;
                         _level.thinking = ThinkOfTheWantedCut(*_level.currentCharacter.Get());
                         Vesk::Signals::Get<SignalStepReady>()->Dispatch();
                         _level.AskAhead();
                         if (callback)
                             callback();
                     }));
    queue->Start();
}

void Common::OnCharacterMade(Character* _character, std::function<void()> _completion) {
    if (!_character) {
        Engine::Log::Error(LevelName(PlayerLevel()) + ": the customer for place " +
                           std::to_string(numberOfCharacterDone + 1) +
                           " could not be made: the place is skipped");
        NextSubLevel();
        return;
    }
    currentCharacter = Engine::Ref<Character>(_character);
    LogCustomer();
    _completion();
}

void Common::LogCustomer() const {
    const Character* character = currentCharacter.Get();
    if (!character)
        return;
    std::string kind = character->IsVip() ? " (VIP)" : character->IsTuto() ? " (tutorial)" : "";
    Engine::Log::Info("Customer " + std::to_string(numberOfCharacterDone + 1) + " of " +
                      std::to_string(numberOfCharacterToDo) + " sits: " + characterName + kind);
}

void Common::UnloadCharacter(std::function<void()> _callback) {
    Character* character = currentCharacter.Get();
    if (!character) {
        if (_callback)
            _callback();
        return;
    }
    Engine::Ref<Character> ref(character);
    Engine::Vector3 p = character->GetNode().Position();
    p.x = 0.0f;
    character->GetNode().SetPosition(p);
    SlideX(*character, 0.0f, -Offscreen(), Engine::Ease::InBack,
           Hold([ref, callback = std::move(_callback)](Common& _level) {
               if (Character* gone = ref.Get()) {
                   if (_level.currentCharacter.Get() == gone)
                       _level.currentCharacter.Reset();
                   gone->DestroyCharacter();
               }
               if (callback)
                   callback();
           }));
}

// ---- the haircut ----

void Common::StepStart() {
    if (!listening)
        return;
    Menus::Tuto::HideTuto();
    StopThinking();
}

void Common::StepFinish() {
    if (!listening || phase != Phase::Cutting)
        return;
    Character* character = currentCharacter.Get();
    if (!character)
        return;
    if (character->IsTuto() && character->Lose()) {
        StepFinishResetTutorial();
        return;
    }
    if (Menus::Vip::IsLoaded())
        Menus::Vip::Unloader().Start();
    if (character->IsVip())
        Economy::DeskFlow::VipLeaves();  // desk: the carpet rolls away
    Menus::Tuto::HideTuto();
    StopThinking();
    if (character->Lose()) {
        StepFinishFail();
    } else {
        StepFinishComplete();
    }
}

void Common::StopThinking() {
    if (!thinking)
        return;
    thinking = false;
    Menus::SpeakingBubble::HideThinkingBubble(nullptr);
}

void Common::StepFinishComplete() {
    phase = Phase::Outcome;
    StopThinking();
    Character* character = currentCharacter.Get();
    const float score01 = character ? character->Score01() : 0.5f;
    const int32_t coins = CoinsFor(score01, Setting::DefaultCharacterMoney());
    const bool perfect = character && character->Perfect();
    if (Saves::PlayerProgress* progress = Game::PlayerProgress()) {
        progress->AddMoney(coins);
        progress->IncrementNumberCutDone();
        if (perfect)
            progress->IncrementNumberPerfectCut();
        coinWin += coins;
        progress->Save();
    }
    // desk: a share of the coins into the pig, on top of the payment
    Economy::DeskFlow::CustomerPaid(coins, PlayerLevel(), numberOfCharacterDone + 1,
                                    numberOfCharacterToDo);
    // The three dots, then the face of the score.
    Menus::SpeakingBubble::ShowSpeakingBubbleSmiley(character ? character->Score() : 0.0f, nullptr,
                                                    nullptr);
    Engine::Log::Info("Customer " + std::to_string(numberOfCharacterDone + 1) + " pays " +
                      std::to_string(coins) + " coin" + (coins == 1 ? "" : "s") +
                      (perfect ? ", a perfect cut" : ""));
    // The paying hand rises with the dot, takes the coins as the wallet counts them, and is
    // down again before the customer slides out; all within the queue's own waits.
    Engine::Ref<ArmCoin> hand(character ? character->GetArmCoin() : nullptr);
    auto queue = Vesk::TaskQueue::Create();
    queue->AddTask(HoldActive([hand](Common& _level) {
        Menus::Progress::ProgressBarDotDone(_level.numberOfCharacterDone);
        if (ArmCoin* arm = hand.Get())
            arm->DisplayArm();
    }));
    if (perfect && !Menus::Perfect::IsLoaded()) {
        queue->AddTask([] { Menus::Perfect::Loader().Start(); });
        queue->AddWait(1.0f);
    } else {
        queue->AddWait(0.5f);
    }
    queue->AddTask([coins, hand] {
        if (ArmCoin* arm = hand.Get())
            arm->DropCoinOnHand(coins);
        Menus::Wallet::Show(1.5f);
        Engine::Vector2 centre{static_cast<float>(Engine::Platform::ScreenWidth()) * 0.5f,
                               static_cast<float>(Engine::Platform::ScreenHeight()) * 0.5f};
        Menus::Wallet::AnimateGiftMoney(coins, 1.0f, 0.2f, centre, 0.33f,
                                        Vesk::ColorList::GetColor("UI_Secondary"));
    });
    queue->AddWait(kPaidHandHold);
    const bool lastOfLevel = numberOfCharacterDone + 1 >= numberOfCharacterToDo;
    queue->AddTask([hand, lastOfLevel] {
        if (ArmCoin* arm = hand.Get())
            arm->HideArm();
        // The slide's pictures get their targets now, while little else is drawn; at a
        // level's end the next level's first customer slides in beside this one.
        ReserveSlidePictures(lastOfLevel ? 2 : 1);
    });
    queue->AddWait(kPaidHandLowering);
    queue->AddTask(HoldActive([](Common& _level) { _level.NextSubLevel(); }));
    queue->Start();
}

void Common::NextSubLevel() {
    ++numberOfCharacterDone;
    if (numberOfCharacterDone >= numberOfCharacterToDo) {
        FinishLevel();
        return;
    }
    LoadNextCharacter(nullptr);
    Menus::Progress::ProgressBarDotCurrent(numberOfCharacterDone);
}

// ---- failure and second chance ----

void Common::StepFinishFail() {
    phase = Phase::Outcome;
    Engine::Log::Info("Customer " + std::to_string(numberOfCharacterDone + 1) +
                      " is lost: a second chance is offered");
    auto queue = Vesk::TaskQueue::Create();
    queue->AddWait(0.5f);
    queue->AddTask(HoldActive([](Common& _level) {
        Character* character = _level.currentCharacter.Get();
        if (character && character->Lose())
            character->Cry();
        Menus::Fail::Loader().Start();
    }));
    queue->AddWait(1.0f);
    queue->AddTask(HoldActive([](Common& _level) {
        // The offer may never be answered (the screen closed by something else): the answers
        // do not keep this copy alive.
        Menus::Continue::YesCallback() =
            _level.Maybe([](Common& _l) { _l.StepFinishFailContinueYes(); });
        Menus::Continue::NoCallback() =
            _level.Maybe([](Common& _l) { _l.StepFinishFailContinueNo(); });
        Menus::Continue::Loader().Start();
    }));
    queue->Start();
}

void Common::StepFinishFailContinueYes() {
    Engine::Tweens::DelayedCall(kContinueResetDelay, HoldActive([](Common& _level) {
                                    Character* character = _level.currentCharacter.Get();
                                    if (!character || !_level.listening)
                                        return;
                                    character->ResetCharacter();
                                    _level.phase = Phase::Cutting;
                                    Vesk::Signals::Get<SignalStepReady>()->Dispatch();
                                }),
                                /*_realTime=*/true);
}

void Common::StepFinishFailContinueNo() {
    RestartLevel();
}

void Common::RestartLevel() {
    phase = Phase::Restarting;
    Engine::Log::Info(LevelName(PlayerLevel()) + " starts again");
    Economy::DeskFlow::LevelRestarts(PlayerLevel());  // desk: the box is played again
    Analytics([](Vantor::Level& _level) {
        _level.ProgressionStart();
        _level.ProgressionFailed();
    });
    auto queue = Vesk::TaskQueue::Create();
    queue->AddTaskCondition(Hold([](Common& _level, Vesk::TaskCondition& _task) {
        _level.UnloadCharacter(_task.Condition());
    }));
    queue->Ended.Add(nullptr, HoldActive([](Common& _level) {
                         _level.RemoveListeners();
                         // Replaces this copy, which lives on until this queue has let go of it.
                         Game::NextLevel();
                     }));
    queue->Start();
}

// ---- tutorial retry ----

void Common::StepFinishResetTutorial() {
    phase = Phase::Outcome;
    Engine::Log::Info("The tutorial customer is lost: the same haircut again");
    Character* character = currentCharacter.Get();
    if (!character)
        return;
    if (Engine::Animator* arm = character->TutoArmAnimator())
        arm->SetTrigger("Show");
    Engine::Tweens::DelayedCall(kTutorialResetDelay, HoldActive([](Common& _level) {
                                    Character* customer = _level.currentCharacter.Get();
                                    if (!customer || !_level.listening)
                                        return;
                                    customer->ResetCharacter();
                                    // New hair, but no cut counts until the customer is ready
                                    // again.
                                    customer->StepFinish();
                                }),
                                /*_realTime=*/true);
    Engine::Tweens::DelayedCall(
        kTutorialReadyDelay, HoldActive([](Common& _level) {
            Character* customer = _level.currentCharacter.Get();
            if (!customer || !_level.listening)
                return;
            _level.phase = Phase::Cutting;
            Vesk::Signals::Get<SignalStepReady>()->Dispatch();
            Engine::Ref<Character> ref(customer);
            Menus::Tuto::Loader().AtInit([ref] { Menus::Tuto::SetCharacter(ref.Get()); }).Start();
        }),
        /*_realTime=*/true);
}

// ---- level end ----

void Common::FinishLevel() {
    if (phase == Phase::Ending || phase == Phase::Ended)
        return;
    phase = Phase::Ending;
    Engine::Log::Info(LevelName(PlayerLevel()) + " is done: " + std::to_string(coinWin) +
                      " coins from " + std::to_string(numberOfCharacterDone) + " customer" +
                      (numberOfCharacterDone == 1 ? "" : "s"));
    Analytics([](Vantor::Level& _level) { _level.ProgressionComplete(); });
    if (Saves::PlayerProgress* progress = Game::PlayerProgress()) {
        progress->IncrementLevel();
        progress->Save();
    }
    auto queue = Vesk::TaskQueue::Create();
    queue->AddWait(0.5f);
    queue->AddTask([] {
        Menus::Progress::Unloader().Start();
        // The last face goes with the bar, before the pig's screen can open over it.
        Menus::SpeakingBubble::HideSpeakingBubble(nullptr);
    });
    // desk: the level's box is done; the week's last one breaks the pig before the photo
    queue->AddTaskCondition([](Vesk::TaskCondition& _task) {
        Economy::DeskFlow::LevelFinished(PlayerLevel() - 1, _task.Condition());
    });
    queue->AddTaskCondition([](Vesk::TaskCondition& _task) {
        Menus::Picture::PictureCallback().Add(nullptr, _task.Condition());
        Menus::Picture::Loader().Start();
    });
    queue->AddTaskCondition(Hold([](Common& _level, Vesk::TaskCondition& _task) {
        // Every completion is handed out before anything starts: a screen that answers at
        // once must not end the step while the others are still to come.
        auto photoClosed = _task.Condition();
        std::function<void()> panelOpened, homeOpened;
        const bool panel = !Menus::MagicMenu::IsLoaded();
        const bool home = !Menus::Home::IsLoaded();
        if (panel)
            panelOpened = _level.AwaitScreen(_task.Condition());
        if (home)
            homeOpened = _level.AwaitScreen(_task.Condition());
        Menus::Picture::Unloader().AtEnd(std::move(photoClosed)).Start();
        if (panel)
            Menus::MagicMenu::Loader().AtEnd(std::move(panelOpened)).Start();
        if (home)
            Menus::Home::Loader().AtEnd(std::move(homeOpened)).Start();
        if (Menus::Wallet::IsLoaded()) {
            Menus::Wallet::Show(0.0f);
        } else {
            Menus::Wallet::Loader().AtEnd([] { Menus::Wallet::Show(0.0f); }).Start();
        }
    }));
    queue->AddTaskCondition(Hold([](Common& _level, Vesk::TaskCondition& _task) {
        _level.screensAwaited.clear();
        _level.UnloadCharacter(_task.Condition());
    }));
    queue->AddTask([] {
        if (PlayerLevel() == kRatingPromptLevel)
            Menus::RateApp::Loader().Start();
    });
    queue->AddTask(Hold([](Common& _level) {
        _level.RemoveListeners();
        _level.phase = Phase::Ended;
    }));
    queue->Start();
}

}  // namespace Games::Levels
