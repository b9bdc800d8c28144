#include "engine/core/reset.h"

#include <vector>

namespace Engine {
namespace {

struct ResetEntry {
    std::string name;
    std::function<void()> reset;
};

std::vector<ResetEntry>& Entries() {
    static std::vector<ResetEntry> entries;
    return entries;
}

}  // namespace

void RegisterReset(std::string _name, std::function<void()> _reset) {
    for (auto& e : Entries()) {
        if (e.name == _name) {
            e.reset = std::move(_reset);
            return;
        }
    }
    Entries().push_back({std::move(_name), std::move(_reset)});
}

void ResetAll() {
    // Copy: a reset may register another module's reset.
    auto entries = Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->reset) it->reset();
    }
}

}  // namespace Engine
