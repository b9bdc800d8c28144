// Sanitizer builds only: lays the heap out so that a loaded module's thread-local block lands
// 16 bytes into a page, the layout that used to crash the leak check at exit. Ends with 0 when
// the leak check got through, 3 when the heap could not be laid out that way (the probe then
// proves nothing). (tests/dynamic_tls/probe.cmake runs it.)
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kBlockSize = 40;  // the module's block; mallocs of this size share chunks
constexpr int kMaxFillers = 1000;
void* fillers[kMaxFillers];  // a global without a destructor, so the fillers never count as leaks

std::uintptr_t PageOffset(const void* _p) {
    return reinterpret_cast<std::uintptr_t>(_p) % 4096;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dynamic_tls_probe MODULE\n");
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "could not load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    auto touch = reinterpret_cast<char* (*)()>(dlsym(module, "TouchBlock"));
    if (touch == nullptr) {
        std::fprintf(stderr, "%s has no TouchBlock\n", argv[1]);
        return 2;
    }
    // Chunks of one size are handed out one after another; stop when the next one starts 16
    // bytes into a page, so the block malloc'd by the first touch lands there.
    std::uintptr_t chunk = 0;
    for (int i = 0; i < kMaxFillers; ++i) {
        fillers[i] = std::malloc(kBlockSize);
        if (i > 0)
            chunk = reinterpret_cast<std::uintptr_t>(fillers[i]) -
                    reinterpret_cast<std::uintptr_t>(fillers[i - 1]);
        if (chunk != 0 && (reinterpret_cast<std::uintptr_t>(fillers[i]) + chunk) % 4096 == 16)
            break;
    }
    const char* block = touch();
    if (PageOffset(block) != 16) {
        std::printf("the block landed %lu bytes into its page, not 16\n",
                    static_cast<unsigned long>(PageOffset(block)));
        return 3;
    }
    std::printf("the block landed 16 bytes into its page\n");
    return 0;
}
