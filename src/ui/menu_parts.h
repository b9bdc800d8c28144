#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/tween/easing.h"
#include "engine/ui/button.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Vesk {
class MenuNotTyped;
}

namespace Vesk::MenuParts {

// A node of _size centred at _centre showing a picture from data/art, kept in its
// proportions; it lets taps through.
Engine::Node* Art(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                  Engine::Vector2 _size, const std::string& _art);
// A raised rounded button (a darker bottom edge under its face) of _size centred at _centre;
// its node is named _name and a tap calls _onClick. Returns the face, where content goes.
Engine::Node* RaisedButton(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                           Engine::Vector2 _size, Engine::Color _face,
                           std::function<void()> _onClick);
// The button component of a node made by RaisedButton.
Engine::UI::Button* ButtonOf(Engine::Node* _buttonFace);
// A block of the full width of a vertical stack, _height tall.
Engine::Node* Row(const std::string& _name, Engine::Node* _parent, float _height);

// How a screen's panel pops in and out while the screen fades.
struct PanelPop {
    float from = 0.85f;        // the panel's scale as it starts to grow (OutBack)
    float fadeInShare = 0.6f;  // of the opening time, the share the fade in takes
    float to = 0.9f;           // the panel's scale once the screen has faded out (InBack)
    // The close starts from the opacity and scale it finds, else from fully shown.
    bool closeFromCurrent = true;
    std::optional<Engine::Ease> fadeOutEase;  // none: the tweens' own
};
// The "Load" and "Unload" animations on _root's animator: _group fades in over _in seconds
// while _panel (if any) grows, and fades out over _out while _panel shrinks.
void AddPanelPop(Engine::Node& _root, Engine::Node* _panel, Engine::UI::CanvasGroup* _group,
                 float _in, float _out, const PanelPop& _pop = {});

// The menu's open and close: AddPanelPop's default pop on the menu's root, whose opacity
// group is made when it has none, played as the menu loads and unloads.
void AddOpenCloseAnimations(Vesk::MenuNotTyped& _menu, Engine::Node* _panel, float _in = 0.35f,
                            float _out = 0.25f);

// The menu plays its "Load" animation over _load seconds when it opens and its "Unload" over
// _unload when it closes.
void PlayLoadAndUnload(Vesk::MenuNotTyped& _menu, float _load, float _unload);

// A tap on _button calls _answer on the menu _menu, while that menu lives.
template <class M>
void AnswerOnClick(Engine::UI::Button& _button, Engine::Ref<M> _menu,
                   std::type_identity_t<void (M::*)()> _answer) {
    _button.onClick.AddListener([_menu, _answer] {
        if (M* menu = _menu.Get())
            (menu->*_answer)();
    });
}

}  // namespace Vesk::MenuParts
