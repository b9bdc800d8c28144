/*
 * Builds a rewarded-video button and a result text side by side in a slot. The button is an
 * outline-coloured base that takes the taps, with a face, an icon and a label on top. A
 * RewardedButtonSwitchSprite on the base is given the button, the icon and its two sprites, and
 * its after-video event writes the outcome into the result text.
 */
#include "services/ads/gallery_rewarded_button.h"

#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "services/ads/rewarded_button_switch_sprite.h"
#include "ui/button_animated.h"
#include "ui/screen_elements.h"

namespace VantorTools::Ads {
namespace {

using Engine::Node;
using Engine::Ref;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Paint;

constexpr float kButtonWidth = 460.0f;

// Pins a strip to the parent's left edge at the parent's full height. The horizontal anchors meet
// at 0, so _width is the real width and _left is where the strip begins.
Node* Place(const std::string& _name, Node* _parent, float _left, float _width) {
    Node* n = CreateUiNode(_name, _parent);
    auto& rt = RectOf(*n);
    rt.SetAnchors({0, 0}, {0, 1});
    rt.SetPivot({0, 0.5f});
    rt.SetSizeDelta({_width, 0});
    rt.SetAnchoredPosition({_left, 0});
    return n;
}

}  // namespace

void BuildGalleryRewardedButton(Node* _slot) {
    const Engine::Color outline = Vesk::ColorList::GetColor("Outline");
    Node* root = Place("RewardedButton", _slot, 0, kButtonWidth);
    Paint(root, outline, 36, /*_catchesTaps=*/true);
    Node* face = CreateUiNode("Face", root);
    RectOf(*face).Stretch();
    // Lifts the face's lower edge by 14, so a lip of the outline-coloured base shows under it.
    RectOf(*face).SetOffsetMin({0, 14});
    auto* faceImage = Paint(face, Vesk::ColorList::GetColor("UI_Secondary"), 36);
    faceImage->SetTapTarget(false);

    // The waiting icon turns about its own centre, so its pivot is there.
    Node* icon = Place("Icon", face, 24 + 55, 110);
    // Place put the pivot on the left edge; with it in the middle, the x of 24 + 55 = 79 is the
    // icon's centre and the icon spans 24 to 134.
    RectOf(*icon).SetPivot({0.5f, 0.5f});
    RectOf(*icon).SetSizeDelta({110, -24});
    auto* iconImage = Paint(icon, Engine::Color::White(), 0);
    iconImage->SetPreserveAspect(true);
    iconImage->SetTapTarget(false);

    Node* label = Place("Label", face, 150, kButtonWidth - 170);
    auto* text = label->AddComponent<Engine::UI::Text>();
    text->SetText("Watch");
    text->fontSize = 72;
    text->face = Engine::Render::FontFace::Title;
    text->outline = 5;
    text->SetColor(Engine::Color::White());

    auto* button = root->AddComponent<Vesk::ButtonAnimated>();
    button->SetTargetGraphic(faceImage);

    // Begins at 490, 30 past the button, and is 414 wide, so the row ends at 904.
    Node* result = Place("Result", _slot, kButtonWidth + 30, 904 - kButtonWidth - 30);
    auto* resultText = result->AddComponent<Engine::UI::Text>();
    resultText->SetText("Watch a video for a reward");
    resultText->fontSize = 44;
    resultText->SetColor(outline);
    resultText->alignment = Engine::Render::TextAlign::Left;

    auto* rewarded = root->AddComponent<RewardedButtonSwitchSprite>();
    rewarded->button = Ref<Engine::UI::Button>(button);
    rewarded->image = Ref<Engine::UI::Image>(iconImage);
    rewarded->spriteVideoAvailable = Engine::Render::Textures::LoadSprite("art/ui/video.png");
    rewarded->spriteVideoNotAvailable =
        Engine::Render::Textures::LoadSprite("art/ui/video_wait.png");
    rewarded->rotateVideoNotAvailable = true;
    rewarded->BindClick(button);
    Ref<Engine::UI::Text> resultRef(resultText);
    // The text is looked up when the result arrives, since it may be gone by then.
    rewarded->OnClickAfterRewarded.AddListener([resultRef](bool _earned) {
        if (Engine::UI::Text* t = resultRef.Get())
            t->SetText(_earned ? "Reward earned!" : "No reward this time");
    });
    // The icon is set by the first availability check when the button is enabled; before
    // that it shows the waiting one.
    iconImage->SetSprite(rewarded->spriteVideoNotAvailable);
}

}  // namespace VantorTools::Ads
