#include "engine/app/app.h"
#include "engine/core/leak_check.h"
#include "game_registry.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Decoded images are large and come and go (a level's backdrop, a customer's parts). By
    // default the allocator raises its threshold for mapping blocks of their own to the size of
    // the last one freed, after which the next image lands in the heap and the freed one stays
    // resident; a fixed threshold gives each image's memory back to the system when it goes.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    int status = Engine::App::Main(argc, argv, Games::AppHooks());
    return Engine::FinishProcess(status);
}
