/*
 * Builds a full-screen veil with a panel, a spinner and a close button, and shows or hides the
 * whole by switching the root node on and off. Activate stores what closing should run and shows
 * the screen; Deactivate drops it and hides the screen without running it. A tap on Close goes
 * through EventSystemManager to ButtonClose, which runs the stored callback and then deactivates.
 */
#include "services/ads/loading_ads_background.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "framework/device/event_system_manager.h"
#include "ui/button_animated.h"
#include "ui/screen_elements.h"

namespace VantorTools::Ads {
namespace {

using Engine::Color;
using Engine::Node;
using Engine::Vector2;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// The screen's authored values.
constexpr int kSortingOrder = 250;    // over the game's screens, under the video itself
constexpr float kSpinnerTurn = 1.2f;  // real seconds per turn
constexpr int kSpinnerDots = 8;
constexpr float kSpinnerRadius = 110.0f;
const char* const kWaitingText = "Your video is on its way…";

// A ring of dots that fade round it, turning endlessly on real time.
void BuildSpinner(Node* _parent) {
    Node* spinner = Centred("Spinner", _parent, 120.0f, {300, 300});
    for (int i = 0; i < kSpinnerDots; ++i) {
        // Index 0 sits at the top and the rest follow clockwise: index 2 has angle pi/2, so it is
        // at (110, 0).
        const float angle = 6.2831853f * static_cast<float>(i) / kSpinnerDots;
        // Sizes grow from 34 to 62; the largest dot reaches 110 + 31 = 141 from the centre, within
        // the node's 150.
        const float size = 34.0f + 4.0f * i;
        Node* dot =
            Centred("Dot", spinner,
                    Vector2{std::sin(angle) * kSpinnerRadius, std::cos(angle) * kSpinnerRadius},
                    {size, size});
        // Opacity runs from 0.3 at index 0 to 1.0 at index 7. The divisor is kSpinnerDots - 1 and
        // has to change with it.
        Paint(dot, Vesk::ColorList::GetColor("UI_Secondary").WithAlpha(0.3f + 0.7f * i / 7.0f),
              size * 0.5f);
    }
    Engine::Ref<Node> ref(spinner);
    // The negative turn is clockwise, so the most opaque dot leads and the fainter ones trail.
    Engine::Tweens::FromTo(0.0f, -360.0f, kSpinnerTurn,
                           [ref](float _degrees) {
                               if (Node* n = ref.Get())
                                   n->SetLocalRotation(_degrees);
                           })
        .SetLoops(-1)
        .SetRealTime()
        .SetOwner(spinner);
}

}  // namespace

void LoadingAdsBackground::OnCreate() {
    GetNode().SetActive(false);
}

void LoadingAdsBackground::Activate(std::function<void()> _callback) {
    callback = std::move(_callback);
    GetNode().SetActive(true);
}

void LoadingAdsBackground::Deactivate() {
    callback = nullptr;
    GetNode().SetActive(false);
}

void LoadingAdsBackground::ButtonClose() {
    // The callback may itself call Deactivate, which clears the field; running it from a local
    // keeps the function alive until it returns. The field is then set to null because a
    // moved-from std::function has no guaranteed content.
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    if (run)
        run();
    Deactivate();
}

LoadingAdsBackground* BuildLoadingAdsBackground(Node* _parent) {
    Node* root = Node::Create("LoadingAdsBackground", _parent);
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    root->AddComponent<Engine::UI::CanvasGroup>();

    Node* veil = CreateUiNode("Veil", root);
    RectOf(*veil).Stretch();
    Paint(veil, Vesk::ColorList::GetColor("UI_Background").WithAlpha(0.85f), 0,
          /*_catchesTaps=*/true);

    Node* panel = Centred("Panel", root, 0.0f, {840, 760});
    Paint(panel, Vesk::ColorList::GetColor("PanelLight"), 56);
    BuildSpinner(panel);
    Label(Centred("Text", panel, -130.0f, {760, 90}), kWaitingText, 52,
          Vesk::ColorList::GetColor("UI_Background"), Engine::Render::FontFace::Body, 0);

    Node* close = Centred("Close", panel, -280.0f, {420, 150});
    Paint(close, Vesk::ColorList::GetColor("Outline"), 36, /*_catchesTaps=*/true);
    // Raised by 7 in a 150 high outline, the 136 high face meets the top edge (7 + 68 = 75) and
    // leaves 14 of outline below.
    Node* face = Centred("Face", close, 7.0f, {420, 136});
    auto* faceImage = Paint(face, Vesk::ColorList::GetColor("UI_Primary"), 36);
    Label(face, "Close", 72, Color::White(), Engine::Render::FontFace::Title, 5);
    auto* button = close->AddComponent<Vesk::ButtonAnimated>();
    button->SetTargetGraphic(faceImage);

    // Created last: it hides its node, which would keep the builder's children from starting.
    auto* screen = root->AddComponent<LoadingAdsBackground>();
    Engine::Ref<LoadingAdsBackground> self(screen);
    button->onClick.AddListener([self] {
        // _reEnable is called after the close, and also when the screen no longer exists.
        Vesk::EventSystemManager::Click([self](std::function<void()> _reEnable) {
            if (LoadingAdsBackground* s = self.Get())
                s->ButtonClose();
            _reEnable();
        });
    });
    return screen;
}

}  // namespace VantorTools::Ads
