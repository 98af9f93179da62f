// Where the ink of printed rows falls and how a row's ink is measured: rasterized, no page shows ink
// outside its printable area and no row's ink touches its neighbours'; a row mixing directions, or
// holding emoji newer than Qt's tables, measures its ink at both ends; a row wider than its room is
// drawn narrowed to it.
#include <unicode/uchar.h>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointF>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "print_test_support.h"
#include "qtfront/print/device_metrics.h"
#include "qtfront/print/print_plan.h"
#include "qtfront/print/printed_row.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/qt_test_support.h"

namespace {

using printtest::FontSetting;
using printtest::kNotoColorEmojiReached;
using printtest::Repeat;
using printtest::ReportPrinting;
using printtest::WholeRow;
using qtfront::TextPagePlan;

// The last guard: a row that comes out wider than its room is drawn narrowed to it, whole.
TEST(TextPages, ARowWiderThanItsRoomIsDrawnNarrowedToIt) {
  QImage image(1600, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  const qtfront::PrintedRow row(QString(60, QLatin1Char('W')), qtfront::PrintingFont(12, image), image);
  const double room = row.Width() / 2;
  ASSERT_GT(room, 100);
  QPainter painter(&image);
  row.Draw(painter, QPointF(20, 80), room);
  painter.end();
  const auto inkedColumns = [&](int from, int to) {
    int inked = 0;
    for (int x = from; x < to; ++x) {
      for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 128) {
          ++inked;
          break;
        }
      }
    }
    return inked;
  };
  EXPECT_EQ(inkedColumns(static_cast<int>(20 + room) + 2, image.width()), 0);
  EXPECT_GT(inkedColumns(static_cast<int>(20 + room * 0.9), static_cast<int>(20 + room) + 2), 0);
}

// The leftmost and rightmost inked columns of each page of a PDF file, as poppler's pdftoppm rasterizes
// it at `dpi` (-1 on a blank page).
// The inked area of each page of a PDF rasterized at `dpi`: from its leftmost inked column to its
// rightmost, and from its topmost inked row to its lowest (pixels).
struct InkedArea {
  int left = -1;
  int right = -1;
  int top = -1;
  int bottom = -1;
};
std::vector<InkedArea> InkedAreas(const QString& pdf, int dpi) {
  const QTemporaryDir dir;
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf, dir.filePath("page")});
  // A hang guard only: the whole test that rasterizes these pages takes under 1.5 s beside two busy
  // loops a core (scripts/busy_test.sh), and pdftoppm a part of that; the limit is 80 times that.
  EXPECT_TRUE(pdftoppm.waitForFinished(120000)) << "pdftoppm (poppler-utils) is needed to look at the ink";
  EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
  // A page at 600 dots to the inch is read past Qt's usual limit on an image's memory.
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(0);
  std::vector<InkedArea> pages;
  for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name)) {
    const QImage page = QImage(QDir(dir.path()).filePath(name)).convertToFormat(QImage::Format_Grayscale8);
    EXPECT_FALSE(page.isNull()) << name.toStdString();
    InkedArea area;
    for (int y = 0; y < page.height(); ++y) {
      const uchar* row = page.constScanLine(y);
      for (int x = 0; x < page.width(); ++x) {
        if (row[x] < 192) {
          if (area.left < 0 || x < area.left) area.left = x;
          area.right = std::max(area.right, x);
          if (area.top < 0) area.top = y;
          area.bottom = y;
        }
      }
    }
    pages.push_back(area);
  }
  QImageReader::setAllocationLimit(limit);
  return pages;
}

