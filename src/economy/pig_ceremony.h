#pragma once

#include <functional>

#include "engine/routines/routines.h"

namespace Economy {

class PiggyBank;

// Timings of the breaking of the pig, seconds.
struct PigCeremonyTimes {
    float toCentre = 1.0f;
    float afterBurst = 0.6f;
    float toTable = 1.0f;
};

// The pig flies to the centre under its golden rain and bursts with a shake; then the claim
// opens over it for the _savings it held. _onClaim gets the multiplier the player chose
// (once); _onClaimShown runs once the claim has opened (previews end there).
Engine::Routine BreakThePig(Engine::Ref<PiggyBank> _pig, int _savings, PigCeremonyTimes _times,
                            std::function<void(int)> _onClaim, std::function<void()> _onClaimShown);

}  // namespace Economy
