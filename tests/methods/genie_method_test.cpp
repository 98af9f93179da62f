// The genie proposal and its simulation, checked against the recount from draw 1 at every draw.
#include "methods/genie_method.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "demo_archive/demo_archive.h"
#include "methods_test_support.h"

namespace {

using methodstest::MakeTable;

// The simulation as the window runs it: a whole proposal per draw and position, recounted from
// draw 1, played on the following draws that exist.
GenieSimulationResult DirectSimulation(const DrawTable& table, int from, int to, int colpi) {
  GenieSimulationResult result;
  from = std::max(from, 1);
  to = std::min(to, table.DrawCount());
  for (int k = 1; k <= 5; ++k) {
    for (int d = from; d <= to; ++d) {
      const std::array<int, 7> best = GenieProposal(table, table.At(d).N[static_cast<std::size_t>(k - 1)], 1, d);
      for (int c = 1; c <= colpi && d + c <= table.DrawCount(); ++c) {
        const Draw& played = table.At(d + c);
        bool hit = false;
        for (int i = 0; i < 6; ++i) {
          const int n = best[static_cast<std::size_t>(i)];
          hit = hit || n == played.Jolly || std::count(played.N.begin(), played.N.end(), n) > 0;
        }
        if (hit) ++result.totals[static_cast<std::size_t>(k - 1)];
      }
    }
  }
  std::int64_t top = -1;
  for (int k = 1; k <= 5; ++k) {
    if (result.totals[static_cast<std::size_t>(k - 1)] > top) {
      top = result.totals[static_cast<std::size_t>(k - 1)];
      result.bestPosition = k;
    }
  }
  return result;
}

TEST(GenieProposal, CompanionsOfTheKeyInEveryPositionNotTheJolly) {
  const DrawTable table = MakeTable({{7, 40, 41, 42, 43, 44}, {12, 7, 41, 50, 51, 52}, {1, 2, 3, 4, 5, 6}}, {0, 0, 7});
  const std::array<int, 7> best = GenieProposal(table, 7, 1, 3);
  EXPECT_EQ(best[0], 41);
  EXPECT_EQ(best[1], 40);
  EXPECT_EQ(GenieProposal(table, 0, 1, 3), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(GenieProposal(table, 7, 3, 1), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(GenieSimulation, EqualsTheDirectComputation) {
  DrawTable table;
  table.draws = GenerateDemoDraws(7, 2001, 160);
  struct Case {
    int from, to, colpi;
  };
  for (const Case& c :
       {Case{1, 160, 1}, Case{40, 150, 3}, Case{100, 400, 5}, Case{-3, 20, 2}, Case{90, 80, 1}, Case{150, 160, 0}}) {
    const GenieSimulationResult fast = SimulateGenie(table, c.from, c.to, c.colpi);
    const GenieSimulationResult direct = DirectSimulation(table, c.from, c.to, c.colpi);
    EXPECT_EQ(fast.totals, direct.totals) << c.from << ".." << c.to << " colpi " << c.colpi;
    EXPECT_EQ(fast.bestPosition, direct.bestPosition) << c.from << ".." << c.to;
  }
}

TEST(GenieSimulation, PlaysOnlyDrawsThatExistAndCountsTheJolly) {
  // Draw 2 holds none of the numbers drawn with 7, but its Jolly 8 is one of them.
  const DrawTable table = MakeTable({{7, 8, 9, 10, 11, 12}, {20, 21, 22, 23, 24, 25}}, {0, 8});
  const GenieSimulationResult result = SimulateGenie(table, 1, 2, 5);
  EXPECT_EQ(result.totals[0], 1);  // only draw 2 is played for draw 1; draw 2's proposal plays nothing
  const GenieSimulationResult none = SimulateGenie(table, 2, 2, 5);
  EXPECT_EQ(none.totals, (std::array<std::int64_t, 5>{}));
  EXPECT_EQ(none.bestPosition, 1);
}

TEST(GenieSimulation, TiedTotalsNameTheLowestPosition) {
  const DrawTable table = MakeTable({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
  const GenieSimulationResult result = SimulateGenie(table, 1, 1, 1);
  EXPECT_EQ(result.totals, (std::array<std::int64_t, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(result.bestPosition, 1);
}

}  // namespace