// Which scanlines of each page of a PDF rasterized at `dpi` hold ink, from `top` pixels below the paper's
// top, `height` of them (to the paper's bottom where 0), over the paper's width or its first `width`
// pixels.
std::vector<std::vector<bool>> InkedScanlines(const QString& pdf, int dpi, int top = 0, int height = 0, int width = 0) {
  const QTemporaryDir dir;
  QStringList arguments = {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray")};
  if (top > 0 || height > 0 || width > 0) {
    arguments << QStringLiteral("-y") << QString::number(top) << QStringLiteral("-H")
              << QString::number(height > 0 ? height : 100000) << QStringLiteral("-x") << QStringLiteral("0")
              << QStringLiteral("-W") << QString::number(width > 0 ? width : 100000);
  }
  arguments << pdf << dir.filePath(QStringLiteral("page"));
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"), arguments);
  // A hang guard only, as for InkedAreas.
  EXPECT_TRUE(pdftoppm.waitForFinished(120000)) << "pdftoppm (poppler-utils) is needed to look at the ink";
  EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(0);
  std::vector<std::vector<bool>> pages;
  for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name)) {
    const QImage page = QImage(QDir(dir.path()).filePath(name)).convertToFormat(QImage::Format_Grayscale8);
    EXPECT_FALSE(page.isNull()) << name.toStdString();
    std::vector<bool> inked(static_cast<std::size_t>(page.height()));
    for (int y = 0; y < page.height(); ++y) {
      const uchar* row = page.constScanLine(y);
      inked[static_cast<std::size_t>(y)] = std::any_of(row, row + page.width(), [](uchar v) { return v < 192; });
    }
    pages.push_back(std::move(inked));
  }
  QImageReader::setAllocationLimit(limit);
  return pages;
}

// The first and last inked scanline of `inked` (-1 where it holds none).
std::pair<int, int> InkedSpan(const std::vector<bool>& inked) {
  const auto first = std::find(inked.begin(), inked.end(), true);
  if (first == inked.end()) return {-1, -1};
  const auto last = std::find(inked.rbegin(), inked.rend(), true);
  return {static_cast<int>(first - inked.begin()), static_cast<int>(inked.rend() - last) - 1};
}

// Lines that inked past the printable area or were squeezed: marks at a row's end, letters with a tail
// left of their start at a row's start (a final kaf at the left end of Arabic, a hook), characters
// wider than a row followed by a blank, joiners, flags, NULs, right-to-left text and random mixtures,
// printed after a job holding a zero-width joiner. Rasterized, no page shows ink outside its printable
// area, and the widest rows reach near its right edge.
TEST_F(ReportPrinting, NoInkFallsOutsideThePrintableArea) {
  PrintOnA4({"x\u200Dy", "\u200B\u200C"}, "joiners_before");
  const std::string flag = "\U0001F1EE\U0001F1F9";
  const std::string arabic = "\u0628\u062A\u062B\u062C\u062D\u062E\u0633\u0634\u0635\u0636\u0637\u0638";
  std::vector<std::string> hostile = {
      "Appunti",
      Repeat("\u0915 \u0301", 300),
      Repeat("\u200B\u093E\u200D", 300),
      Repeat("\u0915 ", 300),
      Repeat("\u1100", 200) + " x",
      "\u0915" + Repeat("\u093E", 300) + " x",
      "a" + Repeat("\U0001D167", 3000) + " b",
      "\U0001F600" + Repeat(flag, 200),
      Repeat(" \u0E33", 300),
      Repeat("\uFF76\uFF9E\uFF8A\uFF9F", 150),
      Repeat("\u0600\u0661 ", 200),
      Repeat("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 x", 120),
      std::string(1, '\0') + Repeat("\u1100", 5) + "\xE2\x82" + std::string(16, '-') + "\u0E2A" + std::string(60, '-'),
      Repeat("(\u0628) [\u062A] \u00AB\u0631\u0648\u0645\u0627\u00BB ", 40),
      Repeat(arabic + arabic + arabic + " ", 20),
      Repeat("\u05E9\u05DC\u05D5\u05DD (\u05E2\u05D5\u05DC\u05DD) [1] ", 40),
      Repeat("x\u0301 \u1D167", 250),
      "\u02DE hook at the start",
      arabic + "\u0639\u063A\u0641\u0642\u0643",
      Repeat(arabic + "\u0639\u063A\u0641\u0642\u0643 ", 30),
  };
  const std::vector<std::string> pieces = {"x",      " ",      "\u0301", "\u093E",     "\u0915",     "\u1100",
                                           "\u200D", "\uFE0F", "\u0628", "\u6F22",     "\u009C",     "\u0E33",
                                           "\u200B", "(",      ")",      "\U0001F600", "\U0001F1EE", "parola "};
  std::mt19937 random(59);
  for (int line = 0; line < 12; ++line) {
    std::string text;
    for (int k = 0; k < 300; ++k) text += pieces[random() % pieces.size()];
    hostile.push_back(text);
  }
  struct Job {
    const char* name;
    std::vector<std::string> lines;
    bool reachesTheEdge;
  };
  const Job jobs[] = {
      {"hostile_lines", hostile, true},
      {"hook_at_the_start", {"Appunti", "\u02DE hook at the start"}, false},
      {"nuls_in_a_portrait_line", {"Appunti", std::string(90, 'x') + std::string(4, '\0') + "p"}, true},
      {"brackets_in_right_to_left_text", {"(\u0628) [\u062A]", "Numero \u0633\u0644\u0627\u0645 (12) fine"}, false},
  };
  constexpr int kDpi = 150;
  for (const Job& job : jobs) {
    SCOPED_TRACE(job.name);
    const TextPagePlan plan = PrintOnA4(job.lines, job.name);
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "area.pdf").string()));
    printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    const double left = area.left() * kDpi / 72;
    const double right = area.right() * kDpi / 72;
    const std::vector<InkedArea> pages = InkedAreas(lastPdf, kDpi);
    ASSERT_EQ(pages.size(), plan.pages.size());
    int rightmost = -1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_GE(pages[p].left, std::floor(left)) << "page " << p + 1 << ": the printable area begins at " << left;
      EXPECT_LE(pages[p].right, std::ceil(right)) << "page " << p + 1 << ": the printable area ends at " << right;
      rightmost = std::max(rightmost, pages[p].right);
    }
    if (job.reachesTheEdge) {
      EXPECT_GT(rightmost, right - 12);
    }
  }
}

