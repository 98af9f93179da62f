// The weekly best numbers (decades, all numbers) and the spy number search on a generated
// 10,000-draw archive: the computations alone and the windows' whole clicks (figure: 50 ms each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "groups/spy_numbers.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best.h"
#include "groups/weekly_best_window.h"
#include "ui/testing/scripted_services.h"

namespace {

using benchsupport::BenchApp;
using benchsupport::BenchArchive;

void BM_DecadeBest(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  // The table is made once outside the loop; the range 1 to DrawCount() covers all its draws, as
  // in the other two computations below.
  for (auto _ : state) benchmark::DoNotOptimize(groups::ComputeDecadeBest(table, 1, table.DrawCount(), 3));
}
BENCHMARK(BM_DecadeBest)->Unit(benchmark::kMillisecond);

void BM_AllBest(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  for (auto _ : state) benchmark::DoNotOptimize(groups::ComputeAllBest(table, 1, table.DrawCount()));
}
BENCHMARK(BM_AllBest)->Unit(benchmark::kMillisecond);

void BM_SpySearch(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  for (auto _ : state) benchmark::DoNotOptimize(groups::SearchSpyNumbers(table, 1, table.DrawCount(), 1, true));
}
BENCHMARK(BM_SpySearch)->Unit(benchmark::kMillisecond);

// One iteration sets both choices and makes both clicks, so the reported time is the sum of the
// four steps. To hold it against a figure for a single click, remember that two are in it.
void BM_WeeklyBothClicks(benchmark::State& state) {
  BenchApp b;
  App* app = b.app.get();
  TForm20& w = *app->Form20;
  for (auto _ : state) {
    // The choices are set again in each iteration, so both clicks start from the same range even
    // if a click were to change them.
    w.ComboBox7->SetText("Prima Estrazione");
    w.ComboBox8->SetText("Ultima Estrazione");
    w.BitBtn1->Click();
    w.BitBtn2->Click();
  }
}
BENCHMARK(BM_WeeklyBothClicks)->Unit(benchmark::kMillisecond);

void BM_SpySearchClick(benchmark::State& state) {
  BenchApp b;
  App* app = b.app.get();
  TForm63& w = *app->Form63;
  // The caption is written before SyncSpyPanel() is called, so the sync runs with the archive's
  // draw count already in place. Keep this order, and keep both ahead of the loop so that they
  // stay out of the time.
  w.tot->Caption = std::to_string(app->state.DrawCount());
  w.SyncSpyPanel();
  for (auto _ : state) w.button1->Click();
}
BENCHMARK(BM_SpySearchClick)->Unit(benchmark::kMillisecond);

}  // namespace
