/*
 * Hands out tween records by index, ends them, and gives their storage back for reuse. Allocate
 * takes an index from a free list and enters it in the live list. Kill makes the record's handles
 * stale at once, but leaves the storage in place while a pass runs, and EndPass frees it when the
 * outermost pass closes. All functions work on the one State returned by S(), whose passDepth
 * decides between freeing now and freeing later. Every record freed goes through Reclaim, which
 * also takes a sequence's children and body with it.
 */
#include "engine/tween/tween_pool.h"

#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/tween/tween_log.h"

namespace Engine::TweenPool {
namespace {

void Reclaim(uint32_t _index);

void ResetPool() {
    State& s = S();
    for (uint32_t i = 0; i < s.records.size(); ++i) {
        Record& r = s.records[i];
        if (r.kind == Kind::Free)
            continue;
        // Marks everything killed before anything is freed, so a callback destructor that runs
        // during Reclaim and calls Kill finds nothing to do. Records killed earlier already had
        // their generation raised and are not raised twice.
        if (!r.killed) {
            r.killed = true;
            ++r.generation;
        }
    }
    // Only roots are taken here, since reclaiming a sequence frees its children too.
    for (uint32_t i = 0; i < s.records.size(); ++i) {
        if (s.records[i].kind != Kind::Free && s.records[i].parent == kNone)
            Reclaim(i);
    }
    // Children whose sequence was never reclaimed (cannot happen, but keep the pool whole).
    for (uint32_t i = 0; i < s.records.size(); ++i) {
        if (s.records[i].kind != Kind::Free)
            Reclaim(i);
    }
    s.reclaimLater.clear();
    s.live.clear();
    s.passDepth = 0;
    // A fresh start asks for the default room again (records already made stay for reuse).
    s.tweenCapacity = Tweens::kTweenCapacity;
    s.sequenceCapacity = Tweens::kSequenceCapacity;
    s.warnedGrowth = false;
}

void Reclaim(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    if (r.kind == Kind::Free)
        return;
    if (r.kind == Kind::Sequence && r.sequence != kNone) {
        Body& b = s.bodies[r.sequence];
        // Children go first, while ops still lists them; a child that is itself a sequence
        // recurses into its own body.
        for (const Op& op : b.ops)
            Reclaim(op.child);
        b.inUse = false;
        b.laidOut = false;
        b.backwards = false;
        b.current = 0;
        b.length = 0.0f;
        b.ops.clear();
        b.children.clear();
        b.steps.clear();
        s.freeBodies.push_back(r.sequence);
        --s.activeSequences;
    }
    // The generation must outlive the wipe: a default Record restarts at 1, and an old handle
    // holding 1 would then match the next tween in this slot.
    uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    s.freeRecords.push_back(_index);
    --s.active;
}

}  // namespace

State& S() {
    static State state;
    static bool ready = false;
    if (!ready) {
        ready = true;
        state.records.resize(Tweens::kTweenCapacity);
        state.bodies.resize(Tweens::kSequenceCapacity);
        state.freeRecords.reserve(Tweens::kTweenCapacity);
        state.reclaimLater.reserve(Tweens::kTweenCapacity);
        state.live.reserve(Tweens::kTweenCapacity);
        state.freeBodies.reserve(Tweens::kSequenceCapacity);
        // Filled from high to low because Allocate pops from the back, so the first record handed
        // out is index 0.
        for (uint32_t i = Tweens::kTweenCapacity; i-- > 0;)
            state.freeRecords.push_back(i);
        for (uint32_t i = Tweens::kSequenceCapacity; i-- > 0;) {
            Body& b = state.bodies[i];
            b.ops.reserve(16);
            b.children.reserve(16);
            b.steps.reserve(16);
            state.freeBodies.push_back(i);
        }
        RegisterReset("Engine.Tweens", ResetPool);
    }
    return state;
}

Record* Resolve(uint32_t _slot, uint32_t _generation) {
    // A slot is the record index plus one, which leaves 0 to mean no record: slot 1 is records[0],
    // and a slot equal to size() is the last record.
    if (_slot == 0)
        return nullptr;
    State& s = S();
    if (_slot > s.records.size())
        return nullptr;
    Record& r = s.records[_slot - 1];
    if (r.kind == Kind::Free || r.killed || r.generation != _generation)
        return nullptr;
    return &r;
}

uint32_t Allocate(Kind _kind) {
    State& s = S();
    const bool overCapacity = s.active >= s.tweenCapacity ||
                              (_kind == Kind::Sequence && s.activeSequences >= s.sequenceCapacity);
    if (overCapacity && !s.warnedGrowth) {
        s.warnedGrowth = true;
        Tweens::Warn("More than " + std::to_string(s.tweenCapacity) + " tweens or " +
                     std::to_string(s.sequenceCapacity) +
                     " sequences run at once: the pool grows; raise its capacity");
    }
    if (s.freeRecords.empty() || (_kind == Kind::Sequence && s.freeBodies.empty())) {
        if (s.freeRecords.empty()) {
            // The size before emplace_back is the index of the element about to be added.
            s.freeRecords.push_back(static_cast<uint32_t>(s.records.size()));
            s.records.emplace_back();
        }
        if (_kind == Kind::Sequence && s.freeBodies.empty()) {
            s.freeBodies.push_back(static_cast<uint32_t>(s.bodies.size()));
            s.bodies.emplace_back();
        }
    }
    uint32_t index = s.freeRecords.back();
    s.freeRecords.pop_back();
    Record& r = s.records[index];
    r.kind = _kind;
    r.addedThisPass = s.passDepth > 0;
    // The entry carries the current generation, so once Kill raises it the entry no longer
    // matches, even if the slot is reused.
    s.live.push_back({index, r.generation});
    if (_kind == Kind::Sequence) {
        r.sequence = s.freeBodies.back();
        s.freeBodies.pop_back();
        s.bodies[r.sequence].inUse = true;
        ++s.activeSequences;
    }
    ++s.active;
    return index;
}

void Kill(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    if (r.kind == Kind::Free || r.killed)
        return;
    r.killed = true;
    ++r.generation;
    // A sequence frees its children itself.
    if (r.parent != kNone)
        return;
    // Inside a pass, Step or Complete may still hold a reference to this record and read its
    // killed flag after the callback returns, so it must not be wiped yet.
    if (s.passDepth > 0) {
        s.reclaimLater.push_back(_index);
    } else {
        Reclaim(_index);
    }
}

void EndPass() {
    State& s = S();
    // Only the outermost pass frees: with two guards open, the inner one takes the depth from 2 to
    // 1 and returns here.
    if (--s.passDepth > 0)
        return;
    // Reclaiming runs destructors of callbacks, which may kill more.
    ++s.passDepth;
    // With the depth raised again, a Kill from a destructor appends to this list instead of
    // reclaiming on the spot. The loop therefore goes by index and reads size() afresh on each
    // turn.
    for (size_t i = 0; i < s.reclaimLater.size(); ++i) {
        uint32_t index = s.reclaimLater[i];
        Record& r = s.records[index];
        // A record may have been freed since it was queued, or may belong to a sequence, which
        // frees it itself.
        if (r.kind != Kind::Free && r.killed && r.parent == kNone)
            Reclaim(index);
    }
    s.reclaimLater.clear();
    --s.passDepth;
}

}  // namespace Engine::TweenPool
