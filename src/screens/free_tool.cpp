#include "screens/free_tool.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cutters/cutter.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/list_extensions.h"
#include "framework/device/event_system_manager.h"
#include "framework/tasks/task_queue.h"
#include "game/game.h"
#include "services/ads/ads_manager.h"
#include "shop/catalogue.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

// Closes the screen through a queue whose one task waits for the close to end, then runs
// _after (which may be empty).
void UnloadThen(std::function<void()> _after) {
    auto queue = Vesk::TaskQueue::Create();
    queue->AddTaskCondition(
        [](Vesk::TaskCondition& _task) { FreeTool::Unloader().AtEnd(_task.Condition()).Start(); });
    if (_after)
        queue->AddTask(std::move(_after));
    queue->Start();
}

// The video's answer can come after the screen has gone, so it holds only the tool's id and
// finds the item again: the catalogue may have gone too.
void Earned(const std::string& _id) {
    Shops::Selectable* tools = Games::Game::ShopCutter();
    Shops::Item* item = tools ? tools->GetItem(_id) : nullptr;
    if (!item)
        return;
    // Unlocked first: equipping a tool still locked equips the default one instead.
    item->SetIsUnlocked(true);
    Games::Cutter::LoadCutter(_id);
}

// The id of the tool chosen ahead for the next offer; empty once an offer took it.
std::string& Ahead() {
    static std::string ahead;
    static bool registered = [] {
        Engine::RegisterReset("Menus::FreeTool", [] { Ahead().clear(); });
        return true;
    }();
    (void)registered;
    return ahead;
}

}  // namespace

void FreeTool::ChooseAhead() {
    std::vector<Shops::ItemCutter*> locked = LockedTools(Games::Game::ShopCutter());
    Ahead().clear();
    if (locked.empty())
        return;
    Shops::ItemCutter* tool = Vesk::ListExtensions::RandomItem(locked);
    Ahead() = tool->ID();
    Engine::Render::Textures::Preload({{tool->Sprite()}});
}

const std::string& FreeTool::ChosenAhead() {
    return Ahead();
}

std::vector<Shops::ItemCutter*> FreeTool::LockedTools(const Shops::Selectable* _category) {
    std::vector<Shops::ItemCutter*> locked;
    if (!_category)
        return locked;
    for (const auto& group : _category->Groups()) {
        for (const auto& item : group->Items()) {
            auto* tool = dynamic_cast<Shops::ItemCutter*>(item.get());
            if (tool && !tool->IsUnlocked())
                locked.push_back(tool);
        }
    }
    return locked;
}

void FreeTool::OnLoadStarted() {
    if (Engine::UI::Image* image = toolImage.Get())
        image->GetNode().SetActive(false);
    std::vector<Shops::ItemCutter*> locked = LockedTools(Games::Game::ShopCutter());
    if (locked.empty()) {
        Engine::Log::Info("Every tool is unlocked: the free tool has nothing to offer");
        Unloader().NoAnimation().Start();
        return;
    }
    // The one chosen ahead if it is still locked (the catalogue may also have been made anew).
    const std::string ahead = std::exchange(Ahead(), std::string());
    auto chosen = std::find_if(locked.begin(), locked.end(), [&ahead](const Shops::ItemCutter* _t) {
        return !ahead.empty() && _t->ID() == ahead;
    });
    itemToUnlock = chosen != locked.end() ? *chosen : Vesk::ListExtensions::RandomItem(locked);
    if (Engine::UI::Image* image = toolImage.Get())
        image->SetSprite(Engine::Render::Textures::LoadSprite(itemToUnlock->Sprite()));
    if (Engine::UI::Text* label = toolLabel.Get())
        label->SetText(itemToUnlock->Label());
}

// The loader still opens a screen that closed at its start; then there is nothing to show.
void FreeTool::OnLoadEnded() {
    if (!itemToUnlock || IsUnloading())
        return;
    Engine::UI::Image* image = toolImage.Get();
    if (!image)
        return;
    Engine::Node& node = image->GetNode();
    node.SetActive(true);
    if (playToolParticles)
        playToolParticles();
    Engine::Ref<Engine::UI::CanvasGroup> group = toolGroup;
    Engine::Ref<Engine::Node> target(&node);
    if (Engine::UI::CanvasGroup* g = group.Get())
        g->SetAlpha(0.0f);
    Vesk::ScreenElements::SetScale(target, toolScaleFrom);
    Engine::Tweens::FromTo(0.0f, 1.0f, toolFadeTime, [group](float _a) {
        if (Engine::UI::CanvasGroup* g = group.Get())
            g->SetAlpha(_a);
    }).SetOwner(&node);
    Engine::Tweens::FromTo(toolScaleFrom, 1.0f, toolScaleTime,
                           [target](float _s) { Vesk::ScreenElements::SetScale(target, _s); })
        .SetEase(Engine::Ease::OutBack)
        .SetOwner(&node);
}

void FreeTool::ButtonYes() {
    const std::string id = itemToUnlock ? itemToUnlock->ID() : std::string();
    Vesk::EventSystemManager::Click([id](std::function<void()> _reEnable) {
        auto answer = [id](bool _earned) {
            if (_earned && !id.empty())
                Earned(id);
            UnloadThen(nullptr);
        };
        // The screen stays open while the video runs.
        if (auto* ads = VantorTools::Ads::AdsManager::Instance()) {
            ads->ShowRewardedVideo(answer);
        } else {
            answer(false);
        }
        _reEnable();
    });
}

void FreeTool::ButtonNo() {
    Vesk::EventSystemManager::Click(
        [](std::function<void()> _reEnable) { UnloadThen(std::move(_reEnable)); });
}

}  // namespace Menus
