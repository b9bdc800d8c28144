#include "screens/magic_menu.h"

#include <utility>

#include "economy/wallet.h"
#include "framework/device/event_system_manager.h"
#include "framework/tasks/task_queue.h"
#include "game/game.h"
#include "screens/free_tool.h"
#include "screens/home.h"

namespace Menus {

// (k + 1) mod n ≥ n − 1. With n of 0 that divides by zero, and a negative n would offer every
// level (the remainder keeps the sign of k + 1), so neither offers anything. 64 bits keep
// k + 1 from overflowing.
bool MagicMenu::OffersFreeTool(int32_t _every, int32_t _played) {
    if (_every <= 0)
        return false;
    const int64_t n = _every;
    return (static_cast<int64_t>(_played) + 1) % n >= n - 1;
}

// The tap on continue offers the free tool in the first frames of the next level: its icon
// is read while the panel shows.
void MagicMenu::OnLoadStarted() {
    if (OffersFreeTool(Games::Game::CrossPromoEvery(), Games::Game::LevelsPlayedDuringSession()))
        FreeTool::ChooseAhead();
}

void MagicMenu::ButtonContinue() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        auto queue = Vesk::TaskQueue::Create();
        queue->AddTaskCondition([](Vesk::TaskCondition& _task) {
            // Both completions first: a screen already gone answers at once. The wallet slides
            // out on its own time and is not waited for.
            auto homeClosed = _task.Condition();
            auto panelClosed = _task.Condition();
            Home::Unloader().AtEnd(std::move(homeClosed)).Start();
            MagicMenu::Unloader().AtEnd(std::move(panelClosed)).Start();
            Wallet::Hide(false);
        });
        queue->AddTask([reEnable = std::move(_reEnable)] {
            // Nobody waits for the offer: with nothing locked it closes before it has opened.
            if (OffersFreeTool(Games::Game::CrossPromoEvery(),
                               Games::Game::LevelsPlayedDuringSession()))
                FreeTool::Loader().Start();
            reEnable();
            Games::Game::NextLevel();
        });
        queue->Start();
    });
}

}  // namespace Menus