// A page's first row is moved down as far as its ink reaches above its line box, and a row whose ink
// would reach below the printable area goes to the next page: rasterized, the ink of no page passes the
// top or bottom margin, where the first row carries marks stacked above its letters (Latin letters that
// the printing font lacks, which a face of a desktop draws, Thai, Tibetan) and the row that would be
// last on the page a Tibetan stack or marks below. Each is printed in its place and rasterized.
TEST_F(ReportPrinting, NoInkFallsAboveOrBelowThePrintableArea) {
  const std::vector<std::string> tops = {
      "\u01FA\u01FB \u022A \u00C9", "\u0E1C\u0E39\u0E49\u0E43\u0E2B\u0E0D\u0E48 \u0E19\u0E49\u0E33",
      "\u0F40\u0FB5\u0FB2\u0F80", "\u0F67\u0F90\u0FB5\u0FA8\u0FB3\u0FBA\u0FBC\u0FBB\u0F82",
      "x\u0301\u0301\u0301 \u00C5\u030A"};
  const std::vector<std::string> bottoms = {"\u0F56\u0F66\u0F92\u0FB2\u0F74\u0F56\u0F66",
                                            "\u0F67\u0F90\u0FB5\u0FA8\u0FB3\u0FBA\u0FBC\u0FBB\u0F82",
                                            "x\u0323\u0324\u0325\u0330", "x\u0330\u0331\u0332\u0333"};
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "edges.pdf").string()));
  const TextPagePlan frame = qtfront::PlanTextPagesFor(printer, {"Appunti", tops[0]});
  printer.setPageLayout(qtfront::TextPageLayout(printer, frame.orientation));
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
  // 600 dots to the inch: a fifth of a point is some two dots. Only the bands at the paper's top and
  // bottom, an inch past the margins, are rasterized.
  constexpr int kDpi = 600;
  const int top = static_cast<int>(std::floor(area.top() * kDpi / 72));
  const int bottom = static_cast<int>(std::ceil(area.bottom() * kDpi / 72));
  int moved = 0;  // jobs whose rows the ink moved
  const auto expectInside = [&](const std::vector<std::string>& lines, const std::string& name) {
    SCOPED_TRACE(name);
    const TextPagePlan plan = PrintOnA4(lines, name);
    for (const auto& page : plan.pages)
      moved += std::any_of(page.begin(), page.end(), [](const auto& r) { return r.drop > 0; });
    moved += plan.pages.size() > 1 && plan.pages[0].size() < static_cast<std::size_t>(plan.linesPerPage);
    const auto above = InkedScanlines(lastPdf, kDpi, 0, top + kDpi);
    const auto below = InkedScanlines(lastPdf, kDpi, bottom - kDpi, 0);
    ASSERT_EQ(above.size(), plan.pages.size());
    ASSERT_EQ(below.size(), plan.pages.size());
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
      const int first = InkedSpan(above[p]).first;
      const int last = InkedSpan(below[p]).second;
      EXPECT_TRUE(first < 0 || first >= top)
          << "page " << p + 1 << ": ink " << top - first << " dots above the top margin";
      EXPECT_TRUE(last < 0 || bottom - kDpi + last <= bottom)
          << "page " << p + 1 << ": ink " << bottom - kDpi + last - bottom << " dots below the bottom margin";
    }
  };
  // At the largest type, and at a smaller one, which a line of 100 columns asks for: there a row that the
  // plan laid out at the largest type is not laid out again to tell its ink, which is taken as its ink
  // there in proportion to the type (TypeSizes::InkAt), and a row of the printing font's own Latin
  // letters has its ink from theirs at that size.
  for (std::size_t k = 0; k < tops.size(); ++k) {
    expectInside({tops[k], "riga 2", "riga 3"}, "top_" + std::to_string(k));
    expectInside({tops[k], "riga 2", std::string(100, 'x')}, "smaller_top_" + std::to_string(k));
  }
  for (std::size_t k = 0; k < bottoms.size(); ++k) {
    std::vector<std::string> lines = {"Appunti"};
    for (int r = 2; r < frame.linesPerPage; ++r) lines.push_back("riga " + std::to_string(r));
    lines.push_back(bottoms[k]);
    for (int r = 0; r < 3; ++r) lines.push_back("dopo " + std::to_string(r));
    expectInside(lines, "bottom_" + std::to_string(k));
  }
  // The Latin stacks ink past their boxes in the printing font itself, whatever else is installed.
  EXPECT_GT(moved, 0) << "no row inked past its line box on these fonts";
}

