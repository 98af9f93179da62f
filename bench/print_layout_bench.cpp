// Laying printed text out on pages, with the real printing font on a PDF printer: the layout alone and
// the whole print. Its cost grows with the length of the text, also for characters of no width.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "qtfront/qt_printer.h"

namespace {

// One line of 200 "x" carrying 2,000 combining acute accents and 2,000 zero-width spaces, as text
// pasted into a report's box may.
std::vector<std::string> ZeroWidthLine() {
  std::string line;
  for (int k = 0; k < 200; ++k) {
    line += 'x';
    for (int a = 0; a < 10; ++a) line += "\u0301\u200b";
  }
  return {std::string(180, '-'), "Sistema in sestine", std::string(180, '-'), line, ""};
}

// 200 "x" and then 8,000 combining accents, all on the last "x": one character as the reader sees it.
std::vector<std::string> PiledAccents() {
  std::string line(200, 'x');
  for (int a = 0; a < 8000; ++a) line += "\u0301";
  return {"Appunti", line};
}

// A report of 100,000 lines of 200 columns: each line too wide for a landscape page; every other line
// holds accented letters, which are measured character by character.
std::vector<std::string> LongReport() {
  std::vector<std::string> lines;
  lines.reserve(100000);
  for (int k = 0; k < 100000; ++k) {
    std::string line = k % 2 == 0 ? "" : "Più città: ";
    while (line.size() < 210) line += std::to_string(k % 90 + 1) + " " + std::to_string((k * 7) % 90 + 1) + " ";
    line.resize(k % 2 == 0 ? 200 : 202);  // 200 columns: the two accented letters take two bytes each
    lines.push_back(line);
  }
  return lines;
}

// A report of 100,000 lines that each hold an emoji and Devanagari words: no line is of Latin letters
// alone, so every line is measured as the painter draws it.
std::vector<std::string> DevanagariReport() {
  std::vector<std::string> lines;
  lines.reserve(100000);
  for (int k = 0; k < 100000; ++k) {
    std::string line = std::to_string(k + 1) + " \U0001F600 ";
    while (line.size() < 300) line += "\u0928\u092E\u0938\u094D\u0924\u0947 " + std::to_string(k % 90 + 1) + " ";
    lines.push_back(line);
  }
  return lines;
}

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

}  // namespace

BENCHMARK_CAPTURE(BM_PrintLayout, zero_width_line, ZeroWidthLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, zero_width_line, ZeroWidthLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, piled_accents, PiledAccents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintToPdf, piled_accents, PiledAccents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, report_100000_lines, LongReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PrintLayout, devanagari_report_100000_lines, DevanagariReport)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
