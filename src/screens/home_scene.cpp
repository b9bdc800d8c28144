/*
 * Builds the home screen's node tree in code and gives Home a Ref to each part it works with
 * later. Build makes the root, its canvas and the Home component first, since the builders write
 * into that component. BuildSettings also fills a list of slots, which Build moves into Home's
 * placeForHeight together with the leaderboard button, so that both can be placed again for
 * another canvas height. Taps come back through listeners that hold a Ref to Home and do nothing
 * once it is gone. The tutorial, the records and the erase question are built inactive, beside the
 * main screen node.
 */
#include <string>

#include "engine/render/texture_cache.h"
#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/home.h"
#include "ui/button_animated.h"
#include "ui/button_on_off.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"
#include "ui/ui_trail.h"
#include "ui/vertical_layout_dropdown.h"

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
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// Over the end-of-level panel (70), so the settings drop-down opens over its title, and under
// the wallet (90) and the prompts and shops opened from here. Home keeps to the corners and
// the lower sides, clear of the panel's title and its continue button; the records and the
// erase question raise it while they show.
constexpr int kSortingOrder = 75;
// Above the wallet's 90, so that a raised panel covers it. Build hands this order and the normal
// one to Home, which has both to switch between.
constexpr int kPanelSortingOrder = 95;
constexpr float kEdge = 48.0f;
constexpr float kTop = 170.0f;  // below the status bar
constexpr float kRound = 160.0f;
constexpr float kRing = 8.0f;
constexpr Vector2 kShopSize{240.0f, 240.0f};
// The shops span 470 to 710 from the bottom, and the clearances and the leaderboard's place are
// worked out from that.
constexpr float kShopFromBottom = 470.0f;
// What the drop-down's column keeps clear of at the bottom: the shop buttons, and a gap.
constexpr float kSettingsClearance = kShopFromBottom + kShopSize.y + 24.0f;
// How far down the end panel's title reaches from the top.
constexpr float kTitleClearance = 760.0f;

// A round button at a corner: _anchor is the corner, _position the offset of its own corner.
Node* Corner(const std::string& _name, Node* _parent, Vector2 _anchor, Vector2 _position,
             float _size) {
    // The size is one number, so a node made here is square.
    Node* n = CreateUiNode(_name, _parent);
    RectOf(*n).Place(_anchor, {_size, _size}, _position);
    return n;
}

// With _ringed, a white ring round the face: the drop-down's entries open over the end
// panel's title, which is the same pink.
template <class Handler>
Engine::UI::Button* RoundButton(Node* _node, const char* _art, Ref<Home> _home, Handler _handler,
                                bool _animated = true, bool _ringed = false) {
    // The radius is half the width, so the node must have its size before this runs: 160 wide
    // gives a radius of 80.
    const float radius = RectOf(*_node).SizeDelta().x * 0.5f;
    if (_ringed) {
        // The node itself becomes the ring and a child inset by kRing the face. Taking the same 8
        // off the radius keeps the two curves parallel, so a radius of 80 leaves a face of 72.
        Paint(_node, Color::White(), radius, true);
        Node* face = CreateUiNode("Face", _node);
        RectOf(*face).Stretch(kRing);
        Paint(face, ColorList::GetColor("UI_Primary"), radius - kRing);
    } else {
        Paint(_node, ColorList::GetColor("UI_Primary"), radius, true);
    }
    Engine::UI::Button* button =
        _animated ? static_cast<Engine::UI::Button*>(_node->AddComponent<Vesk::ButtonAnimated>())
                  : _node->AddComponent<Engine::UI::Button>();
    // The listener can outlive Home, so it keeps a Ref and asks it at each tap instead of holding
    // the raw pointer.
    button->onClick.AddListener([_home, _handler] {
        if (Home* home = _home.Get())
            (home->*_handler)();
    });
    // Sound and vibration pass no art, because Switch adds an icon of its own that changes with
    // the state.
    if (_art) {
        const Vector2 size = RectOf(*_node).SizeDelta() * 0.66f;
        Art("Icon", _node, {0, 0}, size, _art);
    }
    return button;
}

