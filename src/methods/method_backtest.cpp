// The back-test of the forecast methods: each method's numbers computed at every draw of a range and played
// on the one draw that follows, with a delay and the classes won per method.
#include "methods/method_backtest.h"

#include <algorithm>

#include "archive/draw_table.h"
#include "methods/cabalistic_methods.h"
#include "methods/fortune_methods.h"

// Wraps the forecast methods in callables of one shape, so that a single loop can run them without
// knowing which family they come from. The loop goes method by method: the seven numbers of a draw
// yield a proposal, which CheckProposal scores on the next draw. One proposal buffer serves all
// the steps, so a method must replace its contents, as the wrappers here do with assign. A range
// needs at least two draws: 1 to 10 gives nine forecasts.
std::optional<BacktestRange> CutBacktestRange(int first, int last, int drawCount) {
  const BacktestRange range{std::max(first, 1), std::min(last, drawCount)};
  if (range.last <= range.first) return std::nullopt;
  return range;
}

std::vector<ProposalMethod> CabalisticBacktestMethods() {
  std::vector<ProposalMethod> methods;
  for (CabalisticMethod m : kCabalisticMethods) {
    // The enumerator is captured by value, because the callable outlives the loop variable.
    methods.emplace_back([m](const SevenNumbers& draw, std::vector<int>& out) {
      const auto numbers = CabalisticNumbers(m, draw);
      out.assign(numbers.begin(), numbers.end());
    });
  }
  return methods;
}

std::vector<ProposalMethod> FortuneBacktestMethods() {
  std::vector<ProposalMethod> methods;
  for (FortuneMethod m : kFortuneMethods) {
    methods.emplace_back([m](const SevenNumbers& draw, std::vector<int>& out) {
      const auto numbers = FortuneNumbers(m, draw);
      out.assign(numbers.begin(), numbers.end());
    });
  }
  return methods;
}

ProposalMethod CustomBacktestMethod(const CustomMethod& method) {
  return [method](const SevenNumbers& draw, std::vector<int>& out) {
    const auto numbers = ComputeCustom(method, draw).Proposal();
    out.assign(numbers.begin(), numbers.end());
  };
}

BacktestResult RunBacktest(const DrawTable& table, BacktestRange range, std::span<const ProposalMethod> methods,
                           bool countJolly, const std::function<void(int done, int total)>& progress) {
  BacktestResult result;
  result.trends.resize(methods.size());
  const int steps = range.last - range.first;
  // The trends are sized before this test, so a range with nothing to play still returns a zero
  // trend per method.
  if (steps <= 0 || range.first < 1 || range.last > table.DrawCount()) return result;
  const int total = steps * static_cast<int>(methods.size());
  // 1000 steps give a stride of 10; below 100 steps it stays 1, since a zero would break the
  // modulo.
  const int stride = std::max(1, steps / 100);
  std::vector<int> proposal;
  int done = 0;
  for (std::size_t m = 0; m < methods.size(); ++m) {
    MethodTrend& trend = result.trends[m];
    for (int d = range.first; d < range.last; ++d) {
      methods[m](SevenOf(table.At(d)), proposal);
      HitCheck check = CheckProposal(proposal, SevenOf(table.At(d + 1)), countJolly);
      // Terni alone decide the delay, because higher hits contain them too: six hits count 20
      // terni.
      trend.delay = check.classes.terni == 0 ? trend.delay + 1 : 0;
      trend.totals += check.classes;
      ++done;
      if (progress && (d - range.first) % stride == 0) progress(done, total);
      if (m + 1 == methods.size() && d + 1 == range.last) {
        result.lastProposal = proposal;
        result.lastCheck = std::move(check);
      }
    }
  }
  if (progress) progress(total, total);
  return result;
}
