#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Node;

// An open scene: a name and its root nodes.
class Scene {
  public:
    explicit Scene(std::string _name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    int RootCount() const { return static_cast<int>(m_roots.size()); }
    Node* Root(int _index) const { return m_roots[_index].get(); }
    // A root node by name.
    Node* FindRoot(const std::string& _name) const;

  private:
    friend class Node;
    friend class World;
    std::string m_name;
    std::vector<std::unique_ptr<Node>> m_roots;
};

enum class LoadMode { Replace, Additive };

// Builds a scene's content; it runs inside a creation batch, with the new scene active.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes are named builders registered in an explicit, ordered list. Loading and unloading
// are asynchronous: a request made during frame N completes at the scene-load point of a
// later frame (step 3 of the frame).
namespace SceneManager {
void Register(const std::string& _name, SceneBuilder _builder);
bool IsRegistered(const std::string& _name);
std::vector<std::string> RegisteredNames();

// _onLoaded runs right after the scene is built.
void LoadAsync(const std::string& _name, LoadMode _mode,
               std::function<void(Scene&)> _onLoaded = nullptr);
void UnloadAsync(const std::string& _name, std::function<void()> _onUnloaded = nullptr);
bool IsLoaded(const std::string& _name);
bool IsLoading(const std::string& _name);
// An unload of the scene has been asked for and not yet carried out.
bool IsUnloading(const std::string& _name);
Scene* Get(const std::string& _name);
// The scene new root nodes go to.
Scene* Active();
void SetActive(Scene* _scene);
// Open scenes in load order (the survivors' scene is not among them).
std::vector<Scene*> OpenScenes();

// Host side: completes the requests made before this frame.
void CompletePending();
}  // namespace SceneManager

}  // namespace Engine