// Adds the icon of a two-state entry and the component that swaps its picture. It runs after
// RoundButton, so the icon follows the face among the node's children, as a plain button's icon
// does.
Vesk::ButtonOnOff* Switch(Node* _node, const char* _on, const char* _off) {
    Node* icon = Centred("Icon", _node, 0.0f, RectOf(*_node).SizeDelta() * 0.66f);
    auto* image = icon->AddComponent<Engine::UI::Image>();
    image->SetPreserveAspect(true);
    // The icon lies over the button, so it leaves the taps to the node below.
    image->SetTapTarget(false);
    auto* onOff = _node->AddComponent<Vesk::ButtonOnOff>();
    onOff->image = Ref<Engine::UI::Image>(image);
    onOff->spriteOn = Engine::Render::Textures::LoadSprite(_on);
    onOff->spriteOff = Engine::Render::Textures::LoadSprite(_off);
    // Comes after the image and both sprites are assigned: nothing else here gives the image a
    // picture, and the state decides which of the two it is.
    onOff->SetState(true);
    return onOff;
}

// Builds the gear and the drop-down with its four entries. _slots is filled in the order of the
// item calls, and PlaceForHeight takes a slot's position in that list as its entry index, so the
// calls must keep running 0, 1, 2, 3 without a gap.
void BuildSettings(Node* _screen, Home* _home,
                   std::vector<Ref<Engine::UI::RectTransform>>& _slots) {
    Ref<Home> self(_home);
    Node* gear = Corner("ButtonSettings", _screen, {0.0f, 1.0f}, {kEdge, -kTop}, kRound);
    RoundButton(gear, "art/ui/gear.png", self, &Home::ButtonSettings);

    // Stretched over the whole screen, so the slots' top-left anchor is the screen's own corner.
    Node* dropdownNode = CreateUiNode("SettingsDropdown", _screen);
    RectOf(*dropdownNode).Stretch();
    auto* dropdownGroup = dropdownNode->AddComponent<Engine::UI::CanvasGroup>();
    auto* dropdown = dropdownNode->AddComponent<Vesk::VerticalLayoutDropdown>();
    dropdown->canvasGroup = Ref<Engine::UI::CanvasGroup>(dropdownGroup);
    _home->dropdownSettings = Ref<Vesk::VerticalLayoutDropdown>(dropdown);

    // Each entry rests in a slot placed for the canvas height (PlaceForHeight); the drop-down
    // slides the entry inside it.
    const auto item = [&](const std::string& _name, int _index) {
        // 1920 is only a first height: Build runs placeForHeight before it ends and places the
        // slots again. The corner's y counts downwards from the top, hence the minus sign where it
        // is used.
        const Vector2 corner = Home::SettingsEntryCorner(_index, 1920.0f, kSettingsClearance);
        Node* slot = Corner(_name + "Slot", dropdownNode, {0.0f, 1.0f}, {corner.x, -corner.y},
                            Home::kSettingsSize);
        _slots.emplace_back(&RectOf(*slot));
        // Same size as its slot and centred in it, so the entry's resting offset is zero at any
        // canvas height. Moving the slot does not disturb the slide.
        Node* n = Centred(_name, slot, 0.0f, {Home::kSettingsSize, Home::kSettingsSize});
        // One group per entry, in the same order as the slots.
        dropdown->canvasGroups.emplace_back(n->AddComponent<Engine::UI::CanvasGroup>());
        return n;
    };
    Node* sound = item("ButtonSound", 0);
    RoundButton(sound, nullptr, self, &Home::ButtonSwitchSound, false, true);
    _home->buttonSound =
        Ref<Vesk::ButtonOnOff>(Switch(sound, "art/ui/sound_on.png", "art/ui/sound_off.png"));
    Node* vibrator = item("ButtonVibrator", 1);
    RoundButton(vibrator, nullptr, self, &Home::ButtonSwitchVibrator, false, true);
    _home->buttonVibrator = Ref<Vesk::ButtonOnOff>(
        Switch(vibrator, "art/ui/vibration_on.png", "art/ui/vibration_off.png"));
    Node* gdpr = item("ButtonGDPR", 2);
    RoundButton(gdpr, "art/ui/privacy.png", self, &Home::ButtonGDPR, false, true);
    _home->gdprButton = Ref<Node>(gdpr);
    // Added after RoundButton, so it follows the face and the icon among the entry's children.
    // Half the entry's size as radius gives it the same round outline.
    Node* mask = CreateUiNode("GdprMask", gdpr);
    RectOf(*mask).Stretch();
    Paint(mask, Color{0.0f, 0.0f, 0.0f, 0.4f}, Home::kSettingsSize * 0.5f);
    _home->gdprMaskNode = Ref<Node>(mask);

    // Last and labelled: it is the one entry whose icon alone would not say enough.
    Node* erase = item("ButtonEraseData", 3);
    RoundButton(erase, "art/ui/erase.png", self, &Home::ButtonEraseData, false, true);
    constexpr Vector2 kLabel{400.0f, 84.0f};
    // The offset runs from centre to centre: half the entry, a gap of 24, and 200 for half the
    // label. The label's left edge is therefore 24 to the right of the entry.
    Node* pill = Centred("Label", erase,
                         {Home::kSettingsSize * 0.5f + 24.0f + kLabel.x * 0.5f, 0.0f}, kLabel);
    Paint(pill, ColorList::GetColor("UI_Background"), kLabel.y * 0.5f);
    Label(pill, "Erase my data", 46.0f, Color::White(), Engine::Render::FontFace::Title, 0.0f);
}

