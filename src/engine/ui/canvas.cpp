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
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Canvas", [] { S() = CanvasState{}; });
    }
    return state;
}

}  // namespace

float Canvas::ScaleFor(Vector2 _screen) {
    if (_screen.x <= 0.0f || _screen.y <= 0.0f)
        return 1.0f;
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
    Ordered ordered;
    CollectOrdered(ordered);
    std::vector<Canvas*> out;
    out.reserve(ordered.count);
    for (int i = 0; i < ordered.count; ++i)
        out.push_back(ordered[i]);
    return out;
}

void Canvas::CollectOrdered(Ordered& _out) {
    auto& list = S().canvases;
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    World::Get().UpdateTreeOrder();
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->m_sortingOrder != b->m_sortingOrder)
            return a->m_sortingOrder < b->m_sortingOrder;
        return a->GetNode().TreeOrder() < b->GetNode().TreeOrder();
    };
    _out.count = 0;
    _out.more.clear();
    for (const Ref<Canvas>& ref : list) {
        Canvas* c = ref.Get();
        if (!c->IsActiveAndEnabled())
            continue;
        if (_out.count < Ordered::kInline) {
            _out.inlineItems[_out.count] = c;
        } else {
            _out.more.push_back(c);
        }
        ++_out.count;
    }
    // Few canvases: an insertion sort keeps equal ones in the order they were made.
    for (int i = 1; i < _out.count; ++i) {
        Canvas* c = _out[i];
        int j = i;
        for (; j > 0 && before(c, _out[j - 1]); --j)
            _out.At(j) = _out[j - 1];
        _out.At(j) = c;
    }
}

void Canvas::LayoutAll() {
    LayoutGroup::PollSettings();
    // A size-changed handler may change what was already placed: go round again, a few times.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        Ordered ordered;
        CollectOrdered(ordered);
        bool any = false;
        for (int i = 0; i < ordered.count; ++i) {
            if (ordered[i]->NeedsLayout()) {
                ordered[i]->Layout();
                any = true;
            }
        }
        if (!any)
            return;
    }
}

float Canvas::ScaleFactor() const {
    return ScaleFor(ScreenSize());
}

Vector2 Canvas::Size() const {
    return ScreenSize() / ScaleFactor();
}

RectTransform& Canvas::GetRectTransform() const {
    return *RectOfNode(GetNode());
}

void Canvas::OnCreate() {
    UiSystem::Install();
    Node& node = GetNode();
    if (!node.GetComponent<RectTransform>())
        node.AddComponent<RectTransform>();
    S().canvases.push_back(Ref<Canvas>(this));
}

void Canvas::OnDestroy() {
    auto& list = S().canvases;
    list.erase(std::remove(list.begin(), list.end(), Ref<Canvas>(this)), list.end());
}

bool Canvas::NeedsLayout() const {
    const RectTransform* rt = RectOfNode(GetNode());
    if (!rt || rt->m_dirty || rt->m_subtreeDirty || rt->m_groupDirty)
        return true;
    // The screen changed: a new size, or the same canvas units at a new scale.
    float scale = ScaleFactor();
    return rt->SizeDelta() != Size() || GetNode().LocalScale() != Vector2{scale, scale};
}

void Canvas::Layout() {
    Node& node = GetNode();
    LayoutGroup::PollSettings();
    RectTransform* rt = RectOfNode(node);
    if (!rt)
        return;
    // Only a new screen size changes these, and with them every element below.
    rt->Place({0, 0}, Size());
    float scale = ScaleFactor();
    node.SetLocalPosition({0, 0, node.LocalPosition().z});
    node.SetLocalScale({scale, scale});
    if (rt->m_dirty || rt->m_subtreeDirty || rt->m_groupDirty)
        LayoutBranch(node, *rt);
}

void Canvas::LayoutChild(Node& _child) {
    if (RectTransform* rt = RectOfNode(_child)) {
        if (rt->m_dirty || rt->m_subtreeDirty)
            LayoutBranch(_child, *rt);
        return;
    }
    // A node without a rectangle: its children may have one.
    for (int i = 0; i < _child.ChildCount(); ++i)
        LayoutChild(*_child.Child(i));
}

void Canvas::LayoutBranch(Node& _node, RectTransform& _rect) {
    _rect.m_subtreeDirty = false;
    bool rectChanged = false;
    if (_rect.m_dirty) {
        // A canvas sizes its own rectangle; every other one is placed in its parent's.
        rectChanged =
            (_node.ComponentRoles() & kRoleCanvas) ? _rect.TakeRectChange() : _rect.Apply();
        _rect.m_dirty = false;
    }
    if (rectChanged) {
        _rect.m_groupDirty = true;
        for (int i = 0; i < _node.ChildCount(); ++i) {
            if (RectTransform* child = RectOfNode(*_node.Child(i)))
                child->m_dirty = true;
        }
    }
    if (_rect.m_groupDirty) {
        _rect.m_groupDirty = false;
        if (_node.ComponentRoles() & kRoleLayoutGroup) {
            _rect.m_arranging = true;
            ForEachComponent<LayoutGroup>(_node, kRoleLayoutGroup, [](LayoutGroup* _group) {
                if (_group->Enabled())
                    _group->Arrange();
            });
            _rect.m_arranging = false;
        }
    }
    for (int i = 0; i < _node.ChildCount(); ++i)
        LayoutChild(*_node.Child(i));
}

}  // namespace Engine::UI
