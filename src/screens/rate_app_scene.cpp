/*
 * Builds the rating prompt: a dimmed backdrop, a card with two lines of text, a row of five stars
 * and two buttons. Build copies the authored threshold and store address into the RateApp
 * component, then fills its list of stars while making the row. Taps go through listeners that
 * hold a Ref to the component and call ButtonStar, ButtonYes or ButtonNo, so the behaviour stays
 * in RateApp and this code settles only layout and wiring.
 */
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/between_levels_authoring.h"
#include "screens/rate_app.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ColorList;
using Vesk::MenuParts::Art;
using Vesk::MenuParts::RaisedButton;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// Over the home screen and the end-of-level panel, under the wallet.
constexpr int kSortingOrder = 80;
constexpr int kStars = 5;
constexpr float kStarSize = 150.0f;
// A star of 150 on a step of 164 leaves a gap of 14 between neighbours.
constexpr float kStarStep = 164.0f;
// Rows on the card are placed from its middle, 500 from top and bottom. The title covers 290 to
// 430, the hint 210 to 290, the stars -5 to 145, the first button -255 to -85 and the second -440
// to -300.
constexpr Vector2 kCardSize{920.0f, 1000.0f};

void Build(Engine::Scene&) {
    const RateAppAuthoring& authored = RateAppAuthoring::Get();
    const Color plum = ColorList::GetColor("UI_Background");
    const Color primary = ColorList::GetColor("UI_Primary");
    Node* root = Node::Create("RateApp");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* prompt = root->AddComponent<RateApp>();
    prompt->displayStoreMinRate = authored.displayStoreMinRate;
    prompt->storeAddress = authored.storeAddress;
    // Shared by all the listeners below, which do nothing once the component is gone.
    Ref<RateApp> self(prompt);

    Node* backdrop = CreateUiNode("Backdrop", root);
    RectOf(*backdrop).Stretch();
    // At 0.75 alpha a quarter of the screen behind still shows through.
    Paint(backdrop, Color{plum.r, plum.g, plum.b, 0.75f}, 0.0f, true);

    Node* card = Centred("Card", root, 0.0f, kCardSize);
    Paint(card, Color::White(), 56.0f, true);

    Node* enjoy = Centred("EnjoyOurGameNode", card, 360.0f, {840.0f, 140.0f});
    Label(enjoy, "Enjoying the salon?", 84.0f, primary, Engine::Render::FontFace::Title, 0.0f);
    prompt->EnjoyOurGameNode = Ref<Node>(enjoy);
    Node* tap = Centred("TapAStarNode", card, 250.0f, {840.0f, 80.0f});
    Label(tap, "Tap a star to rate us", 52.0f, plum, Engine::Render::FontFace::Body, 0.0f);
    prompt->TapAStarNode = Ref<Node>(tap);

    Node* row = Centred("Stars", card, 70.0f, {kStarStep * kStars, kStarSize});
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "ButtonStar" + std::to_string(i + 1);
        // 2 is the middle index of five stars, so the centres run from -328 to 328 and the row is
        // symmetrical. It has to change together with kStars.
        Node* n = Centred(name, row, {(static_cast<float>(i) - 2.0f) * kStarStep, 0.0f},
                          {kStarSize, kStarSize});
        auto* off = n->AddComponent<Engine::UI::Image>();
        off->SetSprite(Engine::Render::Textures::LoadSprite("art/ui/star_off.png"));
        off->SetPreserveAspect(true);
        // A copy for each pass, so every listener keeps its own number. It counts from 1, as
        // ButtonStar expects.
        const int number = i + 1;
        n->AddComponent<Engine::UI::Button>()->onClick.AddListener([self, number] {
            if (RateApp* p = self.Get())
                p->ButtonStar(number);
        });
        // The lit picture is a child of the button's node: Star can hide and scale it while the
        // unlit picture and the button stay in place.
        Node* on = Art("StarOn", n, {0, 0}, {kStarSize, kStarSize}, "art/ui/star_on.png");
        auto* group = Vesk::ScreenElements::FadeGroup(on);
        auto* star = n->AddComponent<Star>();
        star->starOnCanvasGroup = Ref<Engine::UI::CanvasGroup>(group);
        star->starOnRecttransform = Ref<Engine::UI::RectTransform>(&RectOf(*on));
        // The order matters: ButtonStar lights the list from its front, so the leftmost star has
        // to be added first.
        prompt->stars.emplace_back(star);
    }

    Node* yes = RaisedButton("ButtonYes", card, {0.0f, -170.0f}, {640.0f, 170.0f}, primary, [self] {
        if (RateApp* p = self.Get())
            p->ButtonYes();
    });
    Label(yes, "Rate now", 72.0f, Color::White(), Engine::Render::FontFace::Title, 6.0f);
    Node* no = RaisedButton("ButtonNo", card, {0.0f, -370.0f}, {460.0f, 140.0f},
                            Color::Lerp(plum, Color::White(), 0.8f), [self] {
                                if (RateApp* p = self.Get())
                                    p->ButtonNo();
                            });
    Label(no, "Not now", 60.0f, plum, Engine::Render::FontFace::Title, 0.0f);
    Vesk::MenuParts::AddOpenCloseAnimations(*prompt, card);
}

}  // namespace

void RegisterRateAppScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_RateApp, Build);
}

}  // namespace Menus
