/*
 * Starts the unload when the load ends, without any tap.
 */
#include "screens/perfect.h"

namespace Menus {

void Perfect::OnLoadEnded() {
    Unloader().Start();
}

}  // namespace Menus
