#include "engine/core/reset.h"

#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct ResetEntry {
    std::string name;
    std::function<void()> reset;
};

// Modules register lazily, and the save writer's thread may be the first to touch one, so the
// list is shared between threads and guarded.
struct ResetList {
    std::mutex mutex;
    std::vector<ResetEntry> entries;
};

ResetList& List() {
    static ResetList list;
    return list;
}

}  // namespace

void RegisterReset(std::string _name, std::function<void()> _reset) {
    ResetList& list = List();
    std::lock_guard lock(list.mutex);
    for (auto& e : list.entries) {
        if (e.name == _name) {
            e.reset = std::move(_reset);
            return;
        }
    }
    list.entries.push_back({std::move(_name), std::move(_reset)});
}

void ResetWhere(const std::function<bool(const std::string&)>& _which) {
    // A copy, walked without the lock: a reset may register another module's reset, and the
    // save writer's reset waits for its thread, which may be registering one.
    std::vector<ResetEntry> entries;
    {
        ResetList& list = List();
        std::lock_guard lock(list.mutex);
        entries = list.entries;
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->reset && (!_which || _which(it->name)))
            it->reset();
    }
}

void ResetAll() {
    ResetWhere(nullptr);
}

}  // namespace Engine
