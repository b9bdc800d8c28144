/*
 * Runs the pig's flight, burst and claim in order, with a wait after each of the first two. It
 * ends once the claim starts loading; the answer comes later through _onClaim.
 */
#include "economy/pig_ceremony.h"

#include <utility>

#include "economy/open_the_pig.h"
#include "economy/piggy_bank.h"

namespace Economy {

Engine::Routine BreakThePig(Engine::Ref<PiggyBank> _pig, int _savings, PigCeremonyTimes _times,
                            std::function<void(int)> _onClaim,
                            std::function<void()> _onClaimShown) {
    if (PiggyBank* pig = _pig.Get())
        pig->GoToScreenCenter(_times.toCentre);
    co_await Engine::Seconds{_times.toCentre};
    // Looked up again after the wait; without a pig the claim still opens.
    if (PiggyBank* pig = _pig.Get())
        pig->Explode();
    co_await Engine::Seconds{_times.afterBurst};
    // Set before the load, which reads the amount as it starts.
    Menus::OpenThePig::SetAmount(_savings);
    Menus::OpenThePig::SetCallbackClose(std::move(_onClaim));
    Menus::OpenThePig::Loader().AtEnd(std::move(_onClaimShown)).Start();
}

}  // namespace Economy
