/*
 * Queues scene loads and unloads as requests stamped with the current frame, and CompletePending
 * carries them out later in the order they were made. A load finds the builder by name, clears the
 * open scenes in Replace mode, adds the new scene and runs the builder inside a creation batch.
 * The builder list and the queue sit in one static State, while the open scenes belong to World,
 * so lookups by name ask World directly.
 */
#include <algorithm>

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace Engine::SceneManager {
namespace {

// Serves both kinds of request: load picks which callback is used, and mode matters only for
// loads.
struct Request {
    bool load = true;
    std::string name;
    LoadMode mode = LoadMode::Replace;
    long frame = 0;
    std::function<void(Scene&)> onLoaded;
    std::function<void()> onUnloaded;
};

struct State {
    std::vector<std::pair<std::string, SceneBuilder>> builders;
    std::vector<Request> requests;
    bool resetRegistered = false;
};

State& S() {
    static State state;
    // The flag is set before registering, since the callback calls S() again.
    if (!state.resetRegistered) {
        state.resetRegistered = true;
        // Builders are wiring made once at start-up; only the requests are state.
        RegisterReset("Engine.SceneManager", [] { S().requests.clear(); });
    }
    return state;
}

// The pointer leads into the builders vector, so a Register that adds a name can invalidate it.
const SceneBuilder* FindBuilder(const std::string& _name) {
    for (auto& [name, builder] : S().builders) {
        if (name == _name)
            return &builder;
    }
    return nullptr;
}

void CompleteLoad(Request& _r) {
    const SceneBuilder* builder = FindBuilder(_r.name);
    // Checked before anything is removed, so an unknown name leaves the open scenes as they were;
    // onLoaded is not called.
    if (!builder) {
        Log::Error("Scene \"" + _r.name +
                   "\" is not registered: add its builder to the scene list");
        return;
    }
    World& world = World::Get();
    if (_r.mode == LoadMode::Replace) {
        // Scenes close from the last in the list to the first. The list is read afresh each time
        // because RemoveScene changes it.
        while (!world.Scenes().empty())
            world.RemoveScene(world.Scenes().back().get());
    } else if (Scene* open = Get(_r.name)) {
        Log::Warning("Scene \"" + _r.name + "\" is already open; it was not loaded a second time");
        // The callback still runs, with the scene already open, so a caller waiting for it can go
        // on.
        if (_r.onLoaded)
            _r.onLoaded(*open);
        return;
    }
    Scene* scene = world.AddScene(_r.name);
    // Read before the new scene becomes active. After a Replace the earlier scenes are gone, so
    // there is none to return to.
    Scene* previousActive = _r.mode == LoadMode::Replace ? nullptr : world.ActiveScene();
    // Node::Create puts parentless nodes in the active scene, so this must come before the
    // builder.
    world.SetActiveScene(scene);
    {
        // The inner block ends the batch while the new scene is still active and before onLoaded
        // runs.
        CreationBatch batch;
        (*builder)(*scene);
    }
    // An additive scene does not take over as the place new nodes go.
    if (previousActive)
        world.SetActiveScene(previousActive);
    if (_r.onLoaded)
        _r.onLoaded(*scene);
}

void CompleteUnload(Request& _r) {
    Scene* scene = Get(_r.name);
    if (!scene) {
        Log::Warning("Scene \"" + _r.name + "\" is not open, so it cannot be unloaded");
    } else {
        World::Get().RemoveScene(scene);
    }
    // Runs even when the scene was not open, so the caller always gets an answer.
    if (_r.onUnloaded)
        _r.onUnloaded();
}

}  // namespace

// Registering a known name swaps the builder in place, so its position in the list stays the same.
void Register(const std::string& _name, SceneBuilder _builder) {
    for (auto& [name, builder] : S().builders) {
        if (name == _name) {
            builder = std::move(_builder);
            return;
        }
    }
    S().builders.emplace_back(_name, std::move(_builder));
}

bool IsRegistered(const std::string& _name) {
    return FindBuilder(_name) != nullptr;
}

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [name, builder] : S().builders)
        names.push_back(name);
    return names;
}

// The name is not checked here; an unknown one is reported when the request is completed. Repeated
// calls queue repeated requests.
void LoadAsync(const std::string& _name, LoadMode _mode, std::function<void(Scene&)> _onLoaded) {
    Request r;
    r.name = _name;
    r.mode = _mode;
    r.frame = Time::FrameCount();
    r.onLoaded = std::move(_onLoaded);
    S().requests.push_back(std::move(r));
}

void UnloadAsync(const std::string& _name, std::function<void()> _onUnloaded) {
    Request r;
    r.load = false;
    r.name = _name;
    r.frame = Time::FrameCount();
    r.onUnloaded = std::move(_onUnloaded);
    S().requests.push_back(std::move(r));
}

bool IsLoaded(const std::string& _name) {
    return Get(_name) != nullptr;
}

// A request leaves the queue before it is carried out, so this no longer counts it while its
// builder or onLoaded runs.
bool IsLoading(const std::string& _name) {
    for (const auto& r : S().requests) {
        if (r.load && r.name == _name)
            return true;
    }
    return false;
}

bool IsUnloading(const std::string& _name) {
    for (const auto& r : S().requests) {
        if (!r.load && r.name == _name)
            return true;
    }
    return false;
}

Scene* Get(const std::string& _name) {
    for (auto& s : World::Get().Scenes()) {
        if (s->Name() == _name)
            return s.get();
    }
    return nullptr;
}

Scene* Active() {
    return World::Get().ActiveScene();
}
void SetActive(Scene* _scene) {
    World::Get().SetActiveScene(_scene);
}

std::vector<Scene*> OpenScenes() {
    std::vector<Scene*> out;
    for (auto& s : World::Get().Scenes())
        out.push_back(s.get());
    return out;
}

// Due requests are moved out before any is run, because builders and callbacks may queue new ones
// and so change the vector being walked.
void CompletePending() {
    long now = Time::FrameCount();
    // Requests made during this frame's completion wait for the next frame.
    std::vector<Request> due;
    auto& all = S().requests;
    for (auto it = all.begin(); it != all.end();) {
        // A request made in frame 10 is skipped for all of frame 10 and becomes due in frame 11.
        if (it->frame < now) {
            due.push_back(std::move(*it));
            it = all.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& r : due) {
        if (r.load) {
            CompleteLoad(r);
        } else {
            CompleteUnload(r);
        }
    }
}

}  // namespace Engine::SceneManager
