/*
 * Builds the node tree of the photo screen in code and hands the Picture component references to
 * the parts it changes later. The root holds three layers in order: a dimming background, the
 * content at reference size (polaroid, reward, buttons), and the flash. Later siblings lie over
 * earlier ones, so the order of creation is also the order of drawing. Build runs as the
 * registered builder of the scene and ends by wiring the two buttons to the screen's ButtonYes and
 * ButtonNo.
 */
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/picture.h"
#include "ui/fit_in_parent.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Engine::Render::FontFace;
using Engine::UI::CanvasGroup;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// Over the level's overlays, under the wallet (90), whose coins fly over the photo.
constexpr int kSortingOrder = 60;
const Color kPaper = Color::FromHex(0xFFFDF7);
const Color kPhotoBack = Color::FromHex(0x2B1B33);

Color Palette(const char* _name) {
    return Vesk::ColorList::GetColor(_name);
}

CanvasGroup* Group(Node* _node) {
    return _node->AddComponent<CanvasGroup>();
}

// A rounded button with a darker bottom edge and a caption.
Engine::UI::Button* MakeButton(Node* _node, Color _face, Color _edge) {
    // Both layers copy the node's own size, so that must be set before the call. The edge comes
    // first and sits 10 units lower, which leaves a 10-unit strip visible under the face. Callers
    // add the icon and label afterwards, so that these lie over the face.
    Paint(Centred("Edge", _node, {0, -10}, Engine::UI::RectOf(*_node).SizeDelta()), _edge, 36);
    auto* face = Paint(Centred("Face", _node, {0, 0}, Engine::UI::RectOf(*_node).SizeDelta()),
                       _face, 36, /*_catchesTaps=*/true);
    auto* button = _node->AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(face);
    return button;
}

