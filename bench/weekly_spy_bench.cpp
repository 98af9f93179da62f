// The weekly best numbers (decades, all numbers) and the spy number search on a generated
// 10,000-draw archive.
#include <benchmark/benchmark.h>

#include "demo_archive/demo_archive.h"
#include "groups/spy_numbers.h"
#include "groups/weekly_best.h"

namespace {

DrawTable Archive() {
  DrawTable table;
  table.draws = GenerateDemoDraws(7, 1950, 10000);
  return table;
}

void BM_DecadeBest(benchmark::State& state) {
  const DrawTable table = Archive();
  for (auto _ : state) benchmark::DoNotOptimize(groups::ComputeDecadeBest(table, 1, table.DrawCount(), 3));
}
BENCHMARK(BM_DecadeBest)->Unit(benchmark::kMillisecond);

void BM_AllBest(benchmark::State& state) {
  const DrawTable table = Archive();
  for (auto _ : state) benchmark::DoNotOptimize(groups::ComputeAllBest(table, 1, table.DrawCount()));
}
BENCHMARK(BM_AllBest)->Unit(benchmark::kMillisecond);

void BM_SpySearch(benchmark::State& state) {
  const DrawTable table = Archive();
  for (auto _ : state) benchmark::DoNotOptimize(groups::SearchSpyNumbers(table, 1, table.DrawCount(), 1, true));
}
BENCHMARK(BM_SpySearch)->Unit(benchmark::kMillisecond);

}  // namespace
