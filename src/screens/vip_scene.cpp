/*
 * Builds the VIP scene as one canvas tree: a white glare, two text bands, six camera flashes and a
 * closing fade. Build makes the nodes, then hands the flash animators and the band rects to a Vip
 * component on the root; nothing here fires a trigger. The six flashes share the glare's opacity
 * group, so the glare has to exist before they are made. RegisterVipScene ties Build to the
 * scene's name.
 */
#include <string>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/register_once.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "game/names/scenes.h"
#include "screens/vip.h"
#include "ui/screen_elements.h"

namespace Menus {
namespace {

using Engine::Node;
using Engine::Ref;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;

// The screen's authored values.
constexpr int kSortingOrder = 20;  // over the world, under the tutorial and the banners
// Used twice, as the length of the closing fade and as the time given to Vip, so the two stay
// equal.
constexpr float kCloseTime = 0.3f;
constexpr int kFlashCount = 6;
constexpr float kFlashSize = 300.0f;
constexpr float kFlashCentreY = 200.0f;  // above the screen's centre: around the face
// Across the chest, below the face: the gold band with the word, the pink one just under it.
constexpr float kBandsY = 0.31f;  // of the screen's height, from the bottom
constexpr float kBandAHeight = 230.0f, kBandBHeight = 150.0f, kBandGap = 14.0f;
const char* const kBandAText = "VIP";
const char* const kBandBText = "Very Important Person";

// Does nothing when the reference gives no group, so a tween step can call it without checking
// first.
void Fade(const Ref<Engine::UI::CanvasGroup>& _group, float _alpha) {
    if (auto* group = _group.Get())
        group->SetAlpha(_alpha);
}

// A band: a clipping window stretched across the screen, _offsetY from the bands' line, over
// its art.
Engine::UI::RectTransform* Band(const std::string& _name, Node* _root, float _offsetY,
                                float _height, const char* _art, const std::string& _text,
                                float _textSize, float _outline) {
    Node* band = CreateUiNode(_name, _root);
    auto& rect = RectOf(*band);
    // Both vertical anchors are equal, so the height comes from the size delta alone, while the
    // width is the parent's with 0 added. On a parent 1000 units high the line sits at 310.
    rect.SetAnchors({0.0f, kBandsY}, {1.0f, kBandsY});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0.0f, _height});
    rect.SetAnchoredPosition({0.0f, _offsetY});
    band->AddComponent<Engine::UI::RectClip>();

    Node* art = CreateUiNode("Art", band);
    RectOf(*art).Stretch();
    auto* image = art->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Render::Textures::LoadSprite(_art));
    image->SetTapTarget(false);
    // The label hangs from the art, not from the band, so it moves with the art if that is shifted
    // inside the clip.
    Node* label = CreateUiNode("Label", art);
    RectOf(*label).Stretch();
    Label(label, _text, _textSize, Engine::Color::White(), Engine::Render::FontFace::Title,
          _outline);
    return &rect;
}

