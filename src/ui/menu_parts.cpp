/*
 * Builds shared parts of menu screens: pictures, raised buttons, rows, and the fade and pop of
 * opening and closing. A raised button is two nodes, the outer one holding the button and the
 * inner face holding the content, and ButtonOf climbs from the second to the first.
 * AddOpenCloseAnimations registers its tweens under trigger names on an animator, then gives the
 * menu the same durations, so that both agree on how long a transition lasts.
 */
#include "ui/menu_parts.h"

#include "engine/render/texture_cache.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "framework/device/color_list.h"
#include "framework/menus/menu_not_typed.h"
#include "ui/button_animated.h"
#include "ui/group_tweens.h"
#include "ui/screen_elements.h"

namespace Vesk::MenuParts {

using Vesk::ScreenElements::Centred;
using Vesk::ScreenElements::Paint;

Engine::UI::Image* Art(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                       Engine::Vector2 _size, const std::string& _art) {
    Engine::Node* n = Centred(_name, _parent, _centre, _size);
    auto* image = n->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::Render::Textures::LoadSprite(_art));
    image->SetPreserveAspect(true);
    image->SetTapTarget(false);
    return image;
}

Engine::Node* RaisedButton(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                           Engine::Vector2 _size, Engine::Color _face,
                           std::function<void()> _onClick) {
    constexpr float kEdge = 14.0f;
    Engine::Node* n = Centred(_name, _parent, _centre, _size);
    Paint(n, Engine::Color::Lerp(_face, ColorList::GetColor("Outline"), 0.35f), 36.0f, true);
    auto* button = n->AddComponent<ButtonAnimated>();
    // An empty std::function throws when called, so a button made without an action needs this
    // check.
    button->onClick.AddListener([_onClick] {
        if (_onClick)
            _onClick();
    });
    Engine::Node* face = Engine::UI::CreateUiNode("Face", n);
    Engine::UI::RectOf(*face).Stretch();
    // Lifts the face's bottom by kEdge, so the darker outer node shows there as a strip 14 units
    // high: a button 100 tall gets a face 86 tall.
    Engine::UI::RectOf(*face).SetOffsetMin({0.0f, kEdge});
    // The face takes no taps; they are left to the outer node, which was painted to catch them and
    // carries the button.
    Paint(face, _face, 36.0f);
    return face;
}

// Gives null for a null face or one without a parent, so check the result before use.
Engine::UI::Button* ButtonOf(Engine::Node* _buttonFace) {
    return _buttonFace && _buttonFace->Parent()
               ? _buttonFace->Parent()->GetComponent<Engine::UI::Button>()
               : nullptr;
}

Engine::Node* Row(const std::string& _name, Engine::Node* _parent, float _height) {
    Engine::Node* n = Engine::UI::CreateUiNode(_name, _parent);
    Engine::UI::RectOf(*n).Place({0.5f, 1.0f}, {0.0f, _height});
    return n;
}

void AddOpenCloseAnimations(Vesk::MenuNotTyped& _menu, Engine::Node* _panel, float _in,
                            float _out) {
    Engine::Node& root = _menu.GetNode();
    auto* group = root.GetComponent<Engine::UI::CanvasGroup>();
    // Only fades: the screen's own parts still decide what takes a tap (a group that blocks
    // no taps would make every button under it untappable).
    if (!group)
        group = root.AddComponent<Engine::UI::CanvasGroup>();
    auto* animator = root.AddComponent<Engine::Animator>();
    Engine::Ref<Engine::Node> self(&root), panel(_panel);
    Engine::Ref<Engine::UI::CanvasGroup> fade(group);
    animator->AddTrigger("Load", [self, panel, fade, _in] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(self.Get());
        // With _in at 0.35 the fade ends at 0.21 seconds, while the panel grows on until 0.35.
        s.Insert(0.0f, GroupTweens::AlphaFromTo(fade, 0.0f, 1.0f, _in * 0.6f));
        if (panel)
            s.Insert(
                0.0f,
                GroupTweens::ScaleFromTo(panel, 0.85f, 1.0f, _in).SetEase(Engine::Ease::OutBack));
        return s;
    });
    animator->AddTrigger("Unload", [self, panel, fade, _out] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(self.Get());
        // Starts from the opacity of the moment, as the panel does from its scale, so a menu
        // closed while still opening does not jump to fully shown first.
        s.Insert(0.0f, GroupTweens::AlphaTo(fade, 0.0f, _out));
        if (panel)
            s.Insert(0.0f, GroupTweens::ScaleTo(panel, 0.9f, _out).SetEase(Engine::Ease::InBack));
        return s;
    });
    PlayLoadAndUnload(_menu, _in, _out);
}

void PlayLoadAndUnload(Vesk::MenuNotTyped& _menu, float _load, float _unload) {
    _menu.animationAtLoad = true;
    _menu.animationAtLoadTime = _load;
    _menu.animationAtUnload = true;
    _menu.animationAtUnloadTime = _unload;
}

}  // namespace Vesk::MenuParts
