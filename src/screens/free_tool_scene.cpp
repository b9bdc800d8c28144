/*
 * Builds the free tool offer: a backdrop, a raised panel with a title, the tool's picture over
 * turning rays, its name and the two answers. Build leaves picture and name empty and passes Refs
 * to them to the FreeTool component, whose OnLoadStarted fills them in and whose OnLoadEnded fades
 * and scales the tool in and sets off the sparkles. The component is added before the buttons are
 * wired, since their clicks are bound to its ButtonYes and ButtonNo.
 */
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/free_tool.h"
#include "screens/outcome_data.h"
#include "screens/outcome_parts.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using namespace OutcomeParts;

// Over the end-of-level panel and the level that starts under it.
constexpr int kSortingOrder = 85;
constexpr float kPanelY = 40.0f;
constexpr Engine::Vector2 kPanelSize{900.0f, 1080.0f};
constexpr float kRaysSize = 640.0f;
constexpr float kToolSize = 400.0f;
const char* const kTitle = "Free tool!";

void Build(Engine::Scene&) {
    const OutcomeData::FreeTool& data = OutcomeData::Get().freeTool;
    const Color primary = Vesk::ColorList::GetColor("UI_Primary");
    const Color gold = Vesk::ColorList::GetColor("UI_Secondary");
    const Color plum = Vesk::ColorList::GetColor("UI_Background");
    const Color outline = Vesk::ColorList::GetColor("Outline");
    const Color light = Vesk::ColorList::GetColor("PanelLight");

    auto [root, group] = MakeScreenRoot("FreeTool", kSortingOrder);
    Backdrop(root, 0.6f);

    Node* panel = Centred("Panel", root, kPanelY, kPanelSize);
    Raised(panel, light, outline, 64.0f);
    Label(Centred("Title", panel, 430.0f, {840.0f, 150.0f}), kTitle, 120.0f, primary,
          Engine::Render::FontFace::Title, 8.0f);

    Node* stage = Centred("Stage", panel, 60.0f, {kRaysSize, kRaysSize});
    Node* rays = Centred("Rays", stage, 0.0f, {kRaysSize, kRaysSize});
    Picture(rays, "art/ui/rays.png");
    Ref<Node> raysRef(rays);
    // One full turn at an even pace, repeated without end; linear easing and a whole 360 degrees
    // keep the seam between loops from showing.
    Rotate(raysRef, 0.0f, -360.0f, data.raysTurnTime)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1)
        .SetOwner(rays);
    Node* sparkles = Centred("Sparkles", stage, 0.0f, {kToolSize, kToolSize});
    // Not played on enable: the glints wait for playToolParticles, which OnLoadEnded calls once
    // the tool is shown.
    auto* glints = MakeParticles(sparkles, data.sparkles, "art/ui/sparkle.png", false);
    glints->shapeRadius = kToolSize * 0.25f;
    glints->SetMaxParticles(80);
    Node* tool = Centred("Tool", stage, 0.0f, {kToolSize, kToolSize});
    // The tool has its own group so that its fade-in is separate from the root's group, which the
    // panel animations take.
    auto* toolGroup = tool->AddComponent<Engine::UI::CanvasGroup>();
    // The offered tool's icon goes in when the screen opens.
    auto* toolImage = tool->AddComponent<Engine::UI::Image>();
    toolImage->SetPreserveAspect(true);
    toolImage->SetTapTarget(false);
    auto* name = Label(Centred("ToolName", panel, -250.0f, {760.0f, 110.0f}), "", 80.0f, plum,
                       Engine::Render::FontFace::Title, 0.0f);

    AnswerButton yes = MakeAnswerButton(panel, "ButtonYes", {0.0f, -400.0f}, kButtonSize, "Get it",
                                        gold, outline, Color::White(), true);
    AddRewardedLook(yes);
    // Parented to the root and not the panel, so the height given is the panel's bottom edge in
    // root units: 40 - 1080 / 2 = -500.
    Vesk::ButtonAnimated* no =
        MakeNoThanks(root, kPanelY - kPanelSize.y * 0.5f, data.noThanksDelay);

    AddPanelAnimations(root, panel, group, data.loadTime, data.unloadTime);
    auto* screen = root->AddComponent<FreeTool>();
    screen->toolImage = Ref<Engine::UI::Image>(toolImage);
    screen->toolGroup = Ref<Engine::UI::CanvasGroup>(toolGroup);
    screen->toolLabel = Ref<Engine::UI::Text>(name);
    Ref<Engine::UI::UiParticles> glintsRef(glints);
    // Holds a Ref, so a call after the particles are gone does nothing.
    screen->playToolParticles = [glintsRef] {
        if (Engine::UI::UiParticles* p = glintsRef.Get())
            p->Play();
    };
    screen->toolFadeTime = data.toolFadeTime;
    screen->toolScaleTime = data.toolScaleTime;
    screen->toolScaleFrom = data.toolScaleFrom;
    // Takes the same two times as AddPanelAnimations, so that the menu and its panel tweens stay
    // in step.
    Vesk::MenuParts::PlayLoadAndUnload(*screen, data.loadTime, data.unloadTime);
    Ref<FreeTool> ref(screen);
    Vesk::MenuParts::AnswerOnClick(*yes.button, ref, &FreeTool::ButtonYes);
    Vesk::MenuParts::AnswerOnClick(*no, ref, &FreeTool::ButtonNo);
}

}  // namespace

void RegisterFreeToolScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_FreeTool, Build);
}

}  // namespace Menus
