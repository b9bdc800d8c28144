/*
 * Builds the "Perfect!" banner scene: a tilted ribbon with its title and three stars, all under
 * one banner node so that they scale and turn together. Build lays out the nodes, AddAnimations
 * puts the "Load" and "Unload" tweens on the root's animator, and the Perfect component gets the
 * matching times. The tweens and the menu's times are set apart from each other, so a change to
 * one has to be checked against the other.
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
#include "screens/outcome_data.h"
#include "screens/outcome_parts.h"
#include "screens/perfect.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using namespace OutcomeParts;

// Over the game and the vignette, beside the coin gift of the wallet.
constexpr int kSortingOrder = 45;
constexpr float kBannerY = 420.0f;  // above the customer's head
constexpr float kBannerTilt = 3.0f;
constexpr Engine::Vector2 kRibbonSize{900.0f, 240.0f};
constexpr float kStarSize = 190.0f;
constexpr float kStarSpacing = 230.0f;

void AddAnimations(Node* _root, Node* _banner, const std::vector<Node*>& _stars,
                   Engine::UI::CanvasGroup* _group, const OutcomeData::Perfect& _data) {
    auto* animator = _root->AddComponent<Engine::Animator>();
    // The triggers run after Build has returned, so they capture Refs and copied times, not the
    // raw pointers or the local vector.
    Ref<Node> root(_root), banner(_banner);
    std::vector<Ref<Node>> stars(_stars.begin(), _stars.end());
    Ref<Engine::UI::CanvasGroup> group(_group);
    const float pop = _data.popTime;
    const float stagger = _data.starStagger;
    const float out = _data.unloadTime;
    animator->AddTrigger("Load", [root, banner, stars, group, pop, stagger] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(root.Get());
        s.Insert(0.0f, AlphaFromTo(group, 0.0f, 1.0f, pop * 0.5f));
        s.Insert(0.0f, ScaleFromTo(banner, 0.2f, 1.0f, pop).SetEase(Engine::Ease::OutBack));
        for (size_t i = 0; i < stars.size(); ++i) {
            // Stars start one after another from the left, once the banner is half popped: with a
            // pop of 0.4 and a stagger of 0.08 they begin at 0.2, 0.28 and 0.36 s, and the last
            // one lands at 0.76 s.
            const float at = pop * 0.5f + stagger * static_cast<float>(i);
            // A tween from 0 to 0 keeps the star invisible until its turn; without it the star
            // would stand at full size while it waits.
            s.Insert(0.0f, ScaleFromTo(stars[i], 0.0f, 0.0f, at));
            s.Insert(at, ScaleFromTo(stars[i], 0.0f, 1.0f, pop).SetEase(Engine::Ease::OutBack));
            s.Insert(at, Rotate(stars[i], -90.0f, 0.0f, pop).SetEase(Engine::Ease::OutBack));
        }
        return s;
    });
    animator->AddTrigger("Unload", [root, banner, group, out] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(root.Get());
        s.Insert(0.0f, ScaleFromTo(banner, 1.0f, 1.3f, out).SetEase(Engine::Ease::InBack));
        s.Insert(0.0f, AlphaFromTo(group, 1.0f, 0.0f, out));
        return s;
    });
}

void Build(Engine::Scene&) {
    const OutcomeData::Perfect& data = OutcomeData::Get().perfect;
    const Color success = Vesk::ColorList::GetColor("Success");
    const Color outline = Vesk::ColorList::GetColor("Outline");

    // A banner over the play: taps go on to the game.
    auto [root, group] = MakeScreenRoot("Perfect", kSortingOrder);
    group->SetBlocksTaps(false);
    group->SetInteractable(false);

    // The reach of the middle star's top over the banner's centre: 120 + 152 + 40 = 312. It has to
    // follow the star layout below, where that star's centre is at 120 + 57 + 40 = 217 and its top
    // 95 higher.
    const float starTop = kRibbonSize.y * 0.5f + kStarSize * 0.8f + 40.0f;
    Node* banner = Centred("Banner", root, BannerY(kBannerY, starTop), kRibbonSize);
    banner->SetLocalRotation(kBannerTilt);
    Raised(Centred("Ribbon", banner, 0.0f, kRibbonSize), success, outline, 60.0f);
    Label(Centred("Title", banner, 0.0f, {860.0f, 200.0f}), "Perfect!", 140.0f, Color::White(),
          Engine::Render::FontFace::Title, 9.0f);
    std::vector<Node*> stars;
    for (int i = -1; i <= 1; ++i) {
        const float lift = i == 0 ? 40.0f : 0.0f;  // the middle star stands higher
        Node* star = Centred(
            "Star", banner,
            {kStarSpacing * static_cast<float>(i), kRibbonSize.y * 0.5f + kStarSize * 0.3f + lift},
            {kStarSize, kStarSize});
        Picture(star, "art/ui/star.png");
        stars.push_back(star);
    }

    AddAnimations(root, banner, stars, group, data);
    auto* perfect = root->AddComponent<Perfect>();
    perfect->animationAtLoad = true;
    // The default of 1.1 s outlasts the last star's landing at 0.76 s, which leaves about a third
    // of a second to read the banner before the unload starts.
    perfect->animationAtLoadTime = data.loadTime;
    perfect->animationAtUnload = true;
    perfect->animationAtUnloadTime = data.unloadTime;
}

}  // namespace

void RegisterPerfectScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Perfect, Build);
}

}  // namespace Menus
