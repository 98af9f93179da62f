// The back-test as the method windows run it.
#include "methods/method_window_backtest.h"

#include "app/app.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_range.h"
#include "windowkit/wait_question.h"

std::optional<WindowBacktestRun> RunWindowBacktest(App& app, const WindowBacktest& what) {
  const BusyAnimation busy(*what.animation);
  app.ctx.Repaint();  // the animation plays during the question too
  // Every forecast is played on the draw after it, so the range needs two draws.
  const auto read = ReadDrawRangeOrTell(app, *what.from, *what.to, 2);
  if (!read) return std::nullopt;
  const BacktestRange range{read->From, read->To};
  const int steps = range.last - range.first;
  const DrawTable& table = app.state.table;
  const bool goAhead = AskBeforeLongWait(
      app, steps,
      [&](long long n) {
        RunBacktest(table, {range.first, range.first + static_cast<int>(n)}, what.methods, what.countJolly);
      },
      [&](const WaitTime& t) { return RangeRunQuestion(read->Length(), t); });
  if (!goAhead) return std::nullopt;

  ui::ProgressBar& bar = *what.progress;
  bar.Min = range.first;
  bar.Max = range.last - 1;
  bar.Position = 0;
  WindowBacktestRun run{range, {}};
  run.result = RunBacktest(table, range, what.methods, what.countJolly, [&](int done, int) {
    // The bar fills once for each method.
    const int within = done == 0 ? 0 : (done - 1) % steps + 1;
    bar.Position = range.first + within - 1;
    app.ctx.Repaint();
  });
  bar.Position = 0;
  return run;
}
