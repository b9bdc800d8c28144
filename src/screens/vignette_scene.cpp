/*
 * Builds the warning overlay: a stretched node whose VignetteRing draws the gradient, under a
 * canvas group that is handed to the Vignette component on the root. The art file is decoded
 * during the build, and a failed read is logged while the rest of the scene is still built.
 */
#include "screens/vignette_scene.h"

#include <string>

#include "engine/assets/paths.h"
#include "engine/log/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_node.h"
#include "game/names/scenes.h"
#include "screens/vignette.h"
#include "screens/vignette_ring.h"

namespace Menus {
namespace {

// Under every other screen, above the game world.
constexpr int kSortingOrder = -100;
constexpr const char* kArt = "art/ui/vignette.png";

void Build(Engine::Scene&) {
    Engine::Node* root = Engine::Node::Create("Vignette");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);

    Engine::Node* overlay = Engine::UI::CreateUiNode("Overlay", root);
    Engine::UI::RectOf(*overlay).Stretch();
    auto* group = overlay->AddComponent<Engine::UI::CanvasGroup>();
    // Starts fully transparent, so the overlay is unseen until the group's alpha is raised.
    group->SetAlpha(0.0f);
    group->SetBlocksTaps(false);
    group->SetInteractable(false);
    auto* ring = overlay->AddComponent<VignetteRing>();
    ring->SetTapTarget(false);
    // Read once for its colours; the art itself is never drawn.
    Engine::Image art;
    if (Engine::Render::Textures::DecodeFile(Engine::Paths::Data(kArt), art)) {
        // SetArt keeps sampled colours and radii, not the image, so art may be destroyed when
        // Build returns. Without this call the ring has no stops and its Draw returns early.
        ring->SetArt(art);
    } else {
        Engine::Log::Error(std::string("The vignette art ") + kArt +
                           " could not be read; the warning overlay shows nothing");
    }

    auto* vignette = root->AddComponent<Vignette>();
    vignette->vignetteCanvasGroup = Engine::Ref<Engine::UI::CanvasGroup>(group);
}

}  // namespace

void RegisterVignetteScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Vignette, Build);
}

}  // namespace Menus
