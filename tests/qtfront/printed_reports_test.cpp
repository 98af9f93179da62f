// Printed text in readable type: the page layout of text, and every report the program prints laid
// out on A4 paper with every character on the page, printed at 8 points or more.
#include <fontconfig/fontconfig.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "documents/notepad_window.h"
#include "groups/best_cinquine_sestine_window.h"
#include "groups/best_group_intervals_window.h"
#include "groups/cinquine_sestine_results_window.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/cooccurrence_window.h"
#include "groups/group_intervals_window.h"
#include "groups/groups_window.h"
#include "groups/spy_numbers_window.h"
#include "groups/weekly_best_window.h"
#include "mainwindow/main_window.h"
#include "methods/astral_method_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/ciclometry_window.h"
#include "methods/crossed_results_window.h"
#include "methods/custom_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/genie_method_window.h"
#include "methods/pyramids_window.h"
#include "personal/dream_book_window.h"
#include "qt_test_support.h"
#include "qtfront/print/face_tables.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/text_clusters.h"
#include "statistics/block_trends_window.h"
#include "statistics/decade_analysis_window.h"
#include "statistics/decade_statistics_window.h"
#include "statistics/even_odd_summary_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/final_digit_analysis_window.h"
#include "statistics/twelve_number_search.h"
#include "support/app_fixture.h"
#include "systems/crossword_window.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_systems_window.h"
#include "tickets/ticket_checker_window.h"

namespace {

using qtfront::TextPagePlan;
using testsupport::TempDir;

QString WithoutEndBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

// Metrics of an even-width font: a character is 0.6 of the size wide, lines 1.2 of it apart.
qtfront::TextMetrics EvenMetrics() {
  return {[](const QString& text, double points) { return 0.6 * points * static_cast<double>(text.size()); },
          [](double points) { return 1.2 * points; }};
}
const QSizeF kPortrait(500, 770);
const QSizeF kLandscape(770, 500);

// What was drawn of each text line, in order: the parts of a line joined; and where each part after
// the first begins.
// Whether some installed font has `c`, as fontconfig knows the fonts (Qt's fallback looks through only
// some of them).
bool SomeInstalledFontHas(char32_t c) {
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, c);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* having = FcFontList(nullptr, pattern, objects);
  const bool some = having != nullptr && having->nfont > 0;
  if (having != nullptr) FcFontSetDestroy(having);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  FcCharSetDestroy(wanted);
  return some;
}

// Whether a glyph run's face has pictures for its glyphs (colour emoji).
bool PictureRun(const QGlyphRun& run) {
  return !run.rawFont().fontTable("CBDT").isEmpty() || !run.rawFont().fontTable("sbix").isEmpty();
}

std::vector<QString> Joined(const TextPagePlan& plan, std::map<std::size_t, std::vector<qsizetype>>* cuts = nullptr) {
  std::vector<QString> joined;
  for (const auto& page : plan.pages) {
    for (const TextPagePlan::Line& line : page) {
      if (line.source == joined.size()) {
        joined.emplace_back();
      } else if (cuts != nullptr) {
        (*cuts)[line.source].push_back(joined.back().size());
      }
      EXPECT_EQ(line.source + 1, joined.size()) << "lines out of order";
      joined.back() += line.text;
    }
  }
  return joined;
}

// Where the characters of `text` begin as Unicode's rules find them (ICU's extended grapheme clusters:
// a letter and its marks, an emoji sequence, a flag), and its end.
std::vector<qsizetype> CharacterBoundaries(const QString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> finder(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  const icu::UnicodeString unicode(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
  finder->setText(unicode);
  EXPECT_TRUE(U_SUCCESS(status));
  std::vector<qsizetype> boundaries;
  for (int32_t at = finder->first(); at != icu::BreakIterator::DONE; at = finder->next()) boundaries.push_back(at);
  return boundaries;
}

// Two plans put the same rows at the same places on the same paper, in the same type.
void ExpectSamePlan(const TextPagePlan& plan, const TextPagePlan& expected) {
  EXPECT_EQ(plan.orientation, expected.orientation);
  EXPECT_DOUBLE_EQ(plan.points, expected.points);
  EXPECT_EQ(plan.linesPerPage, expected.linesPerPage);
  ASSERT_EQ(plan.pages.size(), expected.pages.size());
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    ASSERT_EQ(plan.pages[p].size(), expected.pages[p].size()) << "page " << p + 1;
    for (std::size_t r = 0; r < plan.pages[p].size(); ++r) {
      const TextPagePlan::Line& row = plan.pages[p][r];
      const TextPagePlan::Line& want = expected.pages[p][r];
      EXPECT_TRUE(row.source == want.source && row.text == want.text && row.indent == want.indent &&
                  row.direction == want.direction)
          << "page " << p + 1 << ", row " << r + 1 << ": " << row.text.size() << " units at " << row.indent << " where "
          << want.text.size() << " at " << want.indent << " were planned";
    }
  }
}

// A cut inside a character is right only as a last resort: never inside a surrogate pair, and only in
// a character too wide for a row of `room` on its own (or too long to be drawn in one piece).
void ExpectCutBetweenCharacters(const QString& text, const std::vector<qsizetype>& boundaries, qsizetype cut,
                                double room, double points, const qtfront::TextMetrics& metrics) {
  const auto after = std::lower_bound(boundaries.begin(), boundaries.end(), cut);
  if (after == boundaries.end() || *after == cut) return;
  ASSERT_FALSE(text[cut].isLowSurrogate() && text[cut - 1].isHighSurrogate()) << "a surrogate pair cut at " << cut;
  const qsizetype from = *(after - 1);
  const QString character = text.mid(from, *after - from);
  if (character.size() > qtfront::kLongestRowUnits) return;
  EXPECT_GT(metrics.advance(character, points), room) << "a character that fits a row cut at " << cut;
}

// Every character of every line lies on its page, the pages are the planned size, and what is drawn
// is the text with only its rulers shortened. `drawn` measures a row as the painter draws it.
void ExpectWholeTextOnPages(const std::vector<std::string>& lines, const TextPagePlan& plan, const QSizeF& page,
                            const qtfront::TextMetrics& metrics,
                            const std::function<double(const TextPagePlan::Line&, double)>& drawn = nullptr) {
  EXPECT_GE(plan.points, qtfront::kSmallestTextPoints);
  EXPECT_LE(plan.points, qtfront::kLargestTextPoints);
  EXPECT_DOUBLE_EQ(plan.lineSpacing, metrics.lineSpacing(plan.points));
  EXPECT_LE(plan.linesPerPage * plan.lineSpacing, page.height());
  ASSERT_FALSE(plan.pages.empty());
  const auto width = [&](const TextPagePlan::Line& line, double points) {
    return drawn != nullptr ? drawn(line, points) : metrics.advance(WithoutEndBlanks(line.text), points);
  };
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    EXPECT_LE(static_cast<int>(plan.pages[p].size()), plan.linesPerPage) << "page " << p + 1;
    for (const TextPagePlan::Line& line : plan.pages[p]) {
      EXPECT_GE(line.indent, 0);
      EXPECT_LE(line.text.size(), qtfront::kLongestRowUnits);
      if (line.text.size() > qtfront::kLongestRowUnits) continue;
      EXPECT_LE(line.indent + width(line, plan.points), page.width())
          << "line " << line.source + 1 << ": " << line.text.left(300).toStdString();
    }
  }
  std::map<std::size_t, std::vector<qsizetype>> cuts;
  const std::vector<QString> joined = Joined(plan, &cuts);
  ASSERT_EQ(joined.size(), lines.size());
  // A continued line is cut only between whole characters as the reader sees them.
  const double room = page.width() - qtfront::kContinuationColumns * metrics.advance(" ", plan.points);
  for (const auto& [source, at] : cuts) {
    const std::vector<qsizetype> boundaries = CharacterBoundaries(joined[source]);
    for (const qsizetype cut : at) {
      ExpectCutBetweenCharacters(joined[source], boundaries, cut, room, plan.points, metrics);
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString text = qtfront::ExpandTabs(QString::fromStdString(lines[i]));
    if (qtfront::IsRuler(text)) {
      EXPECT_TRUE(qtfront::IsRuler(joined[i])) << "line " << i + 1;
      EXPECT_LE(joined[i].size(), text.size()) << "line " << i + 1;
    } else {
      EXPECT_TRUE(joined[i] == text) << "line " << i + 1;
    }
  }
}

TEST(TextPages, RulersAreCutToTheWidestOtherLineOrToThePage) {
  const std::string ruler(180, '-');
  const std::vector<std::string> report = {ruler, "      Titolo del resoconto", ruler, "", "1 2 3 4 5 6", "", "-"};
  const TextPagePlan plan = qtfront::PlanTextPages(report, kPortrait, kLandscape, EvenMetrics());
  ASSERT_EQ(plan.pages.size(), 1u);
  EXPECT_EQ(plan.orientation, QPageLayout::Portrait);
  EXPECT_EQ(plan.points, 10);
  EXPECT_EQ(plan.pages[0][0].text.toStdString(), std::string(26, '-'));  // as wide as the title
  EXPECT_EQ(plan.pages[0][2].text, plan.pages[0][0].text);
  EXPECT_EQ(plan.pages[0][6].text.toStdString(), "-");  // never longer than it was
  ExpectWholeTextOnPages(report, plan, kPortrait, EvenMetrics());

  // Nothing but rulers: as wide as the page at the largest size (83 characters of 6 points).
  const TextPagePlan bare = qtfront::PlanTextPages({ruler, "", ruler + ruler}, kPortrait, kLandscape, EvenMetrics());
  EXPECT_EQ(bare.pages[0][0].text.size(), 83);
  EXPECT_EQ(bare.pages[0][2].text.size(), 83);
}

// The widest line decides orientation and size; blanks at its end count for nothing.
TEST(TextPages, TheWidestLineChoosesPortraitThenLandscapeAtTheLargestSizeThatFits) {
  struct Case {
    int columns;
    QPageLayout::Orientation orientation;
    double points;
  };
  for (const Case& c : {Case{83, QPageLayout::Portrait, 10}, Case{100, QPageLayout::Portrait, 8.3},
                        Case{104, QPageLayout::Portrait, 8}, Case{105, QPageLayout::Landscape, 10},
                        Case{150, QPageLayout::Landscape, 8.5}, Case{160, QPageLayout::Landscape, 8}}) {
    const std::vector<std::string> lines = {std::string(180, '-'), "breve",
                                            std::string(static_cast<std::size_t>(c.columns), 'x') + "      "};
    const TextPagePlan plan = qtfront::PlanTextPages(lines, kPortrait, kLandscape, EvenMetrics());
    EXPECT_EQ(plan.orientation, c.orientation) << c.columns;
    EXPECT_NEAR(plan.points, c.points, 1e-9) << c.columns;
    EXPECT_EQ(plan.pages[0].size(), 3u) << c.columns;  // nothing continued
    EXPECT_EQ(plan.pages[0][0].text.size(), c.columns) << c.columns;
    ExpectWholeTextOnPages(lines, plan, c.orientation == QPageLayout::Portrait ? kPortrait : kLandscape, EvenMetrics());
  }
}

TEST(TextPages, ALineTooWideForLandscapeAtTheSmallestSizeGoesOnBelowItselfIndented) {
  std::string words;
  while (words.size() < 700) words += "parola" + std::to_string(words.size()) + " ";
  const std::string unbroken(400, '7');
  const std::vector<std::string> lines = {std::string(180, '-'), words, "\tdopo", unbroken, std::string(900, '-')};
  const TextPagePlan plan = qtfront::PlanTextPages(lines, kPortrait, kLandscape, EvenMetrics());
  EXPECT_EQ(plan.orientation, QPageLayout::Landscape);
  EXPECT_EQ(plan.points, 8);
  ExpectWholeTextOnPages(lines, plan, kLandscape, EvenMetrics());
  const auto& rows = plan.pages[0];
  EXPECT_EQ(rows[0].text.size(), 160);  // the ruler as wide as the page
  EXPECT_EQ(rows.back().text.size(), 160);
  std::map<std::size_t, int> parts;
  for (const TextPagePlan::Line& row : rows) {
    ++parts[row.source];
    EXPECT_DOUBLE_EQ(row.indent, parts[row.source] == 1 ? 0 : 4 * 0.6 * 8);
  }
  EXPECT_EQ(parts[1], 5);  // 700 characters: 160 a line, 155 on each continuation, cut after a blank
  EXPECT_EQ(parts[2], 1);
  EXPECT_EQ(parts[3], 3);  // 160 + 155 + 85: no blank to cut at
  for (std::size_t r = 1; r < 5; ++r) {
    EXPECT_TRUE(rows[r].text.endsWith(QLatin1Char(' '))) << rows[r].text.toStdString();
    EXPECT_GT(rows[r].text.size(), 140) << rows[r].text.toStdString();
  }
  EXPECT_EQ(rows[6].text.toStdString(), "        dopo");
}

// A cut never splits a character: not an emoji (two UTF-16 units), not an accent from the blank or the
// letter it was typed after, not a run of characters of no width.
TEST(TextPages, ALineIsContinuedOnlyBetweenWholeCharacters) {
  struct Case {
    const char* name;
    std::string line;
    int rows;
  };
  const std::string x159(159, 'x');
  std::string zeroWidth;
  for (int k = 0; k < 300; ++k) zeroWidth += "x\u0301\u200b";
  for (const Case& c : {Case{"emoji at the cut", x159 + "\U0001F600" + std::string(100, 'y'), 2},
                        Case{"accent after a blank at the cut", x159 + " \u0301" + std::string(100, 'y'), 2},
                        Case{"accents on a letter at the cut", x159 + "e\u0301\u0323" + std::string(100, 'y'), 2},
                        Case{"characters of no width", zeroWidth, 6}}) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = {std::string(180, '-'), c.line};
    const TextPagePlan plan = qtfront::PlanTextPages(lines, kPortrait, kLandscape, EvenMetrics());
    EXPECT_EQ(plan.points, 8);
    ASSERT_EQ(plan.pages.size(), 1u);
    EXPECT_EQ(static_cast<int>(plan.pages[0].size()), 1 + c.rows);
    // The character at the cut goes whole to the next row.
    if (c.line.rfind(x159, 0) == 0) {
      EXPECT_EQ(plan.pages[0][1].text.toStdString(), x159);
    }
    ExpectWholeTextOnPages(lines, plan, kLandscape, EvenMetrics());
  }
}

// A row laid out whole in even metrics on a 720 dpi device (ten units a point), whose last character
// inks `inkPast` points beyond its advance.
class InkedRow final : public qtfront::LaidOutRow {
 public:
  InkedRow(const QString& text, double points, double inkPast)
      : advance_(0.6 * points * static_cast<double>(text.size()) * 10), ink_(inkPast * 10) {}
  double Advance() const override { return advance_; }
  double PointsPerUnit() const override { return 0.1; }
  double Width() const override { return advance_ + ink_; }
  double KnownWidth() const override { return Width(); }
  bool Fits(double room) const override { return Width() <= room; }

 private:
  double advance_;
  double ink_;
};

