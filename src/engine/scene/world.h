#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Engine {

class Node;

// The engine's one scene graph: open scenes, the survivors' scene, walk lists, pending starts
// and the destruction queue. Game code talks to Node, Component and SceneManager; the host
// drives the walks.
class World {
public:
    static World& Get();

    // Host side, in frame order.
    void PhysicsWalk();
    void FrameWalk();
    void LateWalk();
    void EndOfFrame();  // carries out requested destruction
    // Destroys every node of every scene at once (shutdown and ResetAll).
    void Clear();

    Scene* Survivors() { return m_survivors.get(); }
    Scene* ActiveScene();
    void SetActiveScene(Scene* _scene) { m_active = _scene; }
    std::vector<std::unique_ptr<Scene>>& Scenes() { return m_scenes; }

    Scene* AddScene(const std::string& _name);
    // Runs destruction hooks and frees every root of the scene now, then drops it.
    void RemoveScene(Scene* _scene);
    // A host step that runs inside the per-frame walk, just before the components whose
    // execution order is _order or more (the finger events run this way, after the game clock
    // and before ordinary components).
    void AddFrameWalkHook(int _order, std::function<void()> _hook);

    // Node / component bookkeeping.
    void OnComponentCreated(Component* _component);
    void OnComponentEnabled(Component* _component);
    void RequestDestroy(Node* _node);
    void RequestDestroy(Component* _component);
    void MarkTreeDirty() { m_treeDirty = true; }
    void EnterBatch() { ++m_batchDepth; }
    void LeaveBatch();
    bool InBatch() const { return m_batchDepth > 0; }
    // Used when creating a node (assigns it to the active scene).
    void AddRoot(std::unique_ptr<Node> _node, Scene* _scene);
    void UpdateTreeOrder();
    // Drops every reference the world holds to a component that is being freed.
    void ForgetComponent(Component* _component);
    int WalkDepth() const { return m_walkDepth; }

private:
    World();
    ~World();
    void RunCreation(Component* _component);
    void StartPending();
    void RebuildWalkLists();
    void Walk(std::vector<Component*>& _list, uint8_t _hook);
    void DestroyNow(Node* _node);
    void RunDestroyHooks(Node* _node);
    void DestroyComponentNow(Component* _component);
    void RunComponentDestroyHooks(Component* _component);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_survivors;
    Scene* m_active = nullptr;

    std::vector<Component*> m_batch;
    int m_batchDepth = 0;

    std::vector<Component*> m_pendingStart;  // created, not yet joined
    std::vector<Component*> m_joined;
    std::vector<Component*> m_frameList, m_physicsList, m_lateList;
    bool m_listsDirty = false;
    bool m_treeDirty = true;
    int m_walkDepth = 0;

    std::vector<Ref<Node>> m_destroyNodes;
    std::vector<Ref<Component>> m_destroyComponents;
    struct WalkHook {
        int order;
        std::function<void()> run;
    };
    std::vector<WalkHook> m_frameHooks;
};

}  // namespace Engine
