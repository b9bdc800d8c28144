/*
 * Plays the game without a person and keeps the figures of the run. Start replaces the one Bot and
 * attaches it to the level's step signals. From then on OnFrame, run before each frame, first
 * reads money, screens and level, then lets the bot act through the screen and cut drivers, then
 * asks whether anything still progresses. The watchers compare what they read with what the Bot
 * remembers from the frame before and book the difference. The last level, a stuck report and
 * shutdown all end the run through Finish, which acts once for each Bot.
 */
#include "autoplay/autoplay.h"

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "autoplay/bot_random.h"
#include "autoplay/cut_driver.h"
#include "autoplay/log_counter.h"
#include "autoplay/screen_driver.h"
#include "autoplay/stuck_watch.h"
#include "characters/character.h"
#include "economy/desk_flow.h"
#include "economy/player_progress.h"
#include "engine/app/frame_stats.h"
#include "engine/app/host.h"
#include "engine/assets/paths.h"
#include "engine/capture/capture.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/time/time.h"
#include "framework/menus/menu_manager.h"
#include "framework/signals/signal_hub.h"
#include "game/common.h"
#include "game/game.h"
#include "screens/picture.h"
#include "screens/rate_app.h"
#include "services/local/video_screen.h"
#include "shop/shop_screen.h"

namespace Autoplay {
namespace {

using Games::Levels::Common;
using Phase = Common::Phase;

// Real seconds a player takes to see a customer is ready before touching the hair.
constexpr double kCutReaction = 0.3;
// A window stepping as fast as it can also waits this long on the wall clock before it calls
// the run stuck.
constexpr double kStuckWallSeconds = 10.0;
// Frames the stuck picture may take before the run ends without it.
constexpr int kStuckShotFrames = 30;

// All the state of one run. Its address is also the key its signal listeners are registered under,
// so a Bot must stay in place while they are attached.
struct Bot {
    Bot(const Options& _options, bool _observeOnly)
        : options(_options),
          observeOnly(_observeOnly),
          random(_options.seed),
          screens(_options.choices, random),
          cuts(_options.skill, random),
          stuck(_options.fast && !Engine::Host::Headless() ? kStuckWallSeconds : 0.0) {}

    Options options;
    bool observeOnly;
    // Declared before the two drivers: their constructors take a reference to it, and members are
    // built in declaration order.
    BotRandom random;
    ScreenDriver screens;
    CutDriver cuts;
    StuckWatch stuck;
    Summary summary;
    LogCounter counter;
    bool finished = false;
    bool stuckReported = false;
    int stuckShotFrames = 0;

    // Readings of the performance counter: the first dates the run, the second the latest frame,
    // with 0 for no frame yet.
    Uint64 startCounter = 0;
    Uint64 lastCounter = 0;
    // False until the first reading, so that money already in the save becomes moneyStart and is
    // not booked as a gain.
    bool moneyKnown = false;
    int64_t money = 0;

    // The level and phase last seen. The pointer is compared but never followed, so it may outlive
    // the level it names.
    const Common* level = nullptr;
    Phase phase = Phase::NotStarted;
    bool levelOpen = false;
    LevelRecord record;
    double levelStartGame = 0.0;
    double levelStartReal = 0.0;

    Engine::Ref<Games::Character> customer;
    // Set by the step-ready signal, so that Drive starts afresh even when the customer is still
    // the same object.
    bool customerReset = false;
    // Real time at which cutting became possible, or below zero while it is not.
    double readyAt = -1.0;