// The plan measures a row laid out whole by its layout, ink included, with no device of its own, and
// hands each row on with the layout that measured it: a row of 160 characters would fit the landscape
// page by its advances, but not with the ink of its last character.
TEST(TextPages, ARowLaidOutWholeFitsItsRoomWithItsInk) {
  qtfront::TextMetrics metrics = EvenMetrics();
  metrics.layOut = [](const QString& text, double points, Qt::LayoutDirection) {
    return std::make_shared<const InkedRow>(text, points, 3);
  };
  std::string line;
  for (int k = 0; k < 400; ++k) line += "\u0915";
  std::vector<std::pair<TextPagePlan::Line, std::shared_ptr<const qtfront::LaidOutRow>>> rows;
  qtfront::LayOutTextRows(
      {std::string(180, '-'), line}, kPortrait, kLandscape, metrics,
      [](const TextPagePlan& frame) {
        EXPECT_EQ(frame.orientation, QPageLayout::Landscape);
        EXPECT_EQ(frame.points, 8);
        return true;
      },
      [&rows](TextPagePlan::Line&& row, const std::shared_ptr<const qtfront::LaidOutRow>& laidOut) {
        rows.emplace_back(std::move(row), laidOut);
        return true;
      });
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].first.text.size(), 159);  // 160 by the advances alone
  EXPECT_EQ(rows[2].first.text.size(), 155);  // 156 on a continuation, four columns in
  EXPECT_EQ(rows[3].first.text.size(), 86);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& [row, laidOut] = rows[r];
    ASSERT_NE(laidOut, nullptr) << "row " << r;
    EXPECT_LE(row.indent + laidOut->Width() * laidOut->PointsPerUnit(), kLandscape.width()) << "row " << r;
  }
}

// A tab stops at the next multiple of 8 columns, each character as the reader sees it one column.
TEST(TextPages, TabsCountCharactersAsTheReaderSeesThem) {
  const QString emoji = QString::fromUtf8("\U0001F600");
  const QString flag = QString::fromUtf8("\U0001F1EE\U0001F1F9");
  const QString accented = QString::fromUtf8("e\u0301");
  struct Case {
    QString line;
    QString expanded;
  };
  for (const Case& c :
       {Case{emoji + "\tx", emoji + QString(7, ' ') + "x"}, Case{accented + "\tx", accented + QString(7, ' ') + "x"},
        Case{"ab" + flag + emoji + accented + "\tx", "ab" + flag + emoji + accented + "   x"},
        Case{"12345678\tx\t", "12345678" + QString(8, ' ') + "x" + QString(7, ' ')},
        Case{"\t" + emoji + "\t", QString(8, ' ') + emoji + QString(7, ' ')}}) {
    EXPECT_TRUE(qtfront::ExpandTabs(c.line) == c.expanded) << c.line.toStdString();
  }
}

TEST(TextPages, PagesHoldAsManyLinesAsFitTheirHeight) {
  std::vector<std::string> lines(150, "riga");
  const TextPagePlan plan = qtfront::PlanTextPages(lines, kPortrait, kLandscape, EvenMetrics());
  EXPECT_EQ(plan.linesPerPage, 64);  // 770 / 12
  ASSERT_EQ(plan.pages.size(), 3u);
  EXPECT_EQ(plan.pages[2].size(), 150u - 128u);
  const TextPagePlan none = qtfront::PlanTextPages({}, kPortrait, kLandscape, EvenMetrics());
  ASSERT_EQ(none.pages.size(), 1u);
  EXPECT_TRUE(none.pages[0].empty());
}

// A row whose ink reaches past its line box gets the room its ink needs, and a small clearance: it moves
// down as far as it inks above its box, and the rows after it on its page as far again as it inks
// below; a row whose ink would pass the page's bottom begins the next page; a row inking more than a
// page high stands alone on a page of its own with its baseline where a first row's is. Rows inside
// their boxes keep their places.
// Even metrics: 64 rows of 12 points on a page of 770, 2 points to spare below the last.
TEST(TextPages, RowsInkingPastTheirLineBoxesGetTheRoomTheirInkNeeds) {
  qtfront::TextMetrics metrics = EvenMetrics();
  metrics.rowInk = [](const QString& text, double, Qt::LayoutDirection, const qtfront::LaidOutRow*) {
    if (text == QStringLiteral("alto")) return qtfront::RowInk{3, -1};
    if (text == QStringLiteral("basso")) return qtfront::RowInk{-1, 20};
    if (text == QStringLiteral("x\u0301\u0301\u0301")) return qtfront::RowInk{5, 2000};
    return qtfront::RowInk{-1, -1};
  };
  const auto plan = [&](const std::vector<std::string>& lines) {
    return qtfront::PlanTextPages(lines, kPortrait, kLandscape, metrics);
  };
  const double clear = qtfront::kInkClearance;
  std::vector<std::string> lines(70, "riga");
  struct Case {
    std::size_t at;
    const char* row;
    std::vector<std::size_t> pageSizes;
    double dropOfRow, dropAfter;  // of the row, and of the row after it on its page
  };
  const Case cases[] = {
      {0, "alto", {63, 7}, 3 + clear, 3 + clear},      // 3 points down: 64 rows no longer fit
      {9, "alto", {63, 7}, 3 + clear, 3 + clear},      // the rows before it stay
      {9, "basso", {62, 8}, 0, 20 + clear},            // the rows after it move down
      {63, "basso", {63, 7}, 0, 20 + clear},           // the last row of a full page: to the next page
      {10, "x\u0301\u0301\u0301", {10, 1, 59}, 0, 0},  // taller than a page: a page of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " at row " + std::to_string(c.at + 1));
    lines.assign(70, "riga");
    lines[c.at] = c.row;
    const TextPagePlan moved = plan(lines);
    std::vector<std::size_t> sizes;
    for (const auto& page : moved.pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.pageSizes);
    // Where the row stands in the plan, and what follows it.
    for (std::size_t p = 0; p < moved.pages.size(); ++p) {
      const auto& page = moved.pages[p];
      for (std::size_t r = 0; r < page.size(); ++r) {
        if (page[r].source < c.at) {
          EXPECT_DOUBLE_EQ(page[r].drop, 0) << "row " << page[r].source + 1;
        } else if (page[r].source == c.at) {
          EXPECT_DOUBLE_EQ(page[r].drop, c.dropOfRow);
          if (r + 1 < page.size()) {
            EXPECT_DOUBLE_EQ(page[r + 1].drop, c.dropAfter);
          }
        }
      }
    }
  }
  // Rows that stay inside their boxes are placed a line spacing apart from the top, as ever.
  const TextPagePlan plain = plan(std::vector<std::string>(150, "riga"));
  EXPECT_EQ(plain.pages.size(), 3u);
  for (const auto& page : plain.pages) {
    for (const TextPagePlan::Line& row : page) EXPECT_DOUBLE_EQ(row.drop, 0);
  }
}

// `text` laid out as one line as the printer lays it out (in its printed form, each character that no
// font draws as U+FFFD, in the printing font at `points` on `device`, in `direction`, each face Qt falls
// back to at its own width), measured here by the ink of all its glyphs and drawn here by Qt.
struct WholeRow {
  WholeRow(QPaintDevice& device, const QString& text, double points, Qt::LayoutDirection direction)
      : row(text, qtfront::PrintingFont(points, device), device, direction),
        layout(row.Layout()),
        line(layout.lineAt(0)) {}
  // The left and right ends of its advances and of its glyphs' ink, whichever is further out (device
  // units, from where the layout starts).
  std::pair<double, double> Extent() const {
    double left = line.naturalTextRect().left();
    double right = left + line.naturalTextWidth();
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QRawFont font = run.rawFont();
      for (qsizetype g = 0; g < run.glyphIndexes().size(); ++g) {
        const QRectF ink = font.boundingRect(run.glyphIndexes()[g]);
        if (ink.isEmpty()) continue;
        left = std::min(left, run.positions()[g].x() + ink.left());
        right = std::max(right, run.positions()[g].x() + ink.right());
      }
    }
    return {left, right};
  }
  double Width() const {
    const auto [left, right] = Extent();
    return right - left;
  }
  // Draws it with the left end of its ink or of its advances, whichever is further left, at `origin`'s x
  // and its baseline at `origin`'s y.
  void Draw(QPainter& painter, const QPointF& origin) const {
    layout.draw(&painter, origin - QPointF(Extent().first, line.ascent()));
  }
  qtfront::PrintedRow row;
  const QTextLayout& layout;
  QTextLine line;
};

// How wide a planned row is drawn, blanks at its end aside, in points: laid out whole here.
double RowWidth(QPrinter& printer, const TextPagePlan::Line& row, double points) {
  return WholeRow(printer, WithoutEndBlanks(row.text), points, row.direction).Width() * 72.0 / printer.logicalDpiX();
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += text;
  return out;
}

// The steps a user takes in the App to get a report.
class Session {
 public:
  explicit Session(App& app) : app(app) {}
  void User(const std::function<void()>& action) { app.ctx.Dispatch(action); }
  void Click(ui::Control* control) {
    User([control] { control->UserClick(); });
  }
  void ClickAll(std::initializer_list<ui::Control*> controls) {
    for (ui::Control* control : controls) Click(control);
  }
  void Type(ui::Edit* edit, const std::string& text) {
    User([edit, &text] { edit->UserType(text); });
  }
  void Type(ui::ComboBox* box, const std::string& text) {
    User([box, &text] { box->UserType(text); });
  }
  void Choose(ui::ComboBox* box, const std::string& item) {
    User([box, &item] { box->UserSelect(box->Items.IndexOf(item)); });
  }
  // Shows draw d on the main window through its search field.
  void ShowDraw(int d) { Type(app.Form1->Edit7, std::to_string(d)); }
  void TypeAll(const std::vector<ui::Edit*>& edits, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) Type(edits[i], texts[i]);
  }

  App& app;
};

struct ReportCase {
  const char* name;
  std::function<void(Session&)> print;  // leaves the report as the last printed job
  friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

void PrintTicketReport(Session& s) {
  s.Click(s.app.Form1->BitBtn24);
  TForm22& w = *s.app.Form22;
  const std::vector<std::vector<std::string>> tickets = {
      {"5", "12", "33", "47", "61", "90"}, {"7", "18", "29", "40", "51", "62"}, {"1", "2", "3"}};
  for (std::size_t k = 0; k < tickets.size(); ++k) {
    for (std::size_t p = 0; p < tickets[k].size(); ++p) {
      s.Type(w.TicketEdit(static_cast<int>(k) + 1, static_cast<int>(p) + 1), tickets[k][p]);
    }
  }
  s.Click(w.BitBtn5);
  s.Click(w.BitBtn6);
}

void PrintSestineSystem(Session& s, int system) {
  s.Click(s.app.Form1->BitBtn63);
  TForm60& w = *s.app.Form60;
  s.Click(w.SystemButton(system));
  const auto info = *systems::FindSestineSystem(system);
  for (int i = 1; i <= info.v; ++i) s.Type(w.NumberEdit(i), std::to_string(i * 4 - 1));
  s.User([&] { w.Timer1->Tick(); });
  s.Click(w.BitBtn2);
}

// The weekly best window, opened and computed.
TForm20& WeeklyBest(Session& s) {
  s.Click(s.app.Form1->BitBtn23);
  TForm20& w = *s.app.Form20;
  s.Click(w.BitBtn1);
  s.Click(w.BitBtn2);
  return w;
}

void FindCiclometryFigure(Session& s) {
  TForm67& w = *s.app.Form67;
  s.ShowDraw(2000);
  s.Click(s.app.Form1->BitBtn70);
  for (int d = 2000; d > 1 && !w.SpeedButton3->Enabled; --d) {
    s.Type(w.Edit7, "");
    s.Type(w.Edit7, std::to_string(d));
    s.Click(w.BitBtn6);
  }
  s.Click(w.SpeedButton3);
}

const ReportCase kReports[] = {
    {"ShownDraw", [](Session& s) { s.Click(s.app.Form1->SpeedButton1); }},
    {"TwelveNumberSearch",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn9);
       TForm4& w = *s.app.Form4;
       const auto entries = w.Entries();
       s.TypeAll({entries.begin(), entries.end()}, {"5", "17", "33", "40", "62", "11", "80", "90", "1", "2", "3", "4"});
       s.Click(w.button1);
       s.Click(w.BitBtn8);
     }},
    {"DecadeAnalysis",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn10, s.app.Form5->BitBtn5, s.app.Form5->SpeedButton1});
     }},
    {"FinalDigitAnalysis",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn11, s.app.Form6->BitBtn5, s.app.Form6->SpeedButton1});
     }},
    {"Cooccurrence",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn17);
       TForm8& w = *s.app.Form8;
       const auto entries = w.Entries();
       s.TypeAll({entries.begin(), entries.end()}, {"5", "10", "27", "64"});
       s.Click(w.BitBtn5);
       s.Click(w.SpeedButton4);
     }},
    {"BlockTrendsThreeBlocks",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn15, s.app.Form10->BitBtn1, s.app.Form10->SpeedButton2});
     }},
    {"BlockTrendsOwnBlock",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn15);
       TForm10& w = *s.app.Form10;
       w.ComboBox3->SetText("10");
       w.ComboBox4->SetText("45");
       s.Click(w.BitBtn2);
       s.Click(w.SpeedButton1);
     }},
    {"EvenOddSummary",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn16, s.app.Form15->BitBtn6, s.app.Form15b->BitBtn6});
     }},
    {"WeeklyBestDecades", [](Session& s) { s.Click(WeeklyBest(s).BitBtn3); }},
    {"WeeklyBestAllNumbers", [](Session& s) { s.Click(WeeklyBest(s).BitBtn4); }},
    {"WeeklyBestBoth", [](Session& s) { s.Click(WeeklyBest(s).BitBtn5); }},
    {"WeeklyBestSystem",
     [](Session& s) {
       TForm20& w = WeeklyBest(s);
       s.Click(w.BitBtn14);
       s.Click(w.BitBtn18);
     }},
    {"GenieNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn31, s.app.Form27->button1, s.app.Form27->SpeedButton6});
     }},
    {"GenieSystem",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn31, s.app.Form27->button1, s.app.Form27->BitBtn18});
     }},
    {"DecadeStatistics",
     [](Session& s) {
       s.app.Form1->ComboBox10->SetText("sortita");
       s.Click(s.app.Form1->BitBtn14);
       s.Click(s.app.Form30->BitBtn16);
     }},
    {"DistanceNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn30, s.app.Form33->button1, s.app.Form33->SpeedButton1});
     }},
    {"DistanceSystem",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn30, s.app.Form33->button1, s.app.Form33->BitBtn18});
     }},
    {"AstralNumbers",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn32);
       TForm35& w = *s.app.Form35;
       s.TypeAll({w.Edit2, w.Edit3, w.Edit4}, {"15", "8", "75"});
       s.Click(w.button1);
       s.Click(w.SpeedButton2);
     }},
    {"AstralSystem",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn32);
       TForm35& w = *s.app.Form35;
       s.TypeAll({w.Edit2, w.Edit3, w.Edit4}, {"15", "8", "75"});
       s.Click(w.button1);
       s.Click(w.BitBtn18);
     }},
    {"CabalisticNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn22, s.app.Form39->BitBtn5, s.app.Form39->SpeedButton2});
     }},
    {"CabalisticBacktest",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn22);
       s.Type(s.app.Form39->ComboBox2, "2400");
       s.Click(s.app.Form39->BitBtn12);
       s.Click(s.app.Form39->SpeedButton3);
     }},
    {"FortuneNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn19, s.app.Form41->button1, s.app.Form41->SpeedButton2});
     }},
    {"FortuneBacktest",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn19);
       s.Type(s.app.Form41->ComboBox2, "2400");
       s.Click(s.app.Form41->BitBtn12);
       s.Click(s.app.Form41->SpeedButton3);
     }},
    {"Groups",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn34, s.app.Form42->button1, s.app.Form42->SpeedButton3});
     }},
    {"GroupIntervalsRanking",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn34, s.app.Form42->BitBtn6, s.app.Form43->BitBtn6});
     }},
    {"CustomMethod",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn48);
       TForm45& w = *s.app.Form45;
       s.Type(w.Edit7, "");
       s.Type(w.Edit7, "2000");
       for (int k = 0; k < 16; ++k) s.Click(w.ViewerNumbers()[static_cast<std::size_t>(k % 7)]);
       s.Type(w.ComboBox1, "+");
       s.Click(w.button1);
       s.Click(w.SpeedButton3);
     }},
    {"BestGroupIntervals",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn34, s.app.Form42->BitBtn8, s.app.Form47->BitBtn6});
     }},
    {"Pyramids",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn60);
       TForm58& w = *s.app.Form58;
       for (const auto& [a, b, c] : {std::array{"5", "9", "9"}, std::array{"12", "47", "88"},
                                     std::array{"3", "61", "70"}, std::array{"90", "45", "23"}}) {
         s.TypeAll({w.e1, w.e2, w.e3}, {a, b, c});
         s.Click(w.BitBtn12);
       }
       s.Click(w.SpeedButton3);
     }},
    {"SestineSystem21NumbersIn80Sestine", [](Session& s) { PrintSestineSystem(s, 66); }},
    {"DreamBook",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn64);
       s.Type(s.app.Form61->Edit1, "acqua");
       s.Click(s.app.Form61->BitBtn1);
       s.Click(s.app.Form61->BitBtn5);
     }},
    {"SpyNumbers",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn66, s.app.Form63->SpeedButton3});
     }},
    {"CinquineSestine",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn68, s.app.Form64->button1, s.app.Form64->SpeedButton3});
     }},
    {"CinquineSestineRanking",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn68, s.app.Form64->BitBtn6, s.app.Form65->BitBtn6});
     }},
    {"BestCinquineSestine",
     [](Session& s) {
       s.ClickAll({s.app.Form1->BitBtn68, s.app.Form64->BitBtn8, s.app.Form66->BitBtn6});
     }},
    {"Ciclometry", FindCiclometryFigure},
    {"TicketChecker", PrintTicketReport},
    {"Crossword",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn52);
       TForm55& w = *s.app.Form55;
       s.Choose(w.ComboBox2, "7");
       for (int r = 1; r <= 7; ++r) {
         s.Click(w.RowBox(r));
         for (int c = 1; c <= 7; ++c) s.Click(w.PadButton(10 * (r - 1) + c));
       }
       s.Click(w.BitBtn2);
       s.Click(w.SpeedButton3);
     }},
    {"ReducedSystem",
     [](Session& s) {
       s.Click(s.app.Form1->BitBtn49);
       Tsistem& w = *s.app.sistem;
       for (int n : {3, 11, 19, 27, 35, 43, 51, 59, 67, 75}) s.Click(w.GridButton(n));
       s.Click(w.BitBtn1);
       s.Click(w.BitBtn3);
       s.Click(w.SpeedButton3);
     }},
    {"CrossedResults",
     [](Session& s) {
       s.ShowDraw(2500);
       s.Click(s.app.Form1->BitBtn50);
       s.Click(s.app.Form54->BitBtn2);
       s.Click(s.app.Form54->SpeedButton2);
     }},
    {"NotepadText",
     [](Session& s) {
       TMainForm& pad = *s.app.MainForm;
       std::string paragraph;
       while (paragraph.size() < 600) paragraph += "Giocare con giudizio: i numeri ritardatari non sono dovuti. ";
       pad.Memo1->SetText("Appunti della settimana\r\n\r\n" + paragraph + "\r\nAmbi:\t12 45\t33 78\r\n");
       s.Click(pad.ToolButton3);
     }},
};

