#include "screens/magic_menu.h"

#include <utility>

#include "economy/wallet.h"
#include "framework/device/event_system_manager.h"
#include "framework/tasks/task_queue.h"
#include "game/game.h"
#include "game/names/scenes.h"
#include "screens/empty_screen.h"
#include "screens/home.h"

namespace Menus {

void MagicMenu::ButtonContinue() {
    Vesk::EventSystemManager::Click([](std::function<void()> _reEnable) {
        auto queue = Vesk::TaskQueue::Create();
        queue->AddTaskCondition([](Vesk::TaskCondition& _task) {
            // Both completions first: a screen already gone answers at once.
            auto homeClosed = _task.Condition();
            auto panelClosed = _task.Condition();
            Home::Unloader().AtEnd(std::move(homeClosed)).Start();
            MagicMenu::Unloader().AtEnd(std::move(panelClosed)).Start();
            Wallet::Hide(false);
        });
        queue->AddTask([reEnable = std::move(_reEnable)] {
            reEnable();
            Games::Game::NextLevel();
        });
        queue->Start();
    });
}

void RegisterMagicMenuScene() {
    RegisterEmptyScreen<MagicMenu>(Games::Scenes::Menu_MagicMenu, 70);
}

}  // namespace Menus
