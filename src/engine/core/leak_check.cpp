#include "engine/core/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace Engine {

void KeepLoadedLibrariesForLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* _info, size_t, void*) {
            if (_info->dlpi_name && _info->dlpi_name[0] != '\0') {
                // Taking one more reference with "never unload" pins the library.
                dlopen(_info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace Engine