// A fresh App on the archive and the dream book the program ships, started as the user starts it.
class ReportPrinting : public testsupport::AppFixture {
 protected:
  ReportPrinting() {
    EXPECT_EQ(PrepareDataFolder(dir.path()), "");
    app->Start();
  }
  // The lines the report's handler sends to the printer.
  std::vector<std::string> ReportLines(const std::function<void(Session&)>& print) {
    Session session(*app);
    print(session);
    EXPECT_EQ(services.printer.jobs.size(), 1u) << testing::PrintToString(Messages());
    if (services.printer.jobs.empty()) return {};
    return services.printer.jobs.back().lines;
  }
  // Prints `lines` as a PDF on A4 paper; answers the plan it was printed by.
  TextPagePlan PrintOnA4(const std::vector<std::string>& lines, const std::string& name) {
    const QString snapshots = qEnvironmentVariable("ZANDORIA_SNAPSHOT_DIR");
    const QString file = snapshots.isEmpty() ? QString::fromStdString((pdfDir.path() / (name + ".pdf")).string())
                                             : QDir(snapshots).filePath(QString::fromStdString(name + ".pdf"));
    if (!snapshots.isEmpty()) QDir().mkpath(snapshots);
    lastPdf = file;
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, file);
    const TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
    EXPECT_EQ(qtfront::PrintLinesOn(printer, lines), "");
    const QSizeF page = printer.pageLayout().paintRect(QPageLayout::Point).size();
    EXPECT_EQ(printer.pageLayout().orientation(), plan.orientation);
    ExpectWholeTextOnPages(
        lines, plan, page, qtfront::DeviceTextMetrics(printer),
        [&printer](const TextPagePlan::Line& line, double points) { return RowWidth(printer, line, points); });
    QFile pdf(file);
    EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
    const std::string bytes = pdf.readAll().toStdString();
    EXPECT_EQ(qttest::PdfPages(bytes), static_cast<int>(plan.pages.size()));
    // The type as printed: never below 8 points, and the size the layout chose.
    const std::vector<double> printed = qttest::PdfTypeSizes(bytes);
    EXPECT_FALSE(printed.empty());
    for (const double points : printed) {
      EXPECT_GE(points, qtfront::kSmallestTextPoints);
      EXPECT_NEAR(points, plan.points, 1e-6);
    }
    return plan;
  }
  // A fixture meant to be one character wider than a row of `plan`'s paper in its type is so in
  // whatever fonts the machine has (a run of vowel signs that a Devanagari font joins to next to
  // nothing is not).
  void ExpectOneCharacterWiderThanARow(const std::string& character, const TextPagePlan& plan) {
    const QString text = QString::fromStdString(character);
    EXPECT_EQ(CharacterBoundaries(text).size(), 2u) << "not one character";
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "measure.pdf").string()));
    printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
    const double width = printer.pageLayout().paintRect(QPageLayout::Point).width();
    EXPECT_GT(RowWidth(printer, {1, text}, plan.points), width) << "the character fits a row in these fonts";
  }

  // A job of emoji and flags is planned after `print` as it was before.
  void ExpectAJobOfEmojiPlannedAsBeforeAfter(const std::function<void()>& print, const std::string& name) {
    const std::string flag = "\U0001F1EE\U0001F1F9";
    const std::vector<std::string> job = {"Appunti", "Auguri \U0001F600" + Repeat(flag, 200),
                                          Repeat("\U0001F600\U0001F97A ", 80)};
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "before.pdf").string()));
    const TextPagePlan before = qtfront::PlanTextPagesFor(printer, job);
    print();
    qtfront::ForgetCharacterAdvances();  // each character measured again, as by a first plan
    ExpectSamePlan(PrintOnA4(job, "after_" + name), before);
  }

  TempDir pdfDir;
  QString lastPdf;  // the file PrintOnA4 printed last
};

class PrintedReports : public ReportPrinting, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(PrintedReports, PrintInReadableTypeWithEveryCharacterOnThePage) {
  const std::vector<std::string> lines = ReportLines(GetParam().print);
  ASSERT_GT(lines.size(), 1u);
  PrintOnA4(lines, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EveryReport, PrintedReports, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

// At the floor of the layout the type is printed at 8 points or more, and a continued line keeps its
// characters whole on the real printing font.
TEST_F(ReportPrinting, TheSmallestTypeIsPrintedAtEightPointsOrMoreWithWholeCharacters) {
  std::string line;
  while (line.size() < 600) line += "Numeri \U0001F600 sogn\u0300 x\u0301\u200b 12 45 ";
  const TextPagePlan plan = PrintOnA4({std::string(180, '-'), "Appunti", line}, "floor");
  EXPECT_EQ(plan.orientation, QPageLayout::Landscape);
  EXPECT_LT(plan.points, 8.1);
  EXPECT_GT(plan.pages[0].size(), 3u);
}

// The 80 sestine of 21 numbers went on one page in type of about 5 points.
TEST_F(ReportPrinting, TheEightySestineSystemTakesMorePagesInsteadOfSmallerType) {
  const std::vector<std::string> lines = ReportLines([](Session& s) { PrintSestineSystem(s, 66); });
  ASSERT_GT(lines.size(), 80u);
  EXPECT_NE(lines[1].find("Sistema 21 numeri in 80 sestine"), std::string::npos) << lines[1];
  const TextPagePlan plan = PrintOnA4(lines, "sestine80");
  EXPECT_GE(plan.points, 9);
  EXPECT_GE(plan.pages.size(), 2u);
}

// Pasted text of any script: every row is on the paper as the painter draws it, no character is cut
// in two but one too wide for a row on its own, and the rows give the line back.
TEST_F(ReportPrinting, EveryRowOfAnyTextStaysOnThePaperWithItsCharactersWhole) {
  struct Case {
    const char* name;
    std::string line;
  };
  const Case cases[] = {
      {"hangul_jamo_joined_in_one_character", Repeat("\u1100", 200)},
      {"devanagari_letter_with_900_vowel_signs", "\u0915" + Repeat("\u093E", 900)},
      {"emoji_joined_by_zwj", Repeat("\U0001F600\u200D", 199) + "\U0001F600"},
      {"devanagari_letters_and_blanks", Repeat("\u0915 ", 300)},
      {"keycaps_beside_an_arabic_letter", Repeat("\u0628"
                                                 "1\uFE0F\u20E3",
                                                 150)},
      {"a_cjk_letter_and_nuls", "\u6F22" + std::string(300, '\0')},
      {"emoji_after_devanagari", Repeat("\u0915 \U0001F600 ", 120)},
      {"marks_after_devanagari", Repeat("\u0915\u093F\u0301 x\u0301 ", 120)},
      {"flags_after_an_emoji", Repeat("\U0001F600\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9", 60)},
      {"string_terminator", Repeat("ab\u009Ccd ", 100)},
      {"latin_letters_from_another_font", Repeat("\u01C4\u01C6\u0248 ", 200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextPagePlan plan = PrintOnA4({std::string(180, '-'), "Appunti", c.line}, c.name);
    EXPECT_EQ(plan.orientation, QPageLayout::Landscape);
    EXPECT_GT(plan.pages[0].size(), 3u);
  }
}

// Lines drawn at random from the characters that trouble a layout: every row still fits the paper as
// drawn, no character is cut in two but as a last resort, and the rows give each line back.
TEST_F(ReportPrinting, RandomMixturesOfScriptsStayOnThePaper) {
  const std::vector<std::string> pieces = {
      "x",          " ",          "  ",         "\u0301",     "\u093E", "\u0915", "\u1100", "\u200D",
      "\uFE0F",     "\u20E3",     "1",          "\u0628",     "\u6F22", "\u009C", "\u01C4", std::string(1, '\0'),
      "\U0001F600", "\U0001F3FD", "\U0001F1EE", "\U0001F1F9", "\u200B", "\u0E01", "\u0E34", "\u00E8",
      "parola ",
  };
  std::mt19937 random(20261218);
  std::vector<std::string> lines = {std::string(180, '-'), "Appunti"};
  for (int line = 0; line < 40; ++line) {
    std::string text;
    const int length = static_cast<int>(random() % 400);
    for (int k = 0; k < length; ++k) text += pieces[random() % pieces.size()];
    lines.push_back(text);
  }
  PrintOnA4(lines, "random_mixtures");
}

// A million joined characters: far too wide to measure in one piece, so it is cut as a last resort,
// never laid out as if it fitted a portrait page.
TEST_F(ReportPrinting, AMillionJoinedCharactersGoOnRowAfterRow) {
  const std::vector<std::string> lines = {"Appunti", Repeat("\u1100", 1000000)};
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "million.pdf").string()));
  const TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
  EXPECT_EQ(plan.orientation, QPageLayout::Landscape);
  EXPECT_NEAR(plan.points, qtfront::kSmallestTextPoints, 0.05);
  printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
  ExpectWholeTextOnPages(lines, plan, printer.pageLayout().paintRect(QPageLayout::Point).size(),
                         qtfront::DeviceTextMetrics(printer));
}

}  // namespace

