/*
 * Builds the splash screen's node tree in code and registers the builder under the scene's name.
 * Build makes the canvas, background, glow, logo and words, then hands the nodes that move to
 * AddAnimations, which stores two triggers that each make a tween when fired. The SplashScreen
 * component then gets the same durations the tweens use, tying its load and unload timing to what
 * is seen.
 */
#include "screens/splash_scene.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/splash_screen.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Node;
using Engine::Ref;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::SetScale;

// The screen's authored values.
constexpr int kSortingOrder = 100;  // above every other screen while it shows
constexpr float kOpenTime = 0.5f;
constexpr float kCloseTime = 0.35f;
constexpr float kLogoSize = 560.0f;
constexpr float kLogoY = 120.0f;  // above the centre
constexpr float kTitleSize = 150.0f;
constexpr float kTaglineSize = 56.0f;
const char* const kTagline = "Snip, style, smile!";

// The triggers outlive this call, so they capture Refs instead of the raw pointers, and the fade
// looks its group up on each step and skips a null one. The root owns both tweens.
void AddAnimations(Node* _root, Node* _logo, Node* _words, Engine::UI::CanvasGroup* _group) {
    auto* animator = _root->AddComponent<Engine::Animator>();
    Ref<Node> logo(_logo), words(_words), root(_root);
    Ref<Engine::UI::CanvasGroup> group(_group);
    animator->AddTrigger("Load", [logo, words, root] {
        Engine::Tween sequence = Engine::Tweens::Sequence().SetOwner(root.Get());
        sequence.Insert(0.0f, Engine::Tweens::FromTo(0.0f, 1.0f, kOpenTime, [logo](float _s) {
                                  SetScale(logo, _s);
                              }).SetEase(Engine::Ease::OutBack));
        // The words start at 0.5 * 0.3 = 0.15 s and grow for 0.5 * 0.7 = 0.35 s, so they settle at
        // 0.5 s together with the logo. The two factors must add up to 1 to keep that.
        sequence.Insert(kOpenTime * 0.3f,
                        Engine::Tweens::FromTo(0.6f, 1.0f, kOpenTime * 0.7f, [words](float _s) {
                            SetScale(words, _s);
                        }).SetEase(Engine::Ease::OutBack));
        return sequence;
    });
    animator->AddTrigger("Unload", [group, root] {
        return Engine::Tweens::FromTo(1.0f, 0.0f, kCloseTime,
                                      [group](float _a) {
                                          if (auto* g = group.Get())
                                              g->SetAlpha(_a);
                                      })
            .SetEase(Engine::Ease::InBack)
            .SetOwner(root.Get());
    });
}

void Build(Engine::Scene&) {
    Node* root = Engine::Node::Create("SplashScreen");
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* group = root->AddComponent<Engine::UI::CanvasGroup>();

    Node* background = CreateUiNode("Background", root);
    RectOf(*background).Stretch();
    auto* paint = background->AddComponent<Engine::UI::Image>();
    paint->SetColor(Vesk::ColorList::GetColor("UI_Primary"));

    Node* glow = Centred("Glow", root, kLogoY, {900, 900});
    auto* glowImage = glow->AddComponent<Engine::UI::Image>();
    glowImage->SetColor(Vesk::ColorList::GetColor("PanelLight").WithAlpha(0.18f));
    // Half of the 900 side, which rounds the square into a circle.
    glowImage->SetCornerRadius(450);
    glowImage->SetTapTarget(false);

    Node* logo = Centred("Logo", root, kLogoY, {kLogoSize, kLogoSize});
    Vesk::ScreenElements::Picture(logo, "art/ui/logo.png");

    // 120 - 280 - 170 = -330: the block's centre lies 170 below the logo's lower edge and follows
    // a change of kLogoSize or kLogoY. Title and tagline are its children, so scaling this one
    // node grows both.
    Node* words = Centred("Words", root, kLogoY - kLogoSize * 0.5f - 170.0f, {900, 300});
    Node* title = Centred("Title", words, 50.0f, {900, 180});
    Label(title, "Salon", kTitleSize, Engine::Color::White(), Engine::Render::FontFace::Title, 10);
    Node* tagline = Centred("Tagline", words, -80.0f, {900, 80});
    Label(tagline, kTagline, kTaglineSize, Vesk::ColorList::GetColor("UI_Background"),
          Engine::Render::FontFace::Body, 0);

    AddAnimations(root, logo, words, group);
    auto* splash = root->AddComponent<SplashScreen>();
    splash->animationAtLoad = true;
    splash->animationAtLoadTime = kOpenTime;
    splash->animationAtUnload = true;
    splash->animationAtUnloadTime = kCloseTime;
}

}  // namespace

void RegisterSplashScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_SplashScreen, Build);
}

}  // namespace Menus
