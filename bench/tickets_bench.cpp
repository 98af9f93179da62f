// The ticket checker's range check "Vai!" on a generated 10,000-draw archive, 20 tickets: the
// computation alone and the whole click.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "bench_app.h"
#include "demo_archive/demo_archive.h"
#include "tickets/range_check.h"
#include "tickets/ticket_checker_window.h"
#include "ui/testing/scripted_services.h"

namespace {

using benchsupport::BenchApp;
using benchsupport::BenchArchive;

// Ticket k (0-based), position p: numbers spread over 1..90.
int TicketNumber(int k, int p) { return (k * 17 + p * 13) % 90 + 1; }

void BM_CheckRange(benchmark::State& state) {
  const DrawTable table = BenchArchive();
  tickets::Tickets tickets{};
  // Both indexes count from 0 here, as TicketNumber expects. Ticket 2, position 3 gets (34 + 39) %
  // 90 + 1 = 74. Positions differ by steps of 13, which shares no factor with 90, so a ticket of
  // up to 90 positions repeats no number.
  for (int k = 0; k < tickets::kTicketCount; ++k) {
    for (int p = 0; p < tickets::kTicketPositions; ++p) tickets[k][p] = {true, TicketNumber(k, p), true};
  }
  // The range runs from draw 1 to the draw count, the whole archive.
  for (auto _ : state) benchmark::DoNotOptimize(tickets::CheckRange(table, tickets, 1, table.DrawCount()));
}
BENCHMARK(BM_CheckRange)->Unit(benchmark::kMillisecond);

void BM_VaiClick(benchmark::State& state) {
  BenchApp b;
  // A borrowed pointer: b owns the program, so b has to stay alive for the whole function.
  App* app = b.app.get();
  TForm22& w = *app->Form22;
  // The window's fields count from 1 and TicketNumber from 0, hence the k - 1 and p - 1: field (1,
  // 1) gets TicketNumber(0, 0) = 1. The fields thus hold the same numbers as the tickets of
  // BM_CheckRange, and the two timings can be compared.
  for (int k = 1; k <= tickets::kTicketCount; ++k) {
    for (int p = 1; p <= tickets::kTicketPositions; ++p)
      w.TicketEdit(k, p)->SetText(std::to_string(TicketNumber(k - 1, p - 1)));
  }
  w.Edit1->SetText("1");
  w.Edit3->SetText(std::to_string(app->state.DrawCount()));
  for (auto _ : state) w.BitBtn11->Click();
}
BENCHMARK(BM_VaiClick)->Unit(benchmark::kMillisecond);

}  // namespace
