#include "ui/menu_parts.h"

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

Engine::Node* Art(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                  Engine::Vector2 _size, const std::string& _art) {
    Engine::Node* n = Centred(_name, _parent, _centre, _size);
    Vesk::ScreenElements::Picture(n, _art);
    return n;
}

Engine::Node* RaisedButton(const std::string& _name, Engine::Node* _parent, Engine::Vector2 _centre,
                           Engine::Vector2 _size, Engine::Color _face,
                           std::function<void()> _onClick) {
    constexpr float kEdge = 14.0f;
    Engine::Node* n = Centred(_name, _parent, _centre, _size);
    Paint(n, Engine::Color::Lerp(_face, ColorList::GetColor("Outline"), 0.35f), 36.0f, true);
    auto* button = n->AddComponent<ButtonAnimated>();
    button->onClick.AddListener([_onClick] {
        if (_onClick)
            _onClick();
    });
    Engine::Node* face = Engine::UI::CreateUiNode("Face", n);
    Engine::UI::RectOf(*face).Stretch();
    Engine::UI::RectOf(*face).SetOffsetMin({0.0f, kEdge});
    Paint(face, _face, 36.0f);
    return face;
}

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

void AddPanelPop(Engine::Node& _root, Engine::Node* _panel, Engine::UI::CanvasGroup* _group,
                 float _in, float _out, const PanelPop& _pop) {
    auto* animator = _root.AddComponent<Engine::Animator>();
    Engine::Ref<Engine::Node> self(&_root), panel(_panel);
    Engine::Ref<Engine::UI::CanvasGroup> fade(_group);
    animator->AddTrigger("Load", [self, panel, fade, _in, _pop] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(self.Get());
        s.Insert(0.0f, GroupTweens::AlphaFromTo(fade, 0.0f, 1.0f, _in * _pop.fadeInShare));
        if (panel)
            s.Insert(0.0f, GroupTweens::ScaleFromTo(panel, _pop.from, 1.0f, _in)
                               .SetEase(Engine::Ease::OutBack));
        return s;
    });
    animator->AddTrigger("Unload", [self, panel, fade, _out, _pop] {
        Engine::Tween s = Engine::Tweens::Sequence().SetOwner(self.Get());
        Engine::Tween fadeOut = _pop.closeFromCurrent
                                    ? GroupTweens::AlphaTo(fade, 0.0f, _out)
                                    : GroupTweens::AlphaFromTo(fade, 1.0f, 0.0f, _out);
        if (_pop.fadeOutEase)
            fadeOut.SetEase(*_pop.fadeOutEase);
        s.Insert(0.0f, fadeOut);
        if (panel)
            s.Insert(0.0f,
                     (_pop.closeFromCurrent ? GroupTweens::ScaleTo(panel, _pop.to, _out)
                                            : GroupTweens::ScaleFromTo(panel, 1.0f, _pop.to, _out))
                         .SetEase(Engine::Ease::InBack));
        return s;
    });
}

void AddOpenCloseAnimations(Vesk::MenuNotTyped& _menu, Engine::Node* _panel, float _in,
                            float _out) {
    Engine::Node& root = _menu.GetNode();
    // The fade's group lets the screen's buttons take taps: a group that does not block taps
    // takes every graphic under it out of the pointer routing.
    auto* group = root.GetComponent<Engine::UI::CanvasGroup>();
    if (!group)
        group = root.AddComponent<Engine::UI::CanvasGroup>();
    AddPanelPop(root, _panel, group, _in, _out);
    PlayLoadAndUnload(_menu, _in, _out);
}

void PlayLoadAndUnload(Vesk::MenuNotTyped& _menu, float _load, float _unload) {
    _menu.animationAtLoad = true;
    _menu.animationAtLoadTime = _load;
    _menu.animationAtUnload = true;
    _menu.animationAtUnloadTime = _unload;
}

}  // namespace Vesk::MenuParts
