#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/scene/walk_list.h"

namespace Engine {

class Node;

// Which per-step hooks a component takes part in. A component that steps in none of them
// costs nothing per frame.
enum StepHooks : uint8_t {
    kStepNone = 0,
    kStepFrame = 1 << 0,
    kStepPhysics = 1 << 1,
    kStepLateFrame = 1 << 2,
};

// Kinds of component that the interface passes (layout, taps) look for on every node, so they
// find them without a cast. A kind's constructor sets its role once.
enum ComponentRole : uint8_t {
    kRoleNone = 0,
    kRoleRect = 1 << 0,
    kRoleLayoutGroup = 1 << 1,
    kRoleGraphic = 1 << 2,
    kRoleCanvasGroup = 1 << 3,
    kRoleClip = 1 << 4,
    kRoleCanvas = 1 << 5,
};

// What happened to a node that its rectangle follows (see RectTransform).
enum class NodeChange : uint8_t {
    Attached,         // the rectangle was just added to the node
    Moved,            // the local position was set
    Reparented,       // the node has a new parent
    ChildrenChanged,  // a child came, went, moved among its siblings or turned on or off
};

// Behaviour attached to a node. Override only the hooks you need, and declare in Steps()
// which of OnFrame / OnPhysicsStep / OnLateFrame the walk should call.
//
// Lifecycle: OnCreate and (when active) OnEnable run inside the call that adds the component;
// OnStart runs once, just before its first physics or per-frame step; a component added during
// a walk joins the walk from the next one; OnDisable / OnDestroy run when destruction is carried
// out at the end of the frame.
class Component : public Object {
  public:
    Component() = default;
    explicit Component(uint8_t _roles) : m_roles(_roles) {}
    ~Component() override;

    Node& GetNode() const { return *m_node; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool _enabled);
    // Enabled, on a node that is active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return m_destroying; }
    // Removes this component at the end of the frame.
    void Destroy();

    virtual int ExecutionOrder() const { return 0; }
    virtual uint8_t Steps() const { return kStepNone; }
    uint8_t Roles() const { return m_roles; }

  protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Only the node's rectangle (the first component with kRoleRect) hears these.
    virtual void OnNodeChanged(NodeChange) {}

  private:
    friend class Node;
    friend class World;

    Node* m_node = nullptr;
    uint8_t m_roles = kRoleNone;
    bool m_enabled = true;
    bool m_created = false;
    bool m_enableHookRan = false;  // OnEnable ran more recently than OnDisable
    bool m_started = false;
    bool m_joined = false;   // part of the walk lists
    bool m_waiting = false;  // created while inactive: starts when it is first enabled
    bool m_destroying = false;
    bool m_destroyHookRan = false;
    uint8_t m_walkSteps = kStepNone;       // the lists it joined
    uint32_t m_pendingIndex = UINT32_MAX;  // its entry in the world's pending starts
    WalkKey m_walkKey;                     // its place in the walk lists
    // Where its entries were last seen in the frame, physics and late lists: checked first
    // when it leaves them, so most removals need no search.
    uint32_t m_walkHints[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
};

}  // namespace Engine
