/*
 * Builds the claim screen in code and registers it as a scene. A tilted band sits above the
 * centre; below it a content node holds the coin panel and the two answers under a canvas group of
 * their own. The screen component is added last, once the texts, group and buttons it refers to
 * exist, and the buttons are then bound to its answer methods. The texts set here are placeholders
 * that the component replaces when loading starts.
 */
#include <algorithm>
#include <string>

#include "economy/open_the_pig.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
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

// Over the game and the burst pig's glory, under the wallet's gift.
constexpr int kSortingOrder = 45;
// Passed both to the panel animations and to the screen's load and unload, so the two keep the
// same length.
constexpr float kLoadTime = 0.4f;
constexpr float kUnloadTime = 0.3f;
constexpr Engine::Vector2 kBandSize{920.0f, 300.0f};
constexpr Engine::Vector2 kPanelSize{760.0f, 240.0f};
// Resting height of the answers on tall screens, measured from the centre; short screens raise it.
constexpr float kContentY = -420.0f;
constexpr float kContentReachBelow = 310.0f;  // "No thanks" under the answers' centre
constexpr float kBottomMargin = 80.0f;

void Build(Engine::Scene&) {
    const Color primary = Vesk::ColorList::GetColor("UI_Primary");
    const Color gold = Vesk::ColorList::GetColor("UI_Secondary");
    const Color plum = Vesk::ColorList::GetColor("UI_Background");
    const Color outline = Vesk::ColorList::GetColor("Outline");
    const Color light = Vesk::ColorList::GetColor("PanelLight");

    auto [root, group] = MakeScreenRoot("OpenThePig", kSortingOrder);

    // The band and the amount stand above and below the centred pig, clear of it.
    Node* band = Centred("Band", root, BannerY(560.0f, kBandSize.y * 0.5f), kBandSize);
    // Ribbon and title are children of the band, so they tilt with it.
    band->SetLocalRotation(-2.0f);
    Raised(Centred("Ribbon", band, 0.0f, kBandSize), primary, outline, 60.0f);
    auto* bandText = Label(Centred("Title", band, 0.0f, {860.0f, 260.0f}), "LEVEL 1\n COMPLETED!",
                           96.0f, Color::White(), Engine::Render::FontFace::Title, 8.0f);

    // Short screens (tablets) lift the answers so "No thanks" keeps clear of the bottom edge.
    const Engine::Vector2 pixels = Engine::UI::Canvas::ScreenSize();
    // Screen pixels divided by the canvas scale give canvas units, the ones the offsets below use.
    const float halfHeight = pixels.y / Engine::UI::Canvas::ScaleFor(pixels) * 0.5f;
    // The lift starts when half the height is under 810: at 960 the limit is -570 and the answers
    // stay at -420, at 700 it is -310 and they move up to it.
    const float contentY = std::max(kContentY, -halfHeight + kContentReachBelow + kBottomMargin);
    Node* content = Centred("Claim", root, contentY, {kPanelSize.x, 700.0f});
    // Separate from the group of the whole screen, so HideContainer fades the panel and the
    // answers while the band stays.
    auto* contentGroup = content->AddComponent<Engine::UI::CanvasGroup>();
    Node* panel = Centred("Amount", content, 200.0f, kPanelSize);
    Raised(panel, light, outline, 60.0f);
    Picture(Centred("Coin", panel, {-230.0f, 0.0f}, {150.0f, 150.0f}), "art/ui/coin_claim.png");
    auto* money = Label(Centred("Coins", panel, {70.0f, 0.0f}, {460.0f, 200.0f}), "0", 130.0f, gold,
                        Engine::Render::FontFace::Title, 9.0f);

    // The label is fixed text, so it has to change together with OpenThePig::kVideoMultiplier.
    AnswerButton claim =
        MakeAnswerButton(content, "ButtonMultiplicator", {0.0f, -60.0f}, kButtonSize, "Claim x5",
                         gold, outline, Color::White(), true);
    Picture(claim.icon, "art/ui/video.png");
    // Its centre is 250 below the content's; kContentReachBelow adds 60 for the part under that
    // centre, so moving the button means changing both.
    Vesk::ButtonAnimated* no =
        MakeTextButton(content, "ButtonNoThank", {0.0f, -250.0f}, "No thanks", plum);

    AddPanelAnimations(root, content, group, kLoadTime, kUnloadTime);
    auto* screen = root->AddComponent<OpenThePig>();
    screen->moneyText = Ref<Engine::UI::Text>(money);
    screen->bandText = Ref<Engine::UI::Text>(bandText);
    // HideContainer works only on the groups listed here.
    screen->toHideExplosionCanvasGroup = {Ref<Engine::UI::CanvasGroup>(contentGroup)};
    Vesk::MenuParts::PlayLoadAndUnload(*screen, kLoadTime, kUnloadTime);
    Ref<OpenThePig> ref(screen);
    Vesk::MenuParts::AnswerOnClick(*claim.button, ref, &OpenThePig::ButtonMultiplicator);
    Vesk::MenuParts::AnswerOnClick(*no, ref, &OpenThePig::ButtonNoThank);
}

}  // namespace

void RegisterOpenThePigScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_OpenThePig, Build);
}

}  // namespace Menus