// How far the ink of `row` reaches above and below its baseline, in dots at `dpi`, over the paper's
// first `width` dots, or nothing where it inks nothing: printed alone as the printer draws it
// (qtfront::DrawTextRow, as qtfront::PrintLinesOn draws each row), its indent from the left margin of
// `job`, on a PDF page four printable heights tall with its baseline halfway down, and rasterized. So
// the whole of its ink is seen, also where on a job's page it would reach past the paper (a row taller
// than the printable height). It is printed in `points`, the job's type, on a printer of the job's
// resolution: where the layout places a row's glyphs, and so where it inks, hangs on both (its ascent
// and the places of its glyphs are rounded to the device's units).
std::optional<std::pair<double, double>> InkOfRowAlone(const TextPagePlan::Line& row, double points,
                                                       const QPageLayout& job, int dpi, int width, const QString& pdf) {
  const QRectF area = job.paintRect(QPageLayout::Point);
  const double height = 4 * area.height();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  const QPageSize page(QSizeF(job.fullRect(QPageLayout::Point).width(), height), QPageSize::Point, QString(),
                       QPageSize::ExactMatch);
  EXPECT_TRUE(printer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF())));
  const double toDevice = printer.logicalDpiY() / 72.0;
  QPainter painter(&printer);
  qtfront::DrawTextRow(painter, printer, row, nullptr, qtfront::PrintingFont(points, printer),
                       QPointF((area.left() + row.indent) * toDevice, height / 2 * toDevice),
                       (area.width() - row.indent) * toDevice);
  painter.end();
  // The band of a printable height about the baseline first, where most rows ink; the whole page where
  // the row inks within a quarter of an inch of the band's edge (piled marks ink with gaps between them).
  const int clear = dpi / 4;
  const int middle = static_cast<int>(std::lround(height / 2 * dpi / 72));
  const int band = static_cast<int>(area.height() * dpi / 72 / 2);
  for (const int reach : {band, middle}) {
    const std::vector<std::vector<bool>> inked = InkedScanlines(pdf, dpi, middle - reach, 2 * reach, width);
    if (inked.size() != 1) {
      ADD_FAILURE() << inked.size() << " pages printed for one row";
      return std::nullopt;
    }
    const auto [first, last] = InkedSpan(inked[0]);
    if (first < 0) return std::nullopt;
    if (first >= clear && last + clear < static_cast<int>(inked[0].size())) {
      return std::pair(height / 2 * dpi / 72 - (middle - reach + first), middle - reach + last - height / 2 * dpi / 72);
    }
  }
  ADD_FAILURE() << "a row of " << row.text.size() << " units inks up to the edge of the page it is measured on";
  return std::nullopt;
}

