/*
 * Keeps a list of the canvases in the world and lays each one out against the current screen size.
 * A canvas joins the list in OnCreate and leaves it in OnDestroy. LayoutAll collects the active
 * ones in drawing order, and Layout sizes the root, sets its scale and walks down the tree. The
 * list and the screen size set by SetScreenSize share one state, which the registered reset
 * empties.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/app/host.h"
#include "engine/app/platform.h"
#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_system.h"

namespace Engine::UI {
namespace {

struct CanvasState {
    std::vector<Ref<Canvas>> canvases;
    bool screenSet = false;
    Vector2 screen;
};

CanvasState& S() {
    static CanvasState state;
    // Kept outside the state, so a reset that replaces the state does not register a second time.
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Canvas", [] { S() = CanvasState{}; });
    }
    return state;
}

}  // namespace

float Canvas::ScaleFor(Vector2 _screen) {
    // A screen without a size gives 1, so Size() never divides by zero.
    if (_screen.x <= 0.0f || _screen.y <= 0.0f)
        return 1.0f;
    // A square screen counts as portrait. 540 x 960 gives 540 / 1080 = 0.5; 1920 x 1080 gives 1080
    // / 1920 = 0.5625.
    bool portrait = _screen.x <= _screen.y;
    return portrait ? _screen.x / kReferenceResolution.x : _screen.y / kReferenceResolution.y;
}

Vector2 Canvas::ScreenSize() {
    CanvasState& s = S();
    if (s.screenSet)
        return s.screen;
    if (Platform::ScreenWidth() > 0 && Platform::ScreenHeight() > 0) {
        return {static_cast<float>(Platform::ScreenWidth()),
                static_cast<float>(Platform::ScreenHeight())};
    }
    const HostSettings& host = Host::Settings();
    return {static_cast<float>(host.width), static_cast<float>(host.height)};
}

void Canvas::SetScreenSize(Vector2 _pixels) {
    S().screen = _pixels;
    S().screenSet = true;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    All(out);
    return out;
}

void Canvas::All(std::vector<Canvas*>& out) {
    out.clear();
    auto& list = S().canvases;
    // Dead references go first, since the loop below dereferences each one.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Canvas>& c) { return !c; }),
               list.end());
    for (const Ref<Canvas>& c : list) {
        if (c->IsActiveAndEnabled())
            out.push_back(c.Get());
    }
    // The comparison below reads TreeOrder(), so the order has to be brought up to date before
    // sorting.
    World::Get().UpdateTreeOrder();
    // A handful of canvases: an insertion sort keeps ties in order without the buffer a
    // stable sort allocates.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->m_sortingOrder != b->m_sortingOrder)
            return a->m_sortingOrder < b->m_sortingOrder;
        return a->GetNode().TreeOrder() < b->GetNode().TreeOrder();
    };
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        size_t j = i;
        for (; j > 0 && before(c, out[j - 1]); --j)
            out[j] = out[j - 1];
        out[j] = c;
    }
}

void Canvas::LayoutAll() {
    static std::vector<Canvas*> canvases;  // keeps its room from frame to frame
    All(canvases);
    for (Canvas* c : canvases)
        c->Layout();
}

float Canvas::ScaleFactor() const {
    return ScaleFor(ScreenSize());
}

Vector2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

RectTransform& Canvas::GetRectTransform() const {
    return *GetNode().GetComponent<RectTransform>();
}

void Canvas::OnCreate() {
    UiSystem::Install();
    Node& node = GetNode();
    // GetRectTransform dereferences the component without a check and relies on this.
    if (!node.GetComponent<RectTransform>())
        node.AddComponent<RectTransform>();
    S().canvases.push_back(Ref<Canvas>(this));
}

void Canvas::OnDestroy() {
    auto& list = S().canvases;
    list.erase(std::remove(list.begin(), list.end(), Ref<Canvas>(this)), list.end());
}

void Canvas::Layout() {
    Node& node = GetNode();
    RectTransform& rt = GetRectTransform();
    // Size and scale cancel out: on a 540 x 960 screen the rectangle is 1080 x 1920 units and the
    // scale 0.5, which covers the screen exactly.
    rt.Place({0, 0}, Size());
    float scale = ScaleFactor();
    node.SetLocalPosition({0, 0, node.LocalPosition().z});
    node.SetLocalScale({scale, scale});
    LayoutNode(node);
}

void Canvas::LayoutNode(Node& _node) {
    // A node with a canvas is not applied, because Layout has already placed its rectangle; a
    // nested canvas gets the same from its own Layout. Its children are still visited.
    if (auto* rt = _node.GetComponent<RectTransform>(); rt && !_node.GetComponent<Canvas>()) {
        rt->Apply();
    }
    // Groups arrange before the recursion, so each child's Apply works from the arranged values.
    ForEachComponent<LayoutGroup>(_node, [](LayoutGroup* _group) {
        if (_group->Enabled())
            _group->Arrange();
    });
    for (int i = 0; i < _node.ChildCount(); ++i)
        LayoutNode(*_node.Child(i));
}

}  // namespace Engine::UI
