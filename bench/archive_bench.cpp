// Loading and parsing a 10,000-draw archive: from the file, from its lines, and through the window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/app.h"
#include "archive/archive_file.h"
#include "archive/archive_window.h"
#include "demo_archive/demo_archive.h"
#include "ui/testing/scripted_services.h"
#include "ui/text_file.h"

namespace {

constexpr int kDraws = 10000;

// A data folder holding a generated archive of kDraws draws, removed at the end.
class ArchiveFolder {
 public:
  ArchiveFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("zandoria-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    ui::WriteTextLines(archive(), DemoArchiveLines(GenerateDemoDraws(3, 1950, kDraws)));
  }
  ~ArchiveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ArchiveFolder(const ArchiveFolder&) = delete;
  ArchiveFolder& operator=(const ArchiveFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path archive() const { return path_ / "estrazioni.dat"; }

 private:
  std::filesystem::path path_;
};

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
  const ArchiveFolder folder;
  for (auto _ : state) {
    ArchiveFile file = ReadArchiveFile(folder.archive());
    if (!file.ok() || file.parse.table.DrawCount() != kDraws) state.SkipWithError("bad archive");
    benchmark::DoNotOptimize(file);
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_ReadArchiveFile)->Unit(benchmark::kMillisecond);

// What the program does at start and after every add, correction and download.
void BM_ParseArchiveWindow(benchmark::State& state) {
  const ArchiveFolder folder;
  ui::testing::ScriptedServices services;
  App app(services.services, folder.path());
  for (auto _ : state) {
    if (!app.Formestra->ParseArchive()) state.SkipWithError("parse failed");
  }
  state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_ParseArchiveWindow)->Unit(benchmark::kMillisecond);

}  // namespace