// Rows whose ink reaches past their line boxes get the room it needs, wherever they stand on a page: a
// Thai letter carrying twelve marks below a first row, rows of Tibetan stacks, Tibetan and Myanmar words
// between other rows, Latin letters carrying marks piled above and below, a flag under 400 accents, and
// rows taller than the printable height, which stand alone: each job where the fonts at hand draw its
// rows. Each row's ink is found whole by printing it alone (InkOfRowAlone); placed where the job puts
// its baseline, no row's ink touches the ink of the row before it or passes the margins, but that a row
// taller than the printable height stands alone on its page with its baseline where a first row's is,
// its letter inking on the paper there. Rasterized, each job's pages hold no ink but those rows'.
TEST_F(ReportPrinting, EveryRowsInkIsClearOfItsNeighboursAndInsideTheMargins) {
  const std::string thai = "\u0E1C" + Repeat("\u0E39\u0E49", 6);
  const std::string stacks = "\u0F67\u0F90\u0FB5\u0FA8\u0FB3\u0FBA\u0FBC\u0FBB\u0F82 \u0F40\u0FB5\u0FB2\u0F80";
  // A Greek dialytika tonos and a double ring below, which DejaVu Sans piles, as the faces of a desktop do.
  const std::string above = "x" + Repeat("\u0344", 8);
  const std::string below = "x" + Repeat("\u035A", 8);
  struct Job {
    std::vector<std::string> lines;
    int moved;  // how many of its rows at least move down or stand alone
  };
  std::vector<Job> jobs = {
      {{"Riga 1", thai, "Riga 3", "Riga 4"}, 0},  // Noto Sans Thai keeps the marks inside the box
      {{stacks, stacks, stacks, "Riga 4"}, 3},
      {{"Riga 1", "\u0F56\u0F66\u0F92\u0FB2\u0F74\u0F56\u0F66", "Riga 3",
        "\u1000\u103B\u103D\u1014\u103A\u1010\u1031\u102C\u103A", "Riga 5"},
       3},
      {{"Riga 1", above, below, above, "Riga 5"}, 4},
      {{"Bandiera", "\U0001F1EE\U0001F1F9" + Repeat("\u0301", 400), "Dopo"}, 0},
  };
  constexpr int kDpi = 600;
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "rows.pdf").string()));
  const TextPagePlan frame = qtfront::PlanTextPagesFor(printer, {"Riga 1"});
  printer.setPageLayout(qtfront::TextPageLayout(printer, frame.orientation));
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
  const double ascent =
      QFontMetricsF(qtfront::PrintingFont(frame.points, printer), &printer).ascent() * 72 / printer.logicalDpiY();
  const auto dots = [](double points) { return points * kDpi / 72; };
  // The rows are short: only the paper's left part is rasterized.
  const int strip = static_cast<int>(dots(area.left() + 144));
  // Where a planned row's baseline is on its page, in dots from the paper's top.
  const auto baseline = [&](std::size_t index, const TextPagePlan::Line& row) {
    return dots(area.top() + static_cast<double>(index) * frame.lineSpacing + ascent + row.drop);
  };
  // How far each row's ink reaches above and below its baseline, in dots: printed alone, once.
  std::map<QString, std::optional<std::pair<double, double>>> alone;
  const auto inkAlone = [&](const TextPagePlan::Line& row) {
    auto known = alone.find(row.text);
    if (known == alone.end()) {
      const QString pdf = QString::fromStdString((pdfDir.path() / "alone.pdf").string());
      known = alone.emplace(row.text, InkOfRowAlone(row, frame.points, printer.pageLayout(), kDpi, strip, pdf)).first;
    }
    return known->second;
  };
  const double page = dots(area.height());
  const auto drawn = [](const std::string& text) {
    return qtfront::PrintedForm(QString::fromStdString(text)) == QString::fromStdString(text);
  };
  // Rows taller than the printable height where a face piles their marks or letters, each a letter and
  // what piles on it: the first of marks above a letter that the fonts here ink farther above its
  // baseline than the printable height, and the first of marks below it or letters subjoined below it
  // that they ink so far below. Printed after a row and before one, each alone on its page.
  const std::vector<std::vector<std::pair<std::string, std::string>>> tallOnes = {
      {{"x", Repeat("\u0344", 250)}, {"x", Repeat("\u1AB0", 400)}},
      {{"x", Repeat("\u035A", 400)}, {"x", Repeat("\u1DCA", 400)}, {"\u0F40", Repeat("\u0F90", 300)}}};
  std::map<QString, QString> letters;  // the letter of each of those rows
  Job tall = {{"Riga 1"}, 0};
  for (std::size_t side = 0; side < tallOnes.size(); ++side) {
    const auto candidate = std::find_if(tallOnes[side].begin(), tallOnes[side].end(), [&](const auto& c) {
      const std::string text = c.first + c.second;
      const auto ink = drawn(text) ? inkAlone({0, QString::fromStdString(text)}) : std::nullopt;
      return ink && (side == 0 ? ink->first : ink->second) > page;
    });
    ASSERT_NE(candidate, tallOnes[side].end())
        << "no row here inks farther than the printable height " << (side == 0 ? "above" : "below") << " its letter";
    tall.lines.push_back(candidate->first + candidate->second);
    letters[QString::fromStdString(tall.lines.back())] = QString::fromStdString(candidate->first);
    ++tall.moved;
  }
  tall.lines.push_back("Dopo");
  jobs.push_back(tall);
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    SCOPED_TRACE("job " + std::to_string(j + 1));
    if (!std::all_of(jobs[j].lines.begin(), jobs[j].lines.end(), drawn)) continue;
    const TextPagePlan plan = PrintOnA4(jobs[j].lines, "rows_" + std::to_string(j));
    ASSERT_EQ(plan.points, frame.points);
    const std::vector<std::vector<bool>> pages = InkedScanlines(lastPdf, kDpi, 0, 0, strip);
    ASSERT_EQ(pages.size(), plan.pages.size());
    int moved = 0;
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
      std::vector<bool> expected(pages[p].size());  // where the rows of the page ink, as found alone
      double before = -1e9;                         // where the row before on the page ends inking, in dots
      for (std::size_t r = 0; r < plan.pages[p].size(); ++r) {
        const TextPagePlan::Line& row = plan.pages[p][r];
        SCOPED_TRACE("page " + std::to_string(p + 1) + ", row " + std::to_string(r + 1));
        const auto ink = inkAlone(row);
        ASSERT_TRUE(ink.has_value()) << "a row that inks nothing";
        const auto [up, down] = *ink;
        const double at = baseline(r, row);
        const bool taller = up + down > page;
        moved += row.drop > 0 || taller;
        if (taller) {
          // Alone on its page, its baseline where a first row's is, and its letter on the paper there.
          EXPECT_EQ(plan.pages[p].size(), 1u) << "a row taller than the page shares it";
          EXPECT_DOUBLE_EQ(row.drop, 0);
          // Where it is a row chosen above (a flag, the letter of the other, is left out of a PDF as every
          // colour emoji is).
          const auto letter = letters.find(row.text);
          if (letter != letters.end()) {
            const auto letterInk = inkAlone({row.source, letter->second});
            ASSERT_TRUE(letterInk.has_value()) << "its letter inks nothing";
            const int from = static_cast<int>(at - letterInk->first);
            const int to = static_cast<int>(at + letterInk->second);
            if (from < 0 || to >= static_cast<int>(pages[p].size())) {
              ADD_FAILURE() << "its letter is off the paper, at dot " << from;
            } else {
              EXPECT_TRUE(std::any_of(pages[p].begin() + from, pages[p].begin() + to + 1, [](bool y) { return y; }))
                  << "no ink where its letter is";
            }
          }
        } else {
          EXPECT_GE(at - up, dots(area.top()) - 1) << "ink above the top margin";
          EXPECT_LE(at + down, dots(area.bottom()) + 1) << "ink below the bottom margin";
        }
        EXPECT_GT(at - up, before + 1) << "ink touching the row before";
        before = at + down;
        for (int y = std::max(0, static_cast<int>(at - up) - 2);
             y <= std::min(static_cast<int>(expected.size()) - 1, static_cast<int>(at + down) + 2); ++y) {
          expected[static_cast<std::size_t>(y)] = true;
        }
      }
      for (std::size_t y = 0; y < pages[p].size(); ++y) {
        if (pages[p][y] && !expected[y]) {
          ADD_FAILURE() << "page " << p + 1 << ": ink at dot " << y << " where no row was found to ink";
          break;
        }
      }
    }
    EXPECT_GE(moved, jobs[j].moved) << "too few rows ink past their boxes on these fonts";
  }
}

