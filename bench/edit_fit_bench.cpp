// 8,191 flags (the 32,767 units a number box holds) in the main window's "Cerca Estrazione N:" box,
// through the real window offscreen: pasted by the user, or written by the program; the box's change
// handler fails to read a number, the real error box opens, is painted and closed, and the sync after
// the event brings the window up to date. The edit's fit measures no more of a text than could show,
// whatever fonts the machine has (a colour emoji font shapes a flag many times slower than a letter);
// the rest is Qt's: the line edit lays its whole text out once per text or font, and measures the whole
// of it again each time it paints. With such a text in the box, what a player meets next: the box
// painted again, a key that moves the caret, a key that changes the text (the error box again), and
// the caret blinking in the box while the player waits. (The main window keeps its size: the player
// cannot resize it.)
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "bench_app.h"
#include "mainwindow/main_window.h"
#include "pasted_texts.h"
#include "qtfront/front_end.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/system_clock.h"
#include "ui/testing/scripted_services.h"

namespace {

// The main window shown on the benchmark archive, its search box empty; its messages open the real box.
class SearchBox {
 public:
  SearchBox() {
    app_ = std::make_unique<App>(services_, folder_.Path());
    App& app = *app_;
    app.state.table = benchsupport::BenchArchive();
    app.state.main.ShownDraw = app.state.main.DrawPos = app.state.DrawCount();
    front_ = std::make_unique<qtfront::FrontEnd>(app.ctx);
    dialogs_.Attach(front_.get());
    app.ctx.Dispatch([&app] {
      app.Form1->Show();
      app.Form1->ShowDraw();
    });
    front_->Sync();
    edit_ = qobject_cast<QLineEdit*>(front_->WidgetOf(*app.Form1->Edit7));
    window_ = edit_ != nullptr ? edit_->window() : nullptr;
  }
  ~SearchBox() {
    dialogs_.Attach(nullptr);
    front_.reset();
    app_.reset();
  }
  SearchBox(const SearchBox&) = delete;
  SearchBox& operator=(const SearchBox&) = delete;

  bool Ready() const { return edit_ != nullptr; }
  bool IsEmpty() const { return edit_->text().isEmpty(); }
  void Empty() {
    App& app = *app_;
    app.ctx.Dispatch([&app] { app.Form1->Edit7->SetText(""); });
    front_->Sync();
    window_->activateWindow();
    edit_->setFocus();
    QApplication::processEvents();
  }
  // The user's ctrl+v into the box; the error box opens, is painted and closed with OK; the update at the
  // end of that event. Answers whether the box opened.
  bool Paste() {
    return ThroughBox([this] { edit_->paste(); });
  }
  // The program writes the text into the box (a handler, or a window handing a value over): the same
  // error box, and the box shows the text from its start, fitted to the box.
  bool Write(const QString& text) {
    App& app = *app_;
    const std::string written = text.toStdString();
    return ThroughBox([&app, &written] { app.ctx.Dispatch([&app, &written] { app.Form1->Edit7->SetText(written); }); });
  }
  // The main window painted again, as it is once the box is gone.
  void Paint() {
    window_->repaint();
    QApplication::processEvents();
  }
  // The box alone painted again (another window went from over it, say).
  void PaintBox() {
    edit_->repaint();
    QApplication::processEvents();
  }
  // A key pressed and released in the box, and the box painted as it then is. A key that changes the
  // text opens the error box.
  bool Key(Qt::Key key, const QString& typed = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const auto send = [this, key, typed, modifiers] {
      QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
      QApplication::sendEvent(edit_, &press);
      QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
      QApplication::sendEvent(edit_, &release);
      QApplication::processEvents();
    };
    if (!typed.isEmpty()) return ThroughBox(send);
    send();
    return true;
  }
  // The event loop run for `ms` milliseconds with the caret blinking in the box: the share of them the
  // program spent in events that held it more than 5 ms each.
  double BusyWhileBlinking(int ms) {
    window_->activateWindow();
    edit_->setFocus();
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 busy = 0;
    while (clock.elapsed() < ms) {
      QApplication::processEvents();
      const qint64 now = clock.elapsed();
      if (now - last > 5) busy += now - last;  // an event that held the loop
      last = now;
    }
    return static_cast<double>(busy) / static_cast<double>(clock.elapsed());
  }

 private:
  // The main window reads the archive when it shows: it lies in a data folder of its own.
  benchsupport::BenchDataFolder folder_{"zandoria-edit-bench"};
  ui::testing::ScriptedServices scripted_;
  qtfront::QtDialogs dialogs_;
  qtfront::SystemClock clock_;
  ui::Services services_{dialogs_,          scripted_.files,   scripted_.clipboard, scripted_.settings,
                         scripted_.printer, scripted_.browser, scripted_.http,      clock_};
  bool ThroughBox(const std::function<void()>& act) {
    bool seen = false;
    // Looks for the box until it opens (the update before it lets queued events in).
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&seen, &closer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      closer.stop();
      seen = true;
      QApplication::processEvents();
      box->repaint();
      box->buttons().constLast()->click();
    });
    closer.start(1);
    act();
    closer.stop();
    front_->Sync();
    return seen;
  }

  std::unique_ptr<App> app_;
  std::unique_ptr<qtfront::FrontEnd> front_;
  QLineEdit* edit_ = nullptr;
  QWidget* window_ = nullptr;
};

