// The group statistics on a generated 10,000-draw archive: "Il Migliore" of both group windows (every
// interval of the catalogue searched) beside the same searches alone, and the co-occurrence count.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence.h"
#include "groups/cooccurrence_window.h"
#include "groups/group_catalogue.h"
#include "groups/groups_window.h"
#include "groups/interval_search.h"
#include "ui/testing/scripted_services.h"

namespace {

using benchsupport::BenchApp;
using benchsupport::BenchArchive;

// Every interval of a catalogue searched over the whole archive: the bare cost of "Il Migliore".
void SearchCatalogue(benchmark::State& state, const groups::Catalogue& catalogue) {
  const DrawTable table = BenchArchive();
  for (auto _ : state) {
    for (const auto& g : catalogue) {
      for (const auto& interval : g.intervals) {
        benchmark::DoNotOptimize(groups::SearchInterval(table, interval.numbers, 1, table.DrawCount()));
      }
    }
  }
}

void BM_SearchEveryGroupInterval(benchmark::State& state) { SearchCatalogue(state, groups::GroupCatalogue()); }
BENCHMARK(BM_SearchEveryGroupInterval)->Unit(benchmark::kMillisecond);

void BM_SearchEveryCinquinaAndSestina(benchmark::State& state) { SearchCatalogue(state, groups::CinqSestCatalogue()); }
BENCHMARK(BM_SearchEveryCinquinaAndSestina)->Unit(benchmark::kMillisecond);

void BestClick(benchmark::State& state, GroupStatsWindow& (*window)(App&)) {
  BenchApp b;
  GroupStatsWindow& w = window(*b.app);
  for (auto _ : state) {
    w.ComboBox6->SetText("Prima Estrazione");
    w.ComboBox7->SetText("Ultima Estrazione");
    b.services.dialogs.answers.push_back(ui::Answer::Yes);  // the question of a long run
    w.BitBtn8->Click();
  }
}

void BM_GroupsBestClick(benchmark::State& state) {
  BestClick(state, [](App& app) -> GroupStatsWindow& { return *app.Form42; });
}
BENCHMARK(BM_GroupsBestClick)->Unit(benchmark::kMillisecond);

void BM_CinquineSestineBestClick(benchmark::State& state) {
  BestClick(state, [](App& app) -> GroupStatsWindow& { return *app.Form64; });
}
BENCHMARK(BM_CinquineSestineBestClick)->Unit(benchmark::kMillisecond);

void BM_CountCooccurrences(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  for (auto _ : state)
    benchmark::DoNotOptimize(groups::CountCooccurrences(table, {7, 45, 0, 0, 0, 0}, 1, table.DrawCount()));
}
BENCHMARK(BM_CountCooccurrences)->Unit(benchmark::kMillisecond);

void BM_CooccurrenceClick(benchmark::State& state) {
  BenchApp b;
  TForm8& w = *b.app->Form8;
  w.Edit7->SetText("7");
  w.Edit8->SetText("45");
  for (auto _ : state) w.BitBtn5->Click();
}
BENCHMARK(BM_CooccurrenceClick)->Unit(benchmark::kMillisecond);

}  // namespace
