#pragma once

// Inside the tween module only: the preallocated records behind Tween handles.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace Engine {
class Node;
}

namespace Engine::TweenPool {

enum class Kind : uint8_t { Free, Value, Relative, Punch, Interval, Callback, Sequence };

inline constexpr uint32_t kNone = UINT32_MAX;

struct Record {
    uint32_t generation = 1;
    Kind kind = Kind::Free;
    bool killed = false;
    bool paused = false;
    bool realTime = false;
    bool started = false;     // the delay is over and the start values are read
    bool fromGetter = false;  // To: the start value is read when it starts
    bool addedThisPass = false;
    bool finishedInStep = false;  // inside a sequence: done for this play of its step
    // Inside a sequence playing backwards: this record plays from its end back to its start.
    bool reversed = false;
    bool entered = false;  // reversed: its end (where its completion call sits) is passed
    bool quiet = false;    // its end is the turning point just passed: no second call there
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int loopsDone = 0;
    int vibrato = 10;
    float duration = 0.0f;
    float elapsed = 0.0f;  // time into the current loop
    float delay = 0.0f;
    float delayLeft = 0.0f;
    float from = 0.0f;
    float to = 0.0f;       // the end value, the change (Relative) or the strength (Punch)
    float applied = 0.0f;  // Relative: how much of the change is applied so far
    float elasticity = 1.0f;
    float lead = 0.0f;          // inside a sequence: time from its step's start
    float tail = 0.0f;          // inside a sequence: time from its end to its step's end
    float leadLeft = 0.0f;      // the lead, or the tail when reversed, still to wait
    uint32_t parent = kNone;    // the sequence record holding it
    uint32_t sequence = kNone;  // Sequence: its body
    bool hasOwner = false;
    Ref<Node> owner;
    // What every step reads sits above, next to the setter; the rest below.
    Tweens::Setter set;
    std::function<void()> onUpdate;
    std::shared_ptr<const Curve> curve;
    Tweens::Getter get;
    std::function<void()> onComplete;
};

// How a sequence was built, kept until it first plays.
enum class OpKind : uint8_t { Append, Join, Insert };
struct Op {
    OpKind kind;
    float at;
    uint32_t child;
};

struct StepSpan {
    float start;
    float end;
    uint32_t first;  // index into children
    uint32_t count;
};

struct Body {
    bool inUse = false;
    bool laidOut = false;
    bool backwards = false;  // this play runs from the last step to the first
    uint32_t current = 0;    // steps finished in this play
    float length = 0.0f;
    std::vector<Op> ops;
    std::vector<uint32_t> children;  // ordered by step
    std::vector<StepSpan> steps;
};

// Elements in blocks of 256 that never move: a record keeps its address when the pool grows
// (callbacks that make tweens run while records are in use), and the records a pass walks lie
// next to each other.
template <class T>
class StableArray {
  public:
    static constexpr uint32_t kBlock = 256;
    T& operator[](size_t _i) { return m_blocks[_i / kBlock][_i % kBlock]; }
    const T& operator[](size_t _i) const { return m_blocks[_i / kBlock][_i % kBlock]; }
    size_t size() const { return m_size; }
    T& emplace_back() {
        if (m_size == m_blocks.size() * kBlock)
            m_blocks.push_back(std::make_unique<T[]>(kBlock));
        return (*this)[m_size++];
    }
    void resize(size_t _n) {
        while (m_size < _n)
            emplace_back();
    }

  private:
    std::vector<std::unique_ptr<T[]>> m_blocks;
    size_t m_size = 0;
};

struct State {
    StableArray<Record> records;
    StableArray<Body> bodies;
    std::vector<uint32_t> freeRecords;
    std::vector<uint32_t> freeBodies;
    std::vector<uint32_t> reclaimLater;  // killed during a pass
    // The records the pass steps, in the order they were made. An entry whose record ended
    // (its generation moved on) or joined a sequence is dropped by the next pass, so the pass
    // never visits the room a burst of tweens left behind.
    struct LiveEntry {
        uint32_t index;
        uint32_t generation;
    };
    std::vector<LiveEntry> live;
    int passDepth = 0;
    int active = 0;
    int activeSequences = 0;
    // The room asked for; the pool may hold more records after growing past it once.
    int tweenCapacity = Tweens::kTweenCapacity;
    int sequenceCapacity = Tweens::kSequenceCapacity;
    bool warnedGrowth = false;
};

State& S();
// A live record for a handle, or nullptr.
Record* Resolve(uint32_t _slot, uint32_t _generation);
uint32_t Allocate(Kind _kind);
// Ends a record (and a sequence's children); freed now or after the running pass.
void Kill(uint32_t _index);
// Sequence building and playback.
void AddOp(uint32_t _sequence, OpKind _kind, float _at, uint32_t _child);
void LayOut(uint32_t _sequence);
float TotalLength(uint32_t _index);  // delay + all loops (one loop when endless)
// Steps a record by _dt, handing back what it did not use; true when it has finished.
bool Step(uint32_t _index, float& _dt);
// Readies a child for another play of the sequence holding it: from its start, or from its
// end when _backwards. _turn: that play starts at a yoyo's turning point, where a completion
// call sitting right on it has just run.
void Prepare(uint32_t _index, bool _backwards, bool _turn);
// Jumps to the end, runs completion callbacks.
void Complete(uint32_t _index);

}  // namespace Engine::TweenPool

namespace Engine::TweenPool {
// Brackets code that runs callbacks: records killed inside are freed when the last one ends.
void EndPass();
struct PassGuard {
    PassGuard() { ++S().passDepth; }
    ~PassGuard() { EndPass(); }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;
};
}  // namespace Engine::TweenPool