// A row that mixes directions has its ink read from its runs of one direction nearest its ends only:
// it measures as wide as its ink over all its glyphs, marks and tails at either end included, in both
// directions, whatever the order of its runs.
TEST(TextPages, ARowMixingDirectionsMeasuresItsInkAtBothEnds) {
  const std::vector<QString> pieces = {
      QStringLiteral("x"),
      QStringLiteral(" "),
      QStringLiteral("12"),
      QStringLiteral("\u0301\u0301"),
      QStringLiteral("\u0628"),
      QStringLiteral("\u0643"),
      QStringLiteral("\u05E9"),
      QStringLiteral("\u0661"),
      QStringLiteral("("),
      QStringLiteral("]"),
      QStringLiteral("parola "),
      QStringLiteral("\u02DE"),
      QStringLiteral("\u0915\u093E"),
      QStringLiteral("\U0001F600"),
      QStringLiteral("\u0600"),
      QStringLiteral("f\u0327"),
  };
  QImage device(2000, 60, QImage::Format_RGB32);
  const QFont font = qtfront::PrintingFont(9, device);
  std::mt19937 random(2026);
  int mixed = 0;
  for (int k = 0; k < 300; ++k) {
    QString text;
    const int count = 8 + static_cast<int>(random() % 60);
    for (int p = 0; p < count; ++p) text += pieces[random() % pieces.size()];
    const Qt::LayoutDirection direction = k % 2 == 0 ? Qt::LeftToRight : Qt::RightToLeft;
    SCOPED_TRACE(text.toStdString());
    const WholeRow whole(device, text, 9, direction);
    const auto has = [&text](std::initializer_list<QChar::Direction> kinds) {
      return std::any_of(text.begin(), text.end(), [kinds](QChar c) {
        return std::find(kinds.begin(), kinds.end(), c.direction()) != kinds.end();
      });
    };
    mixed += has({QChar::DirL}) && has({QChar::DirR, QChar::DirAL}) ? 1 : 0;
    EXPECT_NEAR(qtfront::PrintedRow(text, font, device, direction).Width(), whole.Width(), 1e-6);
  }
  EXPECT_GT(mixed, 200);
}

