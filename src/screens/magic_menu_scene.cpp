/*
 * Builds the end-of-level panel: a tilted title ribbon with three stars and a continue button near
 * the bottom. Build takes the times from OutcomeData, creates the nodes, has AddAnimations
 * register the "Load" and "Unload" triggers on the root, and then adds the MagicMenu component
 * there with both animations switched on. A tap on the button goes to MagicMenu::ButtonContinue
 * through a Ref.
 */
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/magic_menu.h"
#include "screens/outcome_data.h"
#include "screens/outcome_parts.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using namespace OutcomeParts;

// Over the home screen it comes with, under the free-tool offer it may open.
constexpr int kSortingOrder = 70;
constexpr float kTitleFromTop = 600.0f;  // its stars clear of the wallet and the status bar
constexpr Vector2 kRibbonSize{940.0f, 220.0f};
constexpr float kStarSize = 200.0f;
constexpr float kStarSpacing = 240.0f;
constexpr float kButtonFromBottom = 300.0f;
constexpr Vector2 kContinueSize{720.0f, 190.0f};

// An element centred horizontally, _offset from the top (_top) or the bottom of _parent.
Node* Edge(const std::string& _name, Node* _parent, bool _top, float _offset, Vector2 _size) {
    Node* n = CreateUiNode(_name, _parent);
    auto& rt = RectOf(*n);
    const float y = _top ? 1.0f : 0.0f;
    rt.SetAnchors({0.5f, y}, {0.5f, y});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(_size);
    // y points up, so an offset from the top is negated. The pivot is the middle, so offsets reach
    // to the centre: the continue button, 300 from the bottom and 190 high, has its lower edge at
    // 205.
    rt.SetAnchoredPosition({0.0f, _top ? -_offset : _offset});
    return n;
}

// Registers the two sequences on the root. They are built when triggered, long after this call, so
// the closures keep Refs in place of the raw pointers and copies of the times.
void AddAnimations(Node* _root, Node* _title, Node* _button, const std::vector<Node*>& _stars,
                   Engine::UI::CanvasGroup* _group, const OutcomeData::MagicMenu& _data) {
    auto* animator = _root->AddComponent<Engine::Animator>();
    Ref<Node> root(_root), title(_title), button(_button);
    std::vector<Ref<Node>> stars(_stars.begin(), _stars.end());
    Ref<Engine::UI::CanvasGroup> group(_group);
    const float in = _data.popTime;
    const float stagger = _data.starStagger;
    const float out = _data.unloadTime;
    animator->AddTrigger("Load", [root, title, button, stars, group, in, stagger] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(root.Get());
        s.Insert(0.0f, AlphaFromTo(group, 0.0f, 1.0f, in * 0.5f));
        s.Insert(0.0f, ScaleFromTo(title, 0.3f, 1.0f, in).SetEase(Engine::Ease::OutBack));
        // Holds the button at scale 0 until its own pop starts; otherwise it would stand there at
        // full size while the group fades in. With a popTime of 0.5 it waits 0.2 and is done at
        // 0.7.
        s.Insert(0.0f, ScaleFromTo(button, 0.0f, 0.0f, in * 0.4f));
        s.Insert(in * 0.4f, ScaleFromTo(button, 0.0f, 1.0f, in).SetEase(Engine::Ease::OutBack));
        for (size_t i = 0; i < stars.size(); ++i) {
            // The stars follow each other from left to right, the order Build pushed them in. With
            // a popTime of 0.5 and a stagger of 0.1 they start at 0.25, 0.35 and 0.45, and the
            // last ends at 0.95.
            const float at = in * 0.5f + stagger * static_cast<float>(i);
            // Keeps the star hidden until its turn, as with the button.
            s.Insert(0.0f, ScaleFromTo(stars[i], 0.0f, 0.0f, at));
            s.Insert(at, ScaleFromTo(stars[i], 0.0f, 1.0f, in).SetEase(Engine::Ease::OutBack));
            s.Insert(at, Rotate(stars[i], 120.0f, 0.0f, in).SetEase(Engine::Ease::OutBack));
        }
        return s;
    });
    // The stars have no tween here because they are children of the title and shrink with it. All
    // three tweens last the whole unloadTime, the same value the panel is given for its unload.
    animator->AddTrigger("Unload", [root, title, button, group, out] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(root.Get());
        s.Insert(0.0f, ScaleFromTo(title, 1.0f, 0.6f, out).SetEase(Engine::Ease::InBack));
        s.Insert(0.0f, ScaleFromTo(button, 1.0f, 0.5f, out).SetEase(Engine::Ease::InBack));
        s.Insert(0.0f, AlphaFromTo(group, 1.0f, 0.0f, out).SetEase(Engine::Ease::InBack));
        return s;
    });
}

void Build(Engine::Scene&) {
    const OutcomeData::MagicMenu& data = OutcomeData::Get().magicMenu;
    const Color primary = Vesk::ColorList::GetColor("UI_Primary");
    const Color gold = Vesk::ColorList::GetColor("UI_Secondary");
    const Color outline = Vesk::ColorList::GetColor("Outline");

    auto [root, group] = MakeScreenRoot("MagicMenu", kSortingOrder);
    // The home screen under the panel keeps its taps: only the panel's own parts catch them.
    Node* screen = CreateUiNode("Screen", root);
    RectOf(*screen).Stretch();

    // This node only carries the place, the tilt and the scale. Ribbon, text and stars are its
    // children, so they turn and grow as one.
    Node* title = Edge("Title", screen, true, kTitleFromTop, kRibbonSize);
    title->SetLocalRotation(-2.0f);
    Raised(Centred("Ribbon", title, 0.0f, kRibbonSize), primary, outline, 60.0f);
    Label(Centred("Text", title, 0.0f, {900.0f, 190.0f}), "Level complete!", 110.0f, Color::White(),
          Engine::Render::FontFace::Title, 8.0f);
    std::vector<Node*> stars;
    for (int i = -1; i <= 1; ++i) {
        // The outer stars sit 110 + 70 = 180 above the ribbon's centre and the middle one at 230.
        // With a half size of 100, the outer ones dip 30 into the ribbon and the middle one clears
        // it by 20.
        const float lift = i == 0 ? 50.0f : 0.0f;
        Node* star = Centred(
            "Star", title,
            {kStarSpacing * static_cast<float>(i), kRibbonSize.y * 0.5f + kStarSize * 0.35f + lift},
            {kStarSize, kStarSize});
        Picture(star, "art/ui/star.png");
        stars.push_back(star);
    }

    // The slot is what AddAnimations scales, which leaves the scale of the button inside it alone.
    Node* slot = Edge("ContinueSlot", screen, false, kButtonFromBottom, kContinueSize);
    AnswerButton next = MakeAnswerButton(slot, "ButtonContinue", {0.0f, 0.0f}, kContinueSize,
                                         "Continue", gold, outline, Color::White(), false);

    AddAnimations(root, title, slot, stars, group, data);
    auto* panel = root->AddComponent<MagicMenu>();
    panel->animationAtLoad = true;
    // Separate from the length of the load sequence, which follows from popTime and starStagger.
    // Changing one does not change the other.
    panel->animationAtLoadTime = data.loadTime;
    panel->animationAtUnload = true;
    panel->animationAtUnloadTime = data.unloadTime;
    Ref<MagicMenu> ref(panel);
    next.button->onClick.AddListener([ref] {
        if (MagicMenu* m = ref.Get())
            m->ButtonContinue();
    });
}

}  // namespace

void RegisterMagicMenuScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_MagicMenu, Build);
}

}  // namespace Menus