namespace {

// Characters as Unicode's rules find them, whatever the script or the characters before them.
TEST(TextClusters, CharactersAreExtendedGraphemeClusters) {
  struct Case {
    const char* name;
    QString text;
    std::vector<qsizetype> starts;
  };
  const Case cases[] = {
      {"an emoji and two flags", QStringLiteral("\U0001F600\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9"), {0, 2, 6}},
      {"a letter, a blank and an emoji", QStringLiteral("\u0915 \U0001F600"), {0, 1, 2}},
      {"thai sara am", QStringLiteral("\u0E01\u0E33"), {0}},
      {"lao sara am after a blank", QStringLiteral("x \u0EB3"), {0, 1}},
      {"a halfwidth voiced mark", QStringLiteral("\uFF76\uFF9E"), {0}},
      {"a prepended sign", QStringLiteral("\u0600\u0661"), {0}},
      {"a family", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466x"), {0, 11}},
      {"a lone surrogate", QString(QChar(0xD800)) + QStringLiteral("a\u0301"), {0, 1}},
      {"a halfwidth voiced mark after a latin letter", QStringLiteral("x\uFF9E"), {0}},
      {"sara am after a latin letter", QStringLiteral("a\u0E33"), {0}},
      {"a prepended sign before a latin letter", QStringLiteral("\u0600x"), {0}},
      {"pictographs below U+0900 joined", QStringLiteral("\u00AE\u200D\u00A9x"), {0, 3}},
      {"a conjunct", QStringLiteral("\u0915\u094D\u0937\u0301x"), {0, 4}},
      {"a line end of two units", QStringLiteral("a\r\nb\n\r"), {0, 1, 3, 4, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(qtfront::CharacterStarts(c.text), c.starts) << c.name;
  // The cuts of last resort: between code points, never inside a surrogate pair or a flag.
  std::vector<qsizetype> points;
  const QString flags = QStringLiteral("\U0001F600\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9\u0301");
  qtfront::CodePointStarts(flags, 0, flags.size(), points);
  EXPECT_EQ(points, (std::vector<qsizetype>{0, 2, 6, 10}));
}

// The starts found from a text's first units are the whole text's, wherever the part ends: also before
// the low half of a skin tone, inside a flag, or within a family.
TEST(TextClusters, StartsUpToAnyPlaceAreThoseOfTheWholeText) {
  const QString text = QStringLiteral(
      "\U0001F44D\U0001F3FD\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9a\u0301\U0001F468\u200D\U0001F469\u200D"
      "\U0001F467 \u0915\u094D\u0937\U0001F3FD");
  const std::vector<qsizetype> whole = qtfront::CharacterStarts(text);
  for (qsizetype end = 0; end <= text.size(); ++end) {
    std::vector<qsizetype> expected;
    std::copy_if(whole.begin(), whole.end(), std::back_inserter(expected), [end](qsizetype s) { return s <= end; });
    EXPECT_EQ(qtfront::CharacterStartsUpTo(text, end), expected) << "up to " << end;
  }
}

// Characters are ICU's in any mixture of code points: of plain letters, marks, controls and line ends,
// which are found without ICU's finder, and of emoji, flags, Hangul and Indic conjuncts beside them.
TEST(TextClusters, CharactersAreIcusInAnyMixture) {
  const char32_t pool[] = {'a',     'Z',     ' ',     '\r',    '\n',    '\t',    0x7F,    0x85,    0xAD,
                           0xA9,    0xE8,    0x0301,  0x0345,  0x05D0,  0x05B8,  0x0627,  0x064B,  0x0600,
                           0x06DD,  0x0915,  0x0937,  0x094D,  0x093F,  0x093C,  0x0903,  0x0995,  0x09CD,
                           0x0D15,  0x0D4D,  0x0E01,  0x0E33,  0x1100,  0x1161,  0x11A8,  0xAC00,  0xAC01,
                           0x200B,  0x200C,  0x200D,  0x2028,  0x2194,  0x2764,  0xFE0F,  0x20E3,  0xFF9E,
                           0xD800,  0xDC00,  0x6F22,  0x1F1EE, 0x1F1F9, 0x1F44D, 0x1F3FD, 0x1F600, 0x1FAE8,
                           0x11000, 0x110BD, 0x1D165, 0xE0001, 0xE0061, 0xE007F, 0x0378,  0xAE};
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> finder(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  ASSERT_TRUE(U_SUCCESS(status));
  std::mt19937 random(29);
  std::vector<qsizetype> starts;
  for (int k = 0; k < 200000; ++k) {
    QString text;
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) {
      const char32_t c = pool[random() % std::size(pool)];
      text += c > 0xFFFF ? QString::fromUcs4(&c, 1) : QString(QChar(static_cast<char16_t>(c)));
    }
    const icu::UnicodeString unicode(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                     static_cast<int32_t>(text.size()));
    finder->setText(unicode);
    std::vector<qsizetype> expected;
    for (int32_t at = finder->first(); at != icu::BreakIterator::DONE && at < text.size(); at = finder->next()) {
      expected.push_back(at);
    }
    qtfront::CharacterStarts(text, starts);
    if (starts != expected) {
      std::string units;
      for (const QChar unit : text) units += QString::number(unit.unicode(), 16).toStdString() + " ";
      ADD_FAILURE() << "the characters of " << units << "are not ICU's";
      return;
    }
  }
}

// What no font draws is printed as U+FFFD, so that it takes one width wherever it stands.
TEST(TextPages, CharactersNoFontDrawsArePrintedAsReplacementCharacters) {
  const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b\u2028c\u009Cd") + QChar(0xDC00) +
                       QStringLiteral("e\u200Df\u0301");
  EXPECT_EQ(qtfront::PrintedForm(text), QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\u200Df\u0301"));
  EXPECT_EQ(qtfront::PrintedForm(QStringLiteral("Più città")), QStringLiteral("Più città"));

  // A letter of a script that no installed font has, among letters that some font has: each machine has
  // fonts of its own, so the letter is the first of a few rare scripts' that this one lacks.
  const char32_t rare[] = {0x18B00, 0x18B01, 0x17000, 0x1B170, 0x16E40, 0x11900, 0x10E80, 0x10FB0, 0x11D00};
  const auto missing = std::find_if(std::begin(rare), std::end(rare), [](char32_t c) {
    return QChar::category(c) == QChar::Letter_Other && !SomeInstalledFontHas(c);
  });
  if (missing == std::end(rare)) GTEST_SKIP() << "every rare script has a font here";
  const QString letter = QString::fromUcs4(&*missing, 1);
  const QString kept = QStringLiteral("بש‍️");
  EXPECT_EQ(qtfront::PrintedForm(QStringLiteral("x") + letter + kept + letter),
            QStringLiteral("x�") + kept + QStringLiteral("�"));
}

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

// Lines that were cut inside characters or drawn past the edge: every cut is a boundary between
// characters as ICU finds them (but inside a character wider than a row), and every row, measured as
// it is drawn, fits the paper, also after earlier jobs held a zero-width joiner and colour emoji; and
// each job is planned as it was before those jobs were printed (flags after an emoji were planned
// narrower, and on other paper, once colour emoji had been printed).
TEST_F(ReportPrinting, RowsAreCutBetweenCharactersAndDrawnAsMeasuredAfterAnEarlierPrint) {
  const std::string flag = "\U0001F1EE\U0001F1F9";
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
  struct Case {
    const char* name;
    std::string line;
  };
  const Case cases[] = {
      {"flags_after_an_emoji", "\U0001F600" + Repeat(flag, 200)},
      {"flags_after_a_letter_and_an_emoji", "x\U0001F600" + Repeat(flag, 200)},
      {"flags_after_a_heart", "\u2764" + Repeat(flag, 200)},
      {"thai_sara_am_after_blanks", Repeat(" \u0E33", 300)},
      {"lao_sara_am_after_blanks", Repeat(" \u0EB3", 300)},
      {"halfwidth_voiced_marks", Repeat("\uFF76\uFF9E\uFF8A\uFF9F", 150)},
      {"prepended_signs", Repeat("\u0600\u0661 ", 200)},
      {"families", Repeat(family + " x", 120)},
      {"nuls_in_a_portrait_line", std::string(90, 'x') + std::string(4, '\0') + "p"},
      {"nul_jamo_broken_sequence_and_thai", std::string(1, '\0') + Repeat("\u1100", 5) + "\xE2\x82" +
                                                std::string(16, '-') + "\u0E2A" + std::string(60, '-')},
      {"greetings_and_flags", "Auguri a tutti \U0001F600" + Repeat(flag, 200)},
  };
  std::vector<TextPagePlan> before;
  for (const Case& c : cases) {
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "before.pdf").string()));
    before.push_back(qtfront::PlanTextPagesFor(printer, {"Appunti", c.line}));
  }
  PrintOnA4({"x\u200Dy", "\u200B\u200C"}, "joiners");
  PrintOnA4({"Appunti", Repeat("\U0001F600" + flag + flag, 60)}, "emoji_and_flags");
  qtfront::ForgetCharacterAdvances();  // each character measured again, as by a first plan
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    ExpectSamePlan(PrintOnA4({"Appunti", c.line}, c.name), before[k]);
  }
}

// Text that draws next to nothing still goes in rows no longer than the printer takes in one piece.
TEST_F(ReportPrinting, ALongLineOfZeroWidthSpacesGoesOnInRowsOfBoundedLength) {
  std::string line;
  for (int k = 0; k < 40000; ++k) line += "\u200B";
  const TextPagePlan plan = PrintOnA4({"Appunti", line + "x"}, "zero_width_spaces");
  std::size_t rows = 0;
  for (const auto& page : plan.pages) {
    for (const TextPagePlan::Line& row : page) rows += row.source == 1 ? 1 : 0;
  }
  EXPECT_GE(rows, 3u);
}

// A character wider than a row is cut between its code points into rows that fill the paper: one a
// Devanagari font shapes, and one of marks that no font joins.
TEST_F(ReportPrinting, ACharacterWiderThanARowFillsItsRows) {
  struct Case {
    const char* name;
    std::string character;
  };
  const Case cases[] = {
      {"devanagari_letter_with_900_vowel_signs", "\u0915" + Repeat("\u093E", 900)},
      {"halfwidth_letter_with_300_voiced_marks", "\uFF76" + Repeat("\uFF9E", 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextPagePlan plan = PrintOnA4({"Appunti", c.character}, c.name);
    ExpectOneCharacterWiderThanARow(c.character, plan);
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "measure.pdf").string()));
    printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
    const double width = printer.pageLayout().paintRect(QPageLayout::Point).width();
    std::vector<const TextPagePlan::Line*> rows;
    for (const auto& page : plan.pages) {
      for (const TextPagePlan::Line& line : page) {
        if (line.source == 1) rows.push_back(&line);
      }
    }
    ASSERT_GE(rows.size(), 2u);
    rows.pop_back();  // the last row holds what is left
    for (const TextPagePlan::Line* row : rows) {
      EXPECT_GT(row->indent + RowWidth(printer, *row, plan.points), 0.9 * width) << row->text.size();
    }
  }
}

// The code points of `text`, each a text of its own.
QStringList CodePoints(const QString& text) {
  QStringList out;
  for (const char32_t c : text.toUcs4()) out += QString::fromUcs4(&c, 1);
  return out;
}

// A line of `count` characters drawn at random from `characters`, half of them followed by one of
// `marks` drawn at random (none where there are none).
QString RandomLine(const QStringList& characters, const QStringList& marks, int count, unsigned seed) {
  std::mt19937 random(seed);
  QString out;
  for (int k = 0; k < count; ++k) {
    out += characters[static_cast<qsizetype>(random() % characters.size())];
    if (!marks.isEmpty() && random() % 2 == 0) out += marks[static_cast<qsizetype>(random() % marks.size())];
  }
  return out;
}

// Every row of a continued line but its last holds every character that fits its room, give or take
// one: the row and the next two characters of the line, laid out whole, are wider than the room. On
// lines without blanks (where no row is cut after a blank on purpose) of scripts that join, stack or
// come from fonts other than the printing font, their characters drawn at random so that no row is
// like the one before.
TEST(TextPages, EveryRowButALinesLastHoldsEveryCharacterThatFits) {
  struct Case {
    const char* name;
    QString line;
  };
  const QStringList arabic = CodePoints(QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي"));
  const Case cases[] = {
      {"arabic", RandomLine(arabic, {}, 900, 1)},
      {"arabic_with_harakat", RandomLine(arabic, CodePoints(QStringLiteral("\u064E\u064F\u0650\u0651\u0652")), 900, 2)},
      {"devanagari",
       RandomLine(CodePoints(QStringLiteral("कखगघचछजझटठडढणतथदधनपफबभमयरलवशषसह\u094D")),
                  CodePoints(QStringLiteral("\u093E\u093F\u0940\u0941\u0947\u0948\u094B\u0902")), 900, 3)},
      {"hebrew_with_niqqud",
       RandomLine(CodePoints(QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת")),
                  CodePoints(QStringLiteral("\u05B0\u05B4\u05B5\u05B6\u05B7\u05B8\u05B9\u05BB\u05BC\u05C1")), 900, 4)},
      {"latin_with_accents",
       RandomLine(CodePoints(QStringLiteral("aeiouncszàèéìòùçñṩễǘǖ")),
                  CodePoints(QStringLiteral("\u0300\u0301\u0302\u0303\u0308\u0327\u0331")), 900, 5)},
      {"latin_with_accents_of_its_own", RandomLine(CodePoints(QStringLiteral("àèéìòùçñäöüßÀÈÉÌÒÙ")), {}, 900, 6)},
      {"cjk", RandomLine(CodePoints(QStringLiteral("漢字日本語中文國家學生時間電話東京北京愛水火山川田人口目手足")), {},
                         600, 7)},
      {"emoji", RandomLine(CodePoints(QStringLiteral("😀😂🥰😎🤔👍🎉🌍🍕⚽🚀❤🐱🌸🔥")),
                           {QStringLiteral("\U0001F3FD"), QStringLiteral("\uFE0F")}, 600, 8)},
      {"flags_and_families", RandomLine({QStringLiteral("🇮🇹"), QStringLiteral("🇫🇷"), QStringLiteral("🇯🇵"),
                                         QStringLiteral("👨‍👩‍👧"), QStringLiteral("👍🏽")},
                                        {}, 600, 9)},
  };
  const TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.line.contains(QLatin1Char(' ')));
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((dir.path() / "fullness.pdf").string()));
    const TextPagePlan plan = qtfront::PlanTextPagesFor(printer, {"Appunti", c.line.toStdString()});
    printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
    const double width = printer.pageLayout().paintRect(QPageLayout::Point).width();
    std::vector<TextPagePlan::Line> rows;
    for (const auto& page : plan.pages) {
      for (const TextPagePlan::Line& row : page) {
        if (row.source == 1) rows.push_back(row);
      }
    }
    ASSERT_GE(rows.size(), 3u) << "the line is not continued";
    const std::vector<qsizetype> boundaries = CharacterBoundaries(c.line);
    qsizetype at = 0;
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
      const TextPagePlan::Line& row = rows[r];
      at += row.text.size();
      const auto end = std::lower_bound(boundaries.begin(), boundaries.end(), at);
      ASSERT_TRUE(end != boundaries.end() && *end == at) << "row " << r + 1 << " ends inside a character";
      const auto longer = [&](std::size_t characters) {
        const qsizetype to = *std::min(end + static_cast<std::ptrdiff_t>(characters), boundaries.end() - 1);
        TextPagePlan::Line more = row;
        more.text += c.line.mid(at, to - at);
        return more;
      };
      if (row.indent + RowWidth(printer, longer(2), plan.points) > width) continue;
      std::size_t fitting = 2;
      while (fitting < 200 && row.indent + RowWidth(printer, longer(fitting + 1), plan.points) <= width) ++fitting;
      ADD_FAILURE() << "row " << r + 1 << " of " << rows.size() << " (" << row.text.size() << " units) would take "
                    << fitting << " more characters; " << width - row.indent - RowWidth(printer, row, plan.points)
                    << " pt of its room left";
    }
  }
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
  // At the largest type, and at a smaller one, which a line of 100 columns asks for: each row is then
  // laid out again at that size, or its ink known from the printing font's own letters.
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

// Rows whose ink reaches past their line boxes get the room it needs, wherever they stand on a page: a
// Thai letter carrying twelve marks below a first row, rows of Tibetan stacks, Tibetan and Myanmar words
// between other rows, Latin letters carrying marks piled above and below (where a face piles them), and
// rows taller than a page, which stand alone. Each row's ink is found by printing it alone and rasterizing it; placed
// where the job puts its baseline, no row's ink touches the next one's, and none passes the margins (but a row taller
// than the page, whose letters are on the paper where a first row's are). Rasterized, each job's pages hold no ink but
// those rows'.
TEST_F(ReportPrinting, EveryRowsInkIsClearOfItsNeighboursAndInsideTheMargins) {
  const std::string thai = "\u0E1C" + Repeat("\u0E39\u0E49", 6);
  const std::string stacks = "\u0F67\u0F90\u0FB5\u0FA8\u0FB3\u0FBA\u0FBC\u0FBB\u0F82 \u0F40\u0FB5\u0FB2\u0F80";
  const std::string above = "x" + Repeat("\u0301", 8);
  const std::string below = "x" + Repeat("\u0323", 8);
  // A letter with 204 subjoined letters below it, where the fonts draw Tibetan, else a Latin letter with
  // 300 marks below it.
  const std::string deep = "\u0F40" + Repeat("\u0F90", 204);
  const std::string tall =
      qtfront::PrintedForm(QString::fromStdString(deep)).toStdString() == deep ? deep : "x" + Repeat("\u0323", 300);
  const std::vector<std::vector<std::string>> jobs = {
      {"Riga 1", thai, "Riga 3", "Riga 4"},
      {stacks, stacks, stacks, "Riga 4"},
      {"Riga 1", "\u0F56\u0F66\u0F92\u0FB2\u0F74\u0F56\u0F66", "Riga 3",
       "\u1000\u103B\u103D\u1014\u103A\u1010\u1031\u102C\u103A", "Riga 5"},
      {"Riga 1", above, below, above, "Riga 5"},
      {"Riga 1", tall, "Riga 3"},
      {"Bandiera", "\U0001F1EE\U0001F1F9" + Repeat("\u0301", 400), "Dopo"},
  };
  // DejaVu alone has none of these scripts and piles no marks: no row inks past its box.
  if (qtfront::PrintedForm(QString::fromStdString(thai)) != QString::fromStdString(thai)) {
    GTEST_SKIP() << "no font here draws Thai";
  }
  constexpr int kDpi = 600;
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "rows.pdf").string()));
  const TextPagePlan frame = qtfront::PlanTextPagesFor(printer, jobs.front());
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
  // How far each row's ink reaches above and below its baseline, in dots: printed alone.
  std::map<std::string, std::pair<double, double>> alone;
  const auto inkAlone = [&](const std::string& text) {
    auto known = alone.find(text);
    if (known != alone.end()) return known->second;
    const TextPagePlan plan = PrintOnA4({text}, "alone");
    EXPECT_EQ(plan.points, frame.points);
    const auto [first, last] = InkedSpan(InkedScanlines(lastPdf, kDpi, 0, 0, strip).at(0));
    const double at = baseline(0, plan.pages[0][0]);
    return alone.emplace(text, std::pair(at - first, last - at)).first->second;
  };
  int moved = 0;
  for (std::size_t j = 0; j < jobs.size(); ++j) {
    SCOPED_TRACE("job " + std::to_string(j + 1));
    const TextPagePlan plan = PrintOnA4(jobs[j], "rows_" + std::to_string(j));
    ASSERT_EQ(plan.points, frame.points);
    const std::vector<std::vector<bool>> pages = InkedScanlines(lastPdf, kDpi, 0, 0, strip);
    ASSERT_EQ(pages.size(), plan.pages.size());
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
      std::vector<bool> expected(pages[p].size());  // where the rows of the page ink, as found alone
      double above = -1;                            // where the row before ends inking, in dots
      for (std::size_t r = 0; r < plan.pages[p].size(); ++r) {
        const TextPagePlan::Line& row = plan.pages[p][r];
        const std::string text = row.text.toStdString();
        const auto [up, down] = inkAlone(text);
        const double at = baseline(r, row);
        const bool tall = up + down > dots(area.height());
        moved += row.drop > 0 || tall;
        SCOPED_TRACE("page " + std::to_string(p + 1) + ", row " + std::to_string(r + 1));
        if (tall) {
          // Alone on its page, its baseline where a first row's is: its letters on the paper.
          EXPECT_EQ(plan.pages[p].size(), 1u);
          EXPECT_DOUBLE_EQ(row.drop, 0);
        } else {
          EXPECT_GE(at - up, dots(area.top()) - 1) << "ink above the top margin";
          EXPECT_LE(at + down, dots(area.bottom()) + 1) << "ink below the bottom margin";
          EXPECT_GT(at - up, above + 1) << "ink touching the row before";
        }
        above = at + down;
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
  }
  EXPECT_GE(moved, 6) << "too few rows ink past their boxes on these fonts";
}

