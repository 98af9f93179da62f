// 8,191 flags (the 32,767 units a number box holds) in the main window's "Cerca Estrazione N:" box,
// through the real window offscreen: pasted by the user, or written by the program; the box's change
// handler fails to read a number, the real error box opens, is painted and closed, and the sync after
// the event brings the window up to date. The same flags pasted into the co-occurrence window's first
// number box, whose change opens no box. The edit's fit measures no more of a text than could show,
// whatever fonts the machine has (a colour emoji font shapes a flag many times slower than a letter);
// the rest is Qt's: the line edit lays its whole text out once per text or font, and measures the whole
// of it again each time it paints. With such a text in the box, what a player meets next: the error box
// on screen, the box painted again, a key that moves the caret, a key that changes the text (in the
// search box, the error box again), the whole text selected and deleted, and the caret blinking in the
// box while the player waits. (The main window keeps its size: the player cannot resize it.) Each paste
// case names the fonts that lay out the first character of its text, as the box draws it. The cases of
// what the player waits for count the box's paints in their timed part ("paints", per iteration): each
// runs until the box is painted as it then is.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "bench_app.h"
#include "groups/cooccurrence_window.h"
#include "mainwindow/main_window.h"
#include "pasted_texts.h"
#include "qtfront/front_end.h"
#include "qtfront/qt_dialogs.h"
#include "qtfront/system_clock.h"
#include "ui/testing/scripted_services.h"

namespace {

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
 public:
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return QObject::eventFilter(watched, event);
  }

 private:
  int count_ = 0;
};

// The number boxes measured: the main window's search box, whose change handler opens an error box for
// a text that is no number, and the co-occurrence window's first number box, which takes any text.
enum class Where { kSearch, kCooccurrence };

// The main window shown on the benchmark archive, its search box empty, or the co-occurrence window
// opened from it with its first number box empty; their messages open the real box.
class NumberBox {
 public:
  explicit NumberBox(Where where = Where::kSearch) : where_(where) {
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
    if (where_ == Where::kCooccurrence) {
      app.ctx.Dispatch([&app] { app.Form1->BitBtn17->UserClick(); });
      front_->Sync();
    }
    edit_ = qobject_cast<QLineEdit*>(front_->WidgetOf(Box()));
    window_ = edit_ != nullptr ? edit_->window() : nullptr;
    if (edit_ != nullptr) edit_->installEventFilter(&paints_);
  }
  ~NumberBox() {
    dialogs_.Attach(nullptr);
    front_.reset();
    app_.reset();
  }
  NumberBox(const NumberBox&) = delete;
  NumberBox& operator=(const NumberBox&) = delete;

  bool Ready() const { return edit_ != nullptr; }
  // Whether a text that is no number opens the error box in this box.
  bool OpensErrorBox() const { return where_ == Where::kSearch; }
  bool IsEmpty() const { return edit_->text().isEmpty(); }
  // How often the box has been painted so far.
  int BoxPaints() const { return paints_.Count(); }
  // The families of the fonts that lay out the first character of `text` in the box, "none" for a
  // character no font has.
  QString DrawnIn(const QString& text) const {
    const QString first = text.left(text.size() > 1 && text.at(0).isHighSurrogate() ? 4 : 1);
    QTextLayout layout(first, edit_->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QString family = run.glyphIndexes().contains(0) ? QStringLiteral("none") : run.rawFont().familyName();
      if (!families.contains(family)) families << family;
    }
    return families.join(QStringLiteral(", "));
  }
  // From the start of the last act that went through the error box to that box painted, in seconds (0
  // when none opened).
  double SecondsUntilBoxSeen() const { return static_cast<double>(seenAfter_) / 1e9; }
  void Empty() {
    ui::Edit& box = Box();
    app_->ctx.Dispatch([&box] { box.SetText(""); });
    front_->Sync();
    window_->activateWindow();
    edit_->setFocus();
    QApplication::processEvents();
  }
  // The user's ctrl+v into the box; the error box, if any, opens, is painted and closed with OK; the
  // update at the end of that event. Answers whether the box opened.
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
  ui::Edit& Box() const { return where_ == Where::kSearch ? *app_->Form1->Edit7 : *app_->Form8->Edit7; }
  bool ThroughBox(const std::function<void()>& act) {
    bool seen = false;
    QElapsedTimer clock;
    // Looks for the box until it opens (the update before it lets queued events in).
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [this, &seen, &closer, &clock] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      closer.stop();
      seen = true;
      QApplication::processEvents();
      box->repaint();
      seenAfter_ = clock.nsecsElapsed();
      box->buttons().constLast()->click();
    });
    closer.start(1);
    seenAfter_ = 0;
    clock.start();
    act();
    closer.stop();
    front_->Sync();
    return seen;
  }

  Where where_;
  PaintCounter paints_;
  qint64 seenAfter_ = 0;
  std::unique_ptr<App> app_;
  std::unique_ptr<qtfront::FrontEnd> front_;
  QLineEdit* edit_ = nullptr;
  QWidget* window_ = nullptr;
};

