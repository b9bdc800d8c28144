#include "framework/core/singleton_list.h"

#include "framework/core/singleton.h"
#include "framework/signals/vesk_event.h"
#include "framework/time/vesk_time.h"

namespace Vesk {

void RegisterSingletons() {
    // Declaration order: VeskTime, Device, EventSystemManager, MenuManager, VeskEvent. The
    // device, tap-gate and menu services join here when they exist.
    Singletons::Add<VeskTime>();
    Singletons::Add<VeskEvent>();
}

}  // namespace Vesk
