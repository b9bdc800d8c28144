/*
 * Drives the life of nodes and components, from creation hooks through start and the per-step
 * walks to destruction. A new component runs OnCreate and OnEnable, waits in m_pendingStart, gets
 * OnStart before a physics or frame walk, and then joins the lists of the steps it takes part in.
 * Tree orders on the nodes feed the keys of those lists, so they are brought up to date before
 * anything is sorted or walked. Requested destruction is queued and carried out in EndOfFrame.
 * Hooks can free components and nodes, so code that calls them holds a Ref and checks it
 * afterwards.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Gap between neighbours when the tree is numbered afresh: room for many nodes made later
// between any two without numbering again.
constexpr uint64_t kTreeOrderSpacing = uint64_t{1} << 20;

// Reads the tree orders stored in the nodes, so UpdateTreeOrder has to run before a sort with
// this. Two components on one node compare equal; the callers use a stable sort, which leaves them
// in the order they were queued.
bool StartsBefore(const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    if (oa != ob)
        return oa < ob;
    return a->GetNode().TreeOrder() < b->GetNode().TreeOrder();
}

// The last node of a depth-first walk of _node's subtree.
Node* LastInSubtree(Node* _node) {
    while (_node->ChildCount() > 0)
        _node = _node->Child(_node->ChildCount() - 1);
    return _node;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

// The reset callback calls Get only when it is run later. Calling Get from within this constructor
// would re-enter the initialization of the static world.
World::World() : m_survivors(std::make_unique<Scene>("Survivors")) {
    RegisterReset("Engine.World", [] { World::Get().Clear(); });
}

World::~World() {
    Clear();
}

// m_active is only compared with the open scenes before it is returned, so a pointer to a scene
// already dropped is not followed. If it matches none, the first open scene becomes active, and
// with no scene open one is made, so the result is not null.
Scene* World::ActiveScene() {
    if (m_active) {
        for (auto& s : m_scenes) {
            if (s.get() == m_active)
                return m_active;
        }
    }
    if (m_scenes.empty())
        AddScene("Default");
    m_active = m_scenes.front().get();
    return m_active;
}

Scene* World::AddScene(const std::string& _name) {
    // An empty scene at the end: nothing changes place.
    m_scenes.push_back(std::make_unique<Scene>(_name));
    return m_scenes.back().get();
}

void World::AddRoot(std::unique_ptr<Node> _node, Scene* _scene) {
    Node* raw = _node.get();
    // PlaceNewNode finds the node's scene and its root list through m_scene, and expects the node
    // to be last in that list already, so both steps come before the call.
    _node->m_scene = _scene;
    _scene->m_roots.push_back(std::move(_node));
    PlaceNewNode(raw);
}

void World::AddFrameWalkHook(int _order, std::function<void()> _hook) {
    m_frameHooks.push_back({_order, std::move(_hook)});
    // Hooks of equal order keep the order in which they were added. Walk depends on this sorting,
    // as it goes through the hooks with a single forward index.
    std::stable_sort(m_frameHooks.begin(), m_frameHooks.end(),
                     [](const WalkHook& a, const WalkHook& b) { return a.order < b.order; });
}

// Picks a number between the orders of the nodes just before and just after the new one in a
// depth-first walk. If that can't be done it only sets m_treeDirty, and the next UpdateTreeOrder
// numbers everything. m_nodesMoved stays as it was, because the relative order of the existing
// nodes has not changed.
void World::PlaceNewNode(Node* _node) {
    if (m_treeDirty)
        return;  // numbered with the rest soon
    // The scenes in walk order: the survivors first.
    auto sceneAt = [this](size_t i) { return i == 0 ? m_survivors.get() : m_scenes[i - 1].get(); };
    const size_t sceneCount = m_scenes.size() + 1;
    size_t sceneIndex = 0;
    while (sceneIndex < sceneCount && sceneAt(sceneIndex) != _node->m_scene)
        ++sceneIndex;
    if (sceneIndex == sceneCount) {
        m_treeDirty = true;
        return;
    }
    // The node before it in the walk: the last of its previous sibling's subtree, its parent,
    // or the last node of an earlier scene.
    Node* before = nullptr;
    const auto& siblings = _node->m_parent ? _node->m_parent->m_children : _node->m_scene->m_roots;
    // The new node is itself the last entry, so its previous sibling is at size() - 2.
    if (siblings.size() >= 2) {
        before = LastInSubtree(siblings[siblings.size() - 2].get());
    } else if (_node->m_parent) {
        before = _node->m_parent;
    } else {
        for (size_t i = sceneIndex; i-- > 0 && !before;) {
            if (!sceneAt(i)->m_roots.empty())
                before = LastInSubtree(sceneAt(i)->m_roots.back().get());
        }
    }
    // The node after it: the next sibling of the nearest ancestor that has one, or the first
    // root of a later scene.
    Node* after = nullptr;
    // Starts at the parent, since the new node has no sibling after it. An ancestor that is last
    // in its own list has none either, so the climb goes on; if it passes the root, the later
    // scenes are tried.
    for (Node* n = _node->m_parent; n && !after; n = n->m_parent) {
        const auto& list = n->m_parent ? n->m_parent->m_children : n->m_scene->m_roots;
        if (list.back().get() == n)
            continue;
        for (size_t i = list.size() - 1; i-- > 0;) {
            if (list[i].get() == n) {
                after = list[i + 1].get();
                break;
            }
        }
    }
    for (size_t i = sceneIndex + 1; i < sceneCount && !after; ++i) {
        if (!sceneAt(i)->m_roots.empty())
            after = sceneAt(i)->m_roots.front().get();
    }
    const uint64_t low = before ? before->m_treeOrder : 0;
    const uint64_t high = after ? after->m_treeOrder : UINT64_MAX;
    // A gap below 2 has no whole number inside: between 5 and 6 nothing fits, between 5 and 7
    // there is 6.
    if (high <= low || high - low < 2) {
        m_treeDirty = true;  // no room left here: number everything again
        return;
    }
    // Between neighbours a full spacing apart the node takes the middle, leaving half a spacing on
    // each side. At the very end of the walk high is UINT64_MAX, so the node normally goes a full
    // spacing after the last one.
    _node->m_treeOrder = low + std::min(kTreeOrderSpacing, (high - low) / 2);
}

// Works in two stages: the nodes are numbered if the tree is dirty, then the walk lists copy the
// new numbers. The second stage may come in a later call, as m_listsStale stays set while a walk
// is running.
void World::UpdateTreeOrder() {
    if (m_treeDirty) {
        uint64_t next = 0;
        auto visit = [&next](auto& self, Node* n) -> void {
            // Adding before assigning gives the first node kTreeOrderSpacing and not 0, which
            // leaves room for a node placed ahead of it.
            next += kTreeOrderSpacing;
            n->m_treeOrder = next;
            for (auto& child : n->m_children)
                self(self, child.get());
        };
        for (auto& root : m_survivors->m_roots)
            visit(visit, root.get());
        for (auto& scene : m_scenes) {
            for (auto& root : scene->m_roots)
                visit(visit, root.get());
        }
        m_treeDirty = false;
        m_listsStale = true;
    }
    // A walk in progress keeps its lists as they are; they take the new orders before the
    // next walk.
    if (!m_listsStale || m_walkDepth > 0)
        return;
    // The component's own key changes together with the entry's, because ForgetComponent later
    // searches the list with m_walkKey. Rekey squeezes the holes out first, so c is not null here.
    auto readTree = [](Component* c) {
        c->m_walkKey.tree = c->GetNode().TreeOrder();
        return c->m_walkKey.tree;
    };
    m_frameList.Rekey(readTree, m_nodesMoved);
    m_physicsList.Rekey(readTree, m_nodesMoved);
    m_lateList.Rekey(readTree, m_nodesMoved);
    // Rekey moves entries when it squeezes or sorts, so the indexes the components remember are
    // written anew.
    NoteWalkHints(m_frameList, 0);
    NoteWalkHints(m_physicsList, 1);
    NoteWalkHints(m_lateList, 2);
    m_listsStale = false;
    m_nodesMoved = false;
}

// Inside a batch the creation hooks wait for LeaveBatch, which runs them in execution and tree
// order; outside one they run at once.
void World::OnComponentCreated(Component* _component) {
    if (m_batchDepth > 0) {
        m_batch.push_back(_component);
    } else {
        RunCreation(_component);
    }
}

// Runs OnCreate, then OnEnable if the component is active, then queues it for OnStart. Either hook
// may free the component, so the Ref is tested before each further use. The m_enableHookRan check
// keeps OnEnable from running twice when it has already run by then.
void World::RunCreation(Component* _component) {
    Ref<Component> ref(_component);
    _component->m_created = true;
    _component->OnCreate();
    if (!ref)
        return;
    if (_component->IsActiveAndEnabled() && !_component->m_enableHookRan) {
        _component->m_enableHookRan = true;
        _component->OnEnable();
        if (!ref)
            return;
    }
    AddPending(_component);
}

// m_pendingIndex is both the mark that a component is queued (UINT32_MAX means it is not) and its
// slot, which lets ForgetComponent clear that slot without a search.
void World::AddPending(Component* _component) {
    if (_component->m_pendingIndex != UINT32_MAX)
        return;
    _component->m_waiting = false;
    _component->m_pendingIndex = static_cast<uint32_t>(m_pendingStart.size());
    m_pendingStart.push_back(_component);
}

void World::OnComponentEnabled(Component* _component) {
    // One that was waiting to be enabled starts before its first step.
    if (_component->m_waiting)
        AddPending(_component);
}

// Only the outermost batch does the work. The list is swapped out first, so a hook that opens
// another batch fills a fresh one, and the Refs cover components freed by the hooks of earlier
// ones.
void World::LeaveBatch() {
    if (--m_batchDepth > 0)
        return;
    std::vector<Component*> batch;
    batch.swap(m_batch);
    UpdateTreeOrder();
    std::stable_sort(batch.begin(), batch.end(), StartsBefore);
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& ref : refs) {
        if (Component* c = ref.Get()) {
            if (!c->m_created)
                RunCreation(c);
        }
    }
}

// Starts what was queued before this call. Whatever an OnStart creates or enables goes into the
// emptied m_pendingStart and waits for the next pass.
void World::StartPending() {
    if (m_pendingStart.empty())
        return;
    UpdateTreeOrder();
    std::vector<Component*>& pending = m_starting;
    pending.clear();
    pending.swap(m_pendingStart);
    // ForgetComponent leaves nulls in the queue; the loop and the sort below read through every
    // pointer.
    std::erase(pending, nullptr);
    // The slots refer to the old queue. Once they are reset, a component can be queued again, and
    // ForgetComponent won't clear a slot that now belongs to another.
    for (Component* c : pending)
        c->m_pendingIndex = UINT32_MAX;
    std::stable_sort(pending.begin(), pending.end(), StartsBefore);
    m_startingRefs.assign(pending.begin(), pending.end());
    m_joining.clear();
    for (size_t i = 0; i < m_startingRefs.size(); ++i) {
        Component* c = m_startingRefs[i].Get();
        if (!c || c->m_destroying || c->m_joined)
            continue;
        if (!c->IsActiveAndEnabled()) {
            c->m_waiting = true;  // starts when it is first enabled
            continue;
        }
        // A component gets OnStart once; the flag is set before the call, so it already reads as
        // started inside its own hook.
        if (!c->m_started) {
            c->m_started = true;
            c->OnStart();
            if (!m_startingRefs[i])
                continue;
        }
        if (c->Steps() != kStepNone)
            m_joining.emplace_back(c);
    }
    JoinStarted();
}

// Puts the components started by this pass into their walk lists, in place.
void World::JoinStarted() {
    if (m_joining.empty())
        return;
    UpdateTreeOrder();  // an OnStart may have made or moved nodes
    m_joiningKeys.clear();
    for (const Ref<Component>& ref : m_joining) {
        Component* c = ref.Get();
        // An OnStart later in the pass may have freed a component or asked for its destruction
        // after it was put in m_joining.
        if (!c || c->m_destroying || c->m_joined)
            continue;
        c->m_joined = true;
        // The steps are stored as they are now, so ForgetComponent takes the component out of the
        // same lists it went into, even if Steps() later answers differently. The growing join
        // count makes each key unique.
        c->m_walkSteps = c->Steps();
        c->m_walkKey = {c->ExecutionOrder(), c->GetNode().TreeOrder(), ++m_joinCount};
        m_joiningKeys.emplace_back(c, c->m_walkKey);
    }
    m_joining.clear();
    // A few go in by binary search; many at once (a scene load) are sorted in together.
    constexpr size_t kOneByOne = 16;
    auto join = [this](WalkList& _list, uint8_t _step, int _which) {
        size_t count = 0;
        for (const auto& entry : m_joiningKeys)
            count += (entry.first->m_walkSteps & _step) ? 1 : 0;
        if (count == 0)
            return;
        // 16 newcomers are inserted one by one, 17 are appended and sorted. An insert may shift
        // entries placed before it and so date their hints, which Remove copes with; the sort can
        // move the whole list, so all hints are written again after it.
        if (count <= kOneByOne) {
            for (const auto& [c, key] : m_joiningKeys) {
                if (c->m_walkSteps & _step)
                    c->m_walkHints[_which] = static_cast<uint32_t>(_list.Insert(c, key));
            }
            return;
        }
        for (const auto& [c, key] : m_joiningKeys) {
            if (c->m_walkSteps & _step)
                _list.Append(c, key);
        }
        _list.Sort();
        NoteWalkHints(_list, _which);
    };
    join(m_frameList, kStepFrame, 0);
    join(m_physicsList, kStepPhysics, 1);
    join(m_lateList, kStepLateFrame, 2);
    m_joiningKeys.clear();
}

void World::NoteWalkHints(const WalkList& _list, int _which) {
    _list.ForEachEntry(
        [_which](Component* c, size_t i) { c->m_walkHints[_which] = static_cast<uint32_t>(i); });
}

// The lists are squeezed only with no walk running, since Walk goes by index and moved entries
// would be skipped or called twice.
void World::PrepareWalkLists() {
    UpdateTreeOrder();
    if (m_walkDepth > 0)
        return;
    m_frameList.Compact();
    m_physicsList.Compact();
    m_lateList.Compact();
}

// Calls one step on the started and enabled components of the list, in key order. In the frame
// walk the hooks are merged in by order: with hooks at -5 and 10 and components at 0 and 10, the
// first hook runs before the component at 0 and the second before the one at 10.
void World::Walk(WalkList& _list, uint8_t _hook) {
    ++m_walkDepth;
    size_t hook = 0;
    const bool withHooks = _hook == kStepFrame;
    // By index: entries of freed components become holes, never erased, during a walk; new
    // components join only between walks.
    const size_t count = _list.Size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _list.At(i);
        if (!c)
            continue;
        if (withHooks) {
            while (hook < m_frameHooks.size() && m_frameHooks[hook].order <= _list.OrderAt(i)) {
                m_frameHooks[hook++].run();
            }
            // A hook may have freed this component, so the entry is read again.
            c = _list.At(i);
            if (!c)
                continue;
        }
        // Disabling does not take a component out of the list; it is passed over here until it is
        // enabled again.
        if (!c->m_started || !c->IsActiveAndEnabled())
            continue;
        switch (_hook) {
            case kStepFrame:
                c->OnFrame();
                break;
            case kStepPhysics:
                c->OnPhysicsStep();
                break;
            case kStepLateFrame:
                c->OnLateFrame();
                break;
            default:
                break;
        }
    }
    if (withHooks) {
        // Runs the hooks that come after the last component, or all of them if the list holds
        // none.
        while (hook < m_frameHooks.size())
            m_frameHooks[hook++].run();
    }
    --m_walkDepth;
}

void World::PhysicsWalk() {
    StartPending();
    PrepareWalkLists();
    Walk(m_physicsList, kStepPhysics);
}

void World::FrameWalk() {
    StartPending();
    PrepareWalkLists();
    Walk(m_frameList, kStepFrame);
}

// Starts nothing itself, so a component created during the frame walk gets its OnStart before the
// next physics or frame walk.
void World::LateWalk() {
    PrepareWalkLists();
    Walk(m_lateList, kStepLateFrame);
}

// Nothing is freed here: the node is marked and queued, so it stays valid for the rest of the
// frame's walks.
void World::RequestDestroy(Node* _node) {
    _node->MarkDestroying();
    m_destroyNodes.emplace_back(_node);
}

void World::RequestDestroy(Component* _component) {
    _component->m_destroying = true;
    m_destroyComponents.emplace_back(_component);
}

// The hooks run once however often destruction is asked for, and OnDisable runs only to close an
// earlier OnEnable.
void World::RunComponentDestroyHooks(Component* _c) {
    if (_c->m_destroyHookRan)
        return;
    _c->m_destroyHookRan = true;
    _c->m_destroying = true;
    if (!_c->m_created)
        return;  // never came to life: no hooks to close
    if (_c->m_enableHookRan) {
        _c->m_enableHookRan = false;
        _c->OnDisable();
    }
    _c->OnDestroy();
}

// A node's own components get their hooks before those of its children. The sizes are read on each
// turn, as a hook may add to the lists.
void World::RunDestroyHooks(Node* _node) {
    Ref<Node> ref(_node);
    _node->m_destroying = true;
    for (size_t i = 0; i < _node->m_components.size(); ++i) {
        RunComponentDestroyHooks(_node->m_components[i].get());
    }
    for (size_t i = 0; i < _node->m_children.size(); ++i) {
        RunDestroyHooks(_node->m_children[i].get());
    }
}

// Frees the nodes whose destroy hooks ran, taking each out of its parent (or scene) in one
// pass over that parent's children, so destroying many siblings costs their count, not its
// square.
void World::FreeDestroyedNodes() {
    m_freeing.clear();
    for (auto& ref : m_dyingNodes) {
        Node* n = ref.Get();
        if (!n || !n->m_freeAtEndOfFrame)
            continue;
        ++(n->m_parent ? n->m_parent->m_dyingChildren : n->m_scene->m_dyingRoots);
    }
    // Many from one list: one pass over it. A few: each is found from the end (where new
    // nodes are), without reading its siblings.
    constexpr uint32_t kFew = 4;
    // With 3 dying among 1000 siblings, each is looked for separately from the end. With 5, the
    // first call makes one pass that takes out all the marked ones, and the loop below skips the
    // other four by m_takenOut.
    auto take = [this](std::vector<std::unique_ptr<Node>>& _list, uint32_t& _dying, Node* _node) {
        if (_dying == 0)
            return;  // the list was squeezed already
        if (_dying <= kFew) {
            for (size_t i = _list.size(); i-- > 0;) {
                if (_list[i].get() != _node)
                    continue;
                _node->m_parent = nullptr;
                _node->m_takenOut = true;
                m_freeing.push_back(std::move(_list[i]));
                _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
            --_dying;
            return;
        }
        size_t kept = 0;
        for (size_t i = 0; i < _list.size(); ++i) {
            if (_list[i]->m_freeAtEndOfFrame) {
                _list[i]->m_parent = nullptr;
                _list[i]->m_takenOut = true;
                m_freeing.push_back(std::move(_list[i]));
            } else {
                if (kept != i)
                    _list[kept] = std::move(_list[i]);
                ++kept;
            }
        }
        _list.resize(kept);
        _dying = 0;
    };
    for (auto& ref : m_dyingNodes) {
        Node* n = ref.Get();
        if (!n || !n->m_freeAtEndOfFrame || n->m_takenOut)
            continue;
        if (Node* parent = n->m_parent) {
            take(parent->m_children, parent->m_dyingChildren, n);
        } else {
            take(n->m_scene->m_roots, n->m_scene->m_dyingRoots, n);
        }
    }
    // Taken out of the tree first, so a freed parent never frees a child twice.
    for (auto& owned : m_freeing)
        owned.reset();
    m_freeing.clear();
}

// The component leaves the node's list before it is freed, so code run by its destructor does not
// find it there, and UpdateRoles sees only the components that remain.
void World::DestroyComponentNow(Component* _c) {
    Ref<Component> ref(_c);
    RunComponentDestroyHooks(_c);
    if (!ref)
        return;
    Node* node = _c->m_node;
    auto& list = node->m_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == _c) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owned.reset();
            node->UpdateRoles();
            break;
        }
    }
}

void World::EndOfFrame() {
    // Destroy hooks may request more destruction; carry it all out now.
    while (!m_destroyNodes.empty() || !m_destroyComponents.empty()) {
        // The queues are swapped out, so requests made by the hooks land in empty ones and are
        // handled by the next turn of the loop.
        m_dyingComponents.clear();
        m_dyingComponents.swap(m_destroyComponents);
        for (auto& ref : m_dyingComponents) {
            if (Component* c = ref.Get())
                DestroyComponentNow(c);
        }
        m_dyingComponents.clear();
        m_dyingNodes.clear();
        m_dyingNodes.swap(m_destroyNodes);
        for (auto& ref : m_dyingNodes) {
            Node* n = ref.Get();
            // A node requested twice has its hooks run only the first time.
            if (!n || n->m_freeAtEndOfFrame)
                continue;
            RunDestroyHooks(n);
            if (ref)
                n->m_freeAtEndOfFrame = true;
        }
        FreeDestroyedNodes();
        m_dyingNodes.clear();
    }
}

void World::ForgetComponent(Component* _c) {
    if (!_c->m_created && !m_batch.empty()) {
        for (auto& entry : m_batch) {
            if (entry == _c)
                entry = nullptr;
        }
    }
    // The slot is nulled and not erased, because erasing would shift the later components away
    // from their m_pendingIndex.
    if (_c->m_pendingIndex != UINT32_MAX) {
        m_pendingStart[_c->m_pendingIndex] = nullptr;
        _c->m_pendingIndex = UINT32_MAX;
    }
    if (_c->m_joined) {
        if (_c->m_walkSteps & kStepFrame)
            m_frameList.Remove(_c, _c->m_walkKey, _c->m_walkHints[0]);
        if (_c->m_walkSteps & kStepPhysics)
            m_physicsList.Remove(_c, _c->m_walkKey, _c->m_walkHints[1]);
        if (_c->m_walkSteps & kStepLateFrame)
            m_lateList.Remove(_c, _c->m_walkKey, _c->m_walkHints[2]);
        _c->m_joined = false;
    }
}

// The hooks of the roots run first, from the last root to the first, and the nodes are freed
// afterwards together with the scene. The size is checked on each turn because a hook may have
// shortened the list.
void World::RemoveScene(Scene* _scene) {
    for (int i = static_cast<int>(_scene->m_roots.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(_scene->m_roots.size()))
            RunDestroyHooks(_scene->m_roots[i].get());
    }
    for (auto it = m_scenes.begin(); it != m_scenes.end(); ++it) {
        if (it->get() == _scene) {
            std::unique_ptr<Scene> owned = std::move(*it);
            m_scenes.erase(it);
            owned.reset();
            break;
        }
    }
    if (m_active == _scene)
        m_active = nullptr;
}

// Nodes go first and the queues and lists after them: ForgetComponent writes to m_pendingStart by
// index, which would be out of range had the queue been emptied earlier. The frame hooks are kept,
// so they still run after a reset.
void World::Clear() {
    while (!m_scenes.empty())
        RemoveScene(m_scenes.back().get());
    for (int i = static_cast<int>(m_survivors->m_roots.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(m_survivors->m_roots.size())) {
            RunDestroyHooks(m_survivors->m_roots[i].get());
        }
    }
    m_survivors->m_roots.clear();
    m_batch.clear();
    m_batchDepth = 0;
    m_pendingStart.clear();
    m_frameList.Clear();
    m_physicsList.Clear();
    m_lateList.Clear();
    m_destroyNodes.clear();
    m_destroyComponents.clear();
    m_active = nullptr;
    m_treeDirty = true;
    m_nodesMoved = true;
    m_listsStale = false;
}

}  // namespace Engine
