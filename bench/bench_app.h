// What the benchmarks share: the generated 10,000-draw archive and an App over it on scripted services.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/app.h"
#include "demo_archive/demo_archive.h"
#include "ui/testing/scripted_services.h"
#include "ui/text_file.h"

namespace benchsupport {

inline constexpr int kBenchDraws = 10000;

// 10,000 made-up draws from 1950 on; the same seed gives the same draws on every run.
inline DrawTable BenchArchive(std::uint64_t seed = 7) {
  DrawTable table;
  table.draws = GenerateDemoDraws(seed, 1950, kBenchDraws);
  return table;
}

// An App on scripted services holding the benchmark archive.
struct BenchApp {
  explicit BenchApp(std::uint64_t seed = 7)
      : app(std::make_unique<App>(services.services, std::filesystem::temp_directory_path())) {
    app->state.table = BenchArchive(seed);
  }
  ui::testing::ScriptedServices services;
  std::unique_ptr<App> app;
};

// A data folder of its own holding an archive (the benchmark archive unless given) as `estrazioni.dat`,
// written as the program writes it, for the windows and readers that read the file; removed with
// everything in it when it goes.
class BenchDataFolder {
 public:
  explicit BenchDataFolder(const std::string& prefix, const std::vector<Draw>& draws = BenchArchive().draws) {
    std::string folder = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
    path_ = folder;
    if (!ui::WriteTextLines(Archive(), DemoArchiveLines(draws)).empty()) throw std::runtime_error("no archive");
  }
  ~BenchDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchDataFolder(const BenchDataFolder&) = delete;
  BenchDataFolder& operator=(const BenchDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Archive() const { return path_ / "estrazioni.dat"; }

 private:
  std::filesystem::path path_;
};

}  // namespace benchsupport