// The leaderboard button rests above the VIP album, clear of the wallet and of the end
// panel's title; where the canvas is too short for that, beside the album.
void PlaceForHeight(float _height, const std::vector<Ref<Engine::UI::RectTransform>>& _slots,
                    const Ref<Engine::UI::RectTransform>& _leaderboard) {
    // A slot that is gone is skipped but still counts, so the ones after it keep their own index.
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (Engine::UI::RectTransform* slot = _slots[i].Get()) {
            const Vector2 corner =
                Home::SettingsEntryCorner(static_cast<int>(i), _height, kSettingsClearance);
            // Anchor, size and the sign of y must match what BuildSettings gave the slot, or the
            // entries would jump at the first placement.
            slot->Place({0.0f, 1.0f}, {Home::kSettingsSize, Home::kSettingsSize},
                        {corner.x, -corner.y});
        }
    }
    Engine::UI::RectTransform* leaderboard = _leaderboard.Get();
    if (!leaderboard)
        return;
    // 470 + 240 + 60 = 770, which is 60 above the top of the shops.
    const float aboveBottom = kShopFromBottom + kShopSize.y + 60.0f;
    // Tests whether the button's top edge stays below the end panel's title. A height of 1920
    // leaves 1920 - 770 - 160 = 990, enough for the 760 needed; 1600 leaves 670 and takes the
    // other branch. The change comes at 1690.
    if (_height - aboveBottom - kRound >= kTitleClearance) {
        // Centred over the album: the album spans 48 to 288 from the right edge, and an offset of
        // -88 makes the button span 88 to 248.
        leaderboard->Place({1.0f, 0.0f}, {kRound, kRound},
                           {-kEdge - (kShopSize.x - kRound) * 0.5f, aboveBottom});
    } else {
        // Left of the album with a gap of 32, so x is -320. The y of 510 centres its 160 on the
        // album's 240.
        leaderboard->Place(
            {1.0f, 0.0f}, {kRound, kRound},
            {-kEdge - kShopSize.x - 32.0f, kShopFromBottom + (kShopSize.y - kRound) * 0.5f});
    }
}