// A character wider than a row is cut between its code points over several rows whatever follows it,
// never squeezed into one: every row, laid out whole, fits the paper.
TEST_F(ReportPrinting, ACharacterWiderThanARowIsCutWhateverFollowsIt) {
  struct Case {
    const char* name;
    std::string character;
    std::string after;
  };
  const Case cases[] = {
      {"jamo_then_a_blank", Repeat("\u1100", 200), " x"},
      {"vowel_signs_then_a_blank", "\u0915" + Repeat("\u093E", 900), " x"},
      {"voiced_marks_then_a_blank", "\uFF76" + Repeat("\uFF9E", 300), " b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextPagePlan plan = PrintOnA4({"Appunti", c.character + c.after}, c.name);
    ExpectOneCharacterWiderThanARow(c.character, plan);
    std::vector<QString> rows;
    for (const auto& page : plan.pages) {
      for (const TextPagePlan::Line& row : page) {
        if (row.source == 1) rows.push_back(row.text);
      }
    }
    ASSERT_GE(rows.size(), 2u);
    EXPECT_LT(rows[0].size(), QString::fromStdString(c.character).size()) << "the character was not cut";
  }
}

}  // namespace

namespace {

// The rows of one line laid out for printing on `device`, each with the layout that measured it, and the
// type size chosen.
struct LaidOutLine {
  double points = 0;
  std::vector<std::pair<TextPagePlan::Line, std::shared_ptr<const qtfront::LaidOutRow>>> rows;
};
LaidOutLine LayOutLine(const QString& line, const QSizeF& portrait, const QSizeF& landscape, QPaintDevice& device) {
  LaidOutLine out;
  qtfront::LayOutTextRows(
      {line.toStdString()}, portrait, landscape, qtfront::DeviceTextMetrics(device),
      [&out](const TextPagePlan& frame) {
        out.points = frame.points;
        return true;
      },
      [&out](TextPagePlan::Line&& row, const std::shared_ptr<const qtfront::LaidOutRow>& laidOut) {
        out.rows.emplace_back(std::move(row), laidOut);
        return true;
      });
  return out;
}

// Whether row `r`, drawn as the print draws it, is pixel for pixel `text` laid out whole here in
// `direction`, both drawn into an image `width` pixels wide.
bool DrawnAsLaidOutWhole(const LaidOutLine& line, std::size_t r, const QString& text, Qt::LayoutDirection direction,
                         int width) {
  QImage printed(width, 60, QImage::Format_RGB32);
  printed.fill(Qt::white);
  QImage whole = printed;
  QPainter painter(&printed);
  qtfront::DrawTextRow(painter, printed, line.rows[r].first, line.rows[r].second,
                       qtfront::PrintingFont(line.points, printed), QPointF(10, 40), width - 20);
  painter.end();
  painter.begin(&whole);
  WholeRow(whole, text, line.points, direction).Draw(painter, QPointF(10, 40));
  painter.end();
  return printed == whole;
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

// Each row is drawn as Qt lays it out whole, in the direction of its line: brackets mirrored in
// right-to-left text, Arabic letters joined however long the word, ligatures, digits in their order.
TEST(TextPages, RowsArePrintedAsQtLaysThemOutWhole) {
  const QString letters = QStringLiteral(
      "\u0628\u062A\u062B\u062C\u062D\u062E\u0633\u0634\u0635\u0636\u0637\u0638"
      "\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u064A");
  const auto word = [&letters](int length) {
    QString out;
    for (int k = 0; k < length; ++k) out += letters[k % letters.size()];
    return out;
  };
  const QString lines[] = {
      QStringLiteral("(\u0628) [\u062A]"),
      QStringLiteral("\u0628 (1) {2}"),
      QStringLiteral("Numero \u0633\u0644\u0627\u0645 (12) fine"),
      QStringLiteral("\u05E9\u05DC\u05D5\u05DD (\u05E2\u05D5\u05DC\u05DD) [1]"),
      QStringLiteral("\u00AB\u0631\u0648\u0645\u0627\u00BB e \u00ABMilano\u00BB"),
      word(17),
      word(24) + QStringLiteral(" x"),
      word(40),
      word(15) + QStringLiteral("\u0644\u0627"),
      QStringLiteral("\u0628\u0640\u0640\u0628"),
      QStringLiteral("\u0646\u0633\u0628\u0629 \u0661\u0665\u066A \u0641\u0642\u0637"),
  };
  for (const QString& line : lines) {
    SCOPED_TRACE(line.toStdString());
    QImage device(1400, 60, QImage::Format_RGB32);
    const LaidOutLine laid = LayOutLine(line, QSizeF(5000, 500), QSizeF(500, 5000), device);
    ASSERT_EQ(laid.rows.size(), 1u);
    EXPECT_TRUE(DrawnAsLaidOutWhole(laid, 0, line, Qt::LayoutDirectionAuto, 1400));
  }
}

// A right-to-left line continued on further rows reads right to left on each of them, also where a
// row begins with Latin letters or digits, and each row is drawn as Qt lays it out whole that way.
TEST(TextPages, EveryRowOfAContinuedLineTakesTheLinesDirection) {
  QString line = QStringLiteral("\u0633\u0644\u0627\u0645");
  for (int k = 0; k < 40; ++k) line += QStringLiteral(" abc (12) \u0639\u0644\u064A\u0643\u0645");
  QImage device(900, 60, QImage::Format_RGB32);
  const LaidOutLine laid = LayOutLine(line, QSizeF(300, 500), QSizeF(400, 300), device);
  ASSERT_GT(laid.rows.size(), 3u);
  bool latinFirst = false;
  for (std::size_t r = 0; r < laid.rows.size(); ++r) {
    const TextPagePlan::Line& row = laid.rows[r].first;
    SCOPED_TRACE(row.text.toStdString());
    EXPECT_EQ(row.direction, Qt::RightToLeft);
    latinFirst = latinFirst || !row.text.isRightToLeft();
    EXPECT_TRUE(DrawnAsLaidOutWhole(laid, r, WithoutEndBlanks(row.text), Qt::RightToLeft, 900));
  }
  EXPECT_TRUE(latinFirst) << "no row began with a Latin letter or a digit";
}

}  // namespace

namespace {

// The fontconfig settings some tests are run again under, in a process of their own: fontconfig is read
// once, before Qt asks it for fonts. A test run so finds its setting's name here.
QString FontSetting() { return qEnvironmentVariable("ZANDORIA_FONT_SETTING"); }
const QString kFullHinting = QStringLiteral("full hinting");
const QString kNotoColorEmojiReached = QStringLiteral("Noto Color Emoji reached");
const QString kUnifontAlone = QStringLiteral("Unifont alone beside the printing font");

// Runs the tests `filter` of this program again in a process of its own, under a fontconfig file of
// its own: the one in force here (the system's, or FONTCONFIG_FILE's), then `rules`. Fails where they
// fail; answers what they wrote.
std::string RunUnderFontRules(const QString& filter, const QString& setting, const QString& rules,
                              bool installedFonts = true) {
  const QTemporaryDir dir;
  const QString here = qEnvironmentVariable("FONTCONFIG_FILE");
  const QString base = here.isEmpty() ? QStringLiteral("/etc/fonts/fonts.conf") : QFileInfo(here).absoluteFilePath();
  QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
  EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
  // Fontconfig writes the caches of folders it scans anew into the first cache folder named: this
  // setting's own, which goes with it, rather than the one in force here.
  conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                            "  <cachedir>%1</cachedir>\n"
                            "%2%3</fontconfig>\n")
                 .arg(dir.filePath(QStringLiteral("cache")).toHtmlEscaped(),
                      installedFonts
                          ? QStringLiteral("  <include ignore_missing=\"no\">%1</include>\n").arg(base.toHtmlEscaped())
                          : QString(),
                      rules)
                 .toUtf8());
  conf.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
  environment.insert(QStringLiteral("ZANDORIA_FONT_SETTING"), setting);
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
  // A hang guard only: a child run here takes at most 1.6 s beside two busy loops a core
  // (scripts/busy_test.sh); the limit is some 70 times that.
  EXPECT_TRUE(child.waitForFinished(110000)) << "the tests under " << setting.toStdString() << " did not end";
  const std::string out = child.readAll().toStdString();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << out;
  EXPECT_EQ(out.find("[  SKIPPED ]"), std::string::npos) << out;
  EXPECT_NE(out.find("[  PASSED  ]"), std::string::npos) << out;
  return out;
}

// A line's direction is its first strong letter's, as Unicode 15 has the characters; what an isolate
// holds is passed over.
TEST(TextClusters, ALinesDirectionIsItsFirstStrongLetterAsUnicode15HasIt) {
  struct Case {
    const char* name;
    QString line;
    Qt::LayoutDirection direction;
  };
  const Case cases[] = {
      {"latin", QStringLiteral("Numero 12"), Qt::LeftToRight},
      {"arabic", QStringLiteral("\u0645\u0631\u062D\u0628\u0627"), Qt::RightToLeft},
      {"hebrew after digits and brackets", QStringLiteral("12 (\u05E9\u05DC\u05D5\u05DD) x"), Qt::RightToLeft},
      {"latin before arabic", QStringLiteral("(ciao) \u0645\u0631\u062D\u0628\u0627"), Qt::LeftToRight},
      {"a unicode 15 emoji before arabic", QStringLiteral("\U0001FAE8 \u0645\u0631\u062D\u0628\u0627 123 (ciao)"),
       Qt::RightToLeft},
      {"unicode 15 emoji before hebrew", QStringLiteral("\U0001FA77\U0001FACE\u05E9"), Qt::RightToLeft},
      {"latin isolated before arabic", QStringLiteral("\u2067abc\u2069 \u0645\u0631\u062D\u0628\u0627"),
       Qt::RightToLeft},
      {"arabic isolated before latin", QStringLiteral("\u2068\u0645\u0631\u2069 abc"), Qt::LeftToRight},
      {"no strong letter", QStringLiteral("\U0001FAE8 123 ()"), Qt::LeftToRight},
      {"empty", QString(), Qt::LeftToRight},
  };
  for (const Case& c : cases) EXPECT_EQ(qtfront::LineDirection(c.line), c.direction) << c.name;
}

