// Laying printed text out on pages, with the real printing font on a PDF printer: the layout alone and
// the whole print. Its cost grows with the length of the text, also for characters of no width.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "print_texts.h"
#include "qtfront/print/qt_printer.h"

namespace {

using printtexts::ArabicWords;
using printtexts::CjkIdeographs;
using printtexts::DevanagariAndBlanks;
using printtexts::DevanagariReport;
using printtexts::LongReport;
using printtexts::MillionDevanagari;
using printtexts::MillionFamilies;
using printtexts::MillionFlags;
using printtexts::MillionJamo;
using printtexts::MixedScripts;
using printtexts::PiledAccents;
using printtexts::RefusedScript;
using printtexts::ZeroWidthLine;
using printtexts::ZeroWidthMarks;

void PdfPrinter(QPrinter& printer, const QTemporaryDir& dir) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("bench.pdf")));
  printer.setPageSize(QPageSize(QPageSize::A4));
}

void BM_PrintLayout(benchmark::State& state, std::vector<std::string> (*report)()) {
  const std::vector<std::string> lines = report();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  PdfPrinter(printer, dir);
  for (auto _ : state) {
    const qtfront::TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
    benchmark::DoNotOptimize(plan.pages.size());
  }
}

void BM_PrintToPdf(benchmark::State& state, std::vector<std::string> (*report)()) {
  const std::vector<std::string> lines = report();
  QTemporaryDir dir;
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, dir);
    if (!qtfront::PrintLinesOn(printer, lines).empty()) state.SkipWithError("the print failed");
  }
}

// The plan of a text planned once already in the process, so that what the fonts make of each of its
// code points is known: what every later plan costs.
void BM_PrintLayoutAgain(benchmark::State& state, std::vector<std::string> (*report)()) {
  const std::vector<std::string> lines = report();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  PdfPrinter(printer, dir);
  benchmark::DoNotOptimize(qtfront::PlanTextPagesFor(printer, lines).pages.size());
  for (auto _ : state) {
    const qtfront::TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
    benchmark::DoNotOptimize(plan.pages.size());
  }
}

// The bare work under the layout: the rows the layout cut, each laid out once by Qt in the printing
// font and its ink read, as little as any print that lays every row out whole can do.
void BM_RowsLaidOutOnce(benchmark::State& state, std::vector<std::string> (*report)()) {
  const std::vector<std::string> lines = report();
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  PdfPrinter(printer, dir);
  const qtfront::TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
  const QFont font = qtfront::PrintingFont(plan.points, printer);
  for (auto _ : state) {
    qtfront::ForgetKeptRows();  // each row looked at as the plan first did
    double width = 0;
    for (const auto& page : plan.pages) {
      for (const qtfront::TextPagePlan::Line& row : page) {
        width += qtfront::PrintedRow(row.text, font, printer, row.direction).Width();
      }
    }
    benchmark::DoNotOptimize(width);
  }
}

// A process's first print of a line, the fonts loaded by a print of Latin letters before it, which is
// not measured: what the fonts make of the line's code points is asked once, in that print.
void BM_FirstPrint(benchmark::State& state, const char* line) {
  QTemporaryDir dir;
  {
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, dir);
    if (!qtfront::PrintLinesOn(printer, {"Appunti"}).empty()) state.SkipWithError("the print failed");
  }
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, dir);
    if (!qtfront::PrintLinesOn(printer, {"Appunti", line}).empty()) state.SkipWithError("the print failed");
  }
}

}  // namespace

// Registered first, so that in a run of every case it is the process's first plan: one iteration, which
// only measures a first plan where it is the process's first one (run it alone, one repetition to a
// process, for that figure). BM_PrintLayoutAgain measures every later plan of the same text, and the
// print after them draws code points already known.
BENCHMARK_CAPTURE(BM_PrintLayout, cjk_ideographs_first, CjkIdeographs)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
// A process's first plan of lines holding a letter Qt refuses to draw from the face that has it (run
// it alone, as the CJK case above).
BENCHMARK_CAPTURE(BM_PrintLayout, refused_script_first, RefusedScript)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
// A process's first print of a line of Thaana letters beside the same line with U+FFFD in their place,
// as it prints where no face Qt draws Thaana from has them (run the two alone, in one run, on a desktop of
// many fonts: every fonts-noto* package, FreeFont and Unifont, named by FONTCONFIG_FILE). Qt loads
// every face it falls back to before it draws Thaana from none; the line is told to print as U+FFFD
// without asking it.
BENCHMARK_CAPTURE(BM_FirstPrint, thaana_line_first, "Riga \u0780\u07AC\u078D\u07AF fine")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FirstPrint, replacement_line_first, "Riga \uFFFD\uFFFD\uFFFD\uFFFD fine")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_PrintLayoutAgain, refused_script, RefusedScript)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayoutAgain, cjk_ideographs, CjkIdeographs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, cjk_ideographs, CjkIdeographs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, zero_width_line, ZeroWidthLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, zero_width_line, ZeroWidthLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, piled_accents, PiledAccents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, piled_accents, PiledAccents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, report_100000_lines, LongReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, report_100000_lines, LongReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, devanagari_report_100000_lines, DevanagariReport)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, zero_width_marks_200000_units, ZeroWidthMarks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RowsLaidOutOnce, zero_width_marks_200000_units, ZeroWidthMarks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, devanagari_and_blanks_200000_units, DevanagariAndBlanks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, mixed_scripts_12mb, MixedScripts)->Unit(benchmark::kMillisecond)->UseRealTime();
// A later plan of the 12 MB text, after one plan of it in the process.
BENCHMARK_CAPTURE(BM_PrintLayoutAgain, mixed_scripts_12mb, MixedScripts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, mixed_scripts_12mb, MixedScripts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RowsLaidOutOnce, mixed_scripts_12mb, MixedScripts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, million_flags, MillionFlags)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, million_families, MillionFamilies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, million_devanagari, MillionDevanagari)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, million_joined_jamo, MillionJamo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, million_devanagari, MillionDevanagari)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, arabic_words_3000000_units, ArabicWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, arabic_words_3000000_units, ArabicWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RowsLaidOutOnce, arabic_words_3000000_units, ArabicWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