// From the paste to the window brought up to date after the box, if any; with `paint`, the window
// painted again.
void BM_PasteIntoNumberBox(benchmark::State& state, Where where, QString (*text)(), bool paint) {
  NumberBox box(where);
  if (!box.Ready()) {
    state.SkipWithError("no number box");
    return;
  }
  QApplication::clipboard()->setText(text());
  state.SetLabel(("drawn in " + box.DrawnIn(text())).toStdString());
  int paints = 0;
  for (auto _ : state) {
    state.PauseTiming();
    box.Empty();
    const int before = box.BoxPaints();
    state.ResumeTiming();
    // The text is no number: every paste into the search box reports that.
    if (box.Paste() != box.OpensErrorBox()) state.SkipWithError("the error box did not do as the box does");
    if (paint) box.Paint();
    paints += box.BoxPaints() - before;
  }
  state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

// From the paste to the error box painted, as the player first sees it.
void BM_PasteUntilErrorBoxSeen(benchmark::State& state, QString (*text)()) {
  NumberBox box;
  if (!box.Ready()) {
    state.SkipWithError("no search box");
    return;
  }
  QApplication::clipboard()->setText(text());
  state.SetLabel(("drawn in " + box.DrawnIn(text())).toStdString());
  for (auto _ : state) {
    box.Empty();
    if (!box.Paste()) state.SkipWithError("the conversion error was not shown");
    state.SetIterationTime(box.SecondsUntilBoxSeen());
  }
}

// From the program's write of the text into the box to the window brought up to date after the box.
void BM_WriteIntoNumberBox(benchmark::State& state, QString (*text)()) {
  NumberBox box;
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

// A box that holds `text`, pasted in once (through its error box, if any), with the caret in it at its
// end.
template <typename Act>
void WithFullBox(benchmark::State& state, Where where, QString (*text)(), Act act) {
  NumberBox box(where);
  if (!box.Ready()) {
    state.SkipWithError("no number box");
    return;
  }
  box.Empty();
  QApplication::clipboard()->setText(text());
  if (box.Paste() != box.OpensErrorBox()) {
    state.SkipWithError("the error box did not do as the box does");
    return;
  }
  act(box);
}

// The paints of the box over the benchmark's iterations, per iteration.
void CountPaints(benchmark::State& state, const NumberBox& box, int before) {
  state.counters["paints"] = benchmark::Counter(box.BoxPaints() - before, benchmark::Counter::kAvgIterations);
}

// The box painted again, as often as the benchmark asks.
void BM_PaintFullNumberBox(benchmark::State& state, Where where, QString (*text)()) {
  WithFullBox(state, where, text, [&state](NumberBox& box) {
    const int before = box.BoxPaints();
    for (auto _ : state) box.PaintBox();
    CountPaints(state, box, before);
  });
}

// The caret moved one character left, then right again, a key each.
void BM_CaretKeyInFullNumberBox(benchmark::State& state, Where where, QString (*text)()) {
  WithFullBox(state, where, text, [&state](NumberBox& box) {
    const int before = box.BoxPaints();
    bool left = true;
    for (auto _ : state) {
      box.Key(left ? Qt::Key_Left : Qt::Key_Right);
      left = !left;
    }
    CountPaints(state, box, before);
  });
}

// The last character taken away with Backspace, then a digit typed in its place, a key each: in the
// search box each change opens the error box, as the text is still no number.
void BM_TypingKeyInFullNumberBox(benchmark::State& state, Where where, QString (*text)()) {
  WithFullBox(state, where, text, [&state](NumberBox& box) {
    const int before = box.BoxPaints();
    bool typing = false;
    for (auto _ : state) {
      const bool shown =
          typing ? box.Key(Qt::Key_1, QStringLiteral("1")) : box.Key(Qt::Key_Backspace, QStringLiteral("\b"));
      if (shown != box.OpensErrorBox()) state.SkipWithError("the error box did not do as the box does");
      typing = !typing;
    }
    CountPaints(state, box, before);
  });
}

// The way out: Ctrl+A selects the whole text, Delete takes it away (an empty box is no error), each key
// with the box painted after it.
void BM_SelectAllAndDeleteInFullNumberBox(benchmark::State& state, Where where, QString (*text)()) {
  WithFullBox(state, where, text, [&state](NumberBox& box) {
    int paints = 0;
    for (auto _ : state) {
      const int before = box.BoxPaints();
      box.Key(Qt::Key_A, QString(), Qt::ControlModifier);
      box.Key(Qt::Key_Delete);
      state.PauseTiming();
      paints += box.BoxPaints() - before;
      if (!box.IsEmpty()) state.SkipWithError("the box kept its text");
      box.Empty();
      box.Paste();
      state.ResumeTiming();
    }
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
  });
}

// Ten seconds of the caret blinking in the box: "busy" is the share of them the program could do
// nothing else.
void BM_CaretBlinkingInFullNumberBox(benchmark::State& state, Where where, QString (*text)()) {
  WithFullBox(state, where, text, [&state](NumberBox& box) {
    double busy = 0;
    for (auto _ : state) busy = box.BusyWhileBlinking(10000);
    state.counters["busy"] = busy;
  });
}

QString FullBoxOfFlags() { return benchsupport::Flags(benchsupport::kFullBoxUnits / 4); }
QString FullBoxOfWords() { return benchsupport::Words(benchsupport::kFullBoxUnits); }

constexpr Where kSearch = Where::kSearch;
constexpr Where kCooccurrence = Where::kCooccurrence;

}  // namespace

BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, flags_8191, kSearch, FullBoxOfFlags, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, flags_8191_painted, kSearch, FullBoxOfFlags, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, words_32767, kSearch, FullBoxOfWords, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, cooccurrence_flags_8191, kCooccurrence, FullBoxOfFlags, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PasteIntoNumberBox, cooccurrence_flags_8191_painted, kCooccurrence, FullBoxOfFlags, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PasteUntilErrorBoxSeen, flags_8191, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_PasteUntilErrorBoxSeen, words_32767, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_WriteIntoNumberBox, flags_8191, FullBoxOfFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteIntoNumberBox, words_32767, FullBoxOfWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintFullNumberBox, flags_8191, kSearch, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintFullNumberBox, words_32767, kSearch, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PaintFullNumberBox, cooccurrence_flags_8191, kCooccurrence, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CaretKeyInFullNumberBox, flags_8191, kSearch, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CaretKeyInFullNumberBox, words_32767, kSearch, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CaretKeyInFullNumberBox, cooccurrence_flags_8191, kCooccurrence, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingKeyInFullNumberBox, flags_8191, kSearch, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingKeyInFullNumberBox, words_32767, kSearch, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingKeyInFullNumberBox, cooccurrence_flags_8191, kCooccurrence, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SelectAllAndDeleteInFullNumberBox, flags_8191, kSearch, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SelectAllAndDeleteInFullNumberBox, words_32767, kSearch, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SelectAllAndDeleteInFullNumberBox, cooccurrence_flags_8191, kCooccurrence, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CaretBlinkingInFullNumberBox, flags_8191, kSearch, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_CaretBlinkingInFullNumberBox, words_32767, kSearch, FullBoxOfWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_CaretBlinkingInFullNumberBox, cooccurrence_flags_8191, kCooccurrence, FullBoxOfFlags)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
