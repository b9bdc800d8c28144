/*
 * Builds the pieces the outcome screens are put together from: root canvas, backdrop, buttons,
 * particle emitters and tweens. Apart from the root, the makers work on a parent or node given by
 * the caller, so a scene calls MakeScreenRoot first and hangs the rest under it. Authored values
 * come in as arguments, and nothing is kept here between calls.
 */
#include "screens/outcome_parts.h"

#include <algorithm>

#include "engine/render/texture_cache.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "screens/particle_auto_screen_size.h"
#include "services/ads/no_thanks_button.h"
#include "services/ads/rewarded_button_switch_sprite.h"
#include "ui/screen_elements.h"

namespace Menus::OutcomeParts {

using Engine::Node;
using Engine::UI::CreateUiNode;
using Engine::UI::RectOf;
using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Label;
using Vesk::ScreenElements::Paint;

// A reach of 312 on a canvas 1920 high leaves 960 - 140 - 312 = 508, so a preferred 420 stands. On
// one 1600 high the limit is 348 and wins.
float BannerY(float _preferred, float _reachAbove) {
    const float halfHeight = ParticleAutoScreenSize::ScreenSizeInCanvasUnits().y * 0.5f;
    return std::min(_preferred, halfHeight - kTopMargin - _reachAbove);
}

ScreenRoot MakeScreenRoot(const std::string& _name, int _sortingOrder) {
    ScreenRoot out;
    out.root = Node::Create(_name);
    out.root->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(_sortingOrder);
    out.group = out.root->AddComponent<Engine::UI::CanvasGroup>();
    out.group->SetAlpha(0.0f);
    return out;
}

Node* Backdrop(Node* _root, float _alpha) {
    Node* backdrop = CreateUiNode("Backdrop", _root);
    RectOf(*backdrop).Stretch();
    Paint(backdrop, Vesk::ColorList::GetColor("UI_Background").WithAlpha(_alpha), 0.0f,
          /*_catchesTaps=*/true);
    return backdrop;
}

// The outer node holds the tap area and the button component; what is drawn hangs under its "Icon"
// child, which the button gets as iconTransform. The drawn part can so be moved without moving the
// tap area.
AnswerButton MakeAnswerButton(Node* _parent, const std::string& _name, Engine::Vector2 _centre,
                              Engine::Vector2 _size, const std::string& _text, Engine::Color _face,
                              Engine::Color _edge, Engine::Color _label, bool _withIcon) {
    AnswerButton out;
    Node* n = Centred(_name, _parent, _centre, _size);
    n->AddComponent<Engine::UI::Graphic>();  // the tap area
    Node* body = CreateUiNode("Icon", n);
    RectOf(*body).Stretch();
    Raised(body, _face, _edge, kButtonRadius);
    // At kButtonSize (680 by 170) the icon's side is 130 and its centre -340 + 30 + 65 = -245, so
    // it spans -310 to -180. The label's left offset of 160 puts its edge at -180 too: the text
    // begins where the icon ends.
    const float iconSide = _size.y - 40.0f;
    Node* label = CreateUiNode("Label", body);
    RectOf(*label).Stretch();
    if (_withIcon) {
        out.icon = Centred("VideoIcon", body, {-_size.x * 0.5f + 30.0f + iconSide * 0.5f, 4.0f},
                           {iconSide, iconSide});
        RectOf(*label).SetOffsetMin({iconSide + 30.0f, 0.0f});
    }
    Label(label, _text, 76.0f, _label, Engine::Render::FontFace::Title,
          _label == Engine::Color::White() ? 6.0f : 0.0f);
    out.button = n->AddComponent<Vesk::ButtonAnimated>();
    out.button->iconTransform = Engine::Ref<Node>(body);
    return out;
}

Vesk::ButtonAnimated* MakeTextButton(Node* _parent, const std::string& _name,
                                     Engine::Vector2 _centre, const std::string& _text,
                                     Engine::Color _label) {
    Node* n = Centred(_name, _parent, _centre, {520.0f, 120.0f});
    n->AddComponent<Engine::UI::Graphic>();
    Node* body = CreateUiNode("Icon", n);
    RectOf(*body).Stretch();
    Label(body, _text, 56.0f, _label, Engine::Render::FontFace::Body, 0.0f);
    auto* button = n->AddComponent<Vesk::ButtonAnimated>();
    button->iconTransform = Engine::Ref<Node>(body);
    return button;
}

// Needs an answer made with _withIcon, since the image goes on its icon node. The waiting picture
// is shown first, until the switch component changes it.
void AddRewardedLook(const AnswerButton& _answer) {
    auto* icon = Picture(_answer.icon, "art/ui/video_wait.png");
    auto* look =
        _answer.button->GetNode().AddComponent<VantorTools::Ads::RewardedButtonSwitchSprite>();
    look->image = Engine::Ref<Engine::UI::Image>(icon);
    look->spriteVideoAvailable = Engine::Render::Textures::LoadSprite("art/ui/video.png");
    look->spriteVideoNotAvailable = Engine::Render::Textures::LoadSprite("art/ui/video_wait.png");
    look->rotateVideoNotAvailable = true;
}

// The text button is 120 high and centred 100 under the panel, which leaves a gap of 40 between
// the two.
Vesk::ButtonAnimated* MakeNoThanks(Node* _root, float _panelBottom, float _delay) {
    Vesk::ButtonAnimated* no = MakeTextButton(_root, "ButtonNo", {0.0f, _panelBottom - 100.0f},
                                              "No thanks", Engine::Color::White());
    no->GetNode().AddComponent<VantorTools::Ads::NoThanksButton>()->Restart(_delay);
    return no;
}

Engine::UI::UiParticles* MakeParticles(Node* _node, const OutcomeParticles& _data,
                                       const std::string& _sprite, bool _playOnEnable) {
    auto* particles = _node->AddComponent<Engine::UI::UiParticles>();
    particles->sprite = Engine::Render::Textures::LoadSprite(_sprite);
    particles->startColors = _data.colors;
    particles->startLifetime = _data.lifetime;
    particles->startSpeedMin = _data.speedMin;
    particles->startSpeedMax = _data.speedMax;
    // Sizes spread from 70% of the authored one up to it: 24 gives 16.8 to 24.
    particles->startSizeMin = _data.size * 0.7f;
    particles->startSizeMax = _data.size;
    particles->gravity = {0.0f, _data.gravity};
    particles->emissionRate = _data.rate;
    // A rate above 0 makes an endless stream. At rate 0 the emitter runs once, for one lifetime,
    // and its particles come from the burst at time 0.
    particles->looping = _data.rate > 0.0f;
    particles->duration = _data.lifetime;
    if (_data.burst > 0)
        particles->bursts = {{0.0f, _data.burst}};
    particles->startRotationMax = 30.0f;
    particles->spinMax = 180.0f;
    particles->playOnEnable = _playOnEnable;
    return particles;
}

Engine::Tween Rotate(Engine::Ref<Node> _node, float _from, float _to, float _duration) {
    // The step holds a Ref and looks the node up each time, so a tween that outlives its node does
    // nothing.
    return Engine::Tweens::FromTo(_from, _to, _duration, [_node](float _degrees) {
        if (Node* n = _node.Get())
            n->SetLocalRotation(_degrees);
    });
}

void AddPanelAnimations(Node* _root, Node* _panel, Engine::UI::CanvasGroup* _group, float _loadTime,
                        float _unloadTime) {
    Vesk::MenuParts::AddPanelPop(*_root, _panel, _group, _loadTime, _unloadTime, kPanelPop);
}

}  // namespace Menus::OutcomeParts