// A camera flash: a sparkle that pops, turns and fades, and a glare over the whole screen.
Engine::Animator* Flash(int _index, Node* _parent, Engine::UI::CanvasGroup* _glare) {
    Node* flash =
        Centred("Flash" + std::to_string(_index), _parent, 0.0f, {kFlashSize, kFlashSize});
    auto* group = flash->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksTaps(false);
    Node* sparkle = CreateUiNode("Sparkle", flash);
    RectOf(*sparkle).Stretch();
    Vesk::ScreenElements::Picture(sparkle, "art/ui/vip_flash.png");

    auto* animator = flash->AddComponent<Engine::Animator>();
    Ref<Node> sparkleRef(sparkle), flashRef(flash);
    Ref<Engine::UI::CanvasGroup> groupRef(group), glareRef(_glare);
    animator->AddTrigger("Flash", [sparkleRef, flashRef, groupRef, glareRef] {
        // A new sequence is built each time the trigger's function runs. The flash is at full
        // alpha from 0.05 s, starts to fade at 0.2 s and is gone at 0.55 s.
        Engine::Tween sequence = Engine::Tweens::Sequence().SetOwner(flashRef.Get());
        sequence.Insert(0.0f, Engine::Tweens::FromTo(0.0f, 1.0f, 0.05f,
                                                     [groupRef](float _a) { Fade(groupRef, _a); }));
        sequence.Insert(0.0f, Engine::Tweens::FromTo(0.2f, 1.0f, 0.2f, [sparkleRef](float _s) {
                                  Vesk::ScreenElements::SetScale(sparkleRef, _s);
                              }).SetEase(Engine::Ease::OutBack));
        // The turn lasts 0.55 s, the same as the end of the fade (0.2 + 0.35), so the sparkle is
        // still turning as it disappears.
        sequence.Insert(0.0f, Engine::Tweens::FromTo(0.0f, 35.0f, 0.55f, [sparkleRef](float _r) {
                                  if (Node* node = sparkleRef.Get())
                                      node->SetLocalRotation(_r);
                              }).SetEase(Engine::Ease::OutQuad));
        sequence.Insert(0.2f, Engine::Tweens::FromTo(1.0f, 0.0f, 0.35f, [groupRef](float _a) {
                                  Fade(groupRef, _a);
                              }).SetEase(Engine::Ease::InQuad));
        // Each flash writes the same glare group: one that starts while another's glare is fading
        // puts the alpha back to 0.22.
        sequence.Insert(0.0f, Engine::Tweens::FromTo(0.22f, 0.0f, 0.3f, [glareRef](float _a) {
                                  Fade(glareRef, _a);
                              }).SetEase(Engine::Ease::OutQuad));
        return sequence;
    });
    return animator;
}

void Build(Engine::Scene&) {
    Node* root = Node::Create("Vip");
    root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(kSortingOrder);
    // A show to watch: every touch goes through to the game.
    auto* rootGroup = Vesk::ScreenElements::FadeGroup(root);
    rootGroup->SetInteractable(false);

    Node* glare = CreateUiNode("Glare", root);
    RectOf(*glare).Stretch();
    auto* glareGroup = glare->AddComponent<Engine::UI::CanvasGroup>();
    // Without this the white sheet would cover the screen before the first flash.
    glareGroup->SetAlpha(0.0f);
    Vesk::ScreenElements::Paint(glare, Engine::Color::White());

    // The offset runs between centres, half of each height plus the gap: (230 + 150) * 0.5 + 14 =
    // 204 down. The gold band ends 115 below the line and the pink one starts at 204 - 75 = 129,
    // which leaves the 14.
    Engine::UI::RectTransform* bandB =
        Band("BandB", root, -(kBandAHeight + kBandBHeight) * 0.5f - kBandGap, kBandBHeight,
             "art/ui/vip_band_pink.png", kBandBText, 70.0f, 6.0f);
    Engine::UI::RectTransform* bandA = Band("BandA", root, 0.0f, kBandAHeight,
                                            "art/ui/vip_band_gold.png", kBandAText, 150.0f, 10.0f);
    Node* flashNodes = Centred("Flashes", root, kFlashCentreY, {0.0f, 0.0f});
    std::vector<Ref<Engine::Animator>> flashes;
    for (int i = 0; i < kFlashCount; ++i)
        flashes.emplace_back(Flash(i, flashNodes, glareGroup));

    auto* animator = root->AddComponent<Engine::Animator>();
    Ref<Node> rootRef(root);
    Ref<Engine::UI::CanvasGroup> groupRef(rootGroup);
    // The fade starts from 1 whatever the alpha is at that moment. It works on the root's group,
    // so bands, glare and flashes go together.
    animator->AddTrigger("Unload", [rootRef, groupRef] {
        return Engine::Tweens::FromTo(1.0f, 0.0f, kCloseTime,
                                      [groupRef](float _a) { Fade(groupRef, _a); })
            .SetEase(Engine::Ease::InQuad)
            .SetOwner(rootRef.Get());
    });
    auto* vip = root->AddComponent<Vip>();
    vip->flashes = std::move(flashes);
    vip->vipRectTransformA = bandA;
    vip->vipRectTransformB = bandB;
    vip->animationAtUnload = true;
    vip->animationAtUnloadTime = kCloseTime;
}

}  // namespace

void RegisterVipScene() {
    Engine::SceneManager::RegisterOnce(Games::Scenes::Menu_Vip, Build);
}

}  // namespace Menus