// The rows laid out last are remembered by their text, their type size and their direction, all three:
// a row asked for again is the one laid out before; one differing in any of them is laid out anew, as it
// is drawn.
TEST(TextPages, TheRowsRememberedAreKnownByTextSizeAndDirection) {
  QImage device(1600, 60, QImage::Format_RGB32);
  const qtfront::TextMetrics metrics = qtfront::DeviceTextMetrics(device);
  const QString text = QStringLiteral("Numero \u0633\u0644\u0627\u0645 (12) fine");
  const std::shared_ptr<const qtfront::LaidOutRow> row = metrics.layOut(text, 9, Qt::LeftToRight);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(metrics.layOut(text, 9, Qt::LeftToRight), row) << "a row asked for again is laid out anew";
  // Each row as laid out whole here, drawn.
  const auto drawn = [&device](const qtfront::LaidOutRow& laidOut) {
    QImage image(device.width(), device.height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    dynamic_cast<const qtfront::PrintedRow&>(laidOut).Draw(painter, QPointF(10, 40), 0);
    return image;
  };
  const auto whole = [&device, &drawn](const QString& t, double points, Qt::LayoutDirection direction) {
    return drawn(qtfront::PrintedRow(t, qtfront::PrintingFont(points, device), device, direction));
  };
  const std::shared_ptr<const qtfront::LaidOutRow> larger = metrics.layOut(text, 9.5, Qt::LeftToRight);
  EXPECT_DOUBLE_EQ(larger->Advance(), qtfront::PrintedRow(text, qtfront::PrintingFont(9.5, device), device).Advance())
      << "the type size is not in the key";
  EXPECT_GT(larger->Advance(), row->Advance());
  const std::shared_ptr<const qtfront::LaidOutRow> rightToLeft = metrics.layOut(text, 9, Qt::RightToLeft);
  EXPECT_TRUE(drawn(*rightToLeft) == whole(text, 9, Qt::RightToLeft)) << "the direction is not in the key";
  EXPECT_FALSE(drawn(*rightToLeft) == drawn(*row));
  const QString other = QStringLiteral("Numero \u0633\u0644\u0627\u0645 (13) fine");
  const std::shared_ptr<const qtfront::LaidOutRow> another = metrics.layOut(other, 9, Qt::LeftToRight);
  EXPECT_TRUE(drawn(*another) == whole(other, 9, Qt::LeftToRight)) << "the text is not in the key";
  EXPECT_FALSE(drawn(*another) == drawn(*row));
  // And each is remembered in turn.
  EXPECT_EQ(metrics.layOut(text, 9.5, Qt::LeftToRight), larger);
  EXPECT_EQ(metrics.layOut(text, 9, Qt::RightToLeft), rightToLeft);
  EXPECT_EQ(metrics.layOut(other, 9, Qt::LeftToRight), another);
}

// Every face a row falls back to (for symbols, emoji, flags, other scripts) is drawn at its own width,
// as designed: Qt stretches a face whose width class differs from the printing font's (Symbola, which
// is semi-condensed, to 115%), unless it is asked for itself.
TEST(TextPages, EveryFaceARowFallsBackToIsDrawnAtItsOwnWidth) {
  QImage device(2000, 60, QImage::Format_RGB32);
  const QString text = QStringLiteral(
      "x \U0001F600\U0001F1EE\U0001F1F9 \u2764\uFE0F \u26BD \u2605\u2708 \U0001F468\u200D\U0001F469 "
      "\u05E9\u05DC\u05D5\u05DD "
      "\u0915\u093E \u6F22\u5B57 \u0E01\u0E34 \U0001D11E \u2200\u222B \U0001F3FD \u0628\u062A \U0001FAE8 \u01C4");
  // Each code point alone first, as the plan measures characters, then the whole row.
  std::vector<QString> rows;
  qtfront::EveryCodePoint(text, [&rows](char32_t c, qsizetype) {
    rows.push_back(QString::fromUcs4(&c, 1));
    return true;
  });
  rows.push_back(text);
  int faces = 0;
  for (const double points : {8.04, 9.96}) {
    for (const QString& shown : rows) {
      const qtfront::PrintedRow row(shown, qtfront::PrintingFont(points, device), device);
      for (const QGlyphRun& run : row.Layout().glyphRuns()) {
        const QRawFont drawn = run.rawFont();
        if (drawn.fontTable("head").isEmpty()) continue;  // Qt's box
        SCOPED_TRACE(drawn.familyName().toStdString() + " " + drawn.styleName().toStdString());
        // The face asked for itself, at the row's size: as it is designed.
        QFont font(drawn.familyName());
        font.setStyleName(drawn.styleName());
        QRawFont designed = QRawFont::fromFont(font);
        ASSERT_TRUE(designed.isValid());
        ASSERT_EQ(designed.familyName(), drawn.familyName());
        designed.setPixelSize(drawn.pixelSize());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> advances = drawn.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        const QList<QPointF> design = designed.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        ASSERT_EQ(advances.size(), design.size());
        for (qsizetype g = 0; g < advances.size(); ++g) {
          EXPECT_NEAR(advances[g].x(), design[g].x(), 1e-3 * drawn.pixelSize()) << "glyph " << glyphs[g];
        }
        ++faces;
      }
    }
  }
  EXPECT_GT(faces, 2);
}

// A line of Unicode 15 that begins with an emoji and goes on in Arabic prints right to left on every
// row, its emoji kept where a font has it (it is a blank on paper, as every colour emoji) and printed
// as U+FFFD only where none has; and a code point Unicode leaves unassigned is U+FFFD.
TEST_F(ReportPrinting, ALineOfUnicode15BeginningWithAnEmojiPrintsRightToLeft) {
  const std::string line =
      "\U0001FAE8 \u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 123 (ciao)";
  const TextPagePlan plan = PrintOnA4({"Appunti", line, Repeat(line + " ", 12)}, "unicode_15_right_to_left");
  std::size_t rows = 0;
  for (const auto& page : plan.pages) {
    for (const TextPagePlan::Line& row : page) {
      if (row.source == 0) continue;
      EXPECT_EQ(row.direction, Qt::RightToLeft) << row.text.toStdString();
      ++rows;
    }
  }
  EXPECT_GT(rows, 2u);
  const QFontMetricsF fonts(qtfront::TextFont(10));
  for (const char32_t emoji : {U'\U0001FAE8', U'\U0001FA77', U'\U0001FACE'}) {
    const QString text = QString::fromUcs4(&emoji, 1) + QStringLiteral(" \u0645");
    EXPECT_EQ(qtfront::PrintedForm(text), SomeInstalledFontHas(emoji) ? text : QStringLiteral("\uFFFD \u0645"))
        << std::hex << static_cast<std::uint32_t>(emoji);
    if (FontSetting() == kNotoColorEmojiReached) {
      EXPECT_TRUE(fonts.inFontUcs4(emoji)) << std::hex << static_cast<std::uint32_t>(emoji) << " was not reached";
    }
  }
  EXPECT_EQ(qtfront::PrintedForm(QStringLiteral("a\U0001FAFFb\u0378c")), QStringLiteral("a\uFFFDb\uFFFDc"));
}

// A print holding Noto Color Emoji's private-use characters leaves the plan of every later job as it
// was: which glyph runs are left out of a PDF is told by their fonts. Only where a font of pictures only
// draws them (Noto Color Emoji, reached as a fallback of the printing font) is there anything to tell.
TEST_F(ReportPrinting, APrintOfNotoPrivateUseCharactersLeavesLaterPlansAsTheyWere) {
  std::u32string privateUse;
  for (char32_t c = 0xFE4E5; c <= 0xFE4EE; ++c) privateUse += c;
  privateUse += U'\U000FE82C';
  for (char32_t c = 0xFE82E; c <= 0xFE837; ++c) privateUse += c;
  const QString characters = QString::fromUcs4(privateUse.data(), static_cast<qsizetype>(privateUse.size()));
  {
    QImage device(1600, 60, QImage::Format_RGB32);
    const qtfront::PrintedRow row(characters, qtfront::PrintingFont(9, device), device);
    const QList<QGlyphRun> runs = row.Layout().glyphRuns();
    const bool pictures = std::any_of(runs.begin(), runs.end(), PictureRun);
    if (FontSetting() == kNotoColorEmojiReached) {
      ASSERT_TRUE(pictures) << "Noto Color Emoji was not reached";
    }
    if (!pictures) GTEST_SKIP() << "no font of pictures only draws Noto Color Emoji's private-use characters here";
  }
  std::string line;
  for (int k = 0; k < 30; ++k) line += characters.toStdString() + " ";
  ExpectAJobOfEmojiPlannedAsBeforeAfter([&] { PrintOnA4({"Appunti", line}, "noto_private_use"); }, "noto_private_use");
}

// Lines of words in one alphabet, each on one row of a portrait page: many a little inside the room at
// one size by their width at the largest size scaled, as the plan takes them; and a line at the edge,
// within 0.2% of the room at a size by its width scaled, that does not fit there as laid out (where
// the fonts give one, a line that fits there by its width scaled: the plan must lay it out to tell).
struct LinesAtTheEdge {
  std::string alphabet;
  int dots = 0;                    // the size the lines near the edge fill the room at, in printer dots
  std::vector<std::string> lines;  // a title, then the lines near the edge
  std::string edge;                // the line at the edge
  int edgeDots = 0;                // the size it does not fit at, in printer dots
  bool fitsScaled = false;         // whether it fits there by its width scaled
};

// Finds such lines on the fonts at hand, in the first alphabet (Hebrew, Devanagari, Arabic, Thai, then
// others) that the fonts draw in a proportional face and that has them; else none, and `why` tells what
// each alphabet lacked.
std::optional<LinesAtTheEdge> FindLinesAtTheEdge(QPrinter& printer, std::string& why) {
  const qtfront::TextMetrics metrics = qtfront::DeviceTextMetrics(printer);
  const double dot = 72.0 / metrics.dotsPerInch;
  const int largest = static_cast<int>(std::floor(qtfront::kLargestTextPoints / dot + 1e-9));
  const int smallest = static_cast<int>(std::ceil(qtfront::kSmallestTextPoints / dot - 1e-9));
  printer.setPageLayout(qtfront::TextPageLayout(printer, QPageLayout::Portrait));
  const double room = printer.pageLayout().paintRect(QPageLayout::Point).width();
  // A line laid out as printed: how wide, its ink included (a glyph's ink may reach past the ends of
  // the advances), and whether it fits the room so, as the plan asks.
  const auto row = [&metrics, dot](const QString& line, int dots) {
    return metrics.layOut(line, dots * dot, qtfront::LineDirection(line));
  };
  const auto widthAt = [&row](const QString& line, int dots) {
    const std::shared_ptr<const qtfront::LaidOutRow> laidOut = row(line, dots);
    return laidOut->Width() * laidOut->PointsPerUnit();
  };
  const auto fitsAt = [&row, room](const QString& line, int dots) {
    const std::shared_ptr<const qtfront::LaidOutRow> laidOut = row(line, dots);
    return laidOut->Fits(room * (1 - 1e-9) / laidOut->PointsPerUnit());
  };
  const auto text = [](const std::u32string& letters) {
    return QString::fromUcs4(letters.data(), static_cast<qsizetype>(letters.size()));
  };
  struct Alphabet {
    const char* name;
    std::vector<std::pair<char32_t, char32_t>> letters;  // ranges of code points, both ends included
  };
  const Alphabet alphabets[] = {
      {"Hebrew", {{U'\u05D0', U'\u05EA'}}},
      {"Devanagari", {{U'\u0915', U'\u0939'}}},
      {"Arabic", {{U'\u0628', U'\u063A'}, {U'\u0641', U'\u064A'}}},
      {"Thai", {{U'\u0E01', U'\u0E2E'}}},
      {"Bengali", {{U'\u0995', U'\u09B9'}}},
      {"Tamil", {{U'\u0B95', U'\u0BB9'}}},
      {"Gujarati", {{U'\u0A95', U'\u0AB9'}}},
      {"Malayalam", {{U'\u0D15', U'\u0D39'}}},
      {"Khmer", {{U'\u1780', U'\u17A2'}}},
      {"Georgian", {{U'\u10D0', U'\u10FA'}}},
      {"Armenian", {{U'\u0561', U'\u0586'}}},
      {"Greek", {{U'\u03B1', U'\u03C9'}}},
      {"Cyrillic", {{U'\u0430', U'\u044F'}}},
  };
  for (const Alphabet& alphabet : alphabets) {
    const std::string name = alphabet.name;
    std::u32string letters;  // those some font draws (a range may hold code points not assigned)
    std::vector<double> widths;
    for (const auto& [from, to] : alphabet.letters) {
      for (char32_t c = from; c <= to; ++c) {
        const QString letter = QString::fromUcs4(&c, 1);
        if (qtfront::PrintedForm(letter) != letter) continue;
        letters += c;
        widths.push_back(metrics.advance(letter, largest * dot));
      }
    }
    if (letters.size() < 16) {
      why += name + ": not drawn; ";
      continue;
    }
    const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
    if (*widest <= *narrowest * 1.2) {
      why += name + ": drawn in a monospaced face; ";
      continue;
    }
    // Words of random letters, as many as make a line that fits the room at about 9 points.
    std::mt19937 random(2104);
    std::u32string words;
    std::vector<std::size_t> ends;  // where each word ends
    while (words.size() < 1000) {
      if (!words.empty()) words += U' ';
      for (std::size_t n = 2 + random() % 6; n > 0; --n) words += letters[random() % letters.size()];
      ends.push_back(words.size());
    }
    const double target = room * largest / std::round(9 / dot);  // its width at the largest size
    std::size_t fewest = 1;
    std::size_t most = ends.size();
    while (fewest + 1 < most) {
      const std::size_t middle = (fewest + most) / 2;
      (widthAt(text(words.substr(0, ends[middle - 1])), largest) <= target ? fewest : most) = middle;
    }
    words.resize(ends[fewest - 1]);
    // The lines: that one with a letter or a few changed, by their width at the largest size.
    std::vector<std::pair<double, QString>> candidates;
    for (int k = 0; k < 1500; ++k) {
      std::u32string changed = words;
      for (int changes = 1 + k % 3; changes > 0; --changes) {
        char32_t& letter = changed[random() % changed.size()];
        if (letter != U' ') letter = letters[random() % letters.size()];
      }
      candidates.emplace_back(widthAt(text(changed), largest), text(changed));
    }
    std::sort(candidates.begin(), candidates.end());
    const auto share = [largest, room](double atLargest, int dots) { return atLargest * dots / largest / room; };
    // The size at which most lines come a little inside the room by their width scaled, none within
    // 0.15% of it: one dot smaller, each would be more than 0.7% inside. One dot larger, the widest of
    // them must lie past the room by more than the plan lays out to tell.
    const auto near = [&share](double atLargest, int dots) {
      return share(atLargest, dots) >= 0.9935 && share(atLargest, dots) <= 0.9985;
    };
    LinesAtTheEdge found;
    found.alphabet = name;
    std::size_t nearest = 0;
    for (int dots = smallest; dots < largest; ++dots) {
      std::size_t count = 0;
      double widest = 0;
      for (const auto& [atLargest, line] : candidates) {
        if (!near(atLargest, dots)) continue;
        ++count;
        widest = atLargest;
      }
      if (count <= nearest || share(widest, dots + 1) <= 1.002) continue;
      nearest = count;
      found.dots = dots;
    }
    if (nearest < 40) {
      why += name + ": fewer than 40 lines near the edge at any size; ";
      continue;
    }
    found.lines = {"Appunti"};
    for (const auto& [atLargest, line] : candidates) {
      if (near(atLargest, found.dots) && found.lines.size() < 300) found.lines.push_back(line.toStdString());
    }
    // The line at the edge: at each size, of the lines the plan lays out there to tell, those just
    // inside the room by their width scaled (one may be wider as laid out) and the first past it; of
    // those that do not fit as laid out but fit one dot smaller, the narrowest by its width scaled.
    double edgeShare = 1.002;
    for (int dots = smallest + 1; dots < largest; ++dots) {
      for (const auto& [atLargest, line] : candidates) {
        if (share(atLargest, dots) < 1 - 2e-4) continue;
        if (share(atLargest, dots) >= edgeShare) break;
        if (!fitsAt(line, dots) && fitsAt(line, dots - 1)) {
          edgeShare = share(atLargest, dots);
          found.edge = line.toStdString();
          found.edgeDots = dots;
          break;
        }
        if (share(atLargest, dots) > 1) break;
      }
    }
    if (found.edge.empty()) {
      why += name + ": no line at the edge; ";
      continue;
    }
    found.fitsScaled = edgeShare <= 1;
    return found;
  }
  return std::nullopt;
}

// Rows fill their room up to its edge and never past it, whatever hinting fontconfig asks for, in lines
// of words in a proportional face (Hebrew, or another alphabet where Hebrew falls to a monospaced face
// such as Culmus's Miriam Mono), each on one row, as wide as one another but for a letter or a few
// changed, chosen on the fonts at hand: those a little inside the room at one size, where the plan
// takes them to fit by their width at the largest size scaled, are printed at that size; a line within
// 0.2% of the room at a size by its width scaled that does not fit there as laid out is printed one
// dot smaller. The plan may scale so since a line is as wide, in proportion, at every size: fully
// hinted, every advance would round to whole dots, and a line's width depart from its width scaled by
// more than half a percent.
TEST_F(ReportPrinting, RowsStayInsideTheirRoomWhateverTheHinting) {
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "room.pdf").string()));
  if (FontSetting() == kFullHinting) {
    QFont hinted = qtfront::TextFont(9);
    hinted.setHintingPreference(QFont::PreferDefaultHinting);
    const double advance = QFontMetricsF(QFont(hinted, &printer), &printer)
                               .horizontalAdvance(QStringLiteral("\u05E9\u05DC\u05D5\u05DD abc"));
    ASSERT_DOUBLE_EQ(advance, std::round(advance)) << "full hinting is not in force";
  }
  std::string why;
  const std::optional<LinesAtTheEdge> edge = FindLinesAtTheEdge(printer, why);
  if (!edge) GTEST_SKIP() << "no lines fill the room on these fonts: " << why;
  SCOPED_TRACE(edge->alphabet + " words");
  const qtfront::TextMetrics metrics = qtfront::DeviceTextMetrics(printer);
  const double dot = 72.0 / metrics.dotsPerInch;
  const int largest = static_cast<int>(std::floor(qtfront::kLargestTextPoints / dot + 1e-9));
  const auto widthAt = [&metrics, dot](const QString& line, int dots) {
    const std::shared_ptr<const qtfront::LaidOutRow> row =
        metrics.layOut(line, dots * dot, qtfront::LineDirection(line));
    return row->Width() * row->PointsPerUnit();
  };
  std::vector<std::string> sample(edge->lines.begin() + 1, edge->lines.begin() + 21);
  sample.push_back(edge->edge);
  for (const std::string& text : sample) {
    const QString line = QString::fromStdString(text);
    const double atLargest = widthAt(line, largest);
    for (int dots = static_cast<int>(std::ceil(qtfront::kSmallestTextPoints / dot)); dots < largest; dots += 3) {
      EXPECT_NEAR(widthAt(line, dots), atLargest * dots / largest, atLargest * dots / largest * 0.0005)
          << "not as wide in proportion at " << dots * dot << " points";
    }
  }
  const TextPagePlan plan = PrintOnA4(edge->lines, "words_near_the_edge");
  EXPECT_EQ(plan.orientation, QPageLayout::Portrait);
  EXPECT_DOUBLE_EQ(plan.points, edge->dots * dot) << "not the largest size at which every line fits";
  printer.setPageLayout(qtfront::TextPageLayout(printer, QPageLayout::Portrait));
  const double paper = printer.pageLayout().paintRect(QPageLayout::Point).width();
  int nearTheEdge = 0;
  for (const auto& page : plan.pages) {
    for (const TextPagePlan::Line& row : page) {
      EXPECT_EQ(row.indent, 0) << "continued: " << row.text.toStdString();
      const double width = RowWidth(printer, row, plan.points);
      EXPECT_LE(width, paper) << "drawn narrowed: " << row.text.toStdString();
      nearTheEdge += width > paper * 0.993 ? 1 : 0;
    }
  }
  EXPECT_GT(nearTheEdge, 20);
  const TextPagePlan alone = PrintOnA4({"Appunti", edge->edge}, "a_line_at_the_edge");
  EXPECT_DOUBLE_EQ(alone.points, (edge->edgeDots - 1) * dot)
      << "a line that does not fit at " << edge->edgeDots * dot << " points as laid out"
      << (edge->fitsScaled ? ", though it fits by its width scaled" : "");
  ASSERT_EQ(alone.pages.size(), 1u);
  ASSERT_EQ(alone.pages[0].size(), 2u);
  EXPECT_LE(RowWidth(printer, alone.pages[0][1], alone.points), paper) << "drawn narrowed";
}