// From the paste to the window brought up to date after the box; with `paint`, the window painted again.
void BM_PasteIntoNumberBox(benchmark::State& state, QString (*text)(), bool paint) {
  SearchBox box;
  if (!box.Ready()) {
    state.SkipWithError("no search box");
    return;
  }
  QApplication::clipboard()->setText(text());
  for (auto _ : state) {
    state.PauseTiming();
    box.Empty();
    state.ResumeTiming();
    // The text is no number: every paste reports that.
    if (!box.Paste()) state.SkipWithError("the conversion error was not shown");
    if (paint) box.Paint();
  }
}

// From the program's write of the text into the box to the window brought up to date after the box.
void BM_WriteIntoNumberBox(benchmark::State& state, QString (*text)()) {
  SearchBox box;
  if (!box.Ready()) {
    state.SkipWithError("no search box");
    return;
  }
  const QString written = text();
  for (auto _ : state) {
    state.PauseTiming();
    box.Empty();
    state.ResumeTiming();
    if (!box.Write(written)) state.SkipWithError("the conversion error was not shown");
  }
}

// A box that holds `text`, pasted in once (through its error box), with the caret in it at its end.
template <typename Act>
void WithFullBox(benchmark::State& state, QString (*text)(), Act act) {
  SearchBox box;
  if (!box.Ready()) {
    state.SkipWithError("no search box");
    return;
  }
  box.Empty();
  QApplication::clipboard()->setText(text());
  if (!box.Paste()) {
    state.SkipWithError("the conversion error was not shown");
    return;
  }
  act(box);
}

// The box painted again, as often as the benchmark asks.
void BM_PaintFullNumberBox(benchmark::State& state, QString (*text)()) {
  WithFullBox(state, text, [&state](SearchBox& box) {
    for (auto _ : state) box.PaintBox();
  });
}

// The caret moved one character left, then right again, a key each.
void BM_CaretKeyInFullNumberBox(benchmark::State& state, QString (*text)()) {
  WithFullBox(state, text, [&state](SearchBox& box) {
    bool left = true;
    for (auto _ : state) {
      box.Key(left ? Qt::Key_Left : Qt::Key_Right);
      left = !left;
    }
  });
}

// The last character taken away with Backspace, then a digit typed in its place, a key each: each
// change opens the error box, as the text is still no number.
void BM_TypingKeyInFullNumberBox(benchmark::State& state, QString (*text)()) {
  WithFullBox(state, text, [&state](SearchBox& box) {
    bool typing = false;
    for (auto _ : state) {
      const bool shown =
          typing ? box.Key(Qt::Key_1, QStringLiteral("1")) : box.Key(Qt::Key_Backspace, QStringLiteral("\b"));
      if (!shown) state.SkipWithError("the conversion error was not shown");
      typing = !typing;
    }
  });
}

// The way out: Ctrl+A selects the whole text, Delete takes it away (an empty box is no error), each key
// with the box painted after it.
void BM_SelectAllAndDeleteInFullNumberBox(benchmark::State& state, QString (*text)()) {
  WithFullBox(state, text, [&state](SearchBox& box) {
    for (auto _ : state) {
      box.Key(Qt::Key_A, QString(), Qt::ControlModifier);
      box.Key(Qt::Key_Delete);
      state.PauseTiming();
      if (!box.IsEmpty()) state.SkipWithError("the box kept its text");
      box.Empty();
      box.Paste();
      state.ResumeTiming();
    }
  });
}

// Ten seconds of the caret blinking in the box: "busy" is the share of them the program could do
// nothing else.
void BM_CaretBlinkingInFullNumberBox(benchmark::State& state, QString (*text)()) {
  WithFullBox(state, text, [&state](SearchBox& box) {
    double busy = 0;
    for (auto _ : state) busy = box.BusyWhileBlinking(10000);
    state.counters["busy"] = busy;
  });
}

QString FullBoxOfFlags() { return benchsupport::Flags(benchsupport::kFullBoxUnits / 4); }
QString FullBoxOfWords() { return benchsupport::Words(benchsupport::kFullBoxUnits); }

}  // namespace

BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, flags_8191, FullBoxOfFlags, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, flags_8191_painted, FullBoxOfFlags, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, words_32767, FullBoxOfWords, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteIntoNumberBox, flags_8191, FullBoxOfFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteIntoNumberBox, words_32767, FullBoxOfWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintFullNumberBox, flags_8191, FullBoxOfFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintFullNumberBox, words_32767, FullBoxOfWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CaretKeyInFullNumberBox, flags_8191, FullBoxOfFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CaretKeyInFullNumberBox, words_32767, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingKeyInFullNumberBox, flags_8191, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingKeyInFullNumberBox, words_32767, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SelectAllAndDeleteInFullNumberBox, flags_8191, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SelectAllAndDeleteInFullNumberBox, words_32767, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CaretBlinkingInFullNumberBox, flags_8191, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_CaretBlinkingInFullNumberBox, words_32767, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
