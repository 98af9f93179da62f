// A message box opened on a huge text and closed again, through the real dialogs service: the box lays
// out only what it shows, so it opens at once whatever the text and whatever fonts the machine has
// (a colour emoji font lays a flag out many times slower than a letter).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <string>

#include "pasted_texts.h"
#include "qtfront/qt_dialogs.h"
#include "ui/services.h"

namespace {

// The conversion error of a number box that holds `typed`.
std::string Quoted(const QString& typed) {
  return (QLatin1Char('\'') + typed + QStringLiteral("' is not a valid integer value")).toStdString();
}

// What a number box holds after a paste of flags: 8,191 flags fill its 32,767 units.
std::string FullBoxOfFlags() { return Quoted(benchsupport::Flags(benchsupport::kFullBoxUnits / 4)); }
std::string MillionFlags() { return Quoted(benchsupport::Flags(1000000)); }
// One letter carrying 300 marks: one character, which no wrap splits.
std::string PiledMarks() { return Quoted(QStringLiteral("a") + QStringLiteral("\U0001D167").repeated(300)); }
// A paste of 32,767 characters of words.
std::string FullBoxOfWords() { return Quoted(benchsupport::Words(benchsupport::kFullBoxUnits)); }

// From the call to the box's close: the box is shown, laid out and painted once.
void BM_MessageBox(benchmark::State& state, std::string (*message)()) {
  const std::string text = message();
  qtfront::QtDialogs dialogs;
  for (auto _ : state) {
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      seen = true;
      QApplication::processEvents();
      box->repaint();
      box->buttons().constLast()->click();
    });
    dialogs.Message(text, "Zandoria", ui::MsgIcon::Error);
    if (!seen) state.SkipWithError("no box opened");
  }
}

}  // namespace

BENCHMARK_CAPTURE(BM_MessageBox, flags_8191, FullBoxOfFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_MessageBox, flags_1000000, MillionFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_MessageBox, letter_with_300_marks, PiledMarks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_MessageBox, words_32767, FullBoxOfWords)->Unit(benchmark::kMillisecond)->UseRealTime();
