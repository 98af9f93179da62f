// The genie simulation over a generated 10,000-draw archive (must finish well under a second), and
// the searches of the genie, astral and distance windows beside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "methods/astral_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/genie_method.h"
#include "methods/genie_method_window.h"
#include "ui/testing/scripted_services.h"

namespace {

void BM_GenieSimulationWholeArchive(benchmark::State& state) {
  const DrawTable table = benchsupport::BenchArchive(11);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SimulateGenie(table, 1, table.DrawCount(), static_cast<int>(state.range(0))));
  }
  state.SetLabel("10,000 draws");
}
BENCHMARK(BM_GenieSimulationWholeArchive)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// 'Esegui Simulazione' of the genie window over the whole archive, five colpi, with its final search.
void BM_GenieWindowSimulation(benchmark::State& state) {
  benchsupport::BenchApp b(11);
  TForm27& w = *b.app->Form27;
  w.Edit1->SetText(std::to_string(b.app->state.DrawCount()));
  w.ComboBox4->SetText("5");
  for (auto _ : state) {
    w.ComboBox6->SetText("Prima Estrazione");
    w.ComboBox7->SetText("Ultima Estrazione");
    w.BitBtn5->Click();
  }
}
BENCHMARK(BM_GenieWindowSimulation)->Unit(benchmark::kMillisecond);

// 'Cerca' of the genie, astral and distance windows over the whole archive.
void BM_MethodWindowSearch(benchmark::State& state) {
  benchsupport::BenchApp b(11);
  TForm27& genie = *b.app->Form27;
  TForm35& astral = *b.app->Form35;
  TForm33& distance = *b.app->Form33;
  const std::string last = std::to_string(b.app->state.DrawCount());
  genie.Edit1->SetText(last);
  astral.Edit1->SetText(last);
  distance.Edit1->SetText(last);
  for (ui::Edit* e : {astral.Edit2, astral.Edit3, astral.Edit4}) e->SetText("12");
  ui::Button* search[] = {genie.button1, astral.button1, distance.button1};
  ui::Button& button = *search[state.range(0)];
  for (auto _ : state) button.Click();
}
BENCHMARK(BM_MethodWindowSearch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
