/*
 * Keeps the process-wide handle table: constructing an Object claims a slot and destroying it
 * frees the slot under a new generation, which lets Handles::Resolve tell live handles from stale
 * ones.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/reset.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is "none"
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

// Built on first use, so an Object constructed during static initialisation finds it ready.
HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() {
    HandleTable& t = Table();
    // The slot freed last is reused first; its generation has already moved on, so handles to the
    // former owner do not match.
    if (!t.freeSlots.empty()) {
        m_handleIndex = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        m_handleIndex = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    // Taken only now, as push_back may move the slots.
    Slot& s = t.slots[m_handleIndex];
    s.object = this;
    m_handleGeneration = s.generation;
    ++t.live;
}

Object::~Object() {
    HandleTable& t = Table();
    Slot& s = t.slots[m_handleIndex];
    s.object = nullptr;
    // Generations never reach 0, so a zero handle stays "none" forever.
    if (++s.generation == 0) s.generation = 1;
    t.freeSlots.push_back(m_handleIndex);
    --t.live;
}

namespace Handles {

Object* Resolve(uint32_t _index, uint32_t _generation) {
    HandleTable& t = Table();
    if (_index == 0 || _index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[_index];
    return s.generation == _generation ? s.object : nullptr;
}

int LiveCount() { return Table().live; }

}  // namespace Handles
}  // namespace Engine
