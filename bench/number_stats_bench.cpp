// The statistics of the 90 numbers on a generated 10,000-draw archive: the computations alone, the
// whole clicks of the main window's buttons, and stepping the delays window through the archive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/delays_window.h"
#include "statistics/frequencies_window.h"
#include "statistics/number_stats.h"
#include "ui/testing/scripted_services.h"

namespace {

// Six different numbers per draw from a small linear congruential sequence.
DrawTable GeneratedArchive(int count) {
  DrawTable table;
  unsigned state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % 90) + 1;
  };
  for (int d = 1; d <= count; ++d) {
    Draw draw;
    for (std::size_t i = 0; i < 6; ++i) {
      int n = 0;
      bool repeated = true;
      while (repeated) {
        n = next();
        repeated = false;
        for (std::size_t k = 0; k < i; ++k) repeated = repeated || draw.N[k] == n;
      }
      draw.N[i] = n;
    }
    draw.Jolly = next();
    table.draws.push_back(draw);
  }
  return table;
}

// An App on scripted services holding the generated archive.
struct BenchApp {
  BenchApp() : app(std::make_unique<App>(services.services, std::filesystem::temp_directory_path())) {
    app->state.table = GeneratedArchive(10000);
  }
  ui::testing::ScriptedServices services;
  std::unique_ptr<App> app;
};

void BM_ComputeDelays(benchmark::State& state) {
  const DrawTable table = GeneratedArchive(10000);
  NumberColumn delay{};
  NumberColumn maxDelay{};
  for (auto _ : state) {
    ComputeDelays(table, 1, table.DrawCount(), delay, maxDelay);
    benchmark::DoNotOptimize(delay);
  }
}
BENCHMARK(BM_ComputeDelays);

void BM_ComputeFrequencies(benchmark::State& state) {
  const DrawTable table = GeneratedArchive(10000);
  NumberColumn hits{};
  for (auto _ : state) {
    ComputeFrequencies(table, 1, table.DrawCount(), hits);
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_ComputeFrequencies);

void BM_ComputeDecadeStats(benchmark::State& state) {
  const DrawTable table = GeneratedArchive(10000);
  for (auto _ : state) {
    DecadeRows rows = ComputeDecadeStats(table, 1, table.DrawCount(), 3, true);
    SortDecadeRows(rows, DecadeCriterion::Delay);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_ComputeDecadeStats);

// The whole click: range reading, computation, sort and the fill of the result window.
void BM_ClickDelays(benchmark::State& state) {
  BenchApp b;
  TForm1& main = *b.app->Form1;
  for (auto _ : state) {
    main.ComboBox3->SetText("Prima Estrazione");
    main.ComboBox4->SetText("Ultima Estrazione");
    main.BitBtn5->Click();
  }
}
BENCHMARK(BM_ClickDelays);

void BM_ClickFrequencies(benchmark::State& state) {
  BenchApp b;
  TForm1& main = *b.app->Form1;
  for (auto _ : state) {
    main.ComboBox3->SetText("Prima Estrazione");
    main.ComboBox4->SetText("Ultima Estrazione");
    main.BitBtn8->Click();
  }
}
BENCHMARK(BM_ClickFrequencies);

void BM_ClickDecades(benchmark::State& state) {
  BenchApp b;
  TForm1& main = *b.app->Form1;
  for (auto _ : state) {
    main.ComboBox3->SetText("Prima Estrazione");
    main.ComboBox4->SetText("Ultima Estrazione");
    main.BitBtn14->Click();
  }
}
BENCHMARK(BM_ClickDecades);

// 1,000 steps back through the archive with the delays window's own button, re-sorting by number.
void BM_DelaysWindowThousandSteps(benchmark::State& state) {
  BenchApp b;
  TForm1& main = *b.app->Form1;
  TForm2& delays = *b.app->Form2;
  for (auto _ : state) {
    main.ComboBox3->SetText("Prima Estrazione");
    main.ComboBox4->SetText("Ultima Estrazione");
    main.BitBtn5->Click();
    delays.BitBtn1->Click();
    for (int i = 0; i < 1000; ++i) delays.SpeedButton2->Click();
  }
}
BENCHMARK(BM_DelaysWindowThousandSteps)->Unit(benchmark::kMillisecond);

}  // namespace
