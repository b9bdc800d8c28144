#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Games {

// The cutting tool the player drags over the head. Exactly one is in play at a time.
class Cutter : public Engine::Component {
  public:
    // The tool in play, or none.
    static Cutter* LoadedCutter();

    virtual void OnStartCutting() = 0;
    virtual void OnStopCutting() = 0;

  protected:
    static void SetLoadedCutter(Cutter* _cutter);
};

}  // namespace Games
