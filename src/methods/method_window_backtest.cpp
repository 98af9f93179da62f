// The back-test as the method windows run it.
#include "methods/method_window_backtest.h"

#include <algorithm>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "windowkit/busy_animation.h"
#include "windowkit/draw_browser_panel.h"
#include "windowkit/draw_range.h"
#include "windowkit/wait_question.h"

std::optional<WindowBacktestRun> RunWindowBacktest(App& app, const WindowBacktest& what) {
  // A question box shows the window as it is first, the animation playing.
  const BusyAnimation busy(*what.animation);
  DrawRange read;
  if (what.refuseTestless) {
    const auto told = ReadDrawRangeOrTell(app, *what.from, *what.to, 2);
    if (!told) return std::nullopt;
    read = *told;
  } else {
    read = ReadDrawRange(*what.from, *what.to, app.state.DrawCount());
  }
  const BacktestRange range{read.From, read.To};
  const int steps = std::max(range.last - range.first, 0);
  const DrawTable& table = app.state.table;
  if (what.ask) {
    const bool goAhead = AskBeforeLongWait(
        app, steps, kBacktestAsksAbove,
        [&](long long n) {
          RunBacktest(table, {range.first, range.first + static_cast<int>(n)}, what.methods, what.countJolly);
        },
        [&](const WaitTime& t) { return RangeRunQuestion(range.last - range.first + 1, t); });
    if (!goAhead) return std::nullopt;
  }

  ui::ProgressBar& bar = *what.progress;
  bar.Min = range.first;
  bar.Max = range.last - 1;
  bar.Position = 0;
  WindowBacktestRun run{range, {}};
  run.result = RunBacktest(table, range, what.methods, what.countJolly, [&](int done, int) {
    // The bar fills once for each method.
    const int within = done == 0 || steps == 0 ? 0 : (done - 1) % steps + 1;
    bar.Position = range.first + within - 1;
    app.ctx.Repaint();
  });
  bar.Position = 0;
  return run;
}

void EndBacktestOnLastDraw(App& app, DrawBrowserPanel& panel, BacktestRange range,
                           const std::function<void()>& computeLast) {
  const int count = app.state.DrawCount();
  if (count < 1) return;
  TForm1& main = *app.Form1;
  // The main window moves to the first draw even when its search field held that number already; a
  // first draw beyond the archive is shown as its last, without the search's message.
  main.Edit7->SetText("");
  panel.Edit7->SetText("");
  panel.Edit7->SetText(ui::IntToStr(std::min(range.first, count)));
  if (range.last <= range.first) return;

  // The run computed every step already: the panel goes straight to the last forecast's draw.
  app.state.main.DrawPos = range.last - 1;
  app.state.main.ShownDraw = range.last - 1;
  main.ShowDraw();
  panel.MirrorMainViewer();
  computeLast();
  panel.BitBtn2->Click();
}
