#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/walk_list.h"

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
    // Nodes moved in the tree: it is numbered again and the walk lists sorted again.
    void MarkTreeDirty() {
        m_treeDirty = true;
        m_nodesMoved = true;
    }
    // A node just made as the last child of its parent (or the last root of its scene) takes
    // a tree order between its neighbours, so nothing else is numbered again.
    void PlaceNewNode(Node* _node);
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
    void AddPending(Component* _component);
    void StartPending();
    void JoinStarted();
    void PrepareWalkLists();
    // Tells each component of the list where its entry is now (after the list was sorted).
    static void NoteWalkHints(const WalkList& _list, int _which);
    void Walk(WalkList& _list, uint8_t _hook);
    void RunDestroyHooks(Node* _node);
    void FreeDestroyedNodes();
    void DestroyComponentNow(Component* _component);
    void RunComponentDestroyHooks(Component* _component);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_survivors;
    Scene* m_active = nullptr;

    std::vector<Component*> m_batch;
    int m_batchDepth = 0;

    std::vector<Component*> m_pendingStart;  // created (or enabled), not yet started
    // Reused by every start pass, so a steady frame allocates nothing.
    std::vector<Component*> m_starting;
    std::vector<Ref<Component>> m_startingRefs;
    std::vector<Ref<Component>> m_joining;
    std::vector<std::pair<Component*, WalkKey>> m_joiningKeys;
    uint64_t m_joinCount = 0;
    WalkList m_frameList, m_physicsList, m_lateList;
    bool m_treeDirty = true;    // tree orders are to be numbered again
    bool m_nodesMoved = true;   // ... and the walk lists sorted again
    bool m_listsStale = false;  // numbered again during a walk: lists take the new orders later
    int m_walkDepth = 0;

    std::vector<Ref<Node>> m_destroyNodes, m_dyingNodes;
    std::vector<Ref<Component>> m_destroyComponents, m_dyingComponents;
    std::vector<std::unique_ptr<Node>> m_freeing;
    struct WalkHook {
        int order;
        std::function<void()> run;
    };
    std::vector<WalkHook> m_frameHooks;
};

}  // namespace Engine
