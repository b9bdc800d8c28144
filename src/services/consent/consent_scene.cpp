/*
 * Builds the consent window in code, as the build function of a registered scene. The nodes come
 * first, then the open and close animations on the root, and last the ConsentWindow component with
 * the matching times. A tap goes from a button's onClick to that component, which passes the
 * answer on and closes the window. The callbacks outlive the build, so they hold Ref handles
 * instead of raw pointers.
 */
#include "services/consent/consent_scene.h"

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
#include "services/consent/consent_window.h"
#include "ui/button_animated.h"
#include "ui/screen_elements.h"

namespace Vantor {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Raised;
using Vesk::ScreenElements::SetScale;

// The window's authored values.
constexpr int kSortingOrder = 300;  // above every game screen, the splash included
// Both times serve twice, as tween lengths and as the durations given to ConsentWindow, so the two
// cannot drift apart.
constexpr float kOpenTime = 0.4f;
constexpr float kCloseTime = 0.3f;
constexpr float kBackdropAlpha = 0.72f;
constexpr Vector2 kPanelSize{920.0f, 1400.0f};
constexpr float kPanelRadius = 64.0f;
constexpr float kShieldSize = 260.0f;
constexpr float kTitleSize = 110.0f;
constexpr float kBodySize = 48.0f;
constexpr Vector2 kButtonSize{680.0f, 160.0f};
constexpr float kButtonRadius = 36.0f;
constexpr float kButtonLabelSize = 72.0f;
const char* const kTitle = "Your privacy";
const char* const kBody =
    "May Salon keep a record of how you play? It notes the levels you start and finish, how "
    "long they take and the videos you choose to watch.\n\n"
    "The record stays on this computer. Nothing is sent anywhere.";

// The node itself keeps the tap area, while its icon child holds the raised face. The label hangs
// under the icon, so moving or scaling iconTransform carries face and text together.
Vesk::ButtonAnimated* AnswerButton(Node* _parent, const std::string& _name, float _y,
                                   const std::string& _text, Color _face, Color _edge,
                                   Color _label) {
    Node* n = Centred(_name, _parent, _y, kButtonSize);
    n->AddComponent<Engine::UI::Graphic>();  // the tap area
    Node* icon = CreateUiNode("Icon", n);
    RectOf(*icon).Stretch();
    Raised(icon, _face, _edge, kButtonRadius);
    Node* label = CreateUiNode("Label", icon);
    RectOf(*label).Stretch();
    // Accept passes white and gets 6 as the last argument; Refuse passes plum and gets 0.
    Label(label, _text, kButtonLabelSize, _label, Engine::Render::FontFace::Title,
          _label == Color::White() ? 6.0f : 0.0f);
    auto* button = n->AddComponent<Vesk::ButtonAnimated>();
    button->iconTransform = icon;
    return button;
}

// The fade works on the root's group and so covers backdrop and panel alike, while the scale
// touches the panel alone.
void AddAnimations(Node* _root, Node* _panel, Engine::UI::CanvasGroup* _group) {
    auto* animator = _root->AddComponent<Engine::Animator>();
    Ref<Node> panel(_panel), root(_root);
    Ref<Engine::UI::CanvasGroup> group(_group);
    auto fade = [group](float _from, float _to, float _time) {
        return Engine::Tweens::FromTo(_from, _to, _time, [group](float _a) {
            if (auto* g = group.Get())
                g->SetAlpha(_a);
        });
    };
    animator->AddTrigger("Load", [panel, root, fade] {
        Engine::Tween sequence = Engine::Tweens::Sequence().SetOwner(root.Get());
        // Both parts start at time 0 and run side by side: the fade ends after 0.2 s, the growth
        // after 0.4 s. OutBack overshoots, so the panel briefly passes full size before settling
        // at 1.
        sequence.Insert(0.0f, fade(0.0f, 1.0f, kOpenTime * 0.5f));
        sequence.Insert(0.0f, Engine::Tweens::FromTo(0.6f, 1.0f, kOpenTime, [panel](float _s) {
                                  SetScale(panel, _s);
                              }).SetEase(Engine::Ease::OutBack));
        return sequence;
    });
    animator->AddTrigger("Unload", [panel, root, fade] {
        Engine::Tween sequence = Engine::Tweens::Sequence().SetOwner(root.Get());
        // InBack first pulls the other way, so the panel swells slightly above 1 before shrinking
        // to 0.7.
        sequence.Insert(0.0f, Engine::Tweens::FromTo(1.0f, 0.7f, kCloseTime, [panel](float _s) {
                                  SetScale(panel, _s);
                              }).SetEase(Engine::Ease::InBack));
        sequence.Insert(0.0f, fade(1.0f, 0.0f, kCloseTime).SetEase(Engine::Ease::InBack));
        return sequence;
    });
}

void Build(Engine::Scene&) {
    const Color primary = Vesk::ColorList::GetColor("UI_Primary");
    const Color plum = Vesk::ColorList::GetColor("UI_Background");
    const Color outline = Vesk::ColorList::GetColor("Outline");
    const Color light = Vesk::ColorList::GetColor("PanelLight");

    Node* root = Engine::Node::Create("ConsentWindow");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* group = root->AddComponent<Engine::UI::CanvasGroup>();

    // The backdrop catches every tap, so nothing under the window answers while it shows.
    Node* backdrop = CreateUiNode("Backdrop", root);
    RectOf(*backdrop).Stretch();
    backdrop->AddComponent<Engine::UI::Image>()->SetColor(plum.WithAlpha(kBackdropAlpha));

    Node* panel = Centred("Panel", root, 0.0f, kPanelSize);
    Raised(panel, light, outline, kPanelRadius);

    // Offsets count from the panel's centre, upwards positive. The top edge is at 700, so the
    // shield is centred at 700 - 50 - 130 = 520 and ends at 390, just where the title's box begins
    // (320 + 70). A new panel height moves the shield but not the fixed offsets below it.
    Node* shield = Centred("Shield", panel, kPanelSize.y * 0.5f - 50.0f - kShieldSize * 0.5f,
                           {kShieldSize, kShieldSize});
    Vesk::ScreenElements::Picture(shield, "art/ui/privacy.png");

    Node* title = Centred("Title", panel, 320.0f, {840.0f, 140.0f});
    Label(title, kTitle, kTitleSize, primary, Engine::Render::FontFace::Title, 8.0f);

    Node* body = Centred("Body", panel, 20.0f, {800.0f, 440.0f});
    Label(body, kBody, kBodySize, plum, Engine::Render::FontFace::Body, 0.0f);

    auto* accept =
        AnswerButton(panel, "Accept", -350.0f, "Accept", primary, outline, Color::White());
    auto* refuse = AnswerButton(panel, "Refuse", -540.0f, "Refuse", Color::White(),
                                plum.WithAlpha(0.35f), plum);

    AddAnimations(root, panel, group);
    auto* window = root->AddComponent<ConsentWindow>();
    window->animationAtLoad = true;
    window->animationAtLoadTime = kOpenTime;
    window->animationAtUnload = true;
    window->animationAtUnloadTime = kCloseTime;
    // A tap that comes after the window is gone finds an empty Ref and does nothing.
    Ref<ConsentWindow> ref(window);
    accept->onClick.AddListener([ref] {
        if (ConsentWindow* w = ref.Get())
            w->ButtonAccept();
    });
    refuse->onClick.AddListener([ref] {
        if (ConsentWindow* w = ref.Get())
            w->ButtonRefuse();
    });
}

}  // namespace

void RegisterConsentScene() {
    Engine::SceneManager::RegisterOnce(kConsentSceneName, Build);
}

}  // namespace Vantor
