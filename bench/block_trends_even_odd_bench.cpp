// The block trend and even/odd summary handlers on a generated 10,000-draw archive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <set>

#include "app/app.h"
#include "statistics/block_trends_window.h"
#include "statistics/even_odd_window.h"
#include "ui/testing/scripted_services.h"

namespace {

// Ten thousand draws of six different numbers each, the same for every run.
void FillArchive(App& app) {
  // The fixed seed repeats the engine's sequence, but the standard leaves the distribution's
  // mapping open, so another standard library may give other draws.
  std::mt19937 random(20070101);
  std::uniform_int_distribution<int> number(1, 90);
  for (int d = 0; d < 10'000; ++d) {
    // The set drops duplicates, so the loop draws until seven different numbers are in.
    std::set<int> chosen;
    while (chosen.size() < 7) chosen.insert(number(random));
    // The set hands its numbers out in ascending order: 4, 9, 22, 37, 51, 68, 80 gives N the first
    // six and Jolly 80, the largest.
    Draw draw;
    auto it = chosen.begin();
    for (int& n : draw.N) n = *it++;
    draw.Jolly = *it;
    app.state.table.draws.push_back(draw);
  }
}

void BM_BlockTrendsThreeBlocks(benchmark::State& state) {
  ui::testing::ScriptedServices services;
  App app(services.services, std::filesystem::temp_directory_path());
  FillArchive(app);
  for (auto _ : state) {
    // Written before each click inside the loop, so the measured time includes both writes.
    app.Form10->ComboBox1->SetText("Prima Estrazione");
    app.Form10->ComboBox2->SetText("Ultima Estrazione");
    app.Form10->BitBtn1->Click();
  }
}
BENCHMARK(BM_BlockTrendsThreeBlocks)->Unit(benchmark::kMillisecond);

void BM_EvenOddSummary(benchmark::State& state) {
  ui::testing::ScriptedServices services;
  App app(services.services, std::filesystem::temp_directory_path());
  FillArchive(app);
  for (auto _ : state) app.Form15->BitBtn6->Click();
}
BENCHMARK(BM_EvenOddSummary)->Unit(benchmark::kMillisecond);

}  // namespace
