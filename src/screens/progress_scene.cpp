/*
 * Builds the node tree of the level progress screen and hands its moving parts to the Progress
 * component. Build makes the canvas, the component and the panel. BuildDots and BuildGauge then
 * add their nodes under the panel and store references in the component, so it has to exist before
 * they run. Dots and floating likes come from small functions that take only a parent. One sample
 * of each kind is built here, and the function that made it is stored beside it as the builder for
 * others like it.
 */
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/progress.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Node;
using Engine::Ref;
using Engine::UI::CanvasGroup;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Engine::UI::RectTransform;
using Vesk::MenuParts::Art;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::FadeGroup;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// The screen's authored values: a light card at the top of the screen, under the wallet.
constexpr int kSortingOrder = 10;
// Kept short: the top of a customer's hair, where many jobs are, starts just below it.
constexpr Engine::Vector2 kPanelSize{984.0f, 252.0f};
constexpr float kPanelTop = -128.0f;  // clear of the status bar
// The three rows are placed by their centres, measured upwards from the panel's middle. The name
// covers 40 to 120, the dots -36 to 48 and the gauge -118 to -22. Neighbouring boxes overlap a
// little, but all stay within the panel's half height of 126.
constexpr float kNameY = 80.0f;
constexpr float kDotsY = 6.0f;
constexpr float kGaugeY = -70.0f;
constexpr float kDotSize = 56.0f;
constexpr float kVipDotSize = 84.0f;
constexpr Engine::Vector2 kGaugeSize{600.0f, 56.0f};
constexpr float kIconSize = 96.0f;
constexpr float kLikeSize = 92.0f;

// A dot: its background, the ring that pulses while it is current, the mark once done.
Node* BuildDot(Node* _parent, float _size, const char* _background, const char* _done) {
    Node* root = Centred("Dot", _parent, 0.0f, {_size, _size});
    auto* dot = root->AddComponent<CharacterDot>();
    dot->rootCanvasGroup = Ref<CanvasGroup>(FadeGroup(root));
    // The groups are nested so that each level can fade separately: the root's group holds the
    // whole dot, the buffer's holds the three pictures, and each picture has its own.
    Node* buffer = Centred("Buffer", root, 0.0f, {_size, _size});
    dot->bufferCanvasGroup = Ref<CanvasGroup>(FadeGroup(buffer));
    // Built before the background, which covers its middle, so only a rim shows: for a customer
    // dot 56 * 1.15 = 64.4, which leaves 4.2 on each side.
    Node* current =
        Art("Current", buffer, {0, 0}, {_size * 1.15f, _size * 1.15f}, "art/ui/dot_current.png");
    dot->currentCanvasGroup = Ref<CanvasGroup>(FadeGroup(current));
    Node* background = Art("Background", buffer, {0, 0}, {_size, _size}, _background);
    dot->backgroundCanvasGroup = Ref<CanvasGroup>(FadeGroup(background));
    Node* done = Art("Done", buffer, {0, 0}, {_size, _size}, _done);
    dot->doneCanvasGroup = Ref<CanvasGroup>(FadeGroup(done));
    return root;
}

// Fixes size and pictures so that only the parent is left as a parameter, the form in which
// CharacterDot::builder stores it.
Node* BuildCustomerDot(Node* _parent) {
    return BuildDot(_parent, kDotSize, "art/ui/dot_background.png", "art/ui/dot_done.png");
}

Node* BuildVipDot(Node* _parent) {
    Node* n = BuildDot(_parent, kVipDotSize, "art/ui/dot_vip.png", "art/ui/dot_vip_done.png");
    // BuildDot names every root "Dot"; the new name tells the two samples apart in the tree.
    n->SetName("VipDot");
    return n;
}

Node* BuildLike(Node* _parent, const char* _name, const char* _art) {
    Node* n = Art(_name, _parent, {0, 0}, {kLikeSize, kLikeSize}, _art);
    auto* like = n->AddComponent<FloatingLike>();
    // The group sits on the picture's own node, so a single alpha fades the whole like.
    like->canvasGroup = Ref<CanvasGroup>(FadeGroup(n));
    return n;
}

Node* BuildPlus(Node* _parent) {
    return BuildLike(_parent, "Like", "art/ui/like.png");
}

