/*
 * Keeps a list of the living layout groups and requests a new arrangement for those whose fields
 * were edited. Groups join in OnCreate() and leave in OnDestroy(). PollSettings() compares each
 * with its last recorded values and passes the request to the node's rectangle, while the child
 * list and alignment factors serve the subclasses' Arrange().
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {
namespace {

std::vector<Ref<LayoutGroup>>& Groups() {
    static std::vector<Ref<LayoutGroup>> groups;
    static bool registered = false;
    if (!registered) {
        // Set before registering, so a nested call to Groups() would not register twice.
        registered = true;
        RegisterReset("Engine.LayoutGroups", [] { Groups().clear(); });
    }
    return groups;
}

bool SamePadding(const Padding& _a, const Padding& _b) {
    return _a.left == _b.left && _a.right == _b.right && _a.top == _b.top && _a.bottom == _b.bottom;
}

}  // namespace

void LayoutGroup::OnCreate() {
    Groups().emplace_back(this);
}

void LayoutGroup::OnDestroy() {
    std::erase(Groups(), Ref<LayoutGroup>(this));
}

void LayoutGroup::PollSettings() {
    for (const Ref<LayoutGroup>& ref : Groups()) {
        LayoutGroup* group = ref.Get();
        // SettingsChanged() overwrites the recorded values, so a change is reported once and must
        // be acted on here.
        if (!group || group->IsDestroying() || !group->SettingsChanged())
            continue;
        if (RectTransform* rt = RectOfNode(group->GetNode()))
            rt->RequestArrange();
    }
}

bool LayoutGroup::SettingsChanged() {
    // The first poll reports a change even when all fields hold their defaults.
    const bool changed = !m_polled || m_wasEnabled != Enabled() ||
                         !SamePadding(m_lastPadding, padding) || m_lastAlignment != childAlignment;
    m_polled = true;
    m_wasEnabled = Enabled();
    m_lastPadding = padding;
    m_lastAlignment = childAlignment;
    return changed;
}

// Refills one shared list, so the returned contents last only until the next call.
const std::vector<RectTransform*>& LayoutGroup::Children() {
    m_children.clear();
    const Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (RectTransform* rt = LayoutRectOf(*node.Child(i)))
            m_children.push_back(rt);
    }
    return m_children;
}

RectTransform* LayoutGroup::LayoutRectOf(const Node& _child) {
    return _child.ActiveSelf() && !_child.IsDestroying() ? RectOfNode(_child) : nullptr;
}

float LayoutGroup::AlignX() const {
    switch (childAlignment) {
        case ChildAlignment::UpperCenter:
        case ChildAlignment::MiddleCenter:
            return 0.5f;
        case ChildAlignment::UpperRight:
        case ChildAlignment::MiddleRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float LayoutGroup::AlignY() const {
    // There are no lower alignments, so this never returns 1.
    switch (childAlignment) {
        case ChildAlignment::MiddleLeft:
        case ChildAlignment::MiddleCenter:
        case ChildAlignment::MiddleRight:
            return 0.5f;
        default:
            return 0.0f;
    }
}

}  // namespace Engine::UI