// Builds the two shop buttons and the badge on the tool shop. Each has an outer node that fixes
// its place and a raised button inside it, which carries the icon and the label.
void BuildShops(Node* _screen, Home* _home) {
    Ref<Home> self(_home);
    const Color white = Color::White();
    // Corner makes squares, so only the width is passed. The button inside takes the full
    // kShopSize, whose two sides must stay equal for it to fill this node.
    Node* tools =
        Corner("ShopCutter", _screen, {0.0f, 0.0f}, {kEdge, kShopFromBottom}, kShopSize.x);
    Node* toolsFace = Vesk::MenuParts::RaisedButton("ButtonShopCutter", tools, {0, 0}, kShopSize,
                                                    ColorList::GetColor("UI_Primary"), [self] {
                                                        if (Home* h = self.Get())
                                                            h->ButtonShopCutter();
                                                    });
    Art("Icon", toolsFace, {0.0f, 20.0f}, {150.0f, 150.0f}, "art/ui/shop_tools.png");
    Label(Centred("Label", toolsFace, -80.0f, {220.0f, 70.0f}), "Tools", 52.0f, white,
          Engine::Render::FontFace::Title, 5.0f);

    Node* vips = Corner("ShopVip", _screen, {1.0f, 0.0f}, {-kEdge, kShopFromBottom}, kShopSize.x);
    Node* vipsFace = Vesk::MenuParts::RaisedButton("ButtonShopVip", vips, {0, 0}, kShopSize,
                                                   ColorList::GetColor("UI_Secondary"), [self] {
                                                       if (Home* h = self.Get())
                                                           h->ButtonShopVip();
                                                   });
    Art("Icon", vipsFace, {0.0f, 20.0f}, {150.0f, 150.0f}, "art/ui/shop_vip.png");
    Label(Centred("Label", vipsFace, -80.0f, {220.0f, 70.0f}), "VIPs", 52.0f, white,
          Engine::Render::FontFace::Title, 5.0f);
    // These are the outer nodes, so whatever is done to one takes its button along, and for the
    // tools the badge as well.
    _home->shopButtons = {Ref<Node>(tools), Ref<Node>(vips)};

    // "You can buy something": a red dot with a coin count's urgency on the tool shop.
    Node* badge = Corner("Notification", tools, {1.0f, 1.0f}, {20.0f, 20.0f}, 84.0f);
    Paint(badge, ColorList::GetColor("Failure"), 42.0f);
    Label(badge, "!", 64.0f, white, Engine::Render::FontFace::Title, 5.0f);
    auto* badgeGroup = badge->AddComponent<Engine::UI::CanvasGroup>();
    // The badge overlaps the button, so it must not take the taps meant for the shop, not even
    // while it is invisible. It starts at alpha 0, and Home gets the group and the transform to
    // show and move it.
    badgeGroup->SetBlocksTaps(false);
    badgeGroup->SetAlpha(0.0f);
    _home->notificationTransform = Ref<Engine::UI::RectTransform>(&RectOf(*badge));
    _home->notificationCanvasGroup = Ref<Engine::UI::CanvasGroup>(badgeGroup);
}

