// Entry of the benchmark program; each subsystem adds its benchmarks to the target's sources.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
