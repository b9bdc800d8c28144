/*
 * Builds the rewarded video screen as a node tree in code. RegisterVideoScene hands Build to the
 * scene manager under kSceneName; Build lays a tap-catching background, then a safe area holding
 * the clip block, the badge and the close button. The small Build helpers each return the parent
 * node of one moving piece of the clip. VideoScreen is added to the root last, and the nodes, text
 * and image it works with are then passed to it as references. A piece that the screen has to
 * reach must therefore be kept in a local variable until that point.
 */
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "services/local/video_screen.h"
#include "ui/fit_in_parent.h"
#include "ui/safe_area.h"
#include "ui/screen_elements.h"

namespace Vantor::Local {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// The clip's authored values.
constexpr const char* kSceneName = "Menu_RewardedVideo";
constexpr int kSortingOrder = 300;  // over every screen of the game, as an advert is
constexpr const char* kProduct = "Snipsy Shine";
constexpr const char* kTagline = "Hair gloss that bounces back";
// BuildBubbles makes this many nodes, and their sizes follow from the index alone.
constexpr int kBubbleCount = 8;
const Color kNight = Color::FromHex(0x1E1426);
const Color kCard = Color::FromHex(0xFFE3EF);
const Color kSun = Color::FromHex(0xFFD66B);
const Color kBottleNeck = Color::FromHex(0xF4A3C4);
// The clip over its countdown and progress bar, in canvas units; the room left for it in the
// safe area, below the badge and the close button and above the bottom edge.
constexpr Vector2 kBlockSize{960, 1530};
// The badge ends 60 + 76 = 136 units below the top of the safe area and the close button 50 + 130
// = 180, so 210 leaves 30 units clear under the lower of them. Moving or enlarging either one
// means checking this value again.
constexpr float kBodyTop = 210;
constexpr float kBodyBottom = 64;

Color Palette(const char* _name) {
    return Vesk::ColorList::GetColor(_name);
}

// An element placed from one of its parent's corners (_anchor 0/1 per axis), _offset inwards.
Node* Corner(const std::string& _name, Node* _parent, Vector2 _anchor, Vector2 _offset,
             Vector2 _size) {
    Node* n = CreateUiNode(_name, _parent);
    auto& rt = RectOf(*n);
    // Anchor and pivot are the same corner, so the offset is the gap between the parent's corner
    // and the element's matching corner, whatever its size.
    rt.SetAnchors(_anchor, _anchor);
    rt.SetPivot(_anchor);
    rt.SetSizeDelta(_size);
    // Inwards means negative from a right or top edge: the close button's {48, 50} at anchor {1,
    // 1} becomes (-48, -50), while the badge's {48, 60} at {0, 1} becomes (48, -60).
    rt.SetAnchoredPosition(
        {_anchor.x > 0.5f ? -_offset.x : _offset.x, _anchor.y > 0.5f ? -_offset.y : _offset.y});
    return n;
}

// The parts overlap slightly so that no gap shows between them. Body spans -360 to 160 in height,
// Neck 155 to 245 and Cap 230 to 350. All hang from the returned node, so moving or turning it
// carries the whole bottle.
Node* BuildBottle(Node* _card) {
    Node* bottle = Centred("Bottle", _card, {0, 0}, {300, 760});
    Node* body = Centred("Body", bottle, {0, -100}, {300, 520});
    Paint(body, Palette("Outline"), 96);
    // The fill is 24 units smaller than the body on both axes, which leaves a 12 unit outline all
    // round; the smaller corner radius keeps that rim even at the corners.
    Paint(Centred("Fill", body, {0, 0}, {276, 496}), Palette("UI_Primary"), 86);
    Paint(Centred("Shine", body, {-80, 30}, {44, 360}), Color::White().WithAlpha(0.35f), 22);
    Node* label = Centred("Label", body, {12, -40}, {220, 170});
    Paint(label, Palette("PanelLight"), 30);
    Label(label, "Shine", 64, Palette("UI_Background"), Engine::Render::FontFace::Title, 0);
    Paint(Centred("Neck", bottle, {0, 200}, {120, 90}), kBottleNeck, 20);
    Node* cap = Centred("Cap", bottle, {0, 290}, {180, 120});
    Paint(cap, Palette("Outline"), 30);
    Paint(Centred("Fill", cap, {0, 0}, {160, 100}), Palette("UI_Secondary"), 24);
    return bottle;
}

Node* BuildBubbles(Node* _card) {
    Node* bubbles = Centred("Bubbles", _card, {0, 0}, {900, 1200});
    for (int i = 0; i < kBubbleCount; ++i) {
        // Varied but repeatable sizes, without a random source: the eight bubbles come out at 40,
        // 77, 44, 81, 48, 85, 52 and 89 units.
        const float size = 40.0f + static_cast<float>((i * 37) % 70);
        // All bubbles start at the centre of their parent. Spreading them out is left to whoever
        // holds the returned node.
        Node* bubble = Centred("Bubble", bubbles, {0, 0}, {size, size});
        // A corner radius of half the side turns the square into a disc.
        Paint(bubble, Color::White().WithAlpha(0.55f), size * 0.5f);
    }
    return bubbles;
}

// Two equal squares, one turned by 45 degrees, make an eight-pointed star. The turn sits on the
// child, so rotating the returned node turns both squares together.
Node* BuildSparkle(Node* _card) {
    Node* sparkle = Centred("Sparkle", _card, {230, 230}, {90, 90});
    Paint(Centred("Ray", sparkle, {0, 0}, {90, 90}), Palette("UI_Secondary"), 10);
    Node* cross = Centred("Cross", sparkle, {0, 0}, {90, 90});
    cross->SetLocalRotation(45.0f);
    Paint(cross, Palette("UI_Secondary"), 10);
    return sparkle;
}

void Build(Engine::Scene&) {
    Node* root = Node::Create("RewardedVideo");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* group = root->AddComponent<Engine::UI::CanvasGroup>();

    Node* night = CreateUiNode("Background", root);
    RectOf(*night).Stretch();
    Paint(night, kNight, 0, /*_catchesTaps=*/true);  // nothing under the video takes taps

    // Everything stays inside the safe area: the badge and the close button in its top
    // corners, and below them the clip with its countdown as one block, shrunk to fit on
    // screens shorter than the reference (3:4 tablets) and never grown.
    Node* safe = CreateUiNode("Safe", root);
    RectOf(*safe).Stretch();
    safe->AddComponent<Vesk::SafeArea>();
    Node* body = CreateUiNode("Body", safe);
    RectOf(*body).Stretch();
    // Offsets run from the stretched corners, so the top inset is negative and the bottom one
    // positive.
    RectOf(*body).SetOffsetMin({0, kBodyBottom});
    RectOf(*body).SetOffsetMax({0, -kBodyTop});
    Node* block = Centred("Block", body, {0, 0}, kBlockSize);
    auto* fit = block->AddComponent<Vesk::FitInParent>();
    fit->scaleRange = {0.25f, 1.0f};

    // The card sits flush with the top of the block: its centre is at 765 - 650 = 115, so it spans
    // -535 to 765 and leaves 230 units below for the countdown and the bar.
    Node* card = Centred("Clip", block, {0, kBlockSize.y * 0.5f - 650}, {960, 1300});
    Paint(card, kCard, 56);
    Paint(Centred("Sun", card, {0, 260}, {700, 700}), kSun.WithAlpha(0.45f), 350);
    Node* bubbles = BuildBubbles(card);
    Node* bottle = BuildBottle(card);
    Node* sparkle = BuildSparkle(card);
    Label(Centred("Product", card, {0, 530}, {900, 160}), kProduct, 120, Color::White(),
          Engine::Render::FontFace::Title, 9);
    Label(Centred("Tagline", card, {0, -500}, {900, 80}), kTagline, 52, Palette("UI_Background"),
          Engine::Render::FontFace::Body, 0);

    // Same size and corner radius as the card, so its tint covers the whole clip.
    Node* endCard = Centred("EndCard", card, {0, 0}, {960, 1300});
    Paint(endCard, Palette("UI_Background").WithAlpha(0.88f), 56);
    Label(Centred("Thanks", endCard, {0, 60}, {900, 160}), "Thanks for watching!", 84,
          Palette("UI_Secondary"), Engine::Render::FontFace::Title, 7);
    Label(Centred("Enjoy", endCard, {0, -70}, {900, 80}), "Your reward is on its way", 52,
          Color::White(), Engine::Render::FontFace::Body, 0);
    // Starts inactive so that the clip shows first; the screen reaches it through endCard.
    endCard->SetActive(false);

    // Spans -694 to -584, between the card's lower edge at -535 and the bar, whose top is at -733.
    Node* countdown = Centred("Countdown", block, {0, -kBlockSize.y * 0.5f + 126}, {900, 110});
    auto* countdownText =
        Label(countdown, "Reward in 5", 80, Color::White(), Engine::Render::FontFace::Title, 6);
    Node* bar = Centred("Progress", block, {0, -kBlockSize.y * 0.5f + 16}, {720, 32});
    Paint(bar, Color::White().WithAlpha(0.25f), 16);
    // The fill has the full size of the bar and is revealed by its fill amount, so progress never
    // changes its rectangle. Zero starts it empty.
    auto* fill = Paint(Centred("Fill", bar, {0, 0}, {720, 32}), Palette("UI_Secondary"), 16);
    fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);

