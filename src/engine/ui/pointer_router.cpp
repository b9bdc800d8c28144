/*
 * Keeps one state per pointer id and turns raw positions into calls on the handlers under them.
 * Down picks the press handler and the drag handler for the whole gesture, Move updates the
 * hovered one and starts and feeds the drag, and Up or Cancel ends what is open. Handlers are kept
 * as references and resolved again through AsHandler before a call, because an earlier callback
 * may have destroyed them.
 */
#include "engine/ui/pointer_router.h"

#include <map>

#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

namespace Engine::UI::PointerRouter {
namespace {

// The pressed component and the drag target may differ: a button on a page takes the press while
// the page snapper above it takes the drag. Both stay fixed until release, whereas hovered follows
// the pointer.
struct PointerState {
    bool down = false;
    bool startedOver = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    float canvasScale = 1.0f;
    Ref<Component> pressed;
    Ref<Component> dragTarget;
    Ref<Component> hovered;
};

struct RouterState {
    std::map<int, PointerState> pointers;
};

RouterState& S() {
    static RouterState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The hook empties the state by assignment. Its own call to S() happens when registration
        // is already marked as done, so it does not register again.
        RegisterReset("Engine.PointerRouter", [] { S() = RouterState{}; });
    }
    return state;
}

struct Hit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// Walks the tree parent first and lets each later match overwrite _best, so the last one drawn
// wins. _blocks is passed by value: a group that lets taps through affects its own subtree but not
// its siblings, and nothing below can turn blocking on again.
void Collect(Node& _node, Vector2 _screen, bool _blocks, Canvas* _canvas, Hit& _best) {
    if (!_node.ActiveInHierarchy() || _node.IsDestroying())
        return;
    ForEachComponent<CanvasGroup>(_node, kRoleCanvasGroup, [&_blocks](const CanvasGroup* _g) {
        if (_g->Enabled() && !_g->BlocksTaps())
            _blocks = false;
    });
    // A point outside the clip rules out the whole subtree, children that stick out included. A
    // clip on a node without a rectangle cuts nothing.
    if (_node.ComponentRoles() & kRoleClip) {
        const RectTransform* rt = RectOfNode(_node);
        if (rt && !rt->ContainsScreenPoint(_screen))
            return;
    }
    if (_blocks) {
        ForEachComponent<Graphic>(_node, kRoleGraphic, [&](Graphic* _g) {
            if (!_g->Enabled() || !_g->TapTarget())
                return;
            const RectTransform* rt = RectOfNode(_node);
            if (rt && rt->ContainsScreenPoint(_screen))
                _best = {_g, _canvas};
        });
    }
    for (int i = 0; i < _node.ChildCount(); ++i) {
        Collect(*_node.Child(i), _screen, _blocks, _canvas, _best);
    }
}

Hit HitTestWithCanvas(Vector2 _screen) {
    // Taps see this frame's layout, even before the layout pass of the frame.
    Canvas::LayoutAll();
    Canvas::Ordered canvases;
    Canvas::CollectOrdered(canvases);
    Hit best;
    for (int i = 0; i < canvases.count; ++i) {
        Hit hit;
        Collect(canvases[i]->GetNode(), _screen, true, canvases[i], hit);
        // A canvas without a hit leaves the result of the earlier ones standing.
        if (hit.graphic)
            best = hit;
    }
    return best;
}

// The first enabled handler on the node or its ancestors that takes presses (or drags).
Component* FindHandler(Graphic* _graphic, bool _drags) {
    if (!_graphic)
        return nullptr;
    for (Node* n = &_graphic->GetNode(); n; n = n->Parent()) {
        for (int i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            // A disabled handler is passed over, so the search can still end at one further up.
            if (c->IsDestroying() || !c->IsActiveAndEnabled())
                continue;
            // A handler is a second base class beside Component, so reaching it takes a cast
            // across the object.
            auto* h = dynamic_cast<PointerHandler*>(c);
            if (h && (_drags ? h->TakesDrags() : h->TakesPresses()))
                return c;
        }
        // Checked after the node's own components: a handler on the canvas node is still found,
        // one above it is not.
        if (n->GetComponent<Canvas>())
            break;
    }
    return nullptr;
}

PointerHandler* AsHandler(const Ref<Component>& _ref) {
    Component* c = _ref.Get();
    if (!c || c->IsDestroying())
        return nullptr;
    return dynamic_cast<PointerHandler*>(c);
}

PointerEvent MakeEvent(int _id, const PointerState& _p, Vector2 _screen) {
    PointerEvent e;
    e.pointerId = _id;
    e.position = _screen;
    e.pressPosition = _p.pressPosition;
    // Callers update lastPosition only after building the event, except Down, which sets it first
    // and so reports a delta of zero.
    e.delta = _screen - _p.lastPosition;
    e.canvasScale = _p.canvasScale;
    return e;
}

void SetHovered(PointerState& _p, Component* _target, const PointerEvent& _e) {
    if (_p.hovered.Get() == _target)
        return;
    // The new target is stored before either callback runs, so a handler that causes another hover
    // update is compared with the current one. Leave comes before enter.
    Ref<Component> previous = _p.hovered;
    _p.hovered = Ref<Component>(_target);
    if (PointerHandler* h = AsHandler(previous))
        h->OnPointerLeave(_e);
    if (PointerHandler* h = AsHandler(_p.hovered))
        h->OnPointerEnter(_e);
}

}  // namespace

Graphic* HitTest(Vector2 _screen) {
    return HitTestWithCanvas(_screen).graphic;
}

bool IsOverInterface(Vector2 _screen) {
    return HitTest(_screen) != nullptr;
}

