// What printing one text costs, counted in instructions under callgrind: one text of
// bench/print_texts.h, and in one process one thing done with it, between callgrind's client requests,
// so that only that is counted (scripts/print_counts.sh runs it case by case and reads the counts):
//   valgrind --tool=callgrind --instr-atstart=no zandoria_print_counts <case> <mode> [runs]
// first: the process's first plan of the text; later: the mean of some later plans of it, after one
// plan that is not counted; print: the process's first print of it to a PDF, plan and drawing;
// first_print (thaana_line, replacement_line): the first print of the line after a print of a Latin
// line, which is not counted; jobs: twenty plans one after another, each of a twentieth of the text's
// lines, as a day of printing different reports, and the process's peak memory after them. It prints the
// measured part's wall time too, so that it also runs without valgrind, to be timed. It uses nothing of the program but
// the plan, the print and Qt's printer, so that the same source builds against older commits of it.
#include <malloc.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "print_texts.h"
#if __has_include("qtfront/print/qt_printer.h")
#include "qtfront/print/qt_printer.h"
#else
#include "qtfront/qt_printer.h"
#endif

namespace {

using Text = std::vector<std::string> (*)();

struct Case {
  const char* name;
  Text text;
  int laterRuns;  // the later plans a count takes the mean of
};

// The benches' short texts are counted over ten later plans, the long ones over one.
const Case kCases[] = {
    {"refused_script", printtexts::RefusedScript, 10},
    {"cjk_ideographs", printtexts::CjkIdeographs, 10},
    {"zero_width_line", printtexts::ZeroWidthLine, 10},
    {"piled_accents", printtexts::PiledAccents, 10},
    {"report_100000_lines", printtexts::LongReport, 1},
    {"devanagari_report_100000_lines", printtexts::DevanagariReport, 1},
    {"zero_width_marks_200000_units", printtexts::ZeroWidthMarks, 1},
    {"devanagari_and_blanks_200000_units", printtexts::DevanagariAndBlanks, 1},
    {"mixed_scripts_12mb", printtexts::MixedScripts, 1},
    {"million_flags", printtexts::MillionFlags, 1},
    {"million_families", printtexts::MillionFamilies, 1},
    {"million_devanagari", printtexts::MillionDevanagari, 1},
    {"million_joined_jamo", printtexts::MillionJamo, 1},
    {"arabic_words_3000000_units", printtexts::ArabicWords, 1},
};

// The lines of BM_FirstPrint: Thaana letters that no face Qt draws Thaana from may have, and the same
// line as it prints where none has them.
struct FirstPrintLine {
  const char* name;
  const char* line;
};
const FirstPrintLine kFirstPrintLines[] = {
    {"thaana_line", "Riga \u0780\u07AC\u078D\u07AF fine"},
    {"replacement_line", "Riga \uFFFD\uFFFD\uFFFD\uFFFD fine"},
};

void PdfPrinter(QPrinter& printer, const QTemporaryDir& dir) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("counted.pdf")));
  printer.setPageSize(QPageSize(QPageSize::A4));
}