    // The badge and the close button hang from the safe area and not from the block, so they keep
    // their size when the block shrinks.
    Node* badge = Corner("AdBadge", safe, {0, 1}, {48, 60}, {150, 76});
    Paint(badge, Palette("UI_Secondary"), 24);
    Label(badge, "Ad", 52, Palette("UI_Background"), Engine::Render::FontFace::Title, 0);

    Node* close = Corner("Close", safe, {1, 1}, {48, 50}, {130, 130});
    auto* closeFace = Paint(close, Color::White().WithAlpha(0.92f), 65, /*_catchesTaps=*/true);
    Label(close, "X", 72, Palette("UI_Background"), Engine::Render::FontFace::Title, 0);
    auto* closeButton = close->AddComponent<Engine::UI::Button>();
    closeButton->SetTargetGraphic(closeFace);

    auto* screen = root->AddComponent<VideoScreen>();
    // These are set after AddComponent returns, so code that runs during the adding still finds
    // them empty.
    screen->group = Ref<Engine::UI::CanvasGroup>(group);
    screen->bottle = Ref<Node>(bottle);
    screen->bubbles = Ref<Node>(bubbles);
    screen->sparkle = Ref<Node>(sparkle);
    screen->countdown = Ref<Engine::UI::Text>(countdownText);
    screen->progress = Ref<Engine::UI::Image>(fill);
    screen->endCard = Ref<Node>(endCard);
    screen->closeButton = Ref<Engine::UI::Button>(closeButton);
    // The listener holds a Ref instead of the raw pointer, so a click that arrives once the screen
    // is gone finds nothing and does nothing.
    Ref<VideoScreen> self(screen);
    closeButton->onClick.AddListener([self] {
        if (VideoScreen* s = self.Get())
            s->Close();
    });
}

}  // namespace

// Can be called repeatedly: a name already registered is left as it is.
void RegisterVideoScene() {
    if (!Engine::SceneManager::IsRegistered(kSceneName))
        Engine::SceneManager::Register(kSceneName, Build);
}

}  // namespace Vantor::Local