void Build(Engine::Scene&) {
    Node* root = Node::Create("Picture");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* screen = root->AddComponent<Picture>();

    Node* background = Engine::UI::CreateUiNode("Background", root);
    Engine::UI::RectOf(*background).Stretch();
    // Catches taps across the whole canvas, so a tap beside the buttons does not reach the level
    // behind. Background and flash hang from the root rather than from the content, and so still
    // fill the canvas when the content is scaled down.
    Paint(background, Palette("UI_Background").WithAlpha(0.82f), 0, /*_catchesTaps=*/true);
    screen->polaroidBackgroundCanvasGroup = Ref<CanvasGroup>(Group(background));

    // The layout is made for the 1080 × 1920 reference; a shorter canvas (a tablet) scales it
    // down whole.
    Node* content = Centred("Content", root, {0, 0}, Engine::UI::Canvas::kReferenceResolution);
    // The upper bound of 1 keeps a larger canvas from enlarging the layout beyond its reference
    // size.
    content->AddComponent<Vesk::FitInParent>()->scaleRange = {0.25f, 1.0f};

    // The polaroid: a paper card with the photo, a hashtag strip below it and a like badge.
    Node* polaroid = Centred("Polaroid", content, {0, 190}, {840, 1000});
    screen->polaroidTransform = Ref<Node>(polaroid);
    screen->polaroidCanvasGroup = Ref<CanvasGroup>(Group(polaroid));
    Paint(Centred("Shadow", polaroid, {14, -22}, {840, 1000}), Color::Black().WithAlpha(0.28f), 20);
    Paint(Centred("Paper", polaroid, {0, 0}, {840, 1000}), kPaper, 20);
    // Same rectangle as the photo, so this dark panel is what shows wherever the raw image draws
    // nothing. At 760 wide and raised by 80 it leaves 40 units of paper at the top and sides (500
    // - 80 - 380 = 40 at the top) and 200 below for the hashtag.
    Paint(Centred("PhotoBack", polaroid, {0, 80}, {760, 760}), kPhotoBack, 0);
    Node* photo = Centred("Photo", polaroid, {0, 80}, {760, 760});
    auto* raw = photo->AddComponent<Engine::UI::RawImage>();
    raw->SetTapTarget(false);
    screen->rawImage = Ref<Engine::UI::RawImage>(raw);
    screen->hashtagText = Ref<Engine::UI::Text>(
        Label(Centred("Hashtag", polaroid, {0, -395}, {780, 130}), "#SALONFRESH", 64,
              Palette("UI_Background"), FontFace::Title, 0));

    Node* like = Centred("Like", polaroid, {300, 470}, {260, 120});
    screen->likeTransform = Ref<Node>(like);
    // The badge overhangs the card's top right corner on purpose: its right edge is at 300 + 130 =
    // 430 against the card's 420, its top at 470 + 60 = 530 against 500. The radius is half the
    // height, which makes a pill, and the smaller fill leaves an outline 6 units wide.
    Paint(like, Palette("Outline"), 60);
    Paint(Centred("Fill", like, {0, 0}, {248, 108}), Palette("UI_Primary"), 54);
    Vesk::ScreenElements::Picture(Centred("Heart", like, {-68, 2}, {86, 86}),
                                  "art/ui/like_heart.png");
    screen->likeText = Ref<Engine::UI::Text>(Label(Centred("Count", like, {40, 0}, {140, 100}), "0",
                                                   72, Color::White(), FontFace::Title, 6));

    // The coins of the level, and what the claim pays.
    Node* reward = Centred("Reward", content, {0, -470}, {520, 130});
    screen->rewardCanvasGroup = Ref<CanvasGroup>(Group(reward));
    Paint(reward, Palette("PanelLight").WithAlpha(0.95f), 65);
    Vesk::ScreenElements::Picture(Centred("Coin", reward, {-150, 0}, {100, 100}),
                                  "art/ui/reward_coin.png");
    screen->rewardValueText =
        Ref<Engine::UI::Text>(Label(Centred("Value", reward, {50, 0}, {300, 110}), "0", 88,
                                    Palette("UI_Secondary"), FontFace::Title, 7));

    Node* buttons = Centred("Buttons", content, {0, -700}, {1080, 360});
    // Polaroid, reward, buttons and background each have their own group, so the screen can fade
    // one without touching the others.
    screen->buttonsContrainerCanvasGroup = Ref<CanvasGroup>(Group(buttons));
    Node* yes = Centred("ButtonYes", buttons, {0, 60}, {640, 170});
    auto* yesButton = MakeButton(yes, Palette("Success"), Color::FromHex(0x2E8A47));
    Vesk::ScreenElements::Picture(Centred("Video", yes, {-220, 4}, {110, 110}), "art/ui/video.png");
    // The caption's x3 agrees with the starting value of Picture::multiplicator; change both
    // together.
    screen->claimButtonText =
        Ref<Engine::UI::Text>(Label(Centred("Label", yes, {50, 4}, {460, 140}), "CLAIM x3", 76,
                                    Color::White(), FontFace::Title, 7));
    Node* no = Centred("ButtonNo", buttons, {0, -110}, {420, 110});
    // Fully transparent, yet it takes the taps: the whole 420 × 110 area answers, not just the
    // words.
    auto* noFace = Paint(no, Color::White().WithAlpha(0.0f), 0, /*_catchesTaps=*/true);
    Label(Centred("Label", no, {0, 0}, {420, 110}), "No, thanks", 56, Color::White(),
          FontFace::Body, 0);
    auto* noButton = no->AddComponent<Engine::UI::Button>();
    noButton->SetTargetGraphic(noFace);

    // The flash, over everything and never in the way of a tap.
    Node* flash = Engine::UI::CreateUiNode("Flash", root);
    Engine::UI::RectOf(*flash).Stretch();
    Paint(flash, Color::White(), 0);
    auto* flashGroup = Group(flash);
    // Starts invisible, since the white panel would otherwise cover the whole screen as soon as it
    // opens. The background already stops taps, so this group must let them through to the
    // buttons.
    flashGroup->SetAlpha(0.0f);
    flashGroup->SetBlocksTaps(false);
    screen->flashCanvasGroup = Ref<CanvasGroup>(flashGroup);

    // The listeners hold a Ref and look the screen up at each tap, so a tap that finds no screen
    // does nothing.
    Ref<Picture> self(screen);
    yesButton->onClick.AddListener([self] {
        if (Picture* p = self.Get())
            p->ButtonYes();
    });
    noButton->onClick.AddListener([self] {
        if (Picture* p = self.Get())
            p->ButtonNo();
    });
}

}  // namespace

void RegisterPictureScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Picture, Build);
}

}  // namespace Menus
