/*
 * Implements the scene tree, in which a node owns its children and components and a scene owns its
 * roots. Moving a node takes its unique_ptr out of one list and puts it into another, then
 * refreshes what is cached from the ancestors: scene, active state and world transform. World
 * transforms are only marked dirty on a change and are recomputed on the next read. Component
 * creation, destruction requests and tree order go through the World singleton, while a node's
 * rectangle component hears of changes through OnNodeChanged.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Engine {

Node::~Node() {
    // Children and components go first, while this node is still whole.
    m_children.clear();
    // The Component destructor reads m_node->m_rect, so the components must go before the node's
    // own members do.
    m_components.clear();
}

// A child copies its parent's scene, layer and active state once, at creation; SetParent later
// changes the scene and active state but not the layer. The active flag can be written directly
// because a new node has no components whose hooks would have to run. The parent's rectangle is
// told last, when the child is already in the list.
Node* Node::Create(std::string _name, Node* _parent) {
    auto node = std::make_unique<Node>(Key{}, std::move(_name));
    Node* raw = node.get();
    World& world = World::Get();
    if (_parent) {
        raw->m_parent = _parent;
        raw->m_scene = _parent->m_scene;
        raw->m_layer = _parent->m_layer;
        raw->m_activeInHierarchy = _parent->m_activeInHierarchy;
        _parent->m_children.push_back(std::move(node));
        world.PlaceNewNode(raw);
        _parent->TellRect(NodeChange::ChildrenChanged);
    } else {
        world.AddRoot(std::move(node), world.ActiveScene());
    }
    return raw;
}

// A root counts as having an active parent. Under an inactive parent only m_activeSelf changes and
// no hook runs, yet the parent's rectangle is still told.
void Node::SetActive(bool _active) {
    if (m_activeSelf == _active)
        return;
    m_activeSelf = _active;
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
    TellParentRect();
}

// Stopping when the result is unchanged is enough, since a child's state depends only on this
// result and its own flag. Otherwise this node's component hooks run first, then the children's.
void Node::UpdateActiveInHierarchy(bool _parentActive) {
    bool now = _parentActive && m_activeSelf;
    if (now == m_activeInHierarchy)
        return;
    m_activeInHierarchy = now;
    World& world = World::Get();
    // Over a copy: a hook may add components.
    std::vector<Ref<Component>> components;
    components.reserve(m_components.size());
    for (auto& c : m_components)
        components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c || !c->m_created || !c->m_enabled || c->m_destroying)
            continue;
        // m_enableHookRan keeps OnEnable and OnDisable in pairs. It is set before the hook, so a
        // SetEnabled(false) made inside OnEnable still finds it true and runs OnDisable.
        if (now && !c->m_enableHookRan) {
            c->m_enableHookRan = true;
            c->OnEnable();
            world.OnComponentEnabled(c);
        } else if (!now && c->m_enableHookRan) {
            c->m_enableHookRan = false;
            c->OnDisable();
        }
    }
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (auto& child : m_children)
        children.emplace_back(child.get());
    for (auto& ref : children) {
        // The member is passed rather than the local value because a hook above may have switched
        // this node again.
        if (Node* child = ref.Get())
            child->UpdateActiveInHierarchy(m_activeInHierarchy);
    }
}

void Node::SetLocalPosition(Vector3 _position) {
    if (_position == m_localPosition)
        return;
    m_localPosition = _position;
    MarkTransformDirty();
    TellRect(NodeChange::Moved);
}

void Node::SetLocalRotation(float _degrees) {
    if (_degrees == m_localRotation)
        return;
    m_localRotation = _degrees;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vector2 _scale) {
    if (_scale == m_localScale)
        return;
    m_localScale = _scale;
    MarkTransformDirty();
}

// Relies on the rule that a dirty node has only dirty descendants. WorldTransform keeps the rule
// by cleaning the ancestors before the node itself.
void Node::MarkTransformDirty() {
    if (m_worldDirty)
        return;  // its children are dirty already
    m_worldDirty = true;
    for (auto& child : m_children)
        child->MarkTransformDirty();
}

const Transform2D& Node::WorldTransform() const {
    if (m_worldDirty) {
        Transform2D local = Transform2D::Compose(m_localPosition, m_localRotation, m_localScale);
        m_world = m_parent ? m_parent->WorldTransform() * local : local;
        m_worldDirty = false;
        // The inverse is dropped only here, when the matrix is rebuilt, not when the node is
        // marked dirty.
        m_inverseValid = false;
    }
    return m_world;
}

const Transform2D& Node::WorldInverse() const {
    // This call must come first: it may clear m_inverseValid, which the test below depends on.
    const Transform2D& world = WorldTransform();
    if (!m_inverseValid) {
        m_worldInverse = world.Inverse();
        m_inverseValid = true;
    }
    return m_worldInverse;
}

Vector3 Node::Position() const {
    const Transform2D& w = WorldTransform();
    return {w.tx, w.ty, w.z};
}

void Node::SetPosition(Vector3 _world) {
    if (!m_parent) {
        SetLocalPosition(_world);
        return;
    }
    const Transform2D& pw = m_parent->WorldTransform();
    Vector2 local = pw.Inverse().Apply(_world.XY());
    // The inverse handles x and y only, so depth is a plain difference: world z 7 under a parent
    // at z 5 gives local z 2.
    SetLocalPosition({local.x, local.y, _world.z - pw.z});
}

// Adds the local angles up to the root without wrapping them, so 270 under 180 gives 450.
float Node::Rotation() const {
    float r = m_localRotation;
    for (const Node* n = m_parent; n; n = n->m_parent)
        r += n->m_localRotation;
    return r;
}

void Node::SetRotation(float _degrees) {
    SetLocalRotation(_degrees - (m_parent ? m_parent->Rotation() : 0.0f));
}

// Multiplies the scales axis by axis and leaves rotation out: (2, 1) under (3, 4) gives (6, 4).
Vector2 Node::LossyScale() const {
    Vector2 s = m_localScale;
    for (const Node* n = m_parent; n; n = n->m_parent) {
        s.x *= n->m_localScale.x;
        s.y *= n->m_localScale.y;
    }
    return s;
}

// Hands ownership to the caller, who must store the pointer or the node dies with it. m_scene is
// left as it was, and the result is null if the owning list does not hold the node.
std::unique_ptr<Node> Node::Detach() {
    std::vector<std::unique_ptr<Node>>& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // Moved out before the erase, which would otherwise delete the node along with its
            // slot.
            std::unique_ptr<Node> owned = std::move(*it);
            list.erase(it);
            m_parent = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void Node::SetSceneRecursive(Scene* _scene) {
    m_scene = _scene;
    for (auto& child : m_children)
        child->SetSceneRecursive(_scene);
}

void Node::SetParent(Node* _parent, bool _keepWorld) {
    if (_parent == m_parent)
        return;
    // A cycle would cut the subtree off from its scene and make the walks up the parents endless.
    if (_parent && (_parent == this || _parent->IsDescendantOf(this))) {
        Log::Error("Node \"" + m_name + "\" cannot become a child of its own descendant \"" +
                   _parent->m_name + "\"");
        return;
    }
    // The world values are read before Detach clears m_parent, as they depend on the old
    // ancestors.
    Vector3 worldPos = Position();
    float worldRot = Rotation();
    Vector2 worldScale = LossyScale();
    Scene* scene = m_scene;
    Node* oldParent = m_parent;
    std::unique_ptr<Node> owned = Detach();
    if (!owned)
        return;
    if (_parent) {
        m_parent = _parent;
        SetSceneRecursive(_parent->m_scene);
        _parent->m_children.push_back(std::move(owned));
    } else {
        SetSceneRecursive(scene);
        scene->m_roots.push_back(std::move(owned));
    }
    if (_keepWorld) {
        Vector2 parentScale = _parent ? _parent->LossyScale() : Vector2{1, 1};
        // World scale 6 under parent scale 2 becomes local 3. A zero parent scale cannot be
        // divided by, so the world value is stored as it is.
        m_localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                        parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    // Needed even when the local values did not change, because the ancestors did; the scale above
    // was also written without its setter.
    MarkTransformDirty();
    m_worldDirty = true;
    // Hooks may run here, so this waits until the node is in its new list.
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : true);
    World::Get().MarkTreeDirty();
    if (oldParent)
        oldParent->TellRect(NodeChange::ChildrenChanged);
    TellParentRect();
    TellRect(NodeChange::Reparented);
}

Node* Node::Child(int _index) const {
    if (_index < 0 || _index >= ChildCount())
        return nullptr;
    return m_children[_index].get();
}

// Searches the parent's children, or the scene's roots for a root, and gives -1 if the node is not
// in that list.
int Node::SiblingIndex() const {
    const auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void Node::SetSiblingIndex(int _index) {
    auto& list = m_parent ? m_parent->m_children : m_scene->m_roots;
    int from = SiblingIndex();
    if (from < 0)
        return;
    // Clamping lets SetAsLastSibling pass a huge index.
    int to = std::clamp(_index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    std::unique_ptr<Node> owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // The target is the position after the removal: moving A to 2 in A, B, C leaves B, C, and the
    // insert gives B, C, A.
    list.insert(list.begin() + to, std::move(owned));
    World::Get().MarkTreeDirty();
    TellParentRect();
}

// Siblings may share a name, so a failed search below one match goes on to the next: "a/b" is
// found under the second "a" if the first has no "b".
Node* Node::Find(std::string_view _path) const {
    size_t slash = _path.find('/');
    std::string_view head = _path.substr(0, slash);
    for (const auto& child : m_children) {
        if (child->m_name == head) {
            if (slash == std::string_view::npos)
                return child.get();
            if (Node* found = child->Find(_path.substr(slash + 1)))
                return found;
        }
    }
    return nullptr;
}

// A node is not its own descendant, which is why SetParent tests for itself separately.
bool Node::IsDescendantOf(const Node* _other) const {
    for (const Node* n = m_parent; n; n = n->m_parent) {
        if (n == _other)
            return true;
    }
    return false;
}

// The node pointer, roles and rectangle are in place before the world is told, since creation
// hooks may use them. The first rectangle component stays the cached one when others follow.
void Node::Attach(std::unique_ptr<Component> _component) {
    Component* c = _component.get();
    c->m_node = this;
    m_components.push_back(std::move(_component));
    m_componentRoles |= c->m_roles;
    if ((c->m_roles & kRoleRect) && !m_rect) {
        m_rect = c;
        c->OnNodeChanged(NodeChange::Attached);
    }
    if (c->m_roles & kRoleLayoutGroup)
        TellRect(NodeChange::ChildrenChanged);
    World::Get().OnComponentCreated(c);
}

// Rebuilt from nothing because several components can share a role bit, so removing one does not
// mean the bit can be cleared.
void Node::UpdateRoles() {
    m_componentRoles = kRoleNone;
    m_rect = nullptr;
    for (auto& c : m_components) {
        m_componentRoles |= c->m_roles;
        if ((c->m_roles & kRoleRect) && !m_rect)
            m_rect = c.get();
    }
}

// Marks the whole subtree, so component lookups skip it and a further Destroy on any part of it
// returns at once.
void Node::MarkDestroying() {
    m_destroying = true;
    for (auto& c : m_components)
        c->m_destroying = true;
    for (auto& child : m_children)
        child->MarkDestroying();
}

void Node::Destroy() {
    if (m_destroying)
        return;
    World::Get().RequestDestroy(this);
    TellParentRect();
}

void Node::SetSurvivesSceneChanges() {
    World& world = World::Get();
    if (m_scene == world.Survivors())
        return;
    // A child first becomes a root of its old scene with its world placement kept; the Detach
    // below then takes it out of that root list.
    if (m_parent)
        SetParent(nullptr, true);
    std::unique_ptr<Node> owned = Detach();
    if (!owned)
        return;
    // The scene changes only after Detach, which finds a root's list through m_scene.
    SetSceneRecursive(world.Survivors());
    world.Survivors()->m_roots.push_back(std::move(owned));
    world.MarkTreeDirty();
}

bool Node::SurvivesSceneChanges() const {
    return m_scene == World::Get().Survivors();
}

Component::~Component() {
    World::Get().ForgetComponent(this);
    // Clears the cached pointer so that TellRect cannot call a component that is gone.
    if (m_node && m_node->m_rect == this)
        m_node->m_rect = nullptr;
}

// Before creation or under an inactive node only the flag is stored. UpdateActiveInHierarchy reads
// it when the node becomes active.
void Component::SetEnabled(bool _enabled) {
    if (m_enabled == _enabled)
        return;
    m_enabled = _enabled;
    if (!m_created || m_destroying || !m_node->m_activeInHierarchy)
        return;
    if (_enabled && !m_enableHookRan) {
        m_enableHookRan = true;
        OnEnable();
        World::Get().OnComponentEnabled(this);
    } else if (!_enabled && m_enableHookRan) {
        m_enableHookRan = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_destroying && m_node->m_activeInHierarchy;
}

void Component::Destroy() {
    if (m_destroying)
        return;
    World::Get().RequestDestroy(this);
}

Scene::Scene(std::string _name) : m_name(std::move(_name)) {}

// Popping one by one fixes the order, which the vector's own destructor does not promise.
Scene::~Scene() {
    // Roots go in reverse so later siblings, which may refer to earlier ones, die first.
    while (!m_roots.empty())
        m_roots.pop_back();
}

Node* Scene::FindRoot(const std::string& _name) const {
    for (const auto& r : m_roots) {
        if (r->Name() == _name)
            return r.get();
    }
    return nullptr;
}

CreationBatch::CreationBatch() {
    World::Get().EnterBatch();
}
// Leaving in the destructor closes the batch on an early return or an exception too.
CreationBatch::~CreationBatch() {
    World::Get().LeaveBatch();
}

}  // namespace Engine