// The two tests above, again under settings a desktop may have: fontconfig's full hinting, and a
// fallback list in which Noto Color Emoji is reached (on this machine's fonts it may lie past the 255
// fallbacks that Qt 6.4 looks through).
TEST(FontSettings, RowsStayInsideTheirRoomUnderFullHinting) {
  {
    const TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    qttest::PdfPrinter(printer, QString::fromStdString((dir.path() / "room.pdf").string()));
    std::string why;
    if (!FindLinesAtTheEdge(printer, why)) GTEST_SKIP() << "no lines fill the room on these fonts: " << why;
  }
  RunUnderFontRules(QStringLiteral("ReportPrinting.RowsStayInsideTheirRoomWhateverTheHinting"), kFullHinting,
                    QStringLiteral("  <match target=\"font\">\n"
                                   "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
                                   "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit>\n"
                                   "  </match>\n"));
}

TEST(FontSettings, ColourEmojiArePrintedAsDesignedWhereNotoColorEmojiIsReached) {
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"))) {
    GTEST_SKIP() << "Noto Color Emoji is not installed";
  }
  // Each in a process of its own: a print that left the fonts otherwise would change what the next test
  // plans before and after alike.
  for (const char* test : {"ReportPrinting.APrintOfNotoPrivateUseCharactersLeavesLaterPlansAsTheyWere",
                           "ReportPrinting.APrintOfLettersBeforeSymbolsLeavesLaterPlansAsTheyWere",
                           "ReportPrinting.ALineOfUnicode15BeginningWithAnEmojiPrintsRightToLeft",
                           "TextPages.ARowOfEmojiNewerThanQtsTablesMeasuresItsInkAtBothEnds"}) {
    SCOPED_TRACE(test);
    RunUnderFontRules(QString::fromLatin1(test), kNotoColorEmojiReached,
                      QStringLiteral("  <match target=\"pattern\">\n"
                                     "    <test name=\"family\"><string>monospace</string></test>\n"
                                     "    <edit name=\"family\" mode=\"append\" binding=\"strong\">"
                                     "<string>Noto Color Emoji</string></edit>\n"
                                     "  </match>\n"));
  }
}

// A print of letters of several scripts each followed by a symbol the printing font has (an arrow, a
// heart, a smile, a tick) leaves the plan of every later job as it was: Qt draws such a symbol with the
// face of the run it stands in, which may be a face of pictures only though the symbol alone would come
// from the printing font. Only where some such row holds a run of pictures is there anything to tell.
TEST_F(ReportPrinting, APrintOfLettersBeforeSymbolsLeavesLaterPlansAsTheyWere) {
  const std::vector<std::string> letters = {"\u0915", "\u05E9", "\u0E01", "\u0639", "\u6F22"};
  const std::vector<std::string> symbols = {"\u2194", "\u2192", "\u2665", "\u263A", "\u2714", "\u2605", "\u2708"};
  std::vector<std::string> lines = {"Appunti"};
  for (const std::string& letter : letters) {
    std::string row;
    for (const std::string& symbol : symbols) row += letter + symbol + " " + letter + " " + symbol + " ";
    lines.push_back(letter + symbols[0]);
    lines.push_back(row);
  }
  int withPictures = 0;
  {
    QImage device(1600, 60, QImage::Format_RGB32);
    for (std::size_t k = 1; k < lines.size(); ++k) {
      const qtfront::PrintedRow row(QString::fromStdString(lines[k]), qtfront::PrintingFont(9, device), device);
      const QList<QGlyphRun> runs = row.Layout().glyphRuns();
      withPictures += std::any_of(runs.begin(), runs.end(), PictureRun) ? 1 : 0;
    }
  }
  if (FontSetting() == kNotoColorEmojiReached) {
    ASSERT_GT(withPictures, 0) << "no symbol after a letter is drawn in a face of pictures";
  }
  if (withPictures == 0) GTEST_SKIP() << "no symbol after a letter is drawn in a face of pictures here";
  ExpectAJobOfEmojiPlannedAsBeforeAfter(
      [&] {
        for (std::size_t k = 1; k < lines.size(); ++k) {
          PrintOnA4({"Appunti", lines[k]}, "letters_before_symbols_" + std::to_string(k));
        }
      },
      "letters_before_symbols");
}

const QString kPastTheFallbacks = QStringLiteral("fonts past the fallbacks");

// A character that some installed font has is printed from it, also where that font lies past the
// fallbacks Qt looks through (255 fonts at most): under the setting of the test below, a hexagram that
// DejaVu Sans has, and on a desktop a flag, a skin tone and a family of emoji, which come after 300
// fonts that lack them.
TEST_F(ReportPrinting, ACharacterPastTheFallbacksQtLooksThroughIsPrintedFromAFontThatHasIt) {
  if (FontSetting() != kPastTheFallbacks) GTEST_SKIP() << "runs under FontSettings.CharactersPastTheFallbacks";
  const QFontMetricsF fallbacks(qtfront::TextFont(9));
  QFont sans(QStringLiteral("DejaVu Sans"));
  const QRawFont dejaVuSans = QRawFont::fromFont(sans);
  ASSERT_EQ(dejaVuSans.familyName(), QStringLiteral("DejaVu Sans"));
  std::vector<QString> texts;
  for (const QString& text : {QStringLiteral("\u4DC0\u4DFF"), QStringLiteral("\U0001F1EE\U0001F1F9"),
                              QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("\U0001F468\u200D\U0001F469")}) {
    // Those that some font has, and Qt's fallback does not reach.
    const char32_t first = qtfront::CodePointAt(text, 0);
    if (!SomeInstalledFontHas(first)) continue;
    ASSERT_FALSE(fallbacks.inFontUcs4(first)) << std::hex << static_cast<std::uint32_t>(first) << " is reached";
    texts.push_back(text);
  }
  ASSERT_FALSE(texts.empty());
  ASSERT_TRUE(dejaVuSans.supportsCharacter(U'\u4DC0'));
  std::string line = "Esagrammi";
  for (const QString& text : texts) {
    EXPECT_EQ(qtfront::PrintedForm(text), text) << text.toStdString();
    QImage device(1600, 60, QImage::Format_RGB32);
    const qtfront::PrintedRow row(text, qtfront::PrintingFont(9, device), device);
    for (const QGlyphRun& run : row.Layout().glyphRuns()) {
      EXPECT_FALSE(run.rawFont().fontTable("head").isEmpty()) << "drawn as Qt's box: " << text.toStdString();
      for (const quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << text.toStdString();
    }
    line += " " + text.toStdString();
  }
  PrintOnA4({"Appunti", line}, "past_the_fallbacks");
}

// The file of the font fontconfig matches to `name` (a fontconfig pattern such as "DejaVu Sans
// Mono:style=Bold"), or nothing.
QString FileOfFont(const char* name) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* file = nullptr;
  QString path;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    path = QString::fromUtf8(reinterpret_cast<const char*>(file));
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

// The test above, under a fontconfig file of its own that puts 300 fonts lacking those characters
// (the printing font's bold face under other names) before every other font.
TEST(FontSettings, CharactersPastTheFallbacks) {
  const QString path = FileOfFont("DejaVu Sans Mono:style=Bold");
  ASSERT_TRUE(path.endsWith(QStringLiteral("DejaVuSansMono-Bold.ttf"))) << path.toStdString();
  const QTemporaryDir fills;
  QString rules = QStringLiteral("  <dir>%1</dir>\n  <cachedir>%1/cache</cachedir>\n").arg(fills.path());
  QString families;
  for (int k = 1; k <= 300; ++k) {
    const QString fill = fills.filePath(QStringLiteral("fill%1.ttf").arg(k));
    ASSERT_TRUE(QFile::link(path, fill));
    const QString family = QStringLiteral("Zandoria Fill %1").arg(k);
    rules += QStringLiteral(
                 "  <match target=\"scan\"><test name=\"file\"><string>%1</string></test>"
                 "<edit name=\"family\" mode=\"assign_replace\"><string>%2</string></edit></match>\n")
                 .arg(fill, family);
    families += QStringLiteral("<edit name=\"family\" mode=\"append\" binding=\"strong\"><string>%1</string></edit>")
                    .arg(family);
  }
  rules += QStringLiteral(
               "  <match target=\"pattern\"><test name=\"family\"><string>DejaVu Sans Mono</string>"
               "</test>%1</match>\n")
               .arg(families);
  RunUnderFontRules(QStringLiteral("ReportPrinting.ACharacterPastTheFallbacksQtLooksThroughIsPrintedFromAFontThatHasIt:"
                                   "TextPages.WhatIsJoinedToACharacterSetInAFaceOfItsOwnIsDrawnFromItToo"),
                    kPastTheFallbacks, rules);
}

const QString kAFreshProcess = QStringLiteral("a fresh process");

// Two private-use letters of a family that the printing font lacks, where the face fontconfig matches
// to the family's name alone (as Qt 6.4's fallback asks it whether the family has a character) lacks
// `late` and has `early`, and the face Qt draws the family in has both: Ellinia CLM's Light has U+E000
// to U+E00A, its Bold, which its name alone matches, only U+E003, U+E004, U+E007 and U+E008.
struct LettersOfOneFaceOnly {
  std::string family;
  char32_t early = 0;
  char32_t late = 0;
};
std::optional<LettersOfOneFaceOnly> FindLettersOfOneFaceOnly() {
  const QRawFont printing = QRawFont::fromFont(qtfront::TextFont(9));
  FcPattern* any = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, any, objects);
  std::optional<LettersOfOneFaceOnly> found;
  for (int k = 0; fonts != nullptr && k < fonts->nfont && !found; ++k) {
    FcChar8* family = nullptr;
    FcCharSet* characters = nullptr;
    if (FcPatternGetString(fonts->fonts[k], FC_FAMILY, 0, &family) != FcResultMatch ||
        FcPatternGetCharSet(fonts->fonts[k], FC_CHARSET, 0, &characters) != FcResultMatch) {
      continue;
    }
    FcPattern* byName = FcPatternCreate();
    FcPatternAddString(byName, FC_FAMILY, family);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, byName, &result);
    FcCharSet* matched = nullptr;
    if (match != nullptr && FcPatternGetCharSet(match, FC_CHARSET, 0, &matched) == FcResultMatch) {
      LettersOfOneFaceOnly letters{reinterpret_cast<const char*>(family)};
      for (char32_t c = 0xE000; c <= 0xF8FF && (letters.early == 0 || letters.late == 0); ++c) {
        if (!FcCharSetHasChar(characters, c) || printing.supportsCharacter(c)) continue;
        char32_t& letter = FcCharSetHasChar(matched, c) ? letters.early : letters.late;
        if (letter == 0) letter = c;
      }
      // Qt falls back to the family's face nearest the printing font: it must have `late`, and not the
      // Greek letter the job sets `late` after (which the printing font has), so that the letter does
      // not load the family itself.
      const QRawFont face = QRawFont::fromFont(QFont(QString::fromStdString(letters.family)));
      if (letters.early != 0 && letters.late != 0 && face.familyName() == QString::fromStdString(letters.family) &&
          face.supportsCharacter(letters.late) && !face.supportsCharacter(U'\u03B1')) {
        found = letters;
      }
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(byName);
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(any);
  return found;
}

// A job of such letters is planned alike however often it is planned in one process: Qt's fallback
// finds `late` after a Greek letter only once it has loaded the family there for `early`, and before
// that draws it as the printing font's box, wider. Run in a process of its own by the test below, so
// that nothing was laid out before.
TEST(TextPages, AJobOfLettersOfOneFaceOnlyIsPlannedAsItWillBeAgain) {
  if (FontSetting() != kAFreshProcess) GTEST_SKIP() << "runs under FontSettings.LettersOfOneFaceOnlyInAFreshProcess";
  const std::optional<LettersOfOneFaceOnly> letters = FindLettersOfOneFaceOnly();
  ASSERT_TRUE(letters.has_value()) << "no font has a private-use letter that its family's name alone does not";
  const std::u32string piece = {U'A', letters->early, U'\u03B1', letters->late};
  std::string line;
  for (int k = 0; k < 50; ++k) line += QString::fromUcs4(piece.data(), 4).toStdString();
  const TempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((dir.path() / "letters.pdf").string()));
  const TextPagePlan first = qtfront::PlanTextPagesFor(printer, {line});
  qtfront::ForgetCharacterAdvances();  // each character measured again, as by a first plan
  SCOPED_TRACE(letters->family);
  ExpectSamePlan(qtfront::PlanTextPagesFor(printer, {line}), first);
  // `late` is set in a face of its own, the family's, whatever was laid out before it (here `early`,
  // which loaded the family): alone and after a Greek letter, where Qt would not find it unless it had
  // loaded the family there before.
  const QFont font = qtfront::PrintingFont(first.points, printer);
  for (const QString& text :
       {QString::fromUcs4(&letters->late, 1), QStringLiteral("\u03B1") + QString::fromUcs4(&letters->late, 1)}) {
    const qtfront::PrintedRow row(text, font, printer);
    const QList<QTextLayout::FormatRange> parts = row.Layout().formats();
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(),
                            [&](const QTextLayout::FormatRange& part) {
                              return part.format.font().family() == QString::fromStdString(letters->family);
                            }))
        << "U+" << std::hex << static_cast<std::uint32_t>(letters->late) << " is not set in a face of its own";
  }
}

