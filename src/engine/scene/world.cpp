#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

bool WalkBefore(const Component* a, const Component* b) {
    int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
    if (oa != ob) return oa < ob;
    return a->GetNode().TreeOrder() < b->GetNode().TreeOrder();
}

void NullOut(std::vector<Component*>& _list, Component* _c) {
    for (auto& entry : _list) {
        if (entry == _c) entry = nullptr;
    }
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World() : m_survivors(std::make_unique<Scene>("Survivors")) {
    RegisterReset("Engine.World", [] { World::Get().Clear(); });
}

World::~World() { Clear(); }

Scene* World::ActiveScene() {
    if (m_active) {
        for (auto& s : m_scenes) {
            if (s.get() == m_active) return m_active;
        }
    }
    if (m_scenes.empty()) AddScene("Default");
    m_active = m_scenes.front().get();
    return m_active;
}

Scene* World::AddScene(const std::string& _name) {
    m_scenes.push_back(std::make_unique<Scene>(_name));
    MarkTreeDirty();
    return m_scenes.back().get();
}

void World::AddRoot(std::unique_ptr<Node> _node, Scene* _scene) {
    _node->m_scene = _scene;
    _scene->m_roots.push_back(std::move(_node));
    MarkTreeDirty();
}

void World::AddFrameWalkHook(int _order, std::function<void()> _hook) {
    m_frameHooks.push_back({_order, std::move(_hook)});
    std::stable_sort(m_frameHooks.begin(), m_frameHooks.end(),
                     [](const WalkHook& a, const WalkHook& b) { return a.order < b.order; });
}

void World::UpdateTreeOrder() {
    if (!m_treeDirty) return;
    uint32_t next = 0;
    auto visit = [&next](auto& self, Node* n) -> void {
        n->m_treeOrder = next++;
        for (auto& child : n->m_children) self(self, child.get());
    };
    for (auto& root : m_survivors->m_roots) visit(visit, root.get());
    for (auto& scene : m_scenes) {
        for (auto& root : scene->m_roots) visit(visit, root.get());
    }
    m_treeDirty = false;
    m_listsDirty = true;
}

void World::OnComponentCreated(Component* _component) {
    if (m_batchDepth > 0) {
        m_batch.push_back(_component);
    } else {
        RunCreation(_component);
    }
}

void World::RunCreation(Component* _component) {
    Ref<Component> ref(_component);
    _component->m_created = true;
    _component->OnCreate();
    if (!ref) return;
    if (_component->IsActiveAndEnabled() && !_component->m_enableHookRan) {
        _component->m_enableHookRan = true;
        _component->OnEnable();
        if (!ref) return;
    }
    m_pendingStart.push_back(_component);
}

void World::OnComponentEnabled(Component*) {}

void World::LeaveBatch() {
    if (--m_batchDepth > 0) return;
    std::vector<Component*> batch;
    batch.swap(m_batch);
    m_treeDirty = true;
    UpdateTreeOrder();
    std::stable_sort(batch.begin(), batch.end(), WalkBefore);
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& ref : refs) {
        if (Component* c = ref.Get()) {
            if (!c->m_created) RunCreation(c);
        }
    }
}

void World::StartPending() {
    if (m_pendingStart.empty()) return;
    std::vector<Component*> pending;
    pending.swap(m_pendingStart);
    UpdateTreeOrder();
    std::stable_sort(pending.begin(), pending.end(), [](Component* a, Component* b) {
        if (!a || !b) return a != nullptr && b == nullptr;
        return WalkBefore(a, b);
    });
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    std::vector<Component*> waiting;
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (!c || c->m_destroying) continue;
        if (!c->IsActiveAndEnabled()) {
            waiting.push_back(c);  // starts when it is first enabled
            continue;
        }
        if (!c->m_started) {
            c->m_started = true;
            c->OnStart();
            if (!ref) continue;
        }
        if (c->Steps() != kStepNone) {
            c->m_joined = true;
            m_joined.push_back(c);
            m_listsDirty = true;
        }
    }
    // Anything created by an OnStart is already in m_pendingStart; keep the waiting ones too.
    m_pendingStart.insert(m_pendingStart.begin(), waiting.begin(), waiting.end());
}

void World::RebuildWalkLists() {
    UpdateTreeOrder();
    if (!m_listsDirty) return;
    std::erase(m_joined, nullptr);
    std::stable_sort(m_joined.begin(), m_joined.end(), WalkBefore);
    m_frameList.clear();
    m_physicsList.clear();
    m_lateList.clear();
    for (Component* c : m_joined) {
        uint8_t steps = c->Steps();
        if (steps & kStepFrame) m_frameList.push_back(c);
        if (steps & kStepPhysics) m_physicsList.push_back(c);
        if (steps & kStepLateFrame) m_lateList.push_back(c);
    }
    m_listsDirty = false;
}