Node* BuildMoins(Node* _parent) {
    return BuildLike(_parent, "Dislike", "art/ui/dislike.png");
}

void BuildDots(Node* _panel, Progress* _progress) {
    Node* dots = Centred("Dots", _panel, kDotsY, {kPanelSize.x - 80.0f, kVipDotSize});
    // The width starts at zero because the number of dots is not known while the scene is built;
    // dotTrackTransform gives the component access to the track.
    Node* track = Centred("Track", dots, 0.0f, {0.0f, 14.0f});
    Paint(track, Vesk::ColorList::GetColor("UI_Background").WithAlpha(0.25f), 7.0f);
    _progress->dotTrackTransform = Ref<RectTransform>(&RectOf(*track));
    Node* customer = BuildCustomerDot(dots);
    // The builder is the function that made this very dot, so a dot built from it later has the
    // same size, pictures and groups as the sample.
    customer->GetComponent<CharacterDot>()->builder = BuildCustomerDot;
    // Both samples stay inactive, so the row shows no dot until the component has been given a
    // level's dots.
    customer->SetActive(false);
    Node* vip = BuildVipDot(dots);
    vip->GetComponent<CharacterDot>()->builder = BuildVipDot;
    vip->SetActive(false);
    _progress->characterDot = Ref<CharacterDot>(customer->GetComponent<CharacterDot>());
    _progress->characterVipDot = Ref<CharacterDot>(vip->GetComponent<CharacterDot>());
}

// The mood gauge: a plum track, the gradient seen through a window whose right edge is the
// score, a frame over both and a knob on the edge, between the sad and the happy face.
void BuildGauge(Node* _panel, Progress* _progress) {
    Node* gauge = Centred("Gauge", _panel, kGaugeY, {kPanelSize.x - 80.0f, kIconSize});
    // Each face is centred 300 + 74 = 374 from the middle. Its inner edge is then at 326, 26 clear
    // of the track's end, and its outer edge at 422, inside the row's half width of 452.
    Node* sad = Art("SadIcon", gauge, {-(kGaugeSize.x * 0.5f + 74.0f), 0.0f},
                    {kIconSize, kIconSize}, "art/ui/icon_sad.png");
    Node* happy = Art("HappyIcon", gauge, {kGaugeSize.x * 0.5f + 74.0f, 0.0f},
                      {kIconSize, kIconSize}, "art/ui/icon_happy.png");

    Node* background = Centred("GaugeBackground", gauge, 0.0f, kGaugeSize);
    Paint(background, Vesk::ColorList::GetColor("UI_Background"), kGaugeSize.y * 0.5f);
    // The mask below is as wide as the track and slides sideways, so it sticks out on the left
    // unless the gauge is full; this clip cuts off that part.
    background->AddComponent<Engine::UI::RectClip>();
    // A point without size at the track's centre. It hangs on the background and not on the mask,
    // so it stays put when the mask moves and carries the gradient along.
    Node* target = Centred("GradientTarget", background, 0.0f, {0.0f, 0.0f});
    Node* mask = CreateUiNode("GaugeMask", background);
    auto& maskRect = RectOf(*mask);
    maskRect.Place({0.5f, 0.5f}, kGaugeSize);
    // With the pivot on the right edge, the mask's position is the position of that edge. At the
    // track's centre the window reaches from -600 to 0, of which the background's clip leaves -300
    // to 0: a gauge half full. At 150 it shows 450 of the 600 units.
    maskRect.SetPivot({1.0f, 0.5f});
    mask->AddComponent<Engine::UI::RectClip>();
    Node* gradient = Art("Gradient", mask, {0, 0}, {1.0f, 1.0f}, "art/ui/gauge_gradient.png");
    RectOf(*gradient).SetSizeDelta(kGaugeSize);
    // Lets the gradient fill the full 600 by 56 whatever the proportions of its picture.
    gradient->GetComponent<Engine::UI::Image>()->SetPreserveAspect(false);

    // A sibling of the background, not a child: it is outside the clip and comes after the track,
    // so it lies over it.
    Node* frame = Centred("GaugeFrame", gauge, 0.0f, kGaugeSize);
    auto* frameImage = frame->AddComponent<Engine::UI::Image>();
    frameImage->SetSprite(Engine::Render::Textures::LoadSprite("art/ui/gauge_frame.png"));
    frameImage->SetTapTarget(false);
    // Also kept outside the background, whose clip would cut off half the knob at either end of
    // the track. The white fill of 38 inside 52 leaves an outline 7 wide.
    Node* knob = Centred("GaugeKnob", gauge, 0.0f, {52.0f, 52.0f});
    Paint(knob, Vesk::ColorList::GetColor("Outline"), 26.0f);
    Node* knobFill = Centred("Fill", knob, 0.0f, {38.0f, 38.0f});
    Paint(knobFill, Engine::Color::White(), 19.0f);

    _progress->happyIconTransform = Ref<RectTransform>(&RectOf(*happy));
    _progress->sadIconTransform = Ref<RectTransform>(&RectOf(*sad));
    // This is the whole row with both faces; the track alone is percentBackgroundTransform.
    _progress->percentTransform = Ref<RectTransform>(&RectOf(*gauge));
    _progress->percentBackgroundTransform = Ref<RectTransform>(&RectOf(*background));
    _progress->percentGradientMaskTransform = Ref<RectTransform>(&maskRect);
    _progress->percentGradientTransform = Ref<RectTransform>(&RectOf(*gradient));
    _progress->percentGradientTargetTransform = Ref<RectTransform>(&RectOf(*target));
    _progress->percentKnobTransform = Ref<RectTransform>(&RectOf(*knob));
}

