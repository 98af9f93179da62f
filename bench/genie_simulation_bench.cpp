// The genie simulation over a generated 10,000-draw archive (must finish well under a second).
#include <benchmark/benchmark.h>

#include "demo_archive/demo_archive.h"
#include "methods/genie_method.h"

namespace {

void BM_GenieSimulationWholeArchive(benchmark::State& state) {
  DrawTable table;
  table.draws = GenerateDemoDraws(11, 1950, 10000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SimulateGenie(table, 1, table.DrawCount(), static_cast<int>(state.range(0))));
  }
  state.SetLabel("10,000 draws");
}
BENCHMARK(BM_GenieSimulationWholeArchive)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
