// Playback: every record is a step that takes time and hands back what it did not use, so a
// long frame carries on through the steps of a sequence instead of drifting.

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_pool.h"

namespace Engine::TweenPool {
namespace {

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
    // A duration of zero counts as fully played, which also avoids dividing by zero.
    float p = _r.duration > 0.0f ? std::clamp(_r.elapsed / _r.duration, 0.0f, 1.0f) : 1.0f;
    // loopsDone is odd on the way back: a quarter into the second loop, 0.25 becomes 0.75.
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

// One play of a sequence's steps; true once the last step has ended.
bool StepBody(uint32_t _index, float& _dt) {
    State& s = S();
    Body& b = s.bodies[s.records[_index].sequence];
    while (b.current < b.steps.size()) {
        const StepSpan span = b.steps[b.current];
        bool all = true;
        // The time left for the next step is the smallest leftover among the children, so the one
        // that ends last sets it. With 0.5 to spend and children needing 0.2 and 0.3, the
        // leftovers are 0.3 and 0.2, and 0.2 goes on.
        float least = _dt;
        for (uint32_t k = span.first; k < span.first + span.count; ++k) {
            uint32_t c = b.children[k];
            Record& child = s.records[c];
            if (child.finishedInStep)
                continue;
            // Children of a step run side by side, so each gets the full time and not what its
            // sibling left.
            float d = _dt;
            bool finished = false;
            // Waiting uses up the child's time first: with 0.1 to spend and 0.04 to wait, the
            // child is stepped by 0.06.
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

}  // namespace

bool Step(uint32_t _index, float& _dt) {
    State& s = S();
    Record& r = s.records[_index];
    if (r.killed || r.kind == Kind::Free)
        return true;
    // A lost owner ends the tween without running its completion callback.
    if (OwnerGone(r)) {
        Kill(_index);
        return true;
    }
    // What the delay does not use plays in the same call: 0.3 against a delay of 0.2 leaves 0.1.
    // An exact match goes on with 0 and still starts the tween.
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
            // Landing exactly on the end is not less than remaining, so it takes the finishing
            // path below.
            if (_dt < remaining) {
                r.elapsed += _dt;
                _dt = 0.0f;
                Apply(r);
                if (!r.killed && r.onUpdate)
                    r.onUpdate();
                return r.killed;
            }
            // The surplus carries into the next loop or back to the caller: at 0.9 of 1.0 with a
            // _dt of 0.25, 0.15 is left.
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
        // Counted after Apply, so the end value just set used the direction of the loop that
        // ended.
        ++r.loopsDone;
        // A negative loops count never passes this test and so plays endlessly; 0 ends after one
        // play, as 1 does.
        if (r.loops >= 0 && r.loopsDone >= r.loops) {
            if (r.onComplete)
                r.onComplete();
            return true;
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
        if (r.kind == Kind::Sequence) {
            Body& b = s.bodies[r.sequence];
            b.current = 0;
            // Children must forget their finished state, or StepBody would skip them in the next
            // play.
            for (uint32_t c : b.children)
                Rewind(c);
        }
        // Ended exactly on the boundary: the end stays on show until the next frame.
        if (_dt <= 0.0f && length > 0.0f)
            return false;
    }
}

void Rewind(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    r.elapsed = 0.0f;
    r.loopsDone = 0;
    r.delayLeft = r.delay;
    r.leadLeft = r.lead;
    r.finishedInStep = false;
    if (r.kind == Kind::Sequence && r.sequence != kNone) {
        Body& b = s.bodies[r.sequence];
        b.current = 0;
        for (uint32_t c : b.children)
            Rewind(c);
    }
}

void Complete(uint32_t _index) {
    State& s = S();
    Record& r = s.records[_index];
    if (r.killed || r.kind == Kind::Free)
        return;
    // A tween still in its delay needs its start values, and a sequence its layout, before it can
    // jump to the end.
    if (!r.started)
        Begin(_index);
    r.delayLeft = 0.0f;
    if (r.kind == Kind::Sequence) {
        Body& b = s.bodies[r.sequence];
        for (uint32_t k = 0; k < b.children.size(); ++k) {
            Record& child = s.records[b.children[k]];
            // Children that already finished are skipped, so their completion callbacks do not run
            // twice.
            if (!child.finishedInStep && !child.killed) {
                Complete(b.children[k]);
                child.finishedInStep = true;
            }
            // A child's callback may have killed this sequence; its own completion callback then
            // stays silent.
            if (r.killed)
                return;
        }
        b.current = static_cast<uint32_t>(b.steps.size());
    } else {
        r.elapsed = r.duration;
        // Puts a yoyo on its last loop so it lands on the right side: 2 loops give loopsDone 1 and
        // end at the start value, 3 give 2 and end at the target. An endless tween ends as if on
        // its first loop.
        r.loopsDone = r.loops > 0 ? r.loops - 1 : 0;
        Apply(r);
        if (r.killed)
            return;
    }
    if (r.onComplete)
        r.onComplete();
}

}  // namespace Engine::TweenPool