void Build(Engine::Scene&) {
    Node* root = Node::Create("Progress");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* progress = root->AddComponent<Progress>();

    Node* panel = CreateUiNode("Panel", root);
    auto& panelRect = RectOf(*panel);
    panelRect.Place({0.5f, 1.0f}, kPanelSize, {0.0f, kPanelTop});
    // Anchor and pivot are both at the top middle, so kPanelTop is the gap above the panel, which
    // covers 128 to 380 below the screen's top.
    panelRect.SetPivot({0.5f, 1.0f});
    Paint(panel, Vesk::ColorList::GetColor("Outline"), 56.0f);
    Node* card = CreateUiNode("Card", panel);
    // The inset of 7 leaves the outline visible all round, and the card's radius of 49 is the
    // panel's 56 less that inset, which keeps the corners parallel.
    RectOf(*card).Stretch(7.0f);
    Paint(card, Vesk::ColorList::GetColor("PanelLight"), 49.0f);
    Node* shade = CreateUiNode("Shade", panel);
    auto& shadeRect = RectOf(*shade);
    // Anchored along the bottom edge only, so the offsets give a strip from 7 to 40 above it, as
    // wide as the card.
    shadeRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    shadeRect.SetOffsetMin({7.0f, 7.0f});
    shadeRect.SetOffsetMax({-7.0f, 40.0f});
    Paint(shade, Vesk::ColorList::GetColor("UI_Primary").WithAlpha(0.12f), 30.0f);

    Node* name = Centred("LevelName", panel, kNameY, {700.0f, 80.0f});
    Engine::UI::Text* nameText =
        Label(name, "LEVEL 1", 66.0f, Vesk::ColorList::GetColor("UI_Background"),
              Engine::Render::FontFace::Title, 0.0f);
    // A long level name stays on one line instead of breaking into the dots below.
    nameText->wrap = false;
    progress->levelNameText = Ref<Engine::UI::Text>(nameText);

    BuildDots(panel, progress);
    BuildGauge(panel, progress);

    // The likes get a layer of their own over the whole screen, since they appear at screen
    // positions far from the panel.
    Node* likes = CreateUiNode("Likes", root);
    RectOf(*likes).Stretch();
    progress->floatingPlus = Ref<FloatingLike>(BuildPlus(likes)->GetComponent<FloatingLike>());
    progress->floatingMoins = Ref<FloatingLike>(BuildMoins(likes)->GetComponent<FloatingLike>());
    progress->floatingPlusBuilder = BuildPlus;
    progress->floatingMoinsBuilder = BuildMoins;
}

}  // namespace

void RegisterProgressScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Progress, Build);
}

}  // namespace Menus