bool StartedOverInterface(int _pointerId) {
    auto it = S().pointers.find(_pointerId);
    // startedOver keeps its value after a release, hence the test of down.
    return it != S().pointers.end() && it->second.down && it->second.startedOver;
}

bool IsPointerOverInterface(int _pointerId) {
    auto it = S().pointers.find(_pointerId);
    return it != S().pointers.end() && IsOverInterface(it->second.lastPosition);
}

bool IsDown(int _pointerId) {
    auto it = S().pointers.find(_pointerId);
    return it != S().pointers.end() && it->second.down;
}

void Down(int _pointerId, Vector2 _screen) {
    // A second press without a release ends the first one (Cancel forgets the pointer, so the
    // state is looked up afterwards).
    if (IsDown(_pointerId))
        Cancel(_pointerId);
    PointerState& p = S().pointers[_pointerId];
    Hit hit = HitTestWithCanvas(_screen);
    p.down = true;
    p.dragging = false;
    p.startedOver = hit.graphic != nullptr;
    p.pressPosition = p.lastPosition = _screen;
    // A press that hits no canvas still needs a scale. It is kept for the whole gesture, for the
    // drag threshold and the events.
    p.canvasScale = hit.canvas ? hit.canvas->ScaleFactor() : Canvas::ScaleFor(Canvas::ScreenSize());
    Component* target = FindHandler(hit.graphic, false);
    p.pressed = Ref<Component>(target);
    p.dragTarget = Ref<Component>(FindHandler(hit.graphic, true));
    PointerEvent e = MakeEvent(_pointerId, p, _screen);
    SetHovered(p, target, e);
    if (PointerHandler* h = AsHandler(p.pressed))
        h->OnPointerDown(e);
}

void Move(int _pointerId, Vector2 _screen) {
    auto it = S().pointers.find(_pointerId);
    // Move and Hover hand over to each other on opposite values of down, so they cannot loop.
    if (it == S().pointers.end() || !it->second.down) {
        Hover(_pointerId, _screen);
        return;
    }
    PointerState& p = it->second;
    if (_screen == p.lastPosition)
        return;
    PointerEvent e = MakeEvent(_pointerId, p, _screen);
    SetHovered(p, FindHandler(HitTest(_screen), false), e);
    if (!p.dragging && AsHandler(p.dragTarget)) {
        // At a scale of 1.5 the 20 units are 30 pixels. The distance is taken from the press
        // position, so slow movement adds up.
        float threshold = kDragThresholdUnits * p.canvasScale;
        if (Vector2::Distance(_screen, p.pressPosition) >= threshold) {
            p.dragging = true;
            if (PointerHandler* h = AsHandler(p.dragTarget))
                h->OnBeginDrag(e);
        }
    }
    // The event that begins a drag is also delivered as its first OnDrag, so the travel up to the
    // threshold reaches the handler at once.
    if (p.dragging) {
        if (PointerHandler* h = AsHandler(p.dragTarget))
            h->OnDrag(e);
    }
    p.lastPosition = _screen;
}

void Up(int _pointerId, Vector2 _screen) {
    auto it = S().pointers.find(_pointerId);
    if (it == S().pointers.end() || !it->second.down)
        return;
    // A release at a new position is handled as a move first, which can still begin a drag and
    // thereby rule out the click.
    if (_screen != it->second.lastPosition)
        Move(_pointerId, _screen);
    // Looked up again because the handlers called by Move may have cancelled the pointer. In that
    // case a blank state is created and no press or drag is ended twice.
    PointerState& p = S().pointers[_pointerId];
    PointerEvent e = MakeEvent(_pointerId, p, _screen);
    Component* under = FindHandler(HitTest(_screen), false);
    // The gesture is copied out and cleared before the callbacks, so a handler that asks IsDown
    // already gets false.
    Ref<Component> pressed = p.pressed;
    bool dragging = p.dragging;
    Ref<Component> dragTarget = p.dragTarget;
    p.down = false;
    p.dragging = false;
    p.pressed.Reset();
    p.dragTarget.Reset();
    if (PointerHandler* h = AsHandler(pressed)) {
        h->OnPointerUp(e);
        if (!dragging && under == pressed.Get())
            h->OnPointerClick(e);
    }
    if (dragging) {
        if (PointerHandler* h = AsHandler(dragTarget))
            h->OnEndDrag(e);
    }
    // A finger that lifts is no longer over anything.
    SetHovered(S().pointers[_pointerId], nullptr, e);
}

void Hover(int _pointerId, Vector2 _screen) {
    // Adds a pointer on its first hover, which lets IsPointerOverInterface answer for a mouse that
    // has never pressed.
    PointerState& p = S().pointers[_pointerId];
    if (p.down) {
        Move(_pointerId, _screen);
        return;
    }
    PointerEvent e = MakeEvent(_pointerId, p, _screen);
    SetHovered(p, FindHandler(HitTest(_screen), false), e);
    p.lastPosition = _screen;
}

void Cancel(int _pointerId) {
    auto it = S().pointers.find(_pointerId);
    if (it == S().pointers.end())
        return;
    // Works on a copy and erases the entry first, so the callbacks find the pointer gone. The
    // handler gets its up, end of drag and leave, but no click.
    PointerState p = it->second;
    S().pointers.erase(it);
    PointerEvent e = MakeEvent(_pointerId, p, p.lastPosition);
    if (PointerHandler* h = AsHandler(p.pressed))
        h->OnPointerUp(e);
    if (p.dragging) {
        if (PointerHandler* h = AsHandler(p.dragTarget))
            h->OnEndDrag(e);
    }
    if (PointerHandler* h = AsHandler(p.hovered))
        h->OnPointerLeave(e);
}

}  // namespace Engine::UI::PointerRouter
