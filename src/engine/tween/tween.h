#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/curve.h"
#include "engine/tween/easing.h"

namespace Engine {

class Node;

enum class LoopType {
    Restart,  // every loop plays from the start again
    // Every other loop plays backwards. A sequence then runs its steps in reverse, each tween
    // from its end back to its start along its easing. A completion call (a callback step, or
    // a child's OnComplete) sits at its tween's end and runs whenever the playhead passes that
    // point, either way; right on a turning point it runs once there.
    Yoyo,
};

// A handle to a tween or a sequence; zero is "none". Every call on a handle whose tween has
// ended does nothing, so callers keep handles without checking them.
//
//     Tween t = Tweens::To([n] { return n->Alpha(); }, [n](float a) { n->SetAlpha(a); }, 1.0f,
//     0.5f)
//                   .SetEase(Ease::OutBack)
//                   .SetOwner(node);
//
// Settings apply before the tween starts playing, which is at the next tween pass.
class Tween {
  public:
    Tween() = default;
    Tween(uint32_t _slot, uint32_t _generation) : m_slot(_slot), m_generation(_generation) {}

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween&) const = default;
    // Not yet ended (playing, paused or waiting for its delay).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsSequence() const;

    Tween& SetEase(Ease _ease);
    // An authored curve as the easing: its value at the played fraction.
    Tween& SetEase(std::shared_ptr<const Curve> _curve);
    // _loops < 0 loops forever.
    Tween& SetLoops(int _loops, LoopType _type = LoopType::Restart);
    Tween& SetDelay(float _seconds);
    // Real time ignores the time scale (a tween inside a sequence follows the sequence).
    Tween& SetRealTime(bool _realTime = true);
    // The tween ends quietly, without its completion callback, once the owner dies.
    Tween& SetOwner(Node* _owner);
    Tween& OnComplete(std::function<void()> _call);
    Tween& OnUpdate(std::function<void()> _call);
    Tween& Pause();
    Tween& Play();

    // Sequences: a sequence is steps of tweens running side by side; each step starts when the
    // previous one ends. A tween given to a sequence belongs to it from then on.
    Tween& Append(Tween _tween);             // a new step at the current end
    Tween& Join(Tween _tween);               // beside the last appended step
    Tween& Insert(float _at, Tween _tween);  // at a time from the sequence's start
    Tween& AppendInterval(float _seconds);
    Tween& AppendCallback(std::function<void()> _call);
    Tween& InsertCallback(float _at, std::function<void()> _call);

    // Ends the tween; with _complete it first jumps to the end and runs its completion callback.
    void Kill(bool _complete = false);
    // One play of the tween (or of every step of the sequence), without delay and loops.
    float Duration() const;

    uint32_t Slot() const { return m_slot; }
    uint32_t Generation() const { return m_generation; }

  private:
    uint32_t m_slot = 0;  // slot + 1; zero is none
    uint32_t m_generation = 0;
};

namespace Tweens {
inline constexpr int kTweenCapacity = 2000;
inline constexpr int kSequenceCapacity = 250;

using Getter = std::function<float()>;
using Setter = std::function<void(float)>;

// From the value read when the tween starts to _to.
Tween To(Getter _get, Setter _set, float _to, float _duration);
// A fixed range, set straight away when the tween starts (also the "virtual" float tween).
Tween FromTo(float _from, float _to, float _duration, Setter _set);
// A relative change that adds to whatever else moves the value: each step applies only its own
// increment, so several changes of one value at once add up.
Tween By(Getter _get, Setter _set, float _change, float _duration);
// Shakes around the value read at the start and ends exactly on it. _vibrato swings over the
// duration; _elasticity 0 never goes below the start, 1 swings back as far as forwards.
Tween Punch(Getter _get, Setter _set, float _strength, float _duration, int _vibrato = 10,
            float _elasticity = 1.0f);
// A call after a delay (scaled time unless _realTime).
Tween DelayedCall(float _seconds, std::function<void()> _call, bool _realTime = false);
Tween Sequence();

// Makes room for this many at once up front (the pool starts at the capacities above and
// never shrinks; the pass visits only live tweens, so the room a burst left costs nothing).
void SetCapacity(int _tweens, int _sequences);

// Host side: one pass per frame, after the routines.
void Update();
void KillAll(bool _complete = false);
int ActiveCount();
int ActiveSequenceCount();
}  // namespace Tweens

}  // namespace Engine