// Builds the records card over a dimmed, full-screen backdrop. The backdrop is the parent of the
// card, so one SetActive on it shows or hides everything.
void BuildRecords(Node* _root, Home* _home) {
    Ref<Home> self(_home);
    const Color plum = ColorList::GetColor("UI_Background");
    Node* panel = CreateUiNode("Records", _root);
    RectOf(*panel).Stretch();
    Paint(panel, Color{plum.r, plum.g, plum.b, 0.8f}, 0.0f, true);
    Node* card = Centred("Card", panel, 0.0f, {860.0f, 820.0f});
    Paint(card, Color::White(), 48.0f, true);
    Art("Trophy", card, {0.0f, 300.0f}, {170.0f, 170.0f}, "art/ui/trophy.png");
    Label(Centred("Title", card, 170.0f, {760.0f, 110.0f}), "Your records", 96.0f,
          ColorList::GetColor("UI_Primary"), Engine::Render::FontFace::Title, 0.0f);
    // Built empty: the lines are left to Home through this Ref. The box reaches from 100 above the
    // card's centre to 220 below it, and the button's top edge is at -245.
    _home->recordsText =
        Ref<Engine::UI::Text>(Label(Centred("Lines", card, -60.0f, {760.0f, 320.0f}), "", 52.0f,
                                    plum, Engine::Render::FontFace::Body, 0.0f));
    Node* ok =
        Vesk::MenuParts::RaisedButton("ButtonCloseRecords", card, {0.0f, -320.0f}, {360.0f, 150.0f},
                                      ColorList::GetColor("UI_Primary"), [self] {
                                          if (Home* h = self.Get())
                                              h->ButtonCloseRecords();
                                      });
    Label(ok, "OK", 68.0f, Color::White(), Engine::Render::FontFace::Title, 5.0f);
    // Switched off only after the whole card is built. Home holds the Ref, through which it can be
    // switched on.
    panel->SetActive(false);
    _home->recordsPanel = Ref<Node>(panel);
}

// The one question before the erase: a card over a dimmed screen, no the safe, first answer.
void BuildEraseQuestion(Node* _root, Home* _home) {
    Ref<Home> self(_home);
    const Color plum = ColorList::GetColor("UI_Background");
    Node* panel = CreateUiNode("EraseQuestion", _root);
    RectOf(*panel).Stretch();
    Paint(panel, Color{plum.r, plum.g, plum.b, 0.8f}, 0.0f, true);
    Node* card = Centred("Card", panel, 0.0f, {860.0f, 900.0f});
    Paint(card, Color::White(), 48.0f, true);
    Art("Icon", card, {0.0f, 310.0f}, {180.0f, 180.0f}, "art/ui/erase.png");
    Label(Centred("Title", card, 160.0f, {780.0f, 110.0f}), "Erase my data?", 92.0f,
          ColorList::GetColor("Failure"), Engine::Render::FontFace::Title, 0.0f);
    Label(Centred("Message", card, -10.0f, {760.0f, 220.0f}),
          "Your levels, coins, tools, VIPs\nand settings will be deleted,\nand the game starts "
          "again.",
          50.0f, plum, Engine::Render::FontFace::Body, 0.0f);
    // This lambda runs only inside the function, so it may borrow the locals by reference. The tap
    // handler inside it is kept by the button and therefore copies self and the member pointer.
    const auto answer = [&](const char* _name, float _x, const char* _text, Color _face,
                            void (Home::*_handler)()) {
        // With x at -200 and 200 and a width of 340, the buttons span -370 to -30 and 30 to 370.
        // That leaves 60 between them and 60 to each side of the card.
        Node* button = Vesk::MenuParts::RaisedButton(_name, card, {_x, -310.0f}, {340.0f, 150.0f},
                                                     _face, [self, _handler] {
                                                         if (Home* h = self.Get())
                                                             (h->*_handler)();
                                                     });
        Label(button, _text, 64.0f, Color::White(), Engine::Render::FontFace::Title, 5.0f);
    };
    answer("ButtonEraseNo", -200.0f, "Keep", ColorList::GetColor("UI_Primary"),
           &Home::ButtonEraseNo);
    answer("ButtonEraseYes", 200.0f, "Erase", ColorList::GetColor("Failure"),
           &Home::ButtonEraseYes);
    panel->SetActive(false);
    _home->erasePanel = Ref<Node>(panel);
}

