/*
 * Turns the events of a level into changes of the desk: boxes of the calendar sheet, the VIP's
 * decor and coins saved in the pig. Each paid customer adds a share to the savings record, and
 * finishing the week's last level starts the ceremony routine that breaks the pig, pays the claim
 * and lays out a fresh sheet. The record, the tally and the flag of a running ceremony share one
 * static state that a reset replaces. The desk is looked up anew at each event and after most
 * waits, because its scene may unload in between.
 */
#include "economy/desk_flow.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "economy/calendar.h"
#include "economy/desk.h"
#include "economy/open_the_pig.h"
#include "economy/pig_ceremony.h"
#include "economy/piggy_bank.h"
#include "economy/piggy_savings.h"
#include "economy/player_progress.h"
#include "economy/wallet.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/routines/routines.h"
#include "engine/ui/canvas.h"
#include "framework/device/color_list.h"
#include "game/game.h"
#include "game/setting.h"
#include "screens/speaking_bubble.h"

namespace Economy::DeskFlow {
namespace {

using Toggle = Calendar::ToggleStates;

constexpr float kCeremonyToTable = 1.0f;
constexpr float kSheetSlide = 0.4f;
constexpr float kFillDuration = 1.0f;

struct FlowState {
    // Null until Savings() is first called, and again after a reset, so the next use loads the
    // record from its save.
    std::unique_ptr<Saves::PiggySavings> savings;
    // True from the start of a ceremony until just before its _next; LevelFinished reads it so
    // that two ceremonies do not overlap.
    bool breaking = false;
    PigTally tally;
};

FlowState& S() {
    static FlowState state;
    static bool registered = [] {
        Engine::RegisterReset("Economy::DeskFlow", [] { S() = FlowState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// The fill of the week: the boxes done and the part of today's level played.
float WeekFill(int32_t _level, int32_t _done, int32_t _toDo) {
    // A level without customers counts as fully played, which also avoids dividing by zero. Level
    // 8 with 1 of 4 customers done is box 2, so the fill is (2 + 0.25) / 6 = 0.375.
    float today = _toDo > 0 ? static_cast<float>(_done) / static_cast<float>(_toDo) : 1.0f;
    return (static_cast<float>(DayOf(_level)) + today) / static_cast<float>(kWeekLength);
}

void ShowSheet(Calendar& _sheet, int32_t _day, Toggle _today) {
    for (int32_t i = 0; i < _sheet.Count(); ++i) {
        if (i < _day)
            _sheet.SetToggle(i, Toggle::Validated);
        else if (i == _day)
            _sheet.SetToggle(i, _today);
        else
            _sheet.SetToggle(i, Toggle::Default);
    }
}

// A level may start in the frame the desk was made, before the sheet's start step blanks it.
Engine::Routine ShowSheetWhenReady(Engine::Ref<Calendar> _sheet, int32_t _day) {
    // The wait also ends when the sheet is destroyed, hence the second lookup before it is used.
    while (_sheet.Get() && !_sheet->Started())
        co_await Engine::NextFrame{};
    if (Calendar* sheet = _sheet.Get())
        ShowSheet(*sheet, _day, Toggle::Selected);
}

Engine::Routine Ceremony(int32_t _level, std::function<void()> _next) {
    S().breaking = true;
    Engine::Ref<PiggyBank> pig(CurrentDesk().piggyBank);
    // Read once up front, so the amount on the claim and the amount paid agree even though the
    // record is emptied in between.
    const int32_t savings = Savings().Coins();
    Engine::Log::Info("The week is over: the pig breaks for " + std::to_string(savings) + " coins");
    // The last customer's verdict would float over the pig's glory until the photo.
    Menus::SpeakingBubble::HideSpeakingBubble(nullptr);
    // Flags the callbacks share with this routine, which may end before they run.
    auto answered = std::make_shared<bool>(false);
    auto onClaim = [savings, answered](int _multiplier) {
        // Multiplied in 64 bits and capped: 120 coins at 5 pay 600, while 500,000,000 at 5 would
        // pass the 32-bit limit and pays INT32_MAX. A multiplier below 1 counts as 1.
        const int64_t paid = static_cast<int64_t>(savings) * std::max(1, _multiplier);
        const int32_t coins = static_cast<int32_t>(paid > INT32_MAX ? INT32_MAX : paid);
        if (Saves::PlayerProgress* progress = Games::Game::PlayerProgress()) {
            progress->AddMoney(coins);
            progress->Save();
        }
        Savings().Empty();
        Savings().Save();
        S().tally.paidOut += coins;
        ++S().tally.breaks;
        Engine::Log::Info("The pig pays " + std::to_string(coins) + " coins");
        Engine::Vector2 centre = Engine::UI::Canvas::ScreenSize() * 0.5f;
        Menus::Wallet::AnimateGiftMoney(coins, 1.0f, 0.5f, centre, 0.2f,
                                        Vesk::ColorList::GetColor("UI_Primary"));
        *answered = true;
    };
    // The stored level has already moved on to the next one: the band names the one played.
    Menus::OpenThePig::SetLevel(_level);
    // This routine waits for the answer, not for BreakThePig, which ends as soon as it has started
    // loading the claim.
    Engine::Routines::Start(BreakThePig(pig, savings, {}, onClaim, nullptr));
    while (!*answered)
        co_await Engine::NextFrame{};
    auto closed = std::make_shared<bool>(false);
    // The claim screen does not unload itself, so it is closed here, and the pig heads back only
    // once it has gone.
    Menus::OpenThePig::Unloader().AtEnd([closed] { *closed = true; }).Start();
    while (!*closed)
        co_await Engine::NextFrame{};
    // GoToTable must see the pig as burst to bring a new one in; ResetMoney then sets its counter
    // and fill to zero for the new week.
    if (PiggyBank* p = pig.Get()) {
        p->GoToTable(kCeremonyToTable);
        p->ResetMoney();
    }
    // Real seconds, like the delay GoToTable puts before the new pig rolls in.
    co_await Engine::RealSeconds{kCeremonyToTable};
    if (Calendar* sheet = CurrentDesk().calendar) {
        sheet->GoToHide(kSheetSlide);
        co_await Engine::Seconds{kSheetSlide};
        // The desk may have gone during the slide, so the sheet is fetched again. Its boxes are
        // reset while it is hidden, before it slides back.
        if (Calendar* again = CurrentDesk().calendar) {
            again->ResetSheet();
            again->GoToTable(kSheetSlide);
        }
        co_await Engine::Seconds{kSheetSlide};
    }
    // Cleared before _next runs, so whatever _next starts finds the ceremony over.
    S().breaking = false;
    if (_next)
        _next();
}

}  // namespace

// The state owns the record, so the reference holds only until the next reset; callers here fetch
// it each time.
Saves::PiggySavings& Savings() {
    FlowState& s = S();
    if (!s.savings) {
        s.savings = Saves::PiggySavings::Create(Saves::PiggySavings::kSaveName);
        s.savings->Load();
    }
    return *s.savings;
}

// The remainder takes the sign of the level in C++, so a negative one is shifted back into 0 to 5:
// level 8 gives 2, level 6 gives 0, level -1 gives 5.
int32_t DayOf(int32_t _level) {
    int32_t day = _level % kWeekLength;
    return day < 0 ? day + kWeekLength : day;
}

bool Breaking() {
    return S().breaking;
}

const PigTally& Tally() {
    return S().tally;
}

void LevelStarts(int32_t _level) {
    Desk desk = CurrentDesk();
    if (Calendar* sheet = desk.calendar) {
        if (sheet->Started())
            ShowSheet(*sheet, DayOf(_level), Toggle::Selected);
        else
            Engine::Routines::Start(
                ShowSheetWhenReady(Engine::Ref<Calendar>(sheet), DayOf(_level)));
    }
    if (PiggyBank* pig = desk.piggyBank) {
        const int32_t coins = Savings().Coins();
        // Skipped when the pig already shows the savings, so a restart does not replay the count.
        // No customer is done yet, so the fill is whole boxes only: level 9 gives 3 / 6 = 0.5.
        if (pig->valueDisplayed != coins)
            pig->AddMoneyAnimation(coins, WeekFill(_level, 0, 1), kFillDuration);
    }
}

// The carpet is withdrawn too, since the restart may come while the VIP is there. The failed mark
// stays until LevelStarts selects the box again.
void LevelRestarts(int32_t _level) {
    VipLeaves();
    if (Calendar* sheet = CurrentDesk().calendar)
        sheet->SetToggle(DayOf(_level), Toggle::Failed);
}

void VipArrives(int32_t _level) {
    Desk desk = CurrentDesk();
    if (desk.calendar)
        desk.calendar->SetToggle(DayOf(_level), Toggle::Vip);
    if (desk.vipDecor)
        desk.vipDecor->ShowVip(Games::Setting::LoadingDuration());
}

void VipLeaves() {
    if (VipDecor* decor = CurrentDesk().vipDecor)
        decor->HideVip(Games::Setting::LoadingDuration());
}

void CustomerPaid(int32_t _coins, int32_t _level, int32_t _done, int32_t _toDo) {
    // Rounded up, so any positive payment saves at least one coin: 7 coins give 1.4 and save 2.
    const int32_t share =
        _coins > 0 ? static_cast<int32_t>(std::ceil(static_cast<float>(_coins) * kPigShare)) : 0;
    PiggyBank* pig = CurrentDesk().piggyBank;
    // Without a pig on the desk the share is dropped here, before the record or the tally is
    // touched.
    if (share <= 0 || !pig)
        return;
    Savings().Add(share);
    Savings().Save();
    S().tally.savedIn += share;
    // The pig gets the new total, not the share; it works out the amount of its "+" label from
    // what it showed before.
    pig->AddMoneyAnimation(Savings().Coins(), WeekFill(_level, _done, _toDo), kFillDuration);
    pig->CoinEnterInside();
}

void LevelFinished(int32_t _level, std::function<void()> _next) {
    // The VIP is the level's last customer, and some ways out of a level (the debug keys, an
    // ended level) skip the haircut's end, where the carpet usually goes.
    VipLeaves();
    Desk desk = CurrentDesk();
    const int32_t day = DayOf(_level);
    if (desk.calendar)
        desk.calendar->SetToggle(day, Toggle::Validated);
    // Only box 5 breaks the pig, as for level 11. On other days, without a pig or during a
    // ceremony, _next runs at once within this call.
    if (!desk.piggyBank || day != kWeekLength - 1 || S().breaking) {
        if (_next)
            _next();
        return;
    }
    Engine::Routines::Start(Ceremony(_level, std::move(_next)));
}

}  // namespace Economy::DeskFlow
