// One crossed-results run on a generated 10,000-draw archive (the three method windows, the delays
// and the frequencies computed silently, then crossed; must stay under half a second), beside the
// bare crossing of its 30 results.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "methods/crossed_results.h"
#include "methods/crossed_results_window.h"
#include "ui/testing/scripted_services.h"

namespace {

void BM_CrossedResultsRun(benchmark::State& state) {
  benchsupport::BenchApp b(11);
  TForm54& w = *b.app->Form54;
  w.tot->Caption = std::to_string(b.app->state.DrawCount() - static_cast<int>(state.range(0)));
  for (auto _ : state) w.BitBtn50->Click();
  state.SetLabel("10,000 draws");
}
BENCHMARK(BM_CrossedResultsRun)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CrossResults(benchmark::State& state) {
  CrossedResultTexts results;
  for (std::size_t k = 0; k < results.size(); ++k) results[k] = std::to_string(k * 7 % 90 + 1);
  for (auto _ : state) benchmark::DoNotOptimize(CrossResults(results));
}
BENCHMARK(BM_CrossResults);

}  // namespace
