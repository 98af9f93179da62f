// The track record of a 245-column system over a generated 10,000-draw archive: the computation
// alone and the whole "Calcola" click; and the system checker's "Controlla Tutte le Schede".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "systems/system_check_hand_over.h"
#include "systems/system_checker_window.h"
#include "systems/track_record.h"
#include "systems/track_record_hand_over.h"
#include "systems/track_record_window.h"
#include "ui/convert.h"
#include "ui/testing/scripted_services.h"

namespace {

using benchsupport::BenchApp;
using benchsupport::BenchArchive;

constexpr int kColumns = 245;

// Column c (0-based): six numbers spread over 1..90, as TicketLines.
std::vector<std::string> ColumnLines() {
  std::vector<std::string> lines;
  // The remainder wraps past 90, so a row need not rise: column 10 reads "71 86 11 26 41 56". The
  // six numbers of a row always differ, since p * 15 goes no further than 75.
  for (int c = 0; c < kColumns; ++c) {
    std::string line;
    for (int p = 0; p < 6; ++p) {
      // The blank goes before every number but the first, so a row neither starts nor ends with
      // one.
      if (p > 0) line += ' ';
      line += ui::IntToStrPad((c * 7 + p * 15) % 90 + 1, 2);
    }
    lines.push_back(line);
  }
  return lines;
}

void BM_TrackRecord(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  std::vector<std::vector<int>> columns;
  // The rows are turned into numbers here, ahead of the loop, so reading text is no part of the
  // computation's time.
  for (const std::string& line : ColumnLines()) columns.push_back(trackrecord::ColumnNumbers(line));
  for (auto _ : state) benchmark::DoNotOptimize(trackrecord::Compute(columns, table, 1, table.DrawCount()));
}
BENCHMARK(BM_TrackRecord)->Unit(benchmark::kMillisecond);

void BM_TrackRecordClick(benchmark::State& state) {
  BenchApp b;
  App* app = b.app.get();
  TrackRecordSystem system;
  system.rows = ColumnLines();
  // The array counts from 0 and the texts from 1: slot 0 holds "1" and slot 7 holds "8".
  for (int k = 0; k < 8; ++k) system.numbers[static_cast<std::size_t>(k)] = std::to_string(k + 1);
  // Answers with the same constant that sized system.rows, so the count and the rows agree; change
  // both together.
  system.selectedSystemRows = [] { return kColumns; };
  // The hand-over runs once, before the timing, so that the loop measures only the repeated click.
  TrackRecordHandOver(*app, system);
  for (auto _ : state) app->Form32->BitBtn1->Click();
}
BENCHMARK(BM_TrackRecordClick)->Unit(benchmark::kMillisecond);

void BM_CheckAllSystemTickets(benchmark::State& state) {
  BenchApp b;
  App* app = b.app.get();
  const std::vector<std::string> lines = ColumnLines();
  SystemCheckExport what;
  what.source = kSestineSource;
  what.columns = lines;
  // The callback holds a reference to lines and returns a fresh copy at each call. lines must
  // therefore outlive every call; as a local of this function it lasts through the whole loop.
  what.sourceLines = [&lines] { return lines; };
  ExportToSystemChecker(*app, what);
  for (auto _ : state) app->Form46->BitBtn9->Click();
}
BENCHMARK(BM_CheckAllSystemTickets)->Unit(benchmark::kMillisecond);

}  // namespace
