/*
 * Replaces the global operator new and delete so that calls to them raise one shared counter
 * before the memory comes from malloc or aligned_alloc. The counter is not set back to zero, so a
 * benchmark reads it before and after its work and takes the difference. Allocate also calls
 * Trace, which prints call stacks while tracing is on and its budget lasts.
 */
#include "alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
bool g_tracing = false;
// Set while this thread prints a stack, so an operator new reached from inside the printing does
// not start another one.
thread_local bool t_inTrace = false;
// -1 until the environment has been read. With N=2 it then goes 2, 1, 0 and stays there: switching
// tracing off and on does not refill it.
long g_traceLeft = -1;

void Trace() {
    if (!g_tracing || t_inTrace)
        return;
    if (g_traceLeft < 0) {
        const char* env = std::getenv("SALON_BENCH_ALLOC_TRACE");
        g_traceLeft = env ? std::atol(env) : 0;
    }
    if (g_traceLeft == 0)
        return;
    --g_traceLeft;
    t_inTrace = true;
    void* frames[24];
    int n = backtrace(frames, 24);
    const char line[] = "--- allocation\n";
    (void)!write(2, line, sizeof line - 1);
    backtrace_symbols_fd(frames, n, 2);
    t_inTrace = false;
}

void* Allocate(std::size_t _size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc(0) may return null, which would look like a failure here, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(_size ? _size : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t _size, std::align_val_t _align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t align = static_cast<std::size_t>(_align);
    // aligned_alloc is given a multiple of the alignment, as C11 required: 40 bytes aligned to 32
    // become (40 + 31) / 32 * 32 = 64.
    std::size_t size = (_size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, size ? size : align))
        return p;
    throw std::bad_alloc();
}
}  // namespace

namespace Bench {
long Allocations() {
    return g_allocations.load(std::memory_order_relaxed);
}
void TraceAllocations(bool _on) {
    g_tracing = _on;
}
}  // namespace Bench

void* operator new(std::size_t _size) {
    return Allocate(_size);
}
void* operator new[](std::size_t _size) {
    return Allocate(_size);
}
void* operator new(std::size_t _size, std::align_val_t _align) {
    return AllocateAligned(_size, _align);
}
void* operator new[](std::size_t _size, std::align_val_t _align) {
    return AllocateAligned(_size, _align);
}
// GCC cannot see that these pair with the operator new above.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* _p) noexcept {
    // free accepts memory from both malloc and aligned_alloc, so the sized and aligned forms below
    // can ignore their extra arguments.
    std::free(_p);
}
void operator delete[](void* _p) noexcept {
    std::free(_p);
}
void operator delete(void* _p, std::size_t) noexcept {
    std::free(_p);
}
void operator delete[](void* _p, std::size_t) noexcept {
    std::free(_p);
}
void operator delete(void* _p, std::align_val_t) noexcept {
    std::free(_p);
}
void operator delete[](void* _p, std::align_val_t) noexcept {
    std::free(_p);
}
void operator delete(void* _p, std::size_t, std::align_val_t) noexcept {
    std::free(_p);
}
void operator delete[](void* _p, std::size_t, std::align_val_t) noexcept {
    std::free(_p);
}
