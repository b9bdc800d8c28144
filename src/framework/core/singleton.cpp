#include "framework/core/singleton.h"

#include "engine/core/reset.h"

namespace Vesk {
namespace {

struct Entry {
    std::string name;
    std::function<void()> create;
};

struct State {
    std::vector<Entry> list;
    bool created = false;
};

State& S() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // The list is wiring and stays; a fresh start creates the instances again.
        Engine::RegisterReset("Vesk.Singleton", [] { S().created = false; });
    }
    return state;
}

}  // namespace

void SingletonBase::OnBeforeSceneLoad() {
    State& s = S();
    if (s.created)
        return;
    s.created = true;
    // Copy: a singleton's creation may add to the list, which then waits for a fresh start.
    std::vector<Entry> list = s.list;
    for (const Entry& e : list)
        e.create();
}

bool SingletonBase::Created() {
    return S().created;
}

namespace Singletons {

void Add(std::string _name, std::function<void()> _create) {
    for (const Entry& e : S().list) {
        if (e.name == _name)
            return;
    }
    S().list.push_back({std::move(_name), std::move(_create)});
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Entry& e : S().list)
        names.push_back(e.name);
    return names;
}

void Clear() {
    S().list.clear();
}

}  // namespace Singletons
}  // namespace Vesk
