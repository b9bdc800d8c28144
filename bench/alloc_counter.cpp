#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

namespace Bench {
long AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}
}  // namespace Bench

void* operator new(std::size_t _size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(_size ? _size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t _size) {
    return operator new(_size);
}
void* operator new(std::size_t _size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(_size ? _size : 1);
}
void* operator new[](std::size_t _size, const std::nothrow_t&) noexcept {
    return operator new(_size, std::nothrow);
}
// GCC cannot see that these pair with the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* _p) noexcept {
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
void operator delete(void* _p, const std::nothrow_t&) noexcept {
    std::free(_p);
}
void operator delete[](void* _p, const std::nothrow_t&) noexcept {
    std::free(_p);
}
#pragma GCC diagnostic pop
