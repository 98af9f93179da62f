// The crossword: the random grid and the expansion of an 8 x 8 grid's lines into 504 sestine, alone
// and as the window's clicks that send them to both checkers on a 10,000-draw archive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "mainwindow/main_window.h"
#include "systems/crossword.h"
#include "systems/crossword_window.h"
#include "ui/testing/scripted_services.h"

namespace {

using benchsupport::BenchApp;
using benchsupport::BenchArchive;

void BM_CrosswordRandomGrid(benchmark::State& state) {
  int seed = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(crossword::RandomGrid([&seed](int range) {
      seed = (seed * 1103515245 + 12345) & 0x7fffffff;
      return seed % range;
    }));
  }
}
BENCHMARK(BM_CrosswordRandomGrid);

void BM_ExpandEightByEight(benchmark::State& state) {
  const crossword::Cells cells = [] {
    crossword::Cells out;
    for (int i = 0; i < crossword::kCells; ++i) out[static_cast<std::size_t>(i)] = std::to_string(i + 1);
    for (std::string& text : out) text = crossword::TwoDigitCell(text);
    return out;
  }();
  for (auto _ : state) benchmark::DoNotOptimize(crossword::ExpandCrosswordLines(crossword::DevelopLines(cells, 8)));
}
BENCHMARK(BM_ExpandEightByEight);

// Random grid, 'Calcola', and the 504 sestine to the ticket checker and to the system checker.
void BM_CrosswordClicks(benchmark::State& state) {
  BenchApp b;
  App* app = b.app.get();
  app->Form1->tot->Caption = "9990";
  TForm55& w = *app->Form55;
  app->Form1->BitBtn52->Click();
  for (auto _ : state) {
    w.BitBtn1->Click();
    w.BitBtn2->Click();
    w.BitBtn11->Click();
    w.BitBtn9->Click();
  }
}
BENCHMARK(BM_CrosswordClicks)->Unit(benchmark::kMillisecond);

}  // namespace
