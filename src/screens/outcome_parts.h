#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particles.h"
#include "screens/outcome_data.h"
#include "ui/button_animated.h"
#include "ui/group_tweens.h"
#include "ui/menu_parts.h"
#include "ui/screen_elements.h"

namespace Menus::OutcomeParts {

// The look the outcome screens share: raised rounded shapes, answer buttons, a dimmed
// backdrop, and the tweens of their open and close.
inline constexpr float kButtonRadius = 36.0f;
inline constexpr Engine::Vector2 kButtonSize{680.0f, 170.0f};

using Vesk::ScreenElements::Raised;
// Nothing important in the top 140 canvas units (status bar, notch).
inline constexpr float kTopMargin = 140.0f;
// The height above the screen's centre for a banner that reaches _reachAbove over its own
// centre: _preferred, lowered on short screens (tablets) so its top stays clear of the top.
float BannerY(float _preferred, float _reachAbove);

using Vesk::ScreenElements::Picture;
// An outcome screen's root: its own canvas at _sortingOrder and the opacity group of its fade,
// hidden until its "Load" animation shows it.
struct ScreenRoot {
    Engine::Node* root = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
};
ScreenRoot MakeScreenRoot(const std::string& _name, int _sortingOrder);
// A plum veil over the whole screen that catches every tap meant for the game under it.
Engine::Node* Backdrop(Engine::Node* _root, float _alpha);

// A raised button named _name with a title-face label, and a slot for an icon on its left
// when _withIcon. Its tap area is the whole button.
struct AnswerButton {
    Vesk::ButtonAnimated* button = nullptr;
    Engine::Node* icon = nullptr;  // none without _withIcon
};
AnswerButton MakeAnswerButton(Engine::Node* _parent, const std::string& _name,
                              Engine::Vector2 _centre, Engine::Vector2 _size,
                              const std::string& _text, Engine::Color _face, Engine::Color _edge,
                              Engine::Color _label, bool _withIcon);
// A plain text button ("No thanks"): no panel, only its label.
Vesk::ButtonAnimated* MakeTextButton(Engine::Node* _parent, const std::string& _name,
                                     Engine::Vector2 _centre, const std::string& _text,
                                     Engine::Color _label);
// The availability look of a rewarded answer only (the screen asks for the video itself): a
// video icon in _answer's slot, turning while no video is ready.
void AddRewardedLook(const AnswerButton& _answer);
// The white "ButtonNo" ("No thanks") of a rewarded offer on _root, 100 units under a panel
// whose bottom edge is _panelBottom, taking taps only once _delay has passed.
Vesk::ButtonAnimated* MakeNoThanks(Engine::Node* _root, float _panelBottom, float _delay);

// An interface emitter on _node from authored values, drawing _sprite (a data path). It only
// plays when asked (or, with _playOnEnable, as soon as it shows).
Engine::UI::UiParticles* MakeParticles(Engine::Node* _node, const OutcomeParticles& _data,
                                       const std::string& _sprite, bool _playOnEnable);

// Tweens of a node that may be gone by the time they step.
using Vesk::GroupTweens::AlphaFromTo;
using Vesk::GroupTweens::ScaleFromTo;
// A menu's "Load" and "Unload" animations on its root's animator: the whole screen fades,
// _panel pops in from 0.6 and shrinks away to 0.7, a livelier pop than the menus' own.
inline constexpr Vesk::MenuParts::PanelPop kPanelPop{0.6f, 0.5f, 0.7f, false, Engine::Ease::InBack};
void AddPanelAnimations(Engine::Node* _root, Engine::Node* _panel, Engine::UI::CanvasGroup* _group,
                        float _loadTime, float _unloadTime);
Engine::Tween Rotate(Engine::Ref<Engine::Node> _node, float _from, float _to, float _duration);

}  // namespace Menus::OutcomeParts
