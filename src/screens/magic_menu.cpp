#include "screens/magic_menu.h"

#include <utility>

#include "economy/wallet.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "framework/device/event_system_manager.h"
#include "framework/tasks/task_queue.h"
#include "game/game.h"
#include "game/names/scenes.h"
#include "screens/home.h"
#include "ui/button_animated.h"
#include "ui/screen_elements.h"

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

namespace {

constexpr int kSortingOrder = 70;
constexpr Engine::Vector2 kButtonSize{680.0f, 160.0f};
constexpr float kButtonY = -640.0f;  // below the chair, above the thumbs' reach
constexpr float kButtonRadius = 36.0f;
constexpr float kEdgeDepth = 16.0f;

// The panel's one way on while the rest of it is laid out: a raised "CONTINUE" button.
void Build(Engine::Scene&) {
    using Engine::UI::CreateUiNode;
    using Engine::UI::RectOf;
    Engine::Node* root = Engine::Node::Create("MagicMenu");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* panel = root->AddComponent<MagicMenu>();

    Engine::Node* button =
        Vesk::ScreenElements::Centred("ButtonContinue", root, kButtonY, kButtonSize);
    button->AddComponent<Engine::UI::Graphic>();  // the tap area
    Engine::Node* icon = CreateUiNode("Icon", button);
    RectOf(*icon).Stretch();
    Engine::Node* edge = CreateUiNode("Edge", icon);
    RectOf(*edge).Stretch();
    RectOf(*edge).SetAnchoredPosition({0.0f, -kEdgeDepth});
    Vesk::ScreenElements::Paint(edge, Vesk::ColorList::GetColor("UI_Background"), kButtonRadius);
    Engine::Node* face = CreateUiNode("Face", icon);
    RectOf(*face).Stretch();
    Vesk::ScreenElements::Paint(face, Vesk::ColorList::GetColor("UI_Primary"), kButtonRadius);
    Engine::Node* label = CreateUiNode("Label", icon);
    RectOf(*label).Stretch();
    Vesk::ScreenElements::Label(label, "CONTINUE", 72.0f, Engine::Color::White(),
                                Engine::Render::FontFace::Title, 6.0f);
    auto* animated = button->AddComponent<Vesk::ButtonAnimated>();
    animated->iconTransform = Engine::Ref<Engine::Node>(icon);
    Engine::Ref<MagicMenu> ref(panel);
    animated->onClick.AddListener([ref] {
        if (MagicMenu* menu = ref.Get())
            menu->ButtonContinue();
    });
}

}  // namespace

void RegisterMagicMenuScene() {
    const std::string name(Games::Scenes::Menu_MagicMenu);
    if (!Engine::SceneManager::IsRegistered(name))
        Engine::SceneManager::Register(name, Build);
}

}  // namespace Menus
