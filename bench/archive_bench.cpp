// Loading and parsing a 10,000-draw archive: from the file, from its lines, and through the window.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "archive/archive_file.h"
#include "archive/archive_window.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "ui/testing/scripted_services.h"

namespace {

constexpr int kDraws = 10000;

// A data folder holding a generated archive of kDraws draws, removed at the end.
benchsupport::BenchDataFolder ArchiveFolder() {
  return benchsupport::BenchDataFolder("zandoria-bench", GenerateDemoDraws(3, 1950, kDraws));
}

void BM_ParseArchiveLines(benchmark::State& state) {
  const auto lines = DemoArchiveLines(GenerateDemoDraws(3, 1950, kDraws));
  for (auto _ : state) {
    ArchiveParse parse = ParseArchiveLines(lines);
    benchmark::DoNotOptimize(parse);
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_ParseArchiveLines)->Unit(benchmark::kMillisecond);

void BM_ReadArchiveFile(benchmark::State& state) {
  const benchsupport::BenchDataFolder folder = ArchiveFolder();
  for (auto _ : state) {
    ArchiveFile file = ReadArchiveFile(folder.Archive());
    if (!file.ok() || file.parse.table.DrawCount() != kDraws) state.SkipWithError("bad archive");
    benchmark::DoNotOptimize(file);
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_ReadArchiveFile)->Unit(benchmark::kMillisecond);

// What the program does at start and after every add, correction and download.
void BM_ParseArchiveWindow(benchmark::State& state) {
  const benchsupport::BenchDataFolder folder = ArchiveFolder();
  ui::testing::ScriptedServices services;
  App app(services.services, folder.Path());
  for (auto _ : state) {
    if (!app.Formestra->ParseArchive()) state.SkipWithError("parse failed");
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_ParseArchiveWindow)->Unit(benchmark::kMillisecond);

}  // namespace
