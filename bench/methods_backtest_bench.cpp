// The back-test of the seven cabalistic and the seven fortune methods, and of a custom method, over a
// generated 10,000-draw archive (the windows' figure: the seven methods in under 0.5 s): the computation
// alone and the whole click in each window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "archive/draw_table.h"
#include "demo_archive/demo_archive.h"
#include "mainwindow/main_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/method_backtest.h"
#include "ui/testing/scripted_services.h"
#include "windowkit/draw_hand_over.h"

namespace {

// The archive is generated on the first call and kept for the life of the process, so the later
// benchmarks share one table and its generation stays out of their timed loops.
const DrawTable& TenThousandDraws() {
  static const DrawTable table = [] {
    DrawTable t;
    t.draws = GenerateDemoDraws(2024, 1950, 10000);
    return t;
  }();
  return table;
}

// The range is cut once before the loop, so an iteration times RunBacktest alone, with its
// progress callback.
void RunFamily(benchmark::State& state, const std::vector<ProposalMethod>& methods, bool countJolly) {
  const DrawTable& table = TenThousandDraws();
  const auto range = CutBacktestRange(1, table.DrawCount(), table.DrawCount());
  int reports = 0;
  for (auto _ : state) {
    // The callback only counts its calls, which leaves no window work in the figure.
    auto result = RunBacktest(table, *range, methods, countJolly, [&reports](int, int) { ++reports; });
    benchmark::DoNotOptimize(result.trends.data());
  }
  // Using the count keeps the compiler from dropping the callback's increments.
  benchmark::DoNotOptimize(reports);
}

void BM_CabalisticBacktest(benchmark::State& state) { RunFamily(state, CabalisticBacktestMethods(), false); }
BENCHMARK(BM_CabalisticBacktest)->Unit(benchmark::kMillisecond);

void BM_FortuneBacktest(benchmark::State& state) { RunFamily(state, FortuneBacktestMethods(), false); }
BENCHMARK(BM_FortuneBacktest)->Unit(benchmark::kMillisecond);

void BM_CustomBacktest(benchmark::State& state) {
  CustomMethod method;
  // Sixteen codes running 1 to 7 over and over: index k holds k % 7 + 1, so index 15 holds 2.
  method.PositionCodes = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2};
  RunFamily(state, {CustomBacktestMethod(method)}, true);
}
BENCHMARK(BM_CustomBacktest)->Unit(benchmark::kMillisecond);

// An App on the archive, the main window on its last draw.
std::unique_ptr<App> AppOnArchive(ui::testing::ScriptedServices& services) {
  auto app = std::make_unique<App>(services.services, std::filesystem::temp_directory_path());
  // The table goes in before DrawCount() is read and the draw is shown, since both work on this
  // state.
  app->state.table = TenThousandDraws();
  app->state.main.ShownDraw = app->state.main.DrawPos = app->state.DrawCount();
  app->Form1->ShowDraw();
  return app;
}

void ClickFixedBacktest(benchmark::State& state, bool fortune) {
  // Declared before the App that is built on it, so it is destroyed after it.
  ui::testing::ScriptedServices services;
  auto app = AppOnArchive(services);
  // The cast gives both arms of the conditional the shared base type; two different window classes
  // would have no common type.
  FixedMethodsWindow& w = fortune ? static_cast<FixedMethodsWindow&>(*app->Form41) : *app->Form39;
  DrawHandOver(*app, w.ViewerFields(), w);
  for (auto _ : state) {
    // Assigned, not appended, so each click starts with exactly one answer, whatever the last one
    // left.
    services.dialogs.answers = {ui::Answer::Yes};  // the question before a long run
    w.ComboBox2->SetText("Prima Estrazione");
    w.ComboBox3->SetText("Ultima Estrazione");
    w.BitBtn12->Click();
  }
}

void BM_CabalisticBacktestClick(benchmark::State& state) { ClickFixedBacktest(state, false); }
BENCHMARK(BM_CabalisticBacktestClick)->Unit(benchmark::kMillisecond);

void BM_FortuneBacktestClick(benchmark::State& state) { ClickFixedBacktest(state, true); }
BENCHMARK(BM_FortuneBacktestClick)->Unit(benchmark::kMillisecond);

void BM_CustomBacktestClick(benchmark::State& state) {
  ui::testing::ScriptedServices services;
  auto app = AppOnArchive(services);
  TForm45& w = *app->Form45;
  DrawHandOver(*app, w.ViewerFields(), w);
  // Enters the same sixteen codes as BM_CustomBacktest, once, outside the timed loop.
  for (int k = 0; k < 16; ++k) w.NumberClick(k % 7 + 1);
  for (auto _ : state) w.BitBtn12->Click();
}
BENCHMARK(BM_CustomBacktestClick)->Unit(benchmark::kMillisecond);

}  // namespace