// Runs `work` with callgrind counting (instrumentation started where valgrind began without it), the
// counts zeroed before it and written out after it; answers its wall time in milliseconds.
template <typename Work>
double Measured(Work&& work) {
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_ZERO_STATS;
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto end = std::chrono::steady_clock::now();
  CALLGRIND_DUMP_STATS_AT("measured");
  CALLGRIND_STOP_INSTRUMENTATION;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

bool Print(QPrinter& printer, const std::vector<std::string>& lines) {
  const std::string error = qtfront::PrintLinesOn(printer, lines);
  if (!error.empty()) std::fprintf(stderr, "the print failed: %s\n", error.c_str());
  return error.empty();
}

std::size_t Plan(QPrinter& printer, const std::vector<std::string>& lines) {
  const qtfront::TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
  return plan.pages.size();
}

// Twenty plans, each of a twentieth of `lines`, one after another; answers their pages.
std::size_t PlanJobs(QPrinter& printer, const std::vector<std::string>& lines) {
  constexpr std::size_t kJobs = 20;
  std::size_t pages = 0;
  for (std::size_t job = 0; job < kJobs; ++job) {
    const auto from = lines.begin() + static_cast<std::ptrdiff_t>(lines.size() * job / kJobs);
    const auto to = lines.begin() + static_cast<std::ptrdiff_t>(lines.size() * (job + 1) / kJobs);
    pages += Plan(printer, std::vector<std::string>(from, to));
  }
  return pages;
}

// One case in one mode; false where it failed. `runs` is the number of plans measured together.
bool Count(const Case& counted, const std::string& mode, int runs, const QTemporaryDir& dir) {
  const std::vector<std::string> lines = counted.text();
  QPrinter printer(QPrinter::HighResolution);
  PdfPrinter(printer, dir);
  double milliseconds = 0;
  bool printed = true;
  volatile std::size_t pages = 0;
  if (mode == "first") {
    runs = 1;
    milliseconds = Measured([&] { pages = Plan(printer, lines); });
  } else if (mode == "later") {
    pages = Plan(printer, lines);
    milliseconds = Measured([&] {
      for (int run = 0; run < runs; ++run) pages = Plan(printer, lines);
    });
  } else if (mode == "print") {
    runs = 1;
    milliseconds = Measured([&] { printed = Print(printer, lines); });
  } else if (mode == "jobs") {
    runs = 1;
    milliseconds = Measured([&] { pages = PlanJobs(printer, lines); });
  } else {
    std::fprintf(stderr, "unknown mode %s (first, later, print or jobs)\n", mode.c_str());
    return false;
  }
  std::printf("%s %s runs=%d wall_ms=%.3f", counted.name, mode.c_str(), runs, milliseconds / runs);
  if (mode != "print") std::printf(" pages=%zu", static_cast<std::size_t>(pages));
  if (mode == "jobs") {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(" peak_kb=%ld", usage.ru_maxrss);
  }
  std::printf("\n");
  return printed;
}

// A line printed after a print of a Latin line, as BM_FirstPrint prints it.
bool CountFirstPrint(const FirstPrintLine& counted, const QTemporaryDir& dir) {
  {
    QPrinter printer(QPrinter::HighResolution);
    PdfPrinter(printer, dir);
    if (!Print(printer, {"Appunti"})) return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  PdfPrinter(printer, dir);
  bool printed = true;
  const double milliseconds = Measured([&] { printed = Print(printer, {"Appunti", counted.line}); });
  std::printf("%s first_print runs=1 wall_ms=%.3f\n", counted.name, milliseconds);
  return printed;
}

int Usage() {
  std::fprintf(stderr,
               "usage: zandoria_print_counts <case> first|later|print|jobs [later runs]\n"
               "       zandoria_print_counts thaana_line|replacement_line first_print\ncases:");
  for (const Case& counted : kCases) std::fprintf(stderr, " %s", counted.name);
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // The allocator as the program sets it (qtfront::ConfigureApplication), the same for every commit.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
  // Qt's notes (the offscreen platform's, a font's) are not what is counted.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc < 3) return Usage();
  const std::string name = argv[1];
  const std::string mode = argv[2];
  const QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "no temporary folder\n");
    return 1;
  }
  for (const FirstPrintLine& counted : kFirstPrintLines) {
    if (name == counted.name) {
      if (mode != "first_print") return Usage();
      return CountFirstPrint(counted, dir) ? 0 : 1;
    }
  }
  for (const Case& counted : kCases) {
    if (name == counted.name) {
      const int runs = argc > 3 ? std::atoi(argv[3]) : counted.laterRuns;
      if (runs < 1) return Usage();
      return Count(counted, mode, runs, dir) ? 0 : 1;
    }
  }
  return Usage();
}