// The test above, in a process of its own, with the fonts installed where some font has such letters, and
// under a fontconfig file of its own that holds only the printing font's folder and Ellinia CLM's faces
// (which scripts/desktop_fonts.sh unpacks into the build folder with Culmus).
TEST(FontSettings, LettersOfOneFaceOnlyInAFreshProcess) {
  if (FindLettersOfOneFaceOnly()) {
    RunUnderFontRules(QStringLiteral("TextPages.AJobOfLettersOfOneFaceOnlyIsPlannedAsItWillBeAgain"), kAFreshProcess,
                      QString());
  }
  const QDir type1(QStringLiteral(ZANDORIA_BINARY_DIR "/desktop-fonts/root/usr/share/fonts/X11/Type1"));
  const QStringList ellinia = type1.entryList({QStringLiteral("ElliniaCLM-*")}, QDir::Files);
  if (ellinia.isEmpty())
    GTEST_SKIP() << "scripts/desktop_fonts.sh has not unpacked Culmus into " << type1.path().toStdString();
  const QString printing = FileOfFont("DejaVu Sans Mono");
  ASSERT_TRUE(printing.endsWith(QStringLiteral("DejaVuSansMono.ttf"))) << printing.toStdString();
  const QTemporaryDir fonts;
  for (const QString& name : ellinia) ASSERT_TRUE(QFile::link(type1.filePath(name), fonts.filePath(name)));
  RunUnderFontRules(QStringLiteral("TextPages.AJobOfLettersOfOneFaceOnlyIsPlannedAsItWillBeAgain"), kAFreshProcess,
                    QStringLiteral("  <dir>%1</dir>\n  <dir>%2</dir>\n")
                        .arg(QFileInfo(printing).absolutePath().toHtmlEscaped(), fonts.path().toHtmlEscaped()),
                    false);
}

// Lines of random mixtures of letters and marks of many scripts, emoji, flags, skin tones, joiners and
// private-use letters, as a pasted text may hold.
std::vector<std::string> RandomMixtures(int count, unsigned seed) {
  const std::vector<std::string> pieces = {"x",
                                           " ",
                                           "fine ",
                                           "1",
                                           "(",
                                           "\u0915",
                                           "\u093F",
                                           "\u094D",
                                           "\u0995",
                                           "\u0A15",
                                           "\u0A95",
                                           "\u0B95",
                                           "\u0C15",
                                           "\u0D15",
                                           "\u0DCA",
                                           "\u0D87",
                                           "\u0710",
                                           "\u0712",
                                           "\u0780",
                                           "\u07A6",
                                           "\u07CA",
                                           "\u1780",
                                           "\u17D2",
                                           "\u05E9",
                                           "\u05B8",
                                           "\u0628",
                                           "\u064E",
                                           "\u0E01",
                                           "\u0E49",
                                           "\u0F40",
                                           "\u0FB2",
                                           "\u1000",
                                           "\u103B",
                                           "\u4E00",
                                           "\uAC00",
                                           "\u182E",
                                           "\u180F",
                                           "\u0301",
                                           "\u200D",
                                           "\uFE0F",
                                           "\uE000",
                                           "\uE001",
                                           "\uE003",
                                           "\uE801",
                                           "\U0001F600",
                                           "\U0001F3FD",
                                           "\U0001F44D",
                                           "\u2764",
                                           "\U0001F1EE\U0001F1F9",
                                           "\U0001F469\u200D\U0001F4BB",
                                           "1\uFE0F\u20E3"};
  std::mt19937 random(seed);
  std::vector<std::string> lines;
  for (int line = 0; line < count; ++line) {
    std::string text;
    for (int k = 0; k < 16; ++k) text += pieces[random() % pieces.size()];
    lines.push_back(std::move(text));
  }
  return lines;
}

// No glyph of a printed row is Qt's box for what no font has or a font's .notdef glyph (glyph 0): a
// letter that only a face Qt refuses for its script has (a face without the OpenType tables that
// Devanagari or Thaana need) prints as "\uFFFD", and a default-ignorable code point that no face draws
// (a Mongolian selector newer than Qt's tables) prints as nothing; a character that a face draws alone
// but that no face draws where it stands in a row (after a letter of a script Qt draws from no face that
// has it) is set in that face there, or printed as "\uFFFD". So for random mixtures of scripts. Run
// again under FontSettings.ALetterOnlyAFaceQtRefusesHasPrintsAsAReplacementCharacter, where GNU Unifont
// alone has the letters of thirteen scripts, and under FontSettings.NoGlyphIsMissingBesideFreeFontAndUnifont.
TEST_F(ReportPrinting, NoGlyphOfAPrintedRowIsQtsBoxOrANotdefGlyph) {
  // Letters of the scripts Qt draws only from a face whose tables name them, first in the process: where
  // no face names them (Unifont alone), no face is laid out to learn that.
  const std::vector<std::string> refused = {
      "\u0915 \u0995 \u0A15 \u0A95 \u0B15 \u0B95 \u0C15 \u0C95 \u0D15 \u0DA9 \u1780 \u0710 \u0780",
      "Riga \u0780\u07AC\u078D\u07AF fine"};
  const int laidOut = qtfront::FaceTables::Get().FacesLaidOut();
  PrintOnA4(refused, "refused");
  if (FontSetting() == kUnifontAlone) {
    EXPECT_EQ(qtfront::FaceTables::Get().FacesLaidOut(), laidOut) << "a face that Qt refuses was laid out";
  }
  std::vector<std::string> lines = {
      "Appunti",
      "Riga \u0780\u07AC\u078D\u07AF fine",
      "Prova \u0915 \u0916 \u0917 fine",
      "\u0915 \u0995 \u0A15 \u0A95 \u0B15 \u0B95 \u0C15 \u0C95 \u0D15 \u0DA9 \u1780 \u0710 \u0780",
      "Mongol \u182E\u1823\u1829\u180F x\u180Fy",
      "\u0915\u0301 \u0780\u07A6 \u17B4 \u115F",
      // Private-use letters after Syriac and Sinhala, a flag and a skin tone after Devanagari: each drawn
      // alone by a face that Qt may not draw from in the script it stands in.
      "Riga \u0710\u0712\uE000 fine \u0D87\uE001 fine",
      "Prova \u0915\U0001F1EE\U0001F1F9 fine \u0915\U0001F44D\U0001F3FD fine",
  };
  const std::vector<std::string> mixtures = RandomMixtures(200, 93);
  lines.insert(lines.end(), mixtures.begin(), mixtures.end());
  if (FontSetting() == kUnifontAlone) {
    ASSERT_TRUE(SomeInstalledFontHas(U'\u0915') && SomeInstalledFontHas(U'\u0780')) << "Unifont is not reached";
  }
  const TextPagePlan plan = PrintOnA4(lines, "no_boxes");
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "boxes.pdf").string()));
  printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
  const QFont font = qtfront::PrintingFont(plan.points, printer);
  for (const auto& page : plan.pages) {
    for (const TextPagePlan::Line& row : page) {
      const qtfront::PrintedRow printed(row.text, font, printer, row.direction);
      for (const QGlyphRun& run : printed.Layout().glyphRuns()) {
        // Qt's box is a face of no size (and no name).
        EXPECT_GT(run.rawFont().pixelSize(), 0) << "drawn as Qt's box: " << row.text.toStdString();
        const QList<quint32> glyphs = run.glyphIndexes();
        EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0u), 0) << row.text.toStdString();
      }
    }
  }
  if (!SomeInstalledFontHas(U'\u180F')) {
    EXPECT_EQ(qtfront::PrintedForm(QStringLiteral("x\u180Fy")), QStringLiteral("xy"));
  }
}

// A row whose glyphs had to be looked at is kept for the process (a job printed after its preview lays
// it out again): kept or fresh, at each size and in each direction, it is laid out, measured and drawn
// alike. Devanagari letters beside marks of the printing font are looked at wherever some font draws them.
TEST(TextPages, ARowKeptFromAnEarlierPlanIsTheRowLaidOutAfresh) {
  if (!SomeInstalledFontHas(U'\u0915')) GTEST_SKIP() << "no font has Devanagari letters, which print as U+FFFD";
  QImage device(1600, 60, QImage::Format_RGB32);
  struct Row {
    QString text;
    double points;
    Qt::LayoutDirection direction;
  };
  std::vector<Row> rows;
  const QString marks = QStringLiteral("\u0915") + QStringLiteral("\u200B\u0301").repeated(20);
  for (const QString& text : {QStringLiteral("Riga \u0710\u0712\uE000 fine \u0D87\uE001 fine"),
                              QStringLiteral("Prova \u0915\U0001F1EE\U0001F1F9 fine \u0915\U0001F44D\U0001F3FD"),
                              QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0915\u093F fine"), marks}) {
    for (const double points : {9.0, 7.5}) {
      for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
        rows.push_back({text, points, direction});
    }
  }
  // What a row gives: its text and parts, its measures and its glyphs.
  const auto seen = [&device](const Row& row) {
    const qtfront::PrintedRow printed(row.text, qtfront::PrintingFont(row.points, device), device, row.direction);
    QStringList out = {printed.Layout().text(), QString::number(printed.Advance()), QString::number(printed.Width()),
                       QString::number(printed.InkAboveAndBelow().first),
                       QString::number(printed.InkAboveAndBelow().second)};
    for (const QTextLayout::FormatRange& part : printed.Layout().formats()) {
      out << QStringLiteral("%1+%2 %3").arg(part.start).arg(part.length).arg(part.format.font().family());
    }
    for (const QGlyphRun& run : printed.Layout().glyphRuns()) {
      out << run.rawFont().familyName();
      for (const quint32 glyph : run.glyphIndexes()) out << QString::number(glyph);
      for (const QPointF& at : run.positions()) out << QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
    }
    return out;
  };
  std::vector<QStringList> fresh;
  for (const Row& row : rows) {
    qtfront::ForgetKeptRows();
    fresh.push_back(seen(row));
  }
  qtfront::ForgetKeptRows();
  // Each laid out after all the others before it, then each again with all of them kept.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      EXPECT_EQ(seen(rows[k]), fresh[k]) << "pass " << pass << ", " << rows[k].text.toStdString() << " at "
                                         << rows[k].points << " pt, direction " << rows[k].direction;
    }
  }
}

// Rows past what is kept for the process (some 4 million UTF-16 units) make it forget every row kept,
// and are laid out as ever: here 61 rows of 70,000 units, the first and the last laid out again after.
TEST(TextPages, RowsPastWhatIsKeptAreLaidOutAsEver) {
  QImage device(1600, 60, QImage::Format_RGB32);
  const QFont font = qtfront::PrintingFont(9, device);
  qtfront::ForgetKeptRows();
  std::vector<QString> texts;
  std::vector<double> widths;
  for (int k = 0; k < 61; ++k) {
    texts.push_back(QString::number(k) + QStringLiteral("x\u0301 ").repeated(70000 / 3));
    widths.push_back(qtfront::PrintedRow(texts.back(), font, device).Width());
  }
  EXPECT_EQ(qtfront::PrintedRow(texts.front(), font, device).Width(), widths.front());
  EXPECT_EQ(qtfront::PrintedRow(texts.back(), font, device).Width(), widths.back());
}

// The test of boxes above, under a fontconfig file of its own that holds only the printing font's
// folder and GNU Unifont (which scripts/desktop_fonts.sh unpacks into the build folder): Unifont has
// the letters of Devanagari, Thaana and eleven other scripts without their OpenType tables, which Qt
// refuses to draw them from.
TEST(FontSettings, ALetterOnlyAFaceQtRefusesHasPrintsAsAReplacementCharacter) {
  const QString unifont =
      QStringLiteral(ZANDORIA_BINARY_DIR "/desktop-fonts/unifont/usr/share/fonts/opentype/unifont/unifont.otf");
  if (!QFileInfo::exists(unifont))
    GTEST_SKIP() << "scripts/desktop_fonts.sh has not unpacked " << unifont.toStdString();
  const QString printing = FileOfFont("DejaVu Sans Mono");
  ASSERT_TRUE(printing.endsWith(QStringLiteral("DejaVuSansMono.ttf"))) << printing.toStdString();
  const QTemporaryDir fonts;
  ASSERT_TRUE(QFile::link(unifont, fonts.filePath(QStringLiteral("unifont.otf"))));
  RunUnderFontRules(QStringLiteral("ReportPrinting.NoGlyphOfAPrintedRowIsQtsBoxOrANotdefGlyph"), kUnifontAlone,
                    QStringLiteral("  <dir>%1</dir>\n  <dir>%2</dir>\n")
                        .arg(QFileInfo(printing).absolutePath().toHtmlEscaped(), fonts.path().toHtmlEscaped()),
                    false);
}

const QString kFreeFontAndUnifont = QStringLiteral("FreeFont and Unifont beside the installed fonts");

// The test of boxes above, under a fontconfig file of its own that adds GNU FreeFont and GNU Unifont
// (without its faces for the planes above the first and for private use) to the installed fonts:
// FreeFont has letters of many scripts with their tables, Unifont of nearly every script without them.
TEST(FontSettings, NoGlyphIsMissingBesideFreeFontAndUnifont) {
  const QString root = QStringLiteral(ZANDORIA_BINARY_DIR "/desktop-fonts");
  const QString unifont = root + QStringLiteral("/unifont/usr/share/fonts/opentype/unifont/unifont.otf");
  const QString freefont = root + QStringLiteral("/root/usr/share/fonts/truetype/freefont");
  if (!QFileInfo::exists(unifont) || !QFileInfo::exists(freefont)) {
    GTEST_SKIP() << "scripts/desktop_fonts.sh has not unpacked GNU Unifont and FreeFont into " << root.toStdString();
  }
  const QTemporaryDir fonts;
  ASSERT_TRUE(QFile::link(unifont, fonts.filePath(QStringLiteral("unifont.otf"))));
  RunUnderFontRules(
      QStringLiteral("ReportPrinting.NoGlyphOfAPrintedRowIsQtsBoxOrANotdefGlyph"), kFreeFontAndUnifont,
      QStringLiteral("  <dir>%1</dir>\n  <dir>%2</dir>\n").arg(freefont.toHtmlEscaped(), fonts.path().toHtmlEscaped()));
}

// What is joined to a character set in a face of its own (a mark, a joiner) is set in that face too, so
// that the character is drawn whole from the one face: under the setting of the test above, hexagrams
// that only a font past the fallbacks has, joined by a mark and a joiner.
TEST(TextPages, WhatIsJoinedToACharacterSetInAFaceOfItsOwnIsDrawnFromItToo) {
  if (FontSetting() != kPastTheFallbacks) GTEST_SKIP() << "runs under FontSettings.CharactersPastTheFallbacks";
  QImage device(1600, 60, QImage::Format_RGB32);
  const QFont font = qtfront::PrintingFont(9, device);
  const QList<QGlyphRun> alone = qtfront::PrintedRow(QStringLiteral("\u4DC0"), font, device).Layout().glyphRuns();
  ASSERT_EQ(alone.size(), 1);
  const QRawFont face = alone[0].rawFont();
  ASSERT_TRUE(face.supportsCharacter(U'\u4DC0') && face.supportsCharacter(U'\u4DC1'))
      << face.familyName().toStdString();
  const QRawFont printing = QRawFont::fromFont(font);
  ASSERT_FALSE(printing.supportsCharacter(U'\u4DC0')) << "the printing font has the hexagram";
  // A mark the face has, which the printing font has too: Qt would draw it from that.
  const std::array<QChar, 3> marks = {QChar(0x0301), QChar(0x0308), QChar(0x0323)};
  const auto mark = std::find_if(marks.begin(), marks.end(),
                                 [&](QChar m) { return face.supportsCharacter(m) && printing.supportsCharacter(m); });
  ASSERT_NE(mark, marks.end()) << face.familyName().toStdString() << " has none of the marks";
  const QString text = QStringLiteral("\u4DC0") + *mark + QStringLiteral("\u200D\u4DC1");
  for (const QGlyphRun& run : qtfront::PrintedRow(text, font, device).Layout().glyphRuns()) {
    EXPECT_TRUE(run.rawFont().familyName() == face.familyName() && run.rawFont().styleName() == face.styleName())
        << "a run drawn from " << run.rawFont().familyName().toStdString();
  }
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
