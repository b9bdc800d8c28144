/*
 * Puts five singleton classes on the creation list; nothing is built here, and
 * SingletonBase::OnBeforeSceneLoad() later creates them in this same order, so moving a line
 * changes which singleton exists first.
 */
#include "framework/core/singleton_list.h"

#include "framework/core/singleton.h"
#include "framework/device/device.h"
#include "framework/device/event_system_manager.h"
#include "framework/menus/menu_manager.h"
#include "framework/signals/vesk_event.h"
#include "framework/time/vesk_time.h"

namespace Vesk {

void RegisterSingletons() {
    // Declaration order: VeskTime, Device, EventSystemManager, MenuManager, VeskEvent.
    Singletons::Add<VeskTime>();
    Singletons::Add<Device>();
    Singletons::Add<EventSystemManager>();
    Singletons::Add<MenuManager>();
    Singletons::Add<VeskEvent>();
}

}  // namespace Vesk
