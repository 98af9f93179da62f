// The back-test of the seven cabalistic and the seven fortune methods, and of a custom method, over a
// generated 10,000-draw archive (the windows' figure: the seven methods in under 0.5 s).
#include <benchmark/benchmark.h>

#include "archive/draw_table.h"
#include "demo_archive/demo_archive.h"
#include "methods/method_backtest.h"

namespace {

const DrawTable& TenThousandDraws() {
  static const DrawTable table = [] {
    DrawTable t;
    t.draws = GenerateDemoDraws(2024, 1950, 10000);
    return t;
  }();
  return table;
}

void RunFamily(benchmark::State& state, const std::vector<ProposalMethod>& methods, bool countJolly) {
  const DrawTable& table = TenThousandDraws();
  const auto range = CutBacktestRange(1, table.DrawCount(), table.DrawCount());
  int reports = 0;
  for (auto _ : state) {
    auto result = RunBacktest(table, *range, methods, countJolly, [&reports](int, int) { ++reports; });
    benchmark::DoNotOptimize(result.trends.data());
  }
  benchmark::DoNotOptimize(reports);
}

void BM_CabalisticBacktest(benchmark::State& state) { RunFamily(state, CabalisticBacktestMethods(), false); }
BENCHMARK(BM_CabalisticBacktest)->Unit(benchmark::kMillisecond);

void BM_FortuneBacktest(benchmark::State& state) { RunFamily(state, FortuneBacktestMethods(), false); }
BENCHMARK(BM_FortuneBacktest)->Unit(benchmark::kMillisecond);

void BM_CustomBacktest(benchmark::State& state) {
  CustomMethod method;
  method.PositionCodes = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2};
  RunFamily(state, {CustomBacktestMethod(method)}, true);
}
BENCHMARK(BM_CustomBacktest)->Unit(benchmark::kMillisecond);

}  // namespace
