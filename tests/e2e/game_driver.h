#pragma once

// Drives the real game as a player would, one frame at a time: taps on buttons found by their
// node name, haircuts finished with a finger on the screen, and waits for the level flow.
// It knows nothing of a test framework, so a benchmark can play with it too.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace Engine {
class Node;
}
namespace Games {
class Character;
namespace Levels {
class Common;
}
}  // namespace Games

namespace Drive {

// The level in play and its customer in the chair, or none.
Games::Levels::Common* Level();
Games::Character* Customer();
// The customer in the chair may be cut.
bool Cutting();
int32_t Money();

// An active node named _name in any open scene (the latest first, the survivors last), or none.
Engine::Node* FindNode(const std::string& _name);

class Driver {
  public:
    // _frame runs one frame of the game.
    explicit Driver(std::function<void()> _frame) : frame(std::move(_frame)) {}

    void Frame() const { frame(); }
    // Frames until _done holds; false when _seconds of frames pass first.
    bool RunUntil(const std::function<bool()>& _done, float _seconds) const;

    // A finger pressed and lifted on the centre of the button named _name, once it shows and
    // the click gate is open; false when it does not within _seconds.
    bool Tap(const std::string& _name, float _seconds = 5.0f) const;

    // With a finger on the screen, the strands of the customer in the chair are cut for it:
    // _wrong strands to keep first (all it takes to lose, with _lose), then, unless lost,
    // every strand to cut. The finger lifts and the tool reports the haircut finished.
    // Whether the customer was lost.
    bool Finish(int _wrong, bool _lose = false) const;

    // The finger's place while it cuts, in finger coordinates (y up from the bottom); when
    // the interface covers it, the next screen corner that is clear.
    Engine::Vector2 corner{10.0f, 10.0f};

  private:
    std::function<void()> frame;
};

}  // namespace Drive
