// The back-test of the forecast methods: each method's numbers computed at every draw of a range and played
// on the one draw that follows, with a delay and the classes won per method. One engine serves the
// cabalistic, fortune and custom methods.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "methods/custom_method.h"
#include "methods/hit_check.h"
#include "methods/method_numbers.h"

struct DrawTable;

struct BacktestRange {
  int first = 0;  // forecasts are made from first .. last - 1 and played on first + 1 .. last
  int last = 0;
};

// The range cut to the archive: a first draw below 1 reads as 1, a last draw beyond the draw count is cut
// to it. Nothing when the last draw is not after the first, since there is then no draw to play on.
std::optional<BacktestRange> CutBacktestRange(int first, int last, int drawCount);

// A method under test: writes the numbers it proposes from a draw into `out`.
using ProposalMethod = std::function<void(const SevenNumbers& draw, std::vector<int>& out)>;

std::vector<ProposalMethod> CabalisticBacktestMethods();
std::vector<ProposalMethod> FortuneBacktestMethods();
ProposalMethod CustomBacktestMethod(const CustomMethod& method);

struct MethodTrend {
  int delay = 0;  // tested draws since the method last won a terno or better, counted back from the last
  HitClasses totals;
  bool operator==(const MethodTrend&) const = default;
};

struct BacktestResult {
  std::vector<MethodTrend> trends;  // one per method, in the order given
  // What the last method proposed from the draw before the last, and its check on the last draw: what a
  // window shows when the run ends.
  std::vector<int> lastProposal;
  HitCheck lastCheck;
};

// `progress(done, total)` is told the forecasts made so far a bounded number of times (at most about a
// hundred per method, and once at the end). `countJolly` counts the custom method's cinque+1.
BacktestResult RunBacktest(const DrawTable& table, BacktestRange range, std::span<const ProposalMethod> methods,
                           bool countJolly, const std::function<void(int done, int total)>& progress = {});
