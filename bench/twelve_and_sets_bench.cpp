// The twelve-number search and the decade and final-digit analyses on a generated 10,000-draw
// archive: the computations alone and the whole clicks, panel moves included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/number_set_analysis.h"
#include "statistics/twelve_number_search.h"
#include "statistics/twelve_search.h"
#include "ui/testing/scripted_services.h"

namespace {

using benchsupport::BenchApp;
using benchsupport::BenchArchive;

void BM_SearchTwelveNumbers(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  // Twelve different numbers in rising order, the same ones BM_TwelveSearchClick types into the
  // window, so the search alone can be set against the whole click.
  const std::vector<int> numbers = {3, 14, 15, 26, 35, 48, 52, 61, 67, 75, 83, 90};
  for (auto _ : state) benchmark::DoNotOptimize(SearchTwelveNumbers(table, numbers, 1, table.DrawCount()));
}
// With no Unit given, Google Benchmark reports nanoseconds; the other benches of this file do the
// same, so their figures compare directly.
BENCHMARK(BM_SearchTwelveNumbers);

// FinalDigits() is called inside the timed expression, so whatever it costs counts in the figure
// along with the ranking.
void BM_RankAllFinalDigits(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  for (auto _ : state)
    benchmark::DoNotOptimize(RankNumberSets(table, FinalDigits(), 3, 1, table.DrawCount(), "sortite"));
}
BENCHMARK(BM_RankAllFinalDigits);

void BM_TwelveSearchClick(benchmark::State& state) {
  BenchApp b;
  TForm4& w = *b.app->Form4;
  const char* numbers[] = {"3", "14", "15", "26", "35", "48", "52", "61", "67", "75", "83", "90"};
  // Entries() is indexed from 0, in step with the array above. The fields are filled once, and the
  // loop then repeats the click without typing again.
  for (int i = 0; i < 12; ++i) w.Entries()[static_cast<std::size_t>(i)]->SetText(numbers[i]);
  for (auto _ : state) w.button1->Click();
}
BENCHMARK(BM_TwelveSearchClick);

// Nothing is typed or chosen first, so the first click works on the values the window starts with,
// and each later one on the state the click before it left. BM_FinalDigitClick runs the same way.
void BM_AllDecadesClick(benchmark::State& state) {
  BenchApp b;
  TForm5& w = *b.app->Form5;
  for (auto _ : state) w.BitBtn6->Click();
}
BENCHMARK(BM_AllDecadesClick);

void BM_FinalDigitClick(benchmark::State& state) {
  BenchApp b;
  TForm6& w = *b.app->Form6;
  for (auto _ : state) w.BitBtn5->Click();
}
BENCHMARK(BM_FinalDigitClick);

}  // namespace
