/*
 * Builds the overlay scene and registers its builder once under the scene's name. The canvas and
 * the menu component sit on the root, while the image and the group that fades it sit on a
 * stretched child.
 */
#include "screens/vignette_scene.h"

#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_node.h"
#include "game/names/scenes.h"
#include "screens/vignette.h"

namespace Menus {
namespace {

// Under every other screen, above the game world.
constexpr int kSortingOrder = -100;

void Build(Engine::Scene&) {
    Engine::Node* root = Engine::Node::Create("Vignette");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);

    Engine::Node* overlay = Engine::UI::CreateUiNode("Overlay", root);
    Engine::UI::RectOf(*overlay).Stretch();
    auto* group = overlay->AddComponent<Engine::UI::CanvasGroup>();
    // Starts transparent, so the image does not flash at full opacity before the first breath
    // step.
    group->SetAlpha(0.0f);
    // The overlay covers the whole screen, so the group and the image both stay out of tap
    // handling.
    group->SetBlocksTaps(false);
    group->SetInteractable(false);
    auto* image = overlay->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Render::Textures::LoadSprite("art/ui/vignette.png"));
    image->SetTapTarget(false);

    auto* vignette = root->AddComponent<Vignette>();
    // The breathing writes its opacity through this Ref; left empty, the overlay would stay at
    // alpha 0.
    vignette->vignetteCanvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(group);
}

}  // namespace

void RegisterVignetteScene() {
    const std::string name(Games::Scenes::Menu_Vignette);
    if (!Engine::SceneManager::IsRegistered(name))
        Engine::SceneManager::Register(name, Build);
}

}  // namespace Menus
