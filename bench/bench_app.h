// What the benchmarks share: the generated 10,000-draw archive and an App over it on scripted services.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/app.h"
#include "demo_archive/demo_archive.h"
#include "ui/testing/scripted_services.h"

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

}  // namespace benchsupport
