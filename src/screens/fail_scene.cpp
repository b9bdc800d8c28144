/*
 * Builds the banner shown on a fail: a tilted ribbon with text and a broken heart, over falling
 * tears, while taps still reach the game. RegisterFailScene hands Build to the scene manager;
 * Build reads timings, texts and tear settings from OutcomeData, creates the nodes and then calls
 * AddAnimations to put the Load and Unload tweens on the root. Last it adds the Fail component and
 * gives it the two text nodes, the texts and the times for both animations.
 */
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/fail.h"
#include "screens/outcome_data.h"
#include "screens/outcome_parts.h"
#include "screens/particle_auto_screen_size.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using namespace OutcomeParts;

// Over the game and the vignette, under the second chance that follows it.
constexpr int kSortingOrder = 40;
constexpr float kBannerY = 420.0f;  // above the customer's head
constexpr float kBannerTilt = -4.0f;
constexpr Engine::Vector2 kRibbonSize{960.0f, 260.0f};
constexpr float kHeartSize = 250.0f;
constexpr float kLineSize = 128.0f;
constexpr float kShadowDrop = 12.0f;

// The triggers run after Build has returned, so they hold Refs and copies of the times, not the
// raw pointers or _data.
void AddAnimations(Node* _root, Node* _banner, Node* _heart, Engine::UI::CanvasGroup* _group,
                   const OutcomeData::Fail& _data) {
    auto* animator = _root->AddComponent<Engine::Animator>();
    Ref<Node> root(_root), banner(_banner), heart(_heart);
    Ref<Engine::UI::CanvasGroup> group(_group);
    const float pop = _data.popTime;
    const float out = _data.unloadTime;
    animator->AddTrigger("Load", [root, banner, heart, group, pop] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(root.Get());
        s.Insert(0.0f, AlphaFromTo(group, 0.0f, 1.0f, pop * 0.5f));
        s.Insert(0.0f, ScaleFromTo(banner, 0.3f, 1.0f, pop).SetEase(Engine::Ease::OutBack));
        s.Insert(0.0f, Rotate(banner, -14.0f, kBannerTilt, pop).SetEase(Engine::Ease::OutBack));
        // Holds the heart at zero until its own pop starts; without it the heart would show at
        // full size while the ribbon is still growing. With a popTime of 1.0 it stays hidden until
        // 0.3, grows until 1.3 and tilts from 1.3 to 2.8.
        s.Insert(0.0f, ScaleFromTo(heart, 0.0f, 0.0f, pop * 0.3f));
        s.Insert(pop * 0.3f, ScaleFromTo(heart, 0.0f, 1.0f, pop).SetEase(Engine::Ease::OutBack));
        // The heart sinks a little while the banner holds.
        s.Insert(pop * 1.3f,
                 Rotate(heart, 0.0f, -10.0f, pop * 1.5f).SetEase(Engine::Ease::InOutSine));
        return s;
    });
    animator->AddTrigger("Unload", [root, banner, group, out] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(root.Get());
        // The heart and both labels are children of the banner, so they shrink with it and need no
        // tween of their own.
        s.Insert(0.0f, ScaleFromTo(banner, 1.0f, 0.6f, out).SetEase(Engine::Ease::InBack));
        s.Insert(0.0f, AlphaFromTo(group, 1.0f, 0.0f, out).SetEase(Engine::Ease::InBack));
        return s;
    });
}

void Build(Engine::Scene&) {
    const OutcomeData::Fail& data = OutcomeData::Get().fail;
    const Color failure = Vesk::ColorList::GetColor("Failure");
    const Color plum = Vesk::ColorList::GetColor("UI_Background");
    const Color outline = Vesk::ColorList::GetColor("Outline");

    // A banner over the play: taps go on to the game.
    auto [root, group] = MakeScreenRoot("Fail", kSortingOrder);
    group->SetBlocksTaps(false);
    group->SetInteractable(false);

    // Tears from all over the screen, under the banner.
    Node* tears = CreateUiNode("Tears", root);
    RectOf(*tears).Stretch();
    auto* drops = MakeParticles(tears, data.tears, "art/ui/drop.png", /*_playOnEnable=*/true);
    drops->startRotationMax = 0.0f;  // tears fall point up
    drops->spinMax = 0.0f;
    drops->coneAngle = 40.0f;
    drops->SetMaxParticles(120);
    tears->AddComponent<ParticleAutoScreenSize>()->particleSystem =
        Ref<Engine::UI::UiParticles>(drops);

    // Top edge of the heart above the banner's centre: the heart's centre sits 0.3 of its size
    // over the ribbon's top and half its size lies above that, hence 0.8. Here 130 + 200 = 330.
    // Change it together with the heart's offset below.
    const float heartTop = kRibbonSize.y * 0.5f + kHeartSize * 0.8f;
    Node* banner = Centred("Banner", root, BannerY(kBannerY, heartTop), kRibbonSize);
    // The angle at which the Load rotation ends, so the banner rests the same with or without the
    // tween.
    banner->SetLocalRotation(kBannerTilt);
    Node* ribbon = Centred("Ribbon", banner, 0.0f, kRibbonSize);
    Raised(ribbon, failure, outline, 60.0f);
    Node* heart = Centred("Heart", banner, kRibbonSize.y * 0.5f + kHeartSize * 0.3f,
                          {kHeartSize, kHeartSize});
    Picture(heart, "art/ui/broken_heart.png");

    // Made before the white text and 12 units lower, so it lies behind it as a drop shadow.
    Node* shadow = Centred("FailTextLine", banner, -kShadowDrop, {900.0f, 200.0f});
    auto* line =
        Label(shadow, "", kLineSize, plum.WithAlpha(0.55f), Engine::Render::FontFace::Title, 0.0f);
    Node* textNode = Centred("FailText", banner, 0.0f, {900.0f, 200.0f});
    auto* text =
        Label(textNode, "", kLineSize, Color::White(), Engine::Render::FontFace::Title, 8.0f);

    AddAnimations(root, banner, heart, group, data);
    auto* fail = root->AddComponent<Fail>();
    fail->failTexts = data.failTexts;
    fail->failText = Ref<Engine::UI::Text>(text);
    fail->failTextLine = Ref<Engine::UI::Text>(line);
    fail->animationAtLoad = true;
    // loadTime is set apart from popTime, which paces the Load tweens; the unload side uses
    // unloadTime for both.
    fail->animationAtLoadTime = data.loadTime;
    fail->animationAtUnload = true;
    fail->animationAtUnloadTime = data.unloadTime;
}

}  // namespace

void RegisterFailScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Fail, Build);
}

}  // namespace Menus
