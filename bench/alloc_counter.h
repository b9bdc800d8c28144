#pragma once

// Every heap allocation the benchmark program makes is counted (the global operator new is
// replaced for the whole program), so a benchmark can check that a pass makes none.
namespace Bench {
long AllocationCount();
}  // namespace Bench