// Builds the pointing hand and the trail behind it. The group sits on their common parent, so one
// alpha applies to the hand, and the trail's follower is given the same group to go by.
void BuildTutorial(Node* _root, Home* _home) {
    Node* tutorial = CreateUiNode("Tutorial", _root);
    RectOf(*tutorial).Stretch();
    auto* group = tutorial->AddComponent<Engine::UI::CanvasGroup>();
    // The hand is only shown over the controls, and taps must reach what lies under it.
    group->SetBlocksTaps(false);
    Node* hand = CreateUiNode("Hand", tutorial);
    // The pivot set below is the point that a position refers to. In the 200 square it lies 60
    // from the left and 30 from the top, so moving the hand to a target puts the fingertip there.
    RectOf(*hand).Place({0.5f, 0.5f}, {200.0f, 200.0f});
    // The fingertip is the point shown: the art's tip sits at its top left.
    RectOf(*hand).SetPivot({0.3f, 0.85f});
    auto* image = hand->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Render::Textures::LoadSprite("art/ui/hand.png"));
    image->SetTapTarget(false);
    // A plain node and not a UI one: the trail is a render component, and UiTrail connects it to
    // the hand's rect.
    Node* trailNode = Node::Create("TutorialTrail", tutorial);
    auto* trail = trailNode->AddComponent<Engine::Render::Trail>();
    trail->time = 0.35f;
    trail->startWidth = 0.8f;
    // White that thins out from 0.8 to fully transparent along the trail.
    trail->colorGradient = Engine::ColorGradient::Between(Color::White().WithAlpha(0.8f),
                                                          Color::White().WithAlpha(0.0f));
    auto* follower = trailNode->AddComponent<Vesk::UiTrail>();
    follower->trailRenderer = Ref<Engine::Render::Trail>(trail);
    follower->targetTransform = Ref<Engine::UI::RectTransform>(&RectOf(*hand));
    follower->targetCanvasGroup = Ref<Engine::UI::CanvasGroup>(group);
    tutorial->SetActive(false);
    _home->tutorialNode = Ref<Node>(tutorial);
    _home->tutorialCanvasGroup = Ref<Engine::UI::CanvasGroup>(group);
    // The transform is the hand's, while the node and the group are those of the full-screen
    // parent: moving and fading act on different nodes.
    _home->tutorialTransform = Ref<Engine::UI::RectTransform>(&RectOf(*hand));
    _home->tutorialUiTrail = Ref<Vesk::UiTrail>(follower);
}

void Build(Engine::Scene&) {
    Node* root = Node::Create("Home");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* home = root->AddComponent<Home>();
    home->canvas = Ref<Engine::UI::Canvas>(canvas);
    // The same order the canvas was just given, kept in Home so that it can return to it after a
    // raise.
    home->sortingOrder = kSortingOrder;
    home->panelSortingOrder = kPanelSortingOrder;
    Node* screen = CreateUiNode("Screen", root);
    RectOf(*screen).Stretch();
    std::vector<Ref<Engine::UI::RectTransform>> slots;
    BuildSettings(screen, home, slots);
    BuildShops(screen, home);
    // No position yet, since it depends on the canvas height; placeForHeight below sets it.
    Node* trophy = Corner("ButtonLeaderboard", screen, {1.0f, 0.0f}, {}, kRound);
    RoundButton(trophy, "art/ui/trophy.png", Ref<Home>(home), &Home::ButtonLeaderboard);
    // Takes over the slots, so it must come after BuildSettings has filled them. The closure holds
    // Refs and PlaceForHeight checks each one, so a late call with nodes gone does no harm.
    home->placeForHeight = [slots = std::move(slots),
                            leaderboard = Ref<Engine::UI::RectTransform>(&RectOf(*trophy))](
                               float _height) { PlaceForHeight(_height, slots, leaderboard); };
    // The first placement, for the reference height. Without it the leaderboard button would stay
    // at the bare corner.
    home->placeForHeight(Engine::UI::Canvas::kReferenceResolution.y);
    BuildTutorial(root, home);
    BuildRecords(root, home);
    BuildEraseQuestion(root, home);
    Vesk::MenuParts::AddOpenCloseAnimations(*home, nullptr);
}

}  // namespace

void RegisterHomeScene() {
    const std::string name(Games::Scenes::Menu_Home);
    // A second call keeps the first registration.
    if (!Engine::SceneManager::IsRegistered(name))
        Engine::SceneManager::Register(name, Build);
}

}  // namespace Menus
