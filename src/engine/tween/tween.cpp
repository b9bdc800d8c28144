/*
 * Implements the tween handles, the functions that create tweens, and the pass that advances them
 * each frame. A handle holds only a slot and a generation; its methods look the record up in the
 * shared pool on each call and do nothing once the tween has ended. Creating a tween allocates a
 * record and fills in its fields, while building a sequence stores requests that are laid out
 * later. Update then steps the live records that have no parent and ends those that finish. Some
 * settings are accepted only until the tween has started, others at any time while it lives.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/tween/tween_log.h"
#include "engine/tween/tween_pool.h"

namespace Engine {

using namespace TweenPool;

namespace {

// Slots are the index plus one, so record 0 gets slot 1 and a default handle with slot 0 means
// none.
Tween HandleOf(uint32_t _index) {
    return Tween(_index + 1, S().records[_index].generation);
}

Record* Get(const Tween& _t) {
    return Resolve(_t.Slot(), _t.Generation());
}

// A record that can still be set up: alive and not yet playing.
Record* Editable(const Tween& _t) {
    Record* r = Get(_t);
    return r && !r->started ? r : nullptr;
}

// Call only for a handle known to be valid: slot 0 would wrap round to the largest index.
uint32_t Index(const Tween& _t) {
    return _t.Slot() - 1;
}

Tween Make(Kind _kind, float _duration) {
    uint32_t i = Allocate(_kind);
    Record& r = S().records[i];
    r.duration = std::max(0.0f, _duration);
    return HandleOf(i);
}

// A sequence that can still take children, and a child free to join it.
bool CanAdd(const Tween& _sequence, const Tween& _child) {
    Record* seq = Editable(_sequence);
    Record* child = Get(_child);
    // Ended handles, and a sequence already playing, are refused without a warning.
    if (!seq || !child)
        return false;
    if (seq->kind != Kind::Sequence) {
        Tweens::Warn("Only a sequence takes other tweens: the tween is left as it is");
        return false;
    }
    // A sequence cannot hold itself, and a child has one parent at most.
    if (child == seq || child->parent != kNone || child->started) {
        Tweens::Warn("A tween that already plays or belongs to a sequence cannot join another one");
        return false;
    }
    return true;
}

}  // namespace

bool Tween::IsActive() const {
    return Get(*this) != nullptr;
}

// Also true while the tween waits out its delay: only an ended or paused one gives false.
bool Tween::IsPlaying() const {
    Record* r = Get(*this);
    return r && !r->paused;
}

bool Tween::IsSequence() const {
    Record* r = Get(*this);
    return r && r->kind == Kind::Sequence;
}

Tween& Tween::SetEase(Ease _ease) {
    if (Record* r = Get(*this)) {
        r->ease = _ease;
        // Drops an earlier authored curve so that the ease set last counts.
        r->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(std::shared_ptr<const Curve> _curve) {
    if (Record* r = Get(*this))
        r->curve = std::move(_curve);
    return *this;
}

// Zero loops become one play, and negative counts are kept to mean endless. Ignored once the tween
// has started.
Tween& Tween::SetLoops(int _loops, LoopType _type) {
    if (Record* r = Editable(*this)) {
        r->loops = _loops == 0 ? 1 : _loops;
        r->loopType = _type;
    }
    return *this;
}

Tween& Tween::SetDelay(float _seconds) {
    if (Record* r = Editable(*this)) {
        r->delay = std::max(0.0f, _seconds);
        // The countdown is set along with the delay, so the two agree until the tween starts.
        r->delayLeft = r->delay;
    }
    return *this;
}

Tween& Tween::SetRealTime(bool _realTime) {
    if (Record* r = Get(*this))
        r->realTime = _realTime;
    return *this;
}

Tween& Tween::SetOwner(Node* _owner) {
    if (Record* r = Get(*this)) {
        // Kept apart from the owner itself, so a tween whose owner died can be told from one that
        // never had any. Passing null removes the owner.
        r->hasOwner = _owner != nullptr;
        r->owner = _owner;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> _call) {
    if (Record* r = Get(*this)) {
        // A callback step keeps its own call in onComplete, so storing another here would replace
        // the step's work.
        if (r->kind == Kind::Callback) {
            Tweens::Warn("A callback step has its call already: OnComplete is ignored");
        } else {
            r->onComplete = std::move(_call);
        }
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> _call) {
    if (Record* r = Get(*this))
        r->onUpdate = std::move(_call);
    return *this;
}

Tween& Tween::Pause() {
    if (Record* r = Get(*this))
        r->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (Record* r = Get(*this))
        r->paused = false;
    return *this;
}

Tween& Tween::Append(Tween _tween) {
    if (CanAdd(*this, _tween))
        AddOp(Index(*this), OpKind::Append, 0.0f, Index(_tween));
    return *this;
}

Tween& Tween::Join(Tween _tween) {
    if (CanAdd(*this, _tween))
        AddOp(Index(*this), OpKind::Join, 0.0f, Index(_tween));
    return *this;
}

Tween& Tween::Insert(float _at, Tween _tween) {
    if (CanAdd(*this, _tween))
        AddOp(Index(*this), OpKind::Insert, _at, Index(_tween));
    return *this;
}

Tween& Tween::AppendInterval(float _seconds) {
    // Checked before Make, so an ended or already playing sequence does not leave a stray interval
    // in the pool.
    if (Editable(*this))
        Append(Make(Kind::Interval, _seconds));
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> _call) {
    if (Editable(*this)) {
        Tween call = Make(Kind::Callback, 0.0f);
        // Written straight to the record because OnComplete refuses callback steps. The step has
        // no length, so it does not move later steps.
        Get(call)->onComplete = std::move(_call);
        Append(call);
    }
    return *this;
}

Tween& Tween::InsertCallback(float _at, std::function<void()> _call) {
    if (Editable(*this)) {
        Tween call = Make(Kind::Callback, 0.0f);
        Get(call)->onComplete = std::move(_call);
        Insert(_at, call);
    }
    return *this;
}

void Tween::Kill(bool _complete) {
    Record* r = Get(*this);
    if (!r)
        return;
    // Held across both calls below, as completing runs callbacks that may use the pool.
    PassGuard guard;
    uint32_t i = Index(*this);
    if (_complete)
        Complete(i);
    // Looked up again because a completion callback may have ended this tween already.
    if (Get(*this))
        TweenPool::Kill(i);
}

// A sequence is laid out on demand, and the result is kept until another child is added. Delays
// and loops of its children count; its own do not.
float Tween::Duration() const {
    Record* r = Get(*this);
    if (!r)
        return 0.0f;
    if (r->kind == Kind::Sequence) {
        LayOut(Index(*this));
        return S().bodies[r->sequence].length;
    }
    return r->duration;
}

namespace Tweens {

Tween To(Getter _get, Setter _set, float _to, float _duration) {
    Tween t = Make(Kind::Value, _duration);
    Record& r = S().records[Index(t)];
    // The start value is read through the getter when the tween starts, not here.
    r.fromGetter = true;
    r.to = _to;
    r.get = std::move(_get);
    r.set = std::move(_set);
    return t;
}

Tween FromTo(float _from, float _to, float _duration, Setter _set) {
    Tween t = Make(Kind::Value, _duration);
    Record& r = S().records[Index(t)];
    r.from = _from;
    r.to = _to;
    r.set = std::move(_set);
    return t;
}

Tween By(Getter _get, Setter _set, float _change, float _duration) {
    Tween t = Make(Kind::Relative, _duration);
    Record& r = S().records[Index(t)];
    // For this kind, to holds the change and not a target value.
    r.to = _change;
    r.get = std::move(_get);
    r.set = std::move(_set);
    return t;
}

Tween Punch(Getter _get, Setter _set, float _strength, float _duration, int _vibrato,
            float _elasticity) {
    Tween t = Make(Kind::Punch, _duration);
    Record& r = S().records[Index(t)];
    r.to = _strength;
    // At least one swing, and elasticity within 0 to 1, whatever the caller passes. The strength
    // travels in to.
    r.vibrato = std::max(1, _vibrato);
    r.elasticity = std::clamp(_elasticity, 0.0f, 1.0f);
    r.get = std::move(_get);
    r.set = std::move(_set);
    return t;
}

// A callback of no length whose whole wait is its delay; a negative wait counts as zero.
Tween DelayedCall(float _seconds, std::function<void()> _call, bool _realTime) {
    Tween t = Make(Kind::Callback, 0.0f);
    Record& r = S().records[Index(t)];
    r.onComplete = std::move(_call);
    r.realTime = _realTime;
    r.delay = r.delayLeft = std::max(0.0f, _seconds);
    return t;
}

Tween Sequence() {
    return Make(Kind::Sequence, 0.0f);
}

void Update() {
    State& s = S();
    PassGuard guard;
    const float scaled = Time::Delta();
    const float real = Time::UnscaledDelta();
    // Tweens made during the pass wait for the next one: their entries come after the count
    // read here. Entries of ended records are dropped as the pass goes.
    const size_t count = s.live.size();
    // The list is compacted in place. kept never passes i, so no entry is overwritten before it is
    // read.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A copy, since a callback run by Step may add tweens and make the list move in memory.
        const State::LiveEntry entry = s.live[i];
        Record& r = s.records[entry.index];
        // Ended (killed or freed: the generation moved on) or now part of a sequence.
        if (r.generation != entry.generation || r.kind == Kind::Free || r.parent != kNone)
            continue;
        s.live[kept++] = entry;
        // These stay in the list, which is why the entry is kept before this test.
        if (r.killed || r.paused || r.addedThisPass)
            continue;
        float dt = r.realTime ? real : scaled;
        if (Step(entry.index, dt))
            TweenPool::Kill(entry.index);
    }
    // Entries added during the pass move down behind the kept ones.
    const size_t total = s.live.size();
    // With 5 entries at the start, 2 dropped and 1 added, the new one moves from position 5 to 3
    // and the list ends with 4.
    for (size_t i = count; i < total; ++i)
        s.live[kept++] = s.live[i];
    s.live.resize(kept);
    // From the next pass on, the new tweens are stepped like the others.
    for (const State::LiveEntry& entry : s.live)
        s.records[entry.index].addedThisPass = false;
}

void KillAll(bool _complete) {
    State& s = S();
    PassGuard guard;
    // By index: completion callbacks may make tweens, which are ended too.
    for (size_t i = 0; i < s.live.size(); ++i) {
        const uint32_t index = s.live[i].index;
        Record& r = s.records[index];
        // Children are passed over here and left to the sequence they belong to.
        if (r.generation != s.live[i].generation || r.kind == Kind::Free || r.killed ||
            r.parent != kNone)
            continue;
        if (_complete)
            Complete(index);
        TweenPool::Kill(index);
    }
}

// Only ever grows: a smaller number than the present size changes nothing.
void SetCapacity(int _tweens, int _sequences) {
    State& s = S();
    s.tweenCapacity = std::max(s.tweenCapacity, _tweens);
    s.sequenceCapacity = std::max(s.sequenceCapacity, _sequences);
    while (static_cast<int>(s.records.size()) < _tweens) {
        // New indices go in front of those already free: growing from 2 records to 4 puts 3, then
        // 2, at the head.
        s.freeRecords.insert(s.freeRecords.begin(), static_cast<uint32_t>(s.records.size()));
        s.records.emplace_back();
    }
    while (static_cast<int>(s.bodies.size()) < _sequences) {
        s.freeBodies.insert(s.freeBodies.begin(), static_cast<uint32_t>(s.bodies.size()));
        Body& b = s.bodies.emplace_back();
        b.ops.reserve(16);
        b.children.reserve(16);
        b.steps.reserve(16);
    }
    // Room for an entry per record, so these lists need not grow during a pass until the pool
    // itself does.
    s.reclaimLater.reserve(s.records.size());
    s.live.reserve(s.records.size());
}

int ActiveCount() {
    return S().active;
}
int ActiveSequenceCount() {
    return S().activeSequences;
}

}  // namespace Tweens
}  // namespace Engine