    std::vector<Engine::Ref<Vesk::MenuNotTyped>> seen;
    Engine::Ref<Vantor::Local::VideoScreen> video;
    bool videoEarned = false;
    uint64_t screensSignature = 0;
};

// Declared ahead because the two need each other: StopListening looks the bot up, and the reset
// hook set up in TheBot calls StopListening.
std::unique_ptr<Bot>& TheBot();

// Must run before the bot is destroyed, as the listeners hold its raw pointer.
void StopListening() {
    Bot* bot = TheBot().get();
    if (!bot)
        return;
    Vesk::Signals::Get<Common::SignalStepReady>()->RemoveListener(bot);
    Vesk::Signals::Get<Common::SignalStepStart>()->RemoveListener(bot);
    Vesk::Signals::Get<Common::SignalStepFinish>()->RemoveListener(bot);
}

// Owns the one bot. The reset hook registered here detaches the listeners first and destroys the
// bot second.
std::unique_ptr<Bot>& TheBot() {
    static std::unique_ptr<Bot> bot;
    // A static local is initialised once, so the hook is registered a single time however often
    // TheBot is called.
    static bool registered = [] {
        Engine::RegisterReset("Autoplay::Bot", [] {
            StopListening();
            TheBot().reset();
        });
        return true;
    }();
    (void)registered;
    return bot;
}

// Measured on SDL's counter and not on engine time, which advances by fixed steps in a fast run.
double RealSeconds(const Bot& _bot) {
    return static_cast<double>(SDL_GetPerformanceCounter() - _bot.startCounter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Null when there is no level or when it is not a Common, so callers test the result.
Common* CurrentLevel() {
    return dynamic_cast<Common*>(Games::Game::CurrentLevel());
}

// Where a change of the player's money came from, by what was under way when it came.
void Attribute(Bot& _bot, int64_t _delta) {
    // The order of the tests decides: a gain goes to the first case that holds, and what no case
    // claims counts as a payment. A loss goes to spent whatever is on screen: from 120 to 90, the
    // delta of -30 adds 30 there.
    Summary& s = _bot.summary;
    if (_delta < 0)
        s.spent += -_delta;
    else if (Economy::DeskFlow::Breaking())
        s.pig += _delta;
    else if (Menus::Picture::IsLoaded())
        s.photoBonus += _delta;
    else if (Menus::Shop::IsLoaded())
        s.videoCoins += _delta;
    else
        s.payments += _delta;
}

// Books the net change since the last reading: 50 gained and 20 spent between two calls arrive as
// one gain of 30. Without a progress record the last figures stand.
void WatchMoney(Bot& _bot) {
    Saves::PlayerProgress* progress = Games::Game::PlayerProgress();
    if (!progress)
        return;
    const int64_t money = progress->Money();
    if (!_bot.moneyKnown) {
        _bot.moneyKnown = true;
        _bot.summary.moneyStart = money;
    } else if (money != _bot.money) {
        Attribute(_bot, money - _bot.money);
    }
    _bot.money = money;
    _bot.summary.moneyEnd = money;
}

void WatchScreens(Bot& _bot) {
    const auto& loaded = Vesk::MenuManager::LoadedMenus();
    // Menus are told apart by address below, so entries whose menu is gone are dropped before an
    // address can be compared.
    std::erase_if(_bot.seen, [](const Engine::Ref<Vesk::MenuNotTyped>& _r) { return !_r.Get(); });
    // Folds the number of menus and their addresses, in order, into one value for the stuck watch,
    // so that a change of screens shows as a different number. Unsigned overflow simply wraps. The
    // value means nothing outside this process.
    uint64_t signature = loaded.size();
    for (const auto& ref : loaded) {
        Vesk::MenuNotTyped* menu = ref.Get();
        if (!menu)
            continue;
        signature = signature * 1315423911ull + reinterpret_cast<uintptr_t>(menu);
        bool known = false;
        for (const auto& s : _bot.seen)
            known = known || s.Get() == menu;
        if (!known) {
            _bot.seen.emplace_back(menu);
            ++_bot.summary.screens[std::string(menu->TypeName())];
        }
    }
    _bot.screensSignature = signature;
    // A video counts once it has paid.
    auto* video = Vesk::MenuManager::GetLoadedMenu<Vantor::Local::VideoScreen>();
    if (video && !video->IsUnloading()) {
        if (_bot.video.Get() != video) {
            _bot.video = Engine::Ref<Vantor::Local::VideoScreen>(video);
            _bot.videoEarned = false;
        }
        // Latched, so a reward seen in one frame still counts after the screen has started to
        // close.
        _bot.videoEarned = _bot.videoEarned || video->RewardEarned();
    } else if (_bot.video.Get() || _bot.videoEarned) {
        // The video is closing or gone. The flag alone also leads here, because the ref may
        // already read null. Both fields are cleared below so that the next frame does not count
        // it again.
        if (_bot.videoEarned)
            ++_bot.summary.videos;
        _bot.video.Reset();
        _bot.videoEarned = false;
    }
}

// Completes the level's record, files it and ends the run when enough levels are done. WatchLevel
// calls this on entry into Ended only, so a level that stays in that phase is counted once.
void LevelEnded(Bot& _bot, const Common& _level) {
    Summary& s = _bot.summary;
    ++s.levels;
    LevelRecord& r = _bot.record;
    // The record holds the saved level minus one: with 8 in the progress it says 7. Without a
    // progress record the field keeps its default.
    if (Saves::PlayerProgress* progress = Games::Game::PlayerProgress())
        r.level = progress->Level() - 1;
    r.coins = _level.CoinWin();
    r.gameSeconds = Engine::Time::Now() - _bot.levelStartGame;
    r.realSeconds = RealSeconds(_bot) - _bot.levelStartReal;
    r.rssMB = Engine::FrameStats::ResidentMb();
    s.perLevel.push_back(std::move(r));
    // The old record was moved into the summary, so a fresh one must take its place before the
    // next customer's score is added.
    _bot.record = {};
    _bot.levelOpen = false;
    Engine::Log::Info("Autoplay: " + std::to_string(s.levels) + " of " +
                      std::to_string(_bot.options.levels) + " levels done");
    // Finish goes first, so the summary is written and the exit status set before the host is
    // asked to quit.
    if (s.levels >= _bot.options.levels) {
        Finish();
        Engine::Host::RequestQuit();
    }
}

// Turns the phase, read once a frame, into events by comparing it with the last one seen.
void WatchLevel(Bot& _bot) {
    Common* level = CurrentLevel();
    if (!level)
        return;
    // LevelEnded clears the flag, so the next frame that finds a level starts the clock, even if
    // it is the one just ended. Time spent on the screens after a level can therefore fall to the
    // next record.
    if (!_bot.levelOpen) {
        _bot.levelOpen = true;
        _bot.levelStartGame = Engine::Time::Now();
        _bot.levelStartReal = RealSeconds(_bot);
    }
    const Phase phase = level->CurrentPhase();
    const bool same = level == _bot.level;
    // Counted on entry: another level object, or the same one coming from another phase. Twenty
    // frames spent in Restarting add one restart.
    if (phase == Phase::Restarting && (!same || _bot.phase != Phase::Restarting))
        ++_bot.summary.restarts;
    if (phase == Phase::Ended && (!same || _bot.phase != Phase::Ended)) {
        _bot.level = level;
        _bot.phase = phase;
        LevelEnded(_bot, *level);
        return;
    }
    _bot.level = level;
    _bot.phase = phase;
}

// Describes the moment for the log. The customer's number starts from one, so with two of four
// done it reads "customer 3 of 4"; state and phase are printed as their enum numbers.
std::string StuckLine() {
    std::string screens;
    for (const auto& ref : Vesk::MenuManager::LoadedMenus()) {
        if (Vesk::MenuNotTyped* menu = ref.Get()) {
            screens += (screens.empty() ? "" : ", ") + std::string(menu->TypeName());
            if (!menu->LoadEnded())
                screens += " (opening)";
            else if (menu->IsUnloading())
                screens += " (closing)";
        }
    }
    std::string customer = "no customer";
    if (Common* level = CurrentLevel()) {
        if (const Games::Character* c = level->CurrentCharacter().Get()) {
            customer = "customer " + std::to_string(level->NumberOfCharacterDone() + 1) + " of " +
                       std::to_string(level->NumberOfCharacterToDo()) + " in state " +
                       std::to_string(static_cast<int>(c->State())) +
                       (c->HairCutDone() ? ", haircut done" : "") + (c->Lose() ? ", lost" : "");
        }
        customer += ", level phase " + std::to_string(static_cast<int>(level->CurrentPhase()));
    }
    return "Autoplay is stuck: nothing happened for " +
           std::to_string(static_cast<int>(StuckWatch::kLimitSeconds)) +
           " s; screens loaded: " + (screens.empty() ? "none" : screens) + "; " + customer;
}

// Logs the state and asks for a picture, whose callback ends the run whether or not the picture
// succeeded. The flag is set first: from then on OnFrame neither plays nor reports again, and it
// ends the run itself if the callback takes too long.
void ReportStuck(Bot& _bot) {
    _bot.stuckReported = true;
    Engine::Log::Error(StuckLine());
    // The picture goes beside the summary when there is one: run.json gives run.json.stuck.png.
    const std::string shot = _bot.options.summary.empty()
                                 ? Engine::Paths::Persistent("autoplay-stuck.png")
                                 : _bot.options.summary + ".stuck.png";
    Engine::Log::Info("Autoplay: the stuck frame goes to " + shot);
    Engine::Capture::ScreenshotNow(shot, [](bool) {
        Finish();
        Engine::Host::RequestQuit();
    });
}

void Drive(Bot& _bot) {
    Common* level = CurrentLevel();
    Games::Character* customer = level ? level->CurrentCharacter().Get() : nullptr;
    // A changed customer, one that has gone, or a new step for the same one drops the old stroke
    // and the reaction time.
    if (customer != _bot.customer.Get() || _bot.customerReset) {
        _bot.customer = Engine::Ref<Games::Character>(customer);
        _bot.customerReset = false;
        _bot.cuts.NewCustomer();
        _bot.readyAt = -1.0;
    }
    const bool cutting = level && customer && level->CurrentPhase() == Phase::Cutting &&
                         (customer->OnStateReady() || customer->OnStateCutStarted()) &&
                         !_bot.screens.Busy() && !ScreenDriver::OfferShowing();
    const double now = Engine::Time::RealNow();
    if (cutting) {
        // The wait runs from the first frame in which cutting is possible: ready at 12.0 s, the
        // first Step comes at 12.3 s or just after.
        if (_bot.readyAt < 0.0)
            _bot.readyAt = now;
        if (now >= _bot.readyAt + kCutReaction)
            _bot.cuts.Step(*customer);
    } else {
        // Cutting was interrupted. The reaction time is taken again later, and the finger is
        // lifted so that it does not stay pressed under a screen.
        _bot.readyAt = -1.0;
        if (_bot.cuts.FingerDown())
            _bot.cuts.Release();
    }
    // Tested after the branch above, which may have put the finger down in this very frame. The
    // screens wait until it is up, so the two drivers do not press at once.
    if (_bot.cuts.FingerDown())
        return;
    _bot.screens.Step(_bot.money);
    if (auto tapped = _bot.screens.TakeTapped()) {
        if (*tapped == ScreenDriver::Tapped::SecondChance)
            ++_bot.summary.secondChances;
    }
}

void OnFrame() {
    Bot* bot = TheBot().get();
    if (!bot || bot->finished)
        return;
    const Uint64 counter = SDL_GetPerformanceCounter();
    // The first frame has no earlier reading to measure from, so it adds no frame time.
    if (bot->lastCounter != 0) {
        bot->summary.frameMs.Add(static_cast<double>(counter - bot->lastCounter) * 1000.0 /
                                 static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    bot->lastCounter = counter;
    ++bot->summary.frames;
    bot->summary.gameSeconds = Engine::Time::Now();
    bot->summary.realSeconds = RealSeconds(*bot);
    // Read before Drive, which hands this figure to the screen driver.
    WatchMoney(*bot);
    WatchScreens(*bot);
    WatchLevel(*bot);
    // WatchLevel may just have ended the run, and a finished bot must not put a finger down again.
    if (bot->finished || !TheBot())
        return;
    // Only the picture is awaited now: thirty frames may pass, and the next one ends the run
    // without it.
    if (bot->stuckReported) {
        if (++bot->stuckShotFrames > kStuckShotFrames) {
            Finish();
            Engine::Host::RequestQuit();
        }
        return;
    }
    if (!bot->observeOnly)
        Drive(*bot);
    const double now = Engine::Time::RealNow();
    const double wall = RealSeconds(*bot);
    // Fed after Drive, so the strand count is the one gathered in this frame. A replay feeds the
    // watch too but is never stopped by it.
    bot->stuck.Observe(now, wall, bot->screensSignature, bot->cuts.StrandsLeft());
    if (!bot->observeOnly && bot->stuck.Stuck(now, wall))
        ReportStuck(*bot);
}

// The bot's address is the key StopListening removes these by. Each of the three signals counts as
// progress for the stuck watch.
void Listen(Bot& _bot) {
    Bot* self = &_bot;
    Vesk::Signals::Get<Common::SignalStepReady>()->AddListener(
        self, std::function<void()>([self] {
            self->stuck.Progress(Engine::Time::RealNow(), RealSeconds(*self));
            self->customerReset = true;
        }));
    Vesk::Signals::Get<Common::SignalStepStart>()->AddListener(
        self, std::function<void()>(
                  [self] { self->stuck.Progress(Engine::Time::RealNow(), RealSeconds(*self)); }));
    Vesk::Signals::Get<Common::SignalStepFinish>()->AddListener(
        self, std::function<void()>([self] {
            self->stuck.Progress(Engine::Time::RealNow(), RealSeconds(*self));
            Common* level = CurrentLevel();
            const Games::Character* c = level ? level->CurrentCharacter().Get() : nullptr;
            if (!c)
                return;
            // A lost customer is counted but leaves no score, so a level's scores can be fewer
            // than the customers it had.
            if (c->Lose()) {
                ++self->summary.customersLost;
                return;
            }
            ++self->summary.customersDone;
            if (c->Perfect())
                ++self->summary.customersPerfect;
            self->record.scores.push_back(c->Score01());
        }));
}

}  // namespace

void Start(const Options& _options, bool _observeOnly) {
    // The stages look the bot up through TheBot whenever they run, so those added by the first
    // Start also serve the bots made later.
    static bool wired = false;
    if (!wired) {
        wired = true;
        Engine::Host::AddStage(Engine::HostStage::BeforeFrame, OnFrame);
        // A run closed early (the window's close button) still leaves its figures.
        Engine::Host::AddStage(Engine::HostStage::Shutdown, [] {
            if (TheBot() && !TheBot()->finished)
                Finish();
        });
    }
    // The listeners come off while the old bot still exists, since StopListening finds it through
    // TheBot.
    StopListening();
    TheBot().reset();
    TheBot() = std::make_unique<Bot>(_options, _observeOnly);
    Bot& bot = *TheBot();
    // Set before Listen, because the listeners work out real seconds from it.
    bot.startCounter = SDL_GetPerformanceCounter();
    Listen(bot);
    // A rating never leaves the game for the store while nobody watches.
    Menus::RateApp::StoreOpener() = [](const std::string&) {
        Engine::Log::Info("Autoplay: the store page stays closed");
    };
    Engine::Log::Info(std::string("Autoplay plays ") + std::to_string(_options.levels) +
                      " levels at skill " + std::to_string(_options.skill) +
                      (_observeOnly ? ", watching a replay" : ""));
}

// False before Start and again after Finish, although the finished bot and its figures remain.
bool Running() {
    return TheBot() && !TheBot()->finished;
}

// Still readable after Finish. The pointer is valid until the next Start or reset destroys the
// bot, and null without one.
const Summary* Current() {
    return TheBot() ? &TheBot()->summary : nullptr;
}

void Finish() {
    Bot* bot = TheBot().get();
    if (!bot || bot->finished)
        return;
    // Set before the work below, so a further call returns at once.
    bot->finished = true;
    bot->cuts.Release();
    // One last reading, so that money changed since the latest frame is booked before AddsUp
    // checks the sums.
    WatchMoney(*bot);
    Summary& s = bot->summary;
    s.realSeconds = RealSeconds(*bot);
    s.gameSeconds = Engine::Time::Now();
    s.warnings = LogCounter::Warnings();
    s.errors = LogCounter::Errors();
    if (!s.AddsUp()) {
        Engine::Log::Error("Autoplay: the money does not add up: " + std::to_string(s.moneyEnd) +
                           " at the end against " + std::to_string(s.moneyStart) + " at the start");
        // The message just logged is an error itself, so the count is read again before it goes
        // into the summary.
        s.errors = LogCounter::Errors();
    }
    // A failed write shows in the closing log line and the exit status, which both use the count
    // read here.
    if (!bot->options.summary.empty() && !WriteSummary(s, bot->options.summary))
        s.errors = LogCounter::Errors();
    Engine::Log::Info("Autoplay: " + std::to_string(s.levels) + " levels, " +
                      std::to_string(s.customersDone) + " customers done, " +
                      std::to_string(s.customersLost) + " lost, " + std::to_string(s.errors) +
                      " errors");
    if (s.errors > 0 || bot->stuckReported)
        Engine::Host::SetExitStatus(1);
    StopListening();
}

}  // namespace Autoplay
