// The back-test engine: the range it accepts, the estimate, and its counts against a direct computation.
#include "methods/method_backtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "archive/draw_table.h"
#include "demo_archive/demo_archive.h"
#include "methods/cabalistic_methods.h"
#include "methods/fortune_methods.h"

namespace {

// Checks the back-test, which computes each method's numbers at draw d and scores them on draw d +
// 1. CutBacktestRange first limits a range to the archive, and gives nothing when no following
// draw is left to test. RunBacktest is then checked twice over: on a planted archive whose hit
// counts are chosen beforehand, and on generated draws against DirectTrends, a plain recomputation
// that uses neither the engine nor its hit check. The last test covers the final proposal and the
// progress reports.
struct RangeCase {
  int first, last, count;
  std::optional<BacktestRange> cut;
};

TEST(BacktestRange, CutToTheArchiveAndRefusedWhenNothingFollows) {
  // After the cut, first must still be below last: 9..10 is the shortest range accepted in an
  // archive of 10, while 10..20 shrinks to 10..10 and is refused.
  const std::vector<RangeCase> cases = {
      {1, 10, 10, BacktestRange{1, 10}}, {0, 99, 10, BacktestRange{1, 10}}, {-5, 3, 10, BacktestRange{1, 3}},
      {9, 10, 10, BacktestRange{9, 10}}, {5, 5, 10, std::nullopt},          {6, 5, 10, std::nullopt},
      {10, 20, 10, std::nullopt},        {12, 20, 10, std::nullopt},        {1, 5, 0, std::nullopt},
  };
  for (const RangeCase& c : cases) {
    const auto cut = CutBacktestRange(c.first, c.last, c.count);
    // Must be fatal: the lines below read c.cut, which is empty in the refused cases.
    ASSERT_EQ(cut.has_value(), c.cut.has_value()) << c.first << ".." << c.last;
    if (cut) {
      EXPECT_EQ(cut->first, c.cut->first);
      EXPECT_EQ(cut->last, c.cut->last);
    }
  }
}

// Draws made so that draw d + 1 holds exactly hits[d - 1] of the Quadrato's numbers computed at draw d.
DrawTable PlantedArchive(const std::vector<int>& hits) {
  // The archive ends up with one draw more than there are hit counts, because the first draw only
  // supplies a proposal.
  DrawTable table;
  table.draws.push_back(Draw{{3, 17, 29, 44, 58, 71}, 86});
  for (int k : hits) {
    const auto proposal = FortuneNumbers(FortuneMethod::Quadrato, SevenOf(table.draws.back()));
    // A proposal may repeat a number, and a draw needs six different ones, so hits are planted
    // from the distinct values.
    std::vector<int> distinct;
    for (int v : proposal) {
      if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
    }
    // Six are needed to plant a sei. A fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_GE(distinct.size(), 6u);
    Draw next;
    std::size_t i = 0;
    for (; i < static_cast<std::size_t>(k); ++i) next.N[i] = distinct[i];
    int filler = 1;
    // Captures i by reference, so each call looks at the part of the draw filled so far. A filler
    // that was also proposed would add an unplanned hit.
    auto unused = [&](int v) {
      return std::find(proposal.begin(), proposal.end(), v) == proposal.end() &&
             std::find(next.N.begin(), next.N.begin() + static_cast<std::ptrdiff_t>(i), v) ==
                 next.N.begin() + static_cast<std::ptrdiff_t>(i);
    };
    for (; i < 6; ++i) {
      while (!unused(filler)) ++filler;
      next.N[i] = filler++;
    }
    while (!unused(filler)) ++filler;
    // By now i is 6, so the Jolly differs from all six numbers as well as from the proposal.
    next.Jolly = filler;
    table.draws.push_back(next);
  }
  return table;
}

TEST(RunBacktest, CountsTheClassesOfEachNextDrawAndTheDelayFromTheEnd) {
  // Terni add up as 1 + 4 + 10 + 20 + 1 = 36 from the counts 3, 4, 5, 6 and 3; quaterne as 1 + 5 +
  // 15 = 21; cinquine as 1 + 6 = 7.
  const DrawTable table = PlantedArchive({3, 0, 4, 5, 6, 0, 0, 2, 3, 1, 0});
  const auto methods = FortuneBacktestMethods();
  // Only the first method runs, and it has to be the Quadrato, since the hits were planted for its
  // numbers.
  const auto result = RunBacktest(table, {1, table.DrawCount()}, std::span(methods).first(1), false);
  ASSERT_EQ(result.trends.size(), 1u);
  EXPECT_EQ(result.trends[0].totals, (HitClasses{36, 21, 7, 0, 1}));
  EXPECT_EQ(result.trends[0].delay, 2);  // the last terno came on the ninth of eleven tested draws

  // A range that ends on the draw of the sei: delay 0; one that holds no win: delay = draws tested.
  EXPECT_EQ(RunBacktest(table, {1, 6}, std::span(methods).first(1), false).trends[0].delay, 0);
  // Draw 6 holds the sei but here only supplies a proposal; the tested draws are 7, 8 and 9, with
  // 0, 0 and 2 hits.
  EXPECT_EQ(RunBacktest(table, {6, 9}, std::span(methods).first(1), false).trends[0].delay, 3);
}

// The classes by direct counting: distinct proposed numbers among the six, every choice of 3..6 of them.
HitClasses DirectClasses(const std::vector<int>& proposal, const Draw& next, bool countJolly) {
  const std::set<int> proposed(proposal.begin(), proposal.end());
  int h = 0;
  for (int v : proposed) h += std::count(next.N.begin(), next.N.end(), v) > 0 ? 1 : 0;
  auto choose = [](int n, int k) {
    if (k > n) return 0;
    int r = 1;
    // The division is exact at every step: for 3 out of 6, r goes 4, 10, 20.
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
  };
  if (h < 3) return {};
  const bool jolly = countJolly && proposed.count(next.Jolly) > 0;
  return {choose(h, 3), choose(h, 4), choose(h, 5), h == 5 && jolly ? 1 : 0, choose(h, 6)};
}

std::vector<MethodTrend> DirectTrends(const DrawTable& table, int first, int last,
                                      const std::vector<ProposalMethod>& methods, bool countJolly) {
  std::vector<MethodTrend> trends;
  for (const auto& method : methods) {
    MethodTrend t;
    int lastWin = 0;
    // Stops before last because each step reads draw d + 1.
    for (int d = first; d < last; ++d) {
      std::vector<int> proposal;
      method(SevenOf(table.At(d)), proposal);
      const HitClasses c = DirectClasses(proposal, table.At(d + 1), countJolly);
      t.totals += c;
      if (c.terni > 0) lastWin = d + 1;
    }
    // Zero can stand for no win because a winning draw is numbered at least first + 1.
    t.delay = lastWin == 0 ? last - first : last - lastWin;
    trends.push_back(t);
  }
  return trends;
}

TEST(RunBacktest, AgreesWithADirectComputationOverAnArchive) {
  DrawTable table;
  table.draws = GenerateDemoDraws(19, 2001, 400);
  CustomMethod custom;
  custom.PositionCodes = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2};
  custom.signs = {"+", "-", "+", "-", "+", "+", "-", "-", "+", "+", "+", "-"};
  // The flag says whether the Jolly counts, which it does only for the custom method.
  const std::vector<std::pair<std::vector<ProposalMethod>, bool>> families = {
      {CabalisticBacktestMethods(), false},
      {FortuneBacktestMethods(), false},
      {{CustomBacktestMethod(custom)}, true},
  };
  int wins = 0;
  for (const auto& [methods, jolly] : families) {
    const auto result = RunBacktest(table, {37, 400}, methods, jolly);
    EXPECT_EQ(result.trends, DirectTrends(table, 37, 400, methods, jolly));
    for (const auto& t : result.trends) wins += t.totals.terni;
  }
  EXPECT_GT(wins, 0);  // the archive exercises the classes, not only the delays
}

TEST(RunBacktest, EndsWithTheLastMethodsNumbersCheckedOnTheLastDraw) {
  DrawTable table;
  table.draws = GenerateDemoDraws(5, 2001, 30);
  const auto methods = CabalisticBacktestMethods();
  std::vector<std::pair<int, int>> reports;
  const auto result =
      RunBacktest(table, {1, 30}, methods, false, [&](int done, int total) { reports.emplace_back(done, total); });
  // Draw 29 is the last one that has a successor; draw 30 only serves to check the numbers.
  const auto zeta = CabalisticNumbers(CabalisticMethod::Zeta, SevenOf(table.At(29)));
  EXPECT_EQ(result.lastProposal, std::vector<int>(zeta.begin(), zeta.end()));
  EXPECT_EQ(result.lastCheck.classes, DirectClasses(result.lastProposal, table.At(30), false));
  ASSERT_FALSE(reports.empty());
  // Seven methods over 29 pairs of draws make 203 steps, and the last report must show them all
  // done.
  EXPECT_EQ(reports.back(), std::make_pair(7 * 29, 7 * 29));
  EXPECT_LE(reports.size(), 7u * 101u + 1u);
}

}  // namespace