// The same where the run that reaches one end of a row is long and starts at its other end, beside a
// short run of the other direction: its last letter carries a mark that reaches past the row (a double
// breve over the letter and what would follow it), as far from where the ink was first looked for as
// the row is wide.
TEST(TextPages, ARowMixingDirectionsMeasuresTheInkAtTheFarEndOfALongRun) {
  const QString words = QStringLiteral("parola ").repeated(6) + QStringLiteral("x\u0361");
  const struct {
    QString text;
    Qt::LayoutDirection direction;
  } rows[] = {
      {QStringLiteral("\u05E9\u05E9 ") + words, Qt::LeftToRight},
      {words + QStringLiteral(" \u0628\u0628"), Qt::RightToLeft},
  };
  QImage device(2000, 60, QImage::Format_RGB32);
  int past = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text.toStdString());
    const WholeRow whole(device, row.text, 9, row.direction);
    past += whole.Extent().second > whole.line.naturalTextRect().right() + 0.5 ? 1 : 0;
    EXPECT_NEAR(qtfront::PrintedRow(row.text, qtfront::PrintingFont(9, device), device, row.direction).Width(),
                whole.Width(), 1e-6);
  }
  if (past == 0) GTEST_SKIP() << "no double breve here reaches past the end of its row";
}

// A right-to-left row holding emoji new in Unicode 15, which Qt's tables (Unicode 14 in Qt 6.4) take for
// letters of left-to-right text and ICU's for neutrals, measures as wide as its ink over all its glyphs:
// Qt draws each run of them left to right, so that the glyph drawn at the row's right end stands amid
// its text, and the ink of a mark there (a double breve, a keycap) past the row's end is measured; the
// row alone, and between Latin letters that split it into runs of either direction. Run again under
// FontSettings.ColourEmojiArePrintedAsDesignedWhereNotoColorEmojiIsReached, where Noto Color Emoji draws
// them.
TEST(TextPages, ARowOfEmojiNewerThanQtsTablesMeasuresItsInkAtBothEnds) {
  std::optional<char32_t> emoji;
  for (const char32_t c : {U'\U0001F6DC', U'\U0001FAE8', U'\U0001FA77', U'\U0001FACE'}) {
    const QString alone = QString::fromUcs4(&c, 1);
    if (u_charDirection(static_cast<UChar32>(c)) == U_OTHER_NEUTRAL && QChar::direction(c) == QChar::DirL &&
        qtfront::PrintedForm(alone) == alone) {
      emoji = c;
      break;
    }
  }
  if (FontSetting() == kNotoColorEmojiReached) {
    ASSERT_TRUE(emoji) << "no Unicode 15 emoji is drawn that Qt takes for a left-to-right letter";
  }
  if (!emoji) GTEST_SKIP() << "no emoji is drawn here whose direction Qt's tables and ICU's tell apart";
  QImage device(2000, 60, QImage::Format_RGB32);
  QString block;
  for (int k = 0; k < 10; ++k) block += QString::fromUcs4(&*emoji, 1);
  const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
  // The first mark that inks past the row's end drawn after the emoji.
  std::optional<QString> mark;
  for (const QString& m : {QStringLiteral("\u0361"), QStringLiteral("\u20E3")}) {
    const WholeRow whole(device, block + m + hebrew + block, 9, Qt::RightToLeft);
    if (whole.Extent().second > whole.line.naturalTextRect().right() + 1) {
      mark = m;
      break;
    }
  }
  if (FontSetting() == kNotoColorEmojiReached) {
    ASSERT_TRUE(mark) << "no mark after an emoji inks past the row's end";
  }
  if (!mark) GTEST_SKIP() << "no mark drawn after an emoji inks past the row's end here";
  for (const QString& text :
       {block + *mark + hebrew + block, QStringLiteral("x") + block + *mark + hebrew + block + QStringLiteral("x")}) {
    SCOPED_TRACE(text.toStdString());
    const WholeRow whole(device, text, 9, Qt::RightToLeft);
    EXPECT_NEAR(qtfront::PrintedRow(text, qtfront::PrintingFont(9, device), device, Qt::RightToLeft).Width(),
                whole.Width(), 1e-6);
  }
}

}  // namespace
