#include <string>

#include "engine/render/trail.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/tuto.h"
#include "ui/screen_elements.h"
#include "ui/ui_trail.h"

namespace Menus {
namespace {

using Engine::Node;
using Engine::Ref;

// The screen's authored values.
constexpr int kSortingOrder = 30;  // over the world and the progress bar, under the banners
constexpr float kCloseTime = 0.25f;
constexpr Engine::Vector2 kFingerSize{240.0f, 300.0f};
// The fingertip in the art (240 x 300, y down): the point that follows the path.
constexpr Engine::Vector2 kFingertip{100.0f / 240.0f, 1.0f - 44.0f / 300.0f};
constexpr bool kOrientDuringTuto = false;  // the hand keeps the tilt its program gives it
// The trail, in world units and seconds: a soft white ribbon that fades to pink.
constexpr float kTrailTime = 0.7f;
constexpr float kTrailWidth = 1.0f;  // within the ring under the fingertip
constexpr int kTrailOrder = 60;      // above the strands and hats

void AddCloseAnimation(Node* _root, Engine::UI::CanvasGroup* _group) {
    auto* animator = _root->AddComponent<Engine::Animator>();
    Ref<Node> root(_root);
    Ref<Engine::UI::CanvasGroup> group(_group);
    animator->AddTrigger("Unload", [group, root] {
        return Engine::Tweens::FromTo(1.0f, 0.0f, kCloseTime,
                                      [group](float _a) {
                                          if (auto* g = group.Get())
                                              g->SetAlpha(_a);
                                      })
            .SetEase(Engine::Ease::InQuad)
            .SetOwner(root.Get());
    });
}

void Build(Engine::Scene&) {
    Node* root = Node::Create("Tuto");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    // The overlay never takes a touch: the player cuts through it.
    auto* rootGroup = Vesk::ScreenElements::FadeGroup(root);
    rootGroup->SetInteractable(false);

    Node* finger = Engine::UI::CreateUiNode("Finger", root);
    auto& rect = Engine::UI::RectOf(*finger);
    rect.Place({0.5f, 0.5f}, kFingerSize);
    rect.SetPivot(kFingertip);
    auto* fingerGroup = finger->AddComponent<Engine::UI::CanvasGroup>();
    fingerGroup->SetAlpha(0.0f);
    fingerGroup->SetBlocksTaps(false);
    fingerGroup->SetInteractable(false);
    Vesk::ScreenElements::Picture(finger, "art/ui/tuto_finger.png");

    // A world node: the trail is drawn with the head, under the interface.
    Node* trailNode = Node::Create("Trail", root);
    auto* trail = trailNode->AddComponent<Engine::Render::Trail>();
    trail->time = kTrailTime;
    trail->startWidth = kTrailWidth;
    trail->endWidth = 0.0f;
    trail->minVertexDistance = 0.05f;
    trail->sortingOrder = kTrailOrder;
    trail->colorGradient = Engine::ColorGradient::Between(
        Engine::Color::White(), Vesk::ColorList::GetColor("UI_Primary").WithAlpha(0.0f));
    auto* follower = trailNode->AddComponent<Vesk::UiTrail>();
    follower->trailRenderer = trail;
    follower->targetTransform = &rect;
    follower->targetCanvasGroup = fingerGroup;

    AddCloseAnimation(root, rootGroup);
    auto* tuto = root->AddComponent<Tuto>();
    tuto->fingerTransform = finger;
    tuto->fingerCanvasGroup = fingerGroup;
    tuto->orientDuringTuto = kOrientDuringTuto;
    tuto->trailRenderer = trail;
    tuto->trailRendererTransform = trailNode;
    tuto->uiTrail = follower;
    tuto->animationAtUnload = true;
    tuto->animationAtUnloadTime = kCloseTime;
}

}  // namespace

void RegisterTutoScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Tuto, Build);
}

}  // namespace Menus