void World::Walk(std::vector<Component*>& _list, uint8_t _hook) {
    ++m_walkDepth;
    size_t hook = 0;
    const bool withHooks = _hook == kStepFrame;
    // By index: entries of freed components are nulled, never erased, during a walk.
    for (size_t i = 0; i < _list.size(); ++i) {
        Component* c = _list[i];
        if (!c) continue;
        if (withHooks) {
            while (hook < m_frameHooks.size() && m_frameHooks[hook].order <= c->ExecutionOrder()) {
                m_frameHooks[hook++].run();
            }
            c = _list[i];
            if (!c) continue;
        }
        if (!c->m_started || !c->IsActiveAndEnabled()) continue;
        switch (_hook) {
            case kStepFrame: c->OnFrame(); break;
            case kStepPhysics: c->OnPhysicsStep(); break;
            case kStepLateFrame: c->OnLateFrame(); break;
            default: break;
        }
    }
    if (withHooks) {
        while (hook < m_frameHooks.size()) m_frameHooks[hook++].run();
    }
    --m_walkDepth;
}

void World::PhysicsWalk() {
    StartPending();
    RebuildWalkLists();
    Walk(m_physicsList, kStepPhysics);
}

void World::FrameWalk() {
    StartPending();
    RebuildWalkLists();
    Walk(m_frameList, kStepFrame);
}

void World::LateWalk() {
    RebuildWalkLists();
    Walk(m_lateList, kStepLateFrame);
}

void World::RequestDestroy(Node* _node) {
    _node->MarkDestroying();
    m_destroyNodes.emplace_back(_node);
}

void World::RequestDestroy(Component* _component) {
    _component->m_destroying = true;
    m_destroyComponents.emplace_back(_component);
}

void World::RunComponentDestroyHooks(Component* _c) {
    if (_c->m_destroyHookRan) return;
    _c->m_destroyHookRan = true;
    _c->m_destroying = true;
    if (!_c->m_created) return;  // never came to life: no hooks to close
    if (_c->m_enableHookRan) {
        _c->m_enableHookRan = false;
        _c->OnDisable();
    }
    _c->OnDestroy();
}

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

void World::DestroyNow(Node* _node) {
    Ref<Node> ref(_node);
    RunDestroyHooks(_node);
    if (!ref) return;
    std::unique_ptr<Node> owned = _node->Detach();
    MarkTreeDirty();
    owned.reset();
}

void World::DestroyComponentNow(Component* _c) {
    Ref<Component> ref(_c);
    RunComponentDestroyHooks(_c);
    if (!ref) return;
    auto& list = _c->m_node->m_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == _c) {
            std::unique_ptr<Component> owned = std::move(*it);
            list.erase(it);
            owned.reset();
            break;
        }
    }
}

void World::EndOfFrame() {
    // Destroy hooks may request more destruction; carry it all out now.
    while (!m_destroyNodes.empty() || !m_destroyComponents.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(m_destroyComponents);
        for (auto& ref : components) {
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        }
        std::vector<Ref<Node>> nodes;
        nodes.swap(m_destroyNodes);
        for (auto& ref : nodes) {
            if (Node* n = ref.Get()) DestroyNow(n);
        }
    }
}

void World::ForgetComponent(Component* _c) {
    NullOut(m_batch, _c);
    NullOut(m_pendingStart, _c);
    if (_c->m_joined) {
        NullOut(m_joined, _c);
        NullOut(m_frameList, _c);
        NullOut(m_physicsList, _c);
        NullOut(m_lateList, _c);
        m_listsDirty = true;
    }
}

void World::RemoveScene(Scene* _scene) {
    for (int i = static_cast<int>(_scene->m_roots.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(_scene->m_roots.size())) RunDestroyHooks(_scene->m_roots[i].get());
    }
    for (auto it = m_scenes.begin(); it != m_scenes.end(); ++it) {
        if (it->get() == _scene) {
            std::unique_ptr<Scene> owned = std::move(*it);
            m_scenes.erase(it);
            owned.reset();
            break;
        }
    }
    if (m_active == _scene) m_active = nullptr;
    MarkTreeDirty();
}

void World::Clear() {
    while (!m_scenes.empty()) RemoveScene(m_scenes.back().get());
    for (int i = static_cast<int>(m_survivors->m_roots.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(m_survivors->m_roots.size())) {
            RunDestroyHooks(m_survivors->m_roots[i].get());
        }
    }
    m_survivors->m_roots.clear();
    m_batch.clear();
    m_batchDepth = 0;
    m_pendingStart.clear();
    m_joined.clear();
    m_frameList.clear();
    m_physicsList.clear();
    m_lateList.clear();
    m_destroyNodes.clear();
    m_destroyComponents.clear();
    m_active = nullptr;
    m_treeDirty = true;
    m_listsDirty = true;
}

}  // namespace Engine
