/*
 * Keeps one static table of 32 name slots and answers each lookup by scanning it from index 0. An
 * empty string marks a free slot, so a lookup of the empty name is refused before the scan.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/core/reset.h"
#include "engine/log/log.h"

namespace Engine::Layers {
namespace {

struct Table {
    std::array<std::string, kMaxLayers> names;
    Table() { names[0] = "Default"; }
};

Table& T() {
    static Table table;
    static bool registered = false;
    // The flag is set before registering because the callback calls T() itself and must not
    // register a second time.
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Layers", [] { T() = Table{}; });
    }
    return table;
}

}  // namespace

void Define(int _index, std::string_view _name) {
    if (_index < 0 || _index >= kMaxLayers) {
        Log::Error("Layer index " + std::to_string(_index) + " is outside 0 to 31; \"" +
                   std::string(_name) + "\" was not defined");
        return;
    }
    T().names[_index] = std::string(_name);
}

int Add(std::string_view _name) {
    if (int existing = NameToLayer(_name); existing >= 0)
        return existing;
    Table& t = T();
    for (int i = 0; i < kMaxLayers; ++i) {
        // The lowest gap is used: with only 0 and 2 named, Add takes 1, and the next new name
        // takes 3.
        if (t.names[i].empty()) {
            t.names[i] = std::string(_name);
            return i;
        }
    }
    Log::Error("The layer table is full; \"" + std::string(_name) + "\" was not added");
    return -1;
}

int NameToLayer(std::string_view _name) {
    if (_name.empty())
        return -1;
    const Table& t = T();
    for (int i = 0; i < kMaxLayers; ++i) {
        if (t.names[i] == _name)
            return i;
    }
    return -1;
}

std::string LayerToName(int _index) {
    if (_index < 0 || _index >= kMaxLayers)
        return {};
    return T().names[_index];
}

uint32_t GetMask(std::string_view _name) {
    int index = NameToLayer(_name);
    // The unsigned 1u keeps the shift valid up to bit 31; index 3 gives 8.
    return index < 0 ? 0u : (1u << index);
}

}  // namespace Engine::Layers
