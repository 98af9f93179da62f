// The dream book's lookup over the shipped book: the scan alone and the whole click of "Cerca Numeri",
// which reads the book from disk, shows the entry and extracts its numbers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "personal/dream_book.h"
#include "personal/dream_book_window.h"
#include "ui/testing/scripted_services.h"
#include "ui/text_file.h"

namespace {

const std::filesystem::path kDataDir = std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data";

void BM_LookUpDream(benchmark::State& state) {
  const auto book = ui::ReadTextLines(kDataDir / "cabala.dat");
  if (!book) {
    state.SkipWithError("no dream book");
    return;
  }
  for (auto _ : state) {
    // A word near the end of the book, so the whole book is scanned.
    auto shown = LookUpDream(*book, "Zuppa");
    benchmark::DoNotOptimize(DreamNumbers(DreamTokens(shown)));
  }
}
BENCHMARK(BM_LookUpDream);

void BM_DreamBookLookupClick(benchmark::State& state) {
  ui::testing::ScriptedServices services;
  auto app = std::make_unique<App>(services.services, kDataDir);
  TForm61& form = *app->Form61;
  for (auto _ : state) {
    form.Edit1->SetText("zuppa");
    form.BitBtn1Click();
    benchmark::DoNotOptimize(form.p(1)->Caption);
  }
}
BENCHMARK(BM_DreamBookLookupClick);

}  // namespace
