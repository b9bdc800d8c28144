#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;

// A named point in the scene tree: active flag, layer, tag, local transform, ordered children
// and owned components. Nodes are made with Node::Create and destroyed with Destroy(); nobody
// deletes them directly.
class Node : public Object {
  public:
    // A new root node in the active scene, or a child of _parent.
    static Node* Create(std::string _name, Node* _parent = nullptr);

    // Only Create can make the key; the constructor is public for std::make_unique.
    class Key {
        friend class Node;
        explicit Key() = default;
    };
    Node(Key, std::string _name) : m_name(std::move(_name)) {}
    ~Node() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string _name) { m_name = std::move(_name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string _tag) { m_tag = std::move(_tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int _layer) { m_layer = _layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool _active);

    // Local transform: position (z is depth: larger is further away), rotation in degrees
    // about the depth axis, scale.
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 _position);
    float LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(float _degrees);
    Vector2 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector2 _scale);

    // World transform, computed lazily.
    const Transform2D& WorldTransform() const;
    Vector3 Position() const;
    void SetPosition(Vector3 _world);
    float Rotation() const;
    void SetRotation(float _degrees);
    Vector2 LossyScale() const;
    Vector2 TransformPoint(Vector2 _local) const { return WorldTransform().Apply(_local); }
    Vector2 InverseTransformPoint(Vector2 _world) const { return WorldInverse().Apply(_world); }
    // The inverse of the world transform, kept until the node moves (hit tests ask it often).
    const Transform2D& WorldInverse() const;

    Node* Parent() const { return m_parent; }
    // Moves the node under a new parent (nullptr: a root of its scene), keeping its world
    // position unless _keepWorld is false.
    void SetParent(Node* _parent, bool _keepWorld = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node* Child(int _index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int _index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A direct child by name, or a path of names separated by '/'.
    Node* Find(std::string_view _path) const;
    bool IsDescendantOf(const Node* _other) const;
    Scene* GetScene() const { return m_scene; }

    // Components. AddComponent runs OnCreate (and OnEnable when active) before it returns,
    // unless a creation batch is open (then at the batch's end, in execution order).
    template <class T, class... Args>
    T* AddComponent(Args&&... _args) {
        auto owned = std::make_unique<T>(std::forward<Args>(_args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (c->IsDestroying())
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components) {
            if (c->IsDestroying())
                continue;
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        }
        return out;
    }
    // Searches this node, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool _includeInactive = false) const {
        if (!_includeInactive && !m_activeInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& child : m_children) {
            if (T* t = child->GetComponentInChildren<T>(_includeInactive))
                return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& _out, bool _includeInactive = false) const {
        if (!_includeInactive && !m_activeInHierarchy)
            return;
        for (T* t : GetComponents<T>())
            _out.push_back(t);
        for (const auto& child : m_children)
            child->GetComponentsInChildren<T>(_out, _includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->m_parent) {
            if (T* t = n->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    // The roles of the components on this node, together (see ComponentRole).
    uint8_t ComponentRoles() const { return m_componentRoles; }
    // The node's rectangle component (the first with kRoleRect), or nullptr; found without a
    // search. Like GetComponent, it skips one that is being destroyed.
    Component* RectComponent() const {
        return m_rect && !m_rect->IsDestroying() ? m_rect : nullptr;
    }
    Component* ComponentAt(int _index) const { return m_components[_index].get(); }

    // Destruction is requested now and carried out at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return m_destroying; }

    // Survives scene changes and the unloading of the additive scene it came from. Only root
    // nodes can survive; a child is moved to the root first.
    void SetSurvivesSceneChanges();
    bool SurvivesSceneChanges() const;

    // Position in a depth-first walk of every open scene (kept up to date by the world; only
    // comparisons mean anything, the numbers have gaps).
    uint64_t TreeOrder() const { return m_treeOrder; }

  private:
    friend class World;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> _component);
    // Recounts roles and the rectangle after a component was removed.
    void UpdateRoles();
    void TellRect(NodeChange _change) {
        if (m_rect)
            m_rect->OnNodeChanged(_change);
    }
    void TellParentRect() {
        if (m_parent)
            m_parent->TellRect(NodeChange::ChildrenChanged);
    }
    void UpdateActiveInHierarchy(bool _parentActive);
    void MarkTransformDirty();
    void SetSceneRecursive(Scene* _scene);
    void MarkDestroying();
    std::unique_ptr<Node> Detach();

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_freeAtEndOfFrame = false;  // its destroy hooks ran; freed with the others of the frame
    bool m_takenOut = false;          // out of the tree, about to be freed
    uint32_t m_dyingChildren = 0;     // children to be freed this frame

    Vector3 m_localPosition;
    float m_localRotation = 0.0f;
    Vector2 m_localScale{1.0f, 1.0f};
    mutable Transform2D m_world;
    mutable bool m_worldDirty = true;
    mutable Transform2D m_worldInverse;
    mutable bool m_inverseValid = false;

    Node* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    uint64_t m_treeOrder = 0;
    Component* m_rect = nullptr;
    uint8_t m_componentRoles = kRoleNone;
};

// While one lives, components added anywhere wait and run OnCreate / OnEnable together when
// the outermost batch ends, in ascending execution order with tree order breaking ties. Scene
// builders and template builders run inside one, so singletons register before the ordinary
// components that look them up.
class CreationBatch {
  public:
    CreationBatch();
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

}  // namespace Engine
