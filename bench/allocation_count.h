#pragma once

// The benchmark program replaces the global allocator to count every allocation, so a
// benchmark can show that its hot path makes none.
namespace Bench {
long AllocationCount();
}  // namespace Bench
