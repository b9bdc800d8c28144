#pragma once

// Counts C++ heap allocations made by this program (every operator new), so a benchmark can
// report how many a steady frame makes. C libraries allocating with malloc are not counted.
namespace Bench {
long Allocations();
// With SALON_BENCH_ALLOC_TRACE=N in the environment, the first N allocations made while
// tracing is on print their call stacks to stderr (finding what allocates in a frame).
void TraceAllocations(bool _on);
}  // namespace Bench
