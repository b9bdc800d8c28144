// Playback: every record is a step that takes time and hands back what it did not use, so a
// long frame carries on through the steps of a sequence instead of drifting.

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_pool.h"

namespace Engine::TweenPool {
namespace {

// The most loops one tween plays in one step, whatever its length.
constexpr int kMaxLoopsPerStep = 1000;

bool OwnerGone(const Record& _r) {
    // hasOwner tells a tween that never had an owner, which runs on, from one whose owner has
    // since gone.
    if (!_r.hasOwner)
        return false;
    Node* owner = _r.owner.Get();
    return owner == nullptr || owner->IsDestroying();
}

float EaseAt(const Record& _r, float _p) {
    return _r.curve ? _r.curve->Evaluate(_p) : Easing::Evaluate(_r.ease, _p);
}

// The fraction played of the current loop, turned around on the way back of a yoyo.
float Fraction(const Record& _r) {
    // No length: its end once passed, its start once passed backwards.
    float p = _r.duration > 0.0f ? std::clamp(_r.elapsed / _r.duration, 0.0f, 1.0f)
                                 : (_r.reversed ? 0.0f : 1.0f);
    if (_r.loopType == LoopType::Yoyo && (_r.loopsDone & 1))
        p = 1.0f - p;
    return p;
}

// Sets the value for the current time. Callers hold a PassGuard: setters may kill tweens.
void Apply(Record& _r) {
    if (!_r.set)
        return;
    float p = Fraction(_r);
    switch (_r.kind) {
        case Kind::Value: {
            float v;
            if (!_r.curve && p >= 1.0f) {
                v = _r.to;  // exactly, whatever the rounding of the lerp
            } else if (!_r.curve && p <= 0.0f) {
                v = _r.from;
            } else {
                v = _r.from + (_r.to - _r.from) * EaseAt(_r, p);
            }
            _r.set(v);
            break;
        }
        case Kind::Relative: {
            float target = (!_r.curve && p >= 1.0f) ? _r.to : _r.to * EaseAt(_r, p);
            if (!_r.curve && p <= 0.0f)
                target = 0.0f;
            // Adds only the difference since the last call to whatever the getter reports, so
            // changes made by others are kept. With 4 applied and a target of 7, 3 is added. When
            // a loop restarts, the target drops back near 0, the step turns negative and the
            // earlier change is taken back.
            float step = target - _r.applied;
            _r.applied = target;
            float now = _r.get ? _r.get() : 0.0f;
            _r.set(now + step);
            break;
        }
        case Kind::Punch: {
            float offset = 0.0f;
            // At both ends the offset stays 0, so a punch leaves the value exactly where it began.
            if (p > 0.0f && p < 1.0f) {
                float q = EaseAt(_r, p);
                // A sine with vibrato full swings, fading by 1 - q. With a strength of 2, vibrato
                // 10 and q = 0.025, the sine is at its peak and the offset is 2 * 0.975 = 1.95.
                offset =
                    _r.to * std::sin(2.0f * kPi * static_cast<float>(_r.vibrato) * q) * (1.0f - q);
                // Swings against the direction of the strength are scaled by elasticity; 0 removes
                // them and 1 leaves them whole.
                if (offset * _r.to < 0.0f)
                    offset *= _r.elasticity;
            }
            _r.set(_r.from + offset);
            break;
        }
        default:
            break;
    }
}

// Runs once, when the delay is over, so getters report the value at that moment and not at
// creation. Rewind leaves started set, so later plays inside a looping sequence reuse the same
// start values.
void Begin(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    r.started = true;
    switch (r.kind) {
        case Kind::Value:
            if (r.fromGetter && r.get)
                r.from = r.get();
            break;
        case Kind::Punch:
            if (r.get)
                r.from = r.get();
            break;
        case Kind::Relative:
            r.applied = 0.0f;
            break;
        case Kind::Sequence:
            LayOut(_index);
            break;
        default:
            break;
    }
}

// Whether the sequence's current loop plays its steps backwards: every other loop of a yoyo,
// turned around again when the sequence itself is played backwards by its own sequence.
bool BodyBackwards(const Record& _r) {
    bool odd = _r.loopType == LoopType::Yoyo && (_r.loopsDone & 1);
    return _r.reversed != odd;
}

// Readies the steps of a sequence for its current loop.
void PrepareBody(uint32_t _index, bool _turn) {
    State& s = S();
    LayOut(_index);
    Record& r = s.records[_index];
    Body& b = s.bodies[r.sequence];
    b.backwards = BodyBackwards(r);
    b.current = 0;
    const uint32_t first = b.backwards ? static_cast<uint32_t>(b.steps.size()) - 1 : 0;
    for (uint32_t k = 0; k < b.steps.size(); ++k) {
        const StepSpan& span = b.steps[k];
        for (uint32_t i = span.first; i < span.first + span.count; ++i)
            Prepare(b.children[i], b.backwards, _turn && k == first);
    }
}

// The step a sequence runs now, counted in the direction of its play.
const StepSpan& CurrentStep(const Body& _b) {
    return _b.steps[_b.backwards ? _b.steps.size() - 1 - _b.current : _b.current];
}

// One play of a sequence's steps; true once the last step has ended.
bool StepBody(uint32_t _index, float& _dt) {
    State& s = S();
    Body& b = s.bodies[s.records[_index].sequence];
    while (b.current < b.steps.size()) {
        const StepSpan span = CurrentStep(b);
        bool all = true;
        float least = _dt;
        for (uint32_t k = span.first; k < span.first + span.count; ++k) {
            uint32_t c = b.children[k];
            Record& child = s.records[c];
            if (child.finishedInStep)
                continue;
            float d = _dt;
            bool finished = false;
            if (child.leadLeft > 0.0f) {
                float take = std::min(d, child.leadLeft);
                child.leadLeft -= take;
                d -= take;
            }
            if (child.leadLeft <= 0.0f)
                finished = Step(c, d);
            if (s.records[_index].killed)
                return true;  // a callback ended the sequence
            if (finished) {
                child.finishedInStep = true;
                least = std::min(least, d);
            } else {
                all = false;
            }
        }
        if (!all) {
            _dt = 0.0f;
            return false;
        }
        _dt = least;
        ++b.current;
    }
    return true;
}

// A record inside a sequence that plays backwards: from its end (where its completion call
// runs, as the playhead passes it) through its loops in reverse, then its delay.
bool StepReversed(uint32_t _index, float& _dt) {
    State& s = S();
    Record& r = s.records[_index];
    if (!r.entered) {
        r.entered = true;
        if (!r.started)
            Begin(_index);
        if (!r.quiet && r.onComplete) {
            r.onComplete();
            if (r.killed)
                return true;
        }
    }
    int loopsThisStep = 0;
    while (r.loopsDone >= 0) {
        if (r.kind == Kind::Sequence) {
            bool played = StepBody(_index, _dt);
            if (r.killed)
                return true;
            if (!played) {
                if (r.onUpdate)
                    r.onUpdate();
                return r.killed;
            }
        } else {
            if (_dt < r.elapsed) {
                r.elapsed -= _dt;
                _dt = 0.0f;
                Apply(r);
                if (!r.killed && r.onUpdate)
                    r.onUpdate();
                return r.killed;
            }
            _dt -= r.elapsed;
            r.elapsed = 0.0f;
            Apply(r);
            if (r.killed)
                return true;
        }
        if (r.kind != Kind::Callback && r.onUpdate)
            r.onUpdate();
        if (r.killed)
            return true;
        if (--r.loopsDone < 0)
            break;
        if (++loopsThisStep >= kMaxLoopsPerStep) {
            _dt = 0.0f;
            return false;
        }
        // The loop before, from its end.
        r.elapsed = r.duration;
        float length = r.duration;
        if (r.kind == Kind::Sequence) {
            PrepareBody(_index, r.loopType == LoopType::Yoyo);
            length = s.bodies[r.sequence].length;
        }
        if (_dt <= 0.0f && length > 0.0f)
            return false;
    }
    if (r.delayLeft > 0.0f) {
        float take = std::min(_dt, r.delayLeft);
        r.delayLeft -= take;
        _dt -= take;
        if (r.delayLeft > 0.0f)
            return false;
    }
    return true;
}

}  // namespace

bool Step(uint32_t _index, float& _dt) {
    State& s = S();
    Record& r = s.records[_index];
    if (r.killed || r.kind == Kind::Free)
        return true;
    if (OwnerGone(r)) {
        Kill(_index);
        return true;
    }
    if (r.reversed)
        return StepReversed(_index, _dt);
    if (r.delayLeft > 0.0f) {
        float take = std::min(_dt, r.delayLeft);
        r.delayLeft -= take;
        _dt -= take;
        if (r.delayLeft > 0.0f)
            return false;
    }
    if (!r.started)
        Begin(_index);
    bool loopedEmpty = false;
    int loopsThisStep = 0;
    for (;;) {
        if (r.kind == Kind::Sequence) {
            bool played = StepBody(_index, _dt);
            if (r.killed)
                return true;
            if (!played) {
                if (r.onUpdate)
                    r.onUpdate();
                return r.killed;
            }
        } else {
            float remaining = r.duration - r.elapsed;
            if (_dt < remaining) {
                r.elapsed += _dt;
                _dt = 0.0f;
                Apply(r);
                if (!r.killed && r.onUpdate)
                    r.onUpdate();
                return r.killed;
            }
            _dt -= remaining;
            r.elapsed = r.duration;
            Apply(r);
            if (r.killed)
                return true;
        }
        if (r.kind != Kind::Callback && r.onUpdate)
            r.onUpdate();
        if (r.killed)
            return true;
        ++r.loopsDone;
        if (r.loops >= 0 && r.loopsDone >= r.loops) {
            if (!r.quiet && r.onComplete)
                r.onComplete();
            return true;
        }
        // A loop far shorter than the frame would repeat until the frame's time, which stops
        // shrinking once a loop is below its precision: the rest of the frame is dropped.
        if (++loopsThisStep >= kMaxLoopsPerStep) {
            _dt = 0.0f;
            return false;
        }
        // Another loop. An endless loop of no length plays once per frame, not forever.
        float length = r.kind == Kind::Sequence ? s.bodies[r.sequence].length : r.duration;
        if (length <= 0.0f) {
            if (loopedEmpty) {
                _dt = 0.0f;
                return false;
            }
            loopedEmpty = true;
        }
        r.elapsed = 0.0f;
        if (r.kind == Kind::Sequence)
            PrepareBody(_index, r.loopType == LoopType::Yoyo);
        // Ended exactly on the boundary: the end stays on show until the next frame.
        if (_dt <= 0.0f && length > 0.0f)
            return false;
    }
}

void Prepare(uint32_t _index, bool _backwards, bool _turn) {
    State& s = S();
    Record& r = s.records[_index];
    r.reversed = _backwards;
    r.entered = false;
    r.finishedInStep = false;
    r.delayLeft = r.delay;
    r.leadLeft = _backwards ? r.tail : r.lead;
    r.loopsDone = _backwards ? std::max(0, r.loops - 1) : 0;
    r.elapsed = _backwards ? r.duration : 0.0f;
    // Whether this play starts right at the turning point, and whether its end sits there too.
    bool atTurn = _turn && (_backwards ? r.tail <= 0.0f : r.lead <= 0.0f && r.delay <= 0.0f);
    r.quiet = atTurn && (_backwards || TotalLength(_index) <= 0.0f);
    if (r.kind == Kind::Sequence && r.sequence != kNone)
        PrepareBody(_index, atTurn);
}

namespace {

// Runs the rest of a sequence's current play at once, in the direction it plays.
void CompleteBody(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    Body& b = s.bodies[r.sequence];
    for (; b.current < b.steps.size(); ++b.current) {
        const StepSpan span = CurrentStep(b);
        for (uint32_t k = span.first; k < span.first + span.count; ++k) {
            Record& child = s.records[b.children[k]];
            if (!child.finishedInStep && !child.killed) {
                Complete(b.children[k]);
                child.finishedInStep = true;
            }
            if (r.killed)
                return;
        }
    }
}

// A sequence's play of _loop after the current one: when it runs the other way, it is played
// through too, so a yoyo ends where its last loop does.
void CompleteLoop(uint32_t _index, int _loop) {
    State& s = S();
    Record& r = s.records[_index];
    CompleteBody(_index);
    if (r.killed)
        return;
    bool wasBackwards = s.bodies[r.sequence].backwards;
    int current = r.loopsDone;
    r.loopsDone = _loop;
    if (current != _loop && BodyBackwards(r) != wasBackwards) {
        PrepareBody(_index, true);
        CompleteBody(_index);
    }
}

}  // namespace

// Jumps to where the play ends (a reversed record's start), running the completion calls passed.
void Complete(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    if (r.killed || r.kind == Kind::Free)
        return;
    if (!r.started)
        Begin(_index);
    if (r.reversed) {
        if (!r.entered) {
            r.entered = true;
            if (!r.quiet && r.onComplete) {
                r.onComplete();
                if (r.killed)
                    return;
            }
        }
        if (r.kind == Kind::Sequence) {
            CompleteLoop(_index, 0);
        } else {
            r.loopsDone = 0;
            r.elapsed = 0.0f;
            Apply(r);
        }
        r.delayLeft = 0.0f;
        return;
    }
    r.delayLeft = 0.0f;
    if (r.kind == Kind::Sequence) {
        CompleteLoop(_index, r.loops > 0 ? r.loops - 1 : r.loopsDone);
        if (r.killed)
            return;
    } else {
        r.elapsed = r.duration;
        r.loopsDone = r.loops > 0 ? r.loops - 1 : 0;
        Apply(r);
        if (r.killed)
            return;
    }
    if (!r.quiet && r.onComplete)
        r.onComplete();
}

}  // namespace Engine::TweenPool
