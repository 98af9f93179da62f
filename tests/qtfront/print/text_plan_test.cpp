// The page plan of printed text, mostly on made-up metrics: rulers, the widest line and the type size,
// lines continued on further rows, tabs, the rows a page holds and the room given to rows inking past
// their line boxes; and, on the printing font, how full the rows of a continued line are.
#include <QPageLayout>
#include <QPrinter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "print_test_support.h"
#include "qtfront/print/print_plan.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/qt_test_support.h"
#include "support/app_fixture.h"

namespace {

using printtest::CharacterBoundaries;
using printtest::ExpectWholeTextOnPages;
using printtest::RowWidth;
using qtfront::TextPagePlan;
using testsupport::TempDir;

// Metrics of an even-width font: a character is 0.6 of the size wide, lines 1.2 of it apart.
qtfront::TextMetrics EvenMetrics() {
  return {[](const QString& text, double points) { return 0.6 * points * static_cast<double>(text.size()); },
          [](double points) { return 1.2 * points; }};
}
const QSizeF kPortrait(500, 770);
const QSizeF kLandscape(770, 500);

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

// A row moves down only as far as it takes to keep its ink a small clearance clear of the ink before it
// (of the rows before it on its page, or the page's top), where its ink reaches above its line box or the
// ink before it below the box before; the clearance is counted once between two rows; the rows after it
// keep their places beside it; a row whose ink would pass the page's bottom begins the next page; a row
// inking more than a page high stands alone on a page of its own with its baseline where a first row's
// is. Rows inside their boxes keep their places, also beside a row whose ink only just passes its box.
// Even metrics: 64 rows of 12 points on a page of 770, 2 points to spare below the last; a row's ink
// stays a point inside its box but where a case says.
TEST(TextPages, RowsInkingPastTheirLineBoxesGetTheRoomTheirInkNeeds) {
  qtfront::TextMetrics metrics = EvenMetrics();
  metrics.rowInk = [](const QString& text, double, Qt::LayoutDirection, const qtfront::LaidOutRow*) {
    if (text == QStringLiteral("alto")) return qtfront::RowInk{3, -1};
    if (text == QStringLiteral("basso")) return qtfront::RowInk{-1, 20};
    if (text == QStringLiteral("corta")) return qtfront::RowInk{-1, -4};      // ink ending 4 points above its box's end
    if (text == QStringLiteral("arabo")) return qtfront::RowInk{-1.3, 0.11};  // as DejaVu's Arabic
    if (text == QStringLiteral("x\u0301\u0301\u0301")) return qtfront::RowInk{5, 2000};
    return qtfront::RowInk{-1, -1};
  };
  const auto plan = [&](const std::vector<std::string>& lines) {
    return qtfront::PlanTextPages(lines, kPortrait, kLandscape, metrics);
  };
  const double clear = qtfront::kInkClearance;
  struct Case {
    const char* name;
    std::map<std::size_t, std::string> rows;  // of 70 "riga", those that differ
    std::vector<std::size_t> pageSizes;
    std::map<std::size_t, double> drops;  // of the rows from the first that differs on; the others 0
  };
  const std::string tall = "x\u0301\u0301\u0301";
  const Case cases[] = {
      // 3 points and the clearance down from the top: 64 rows no longer fit.
      {"a first row inking above", {{0, "alto"}}, {63, 7}, {{0, 3 + clear}, {1, 3 + clear}, {62, 3 + clear}}},
      // Up to half a point past the ink before it, which ends a point inside its box: the rows before stay.
      {"a row inking above", {{9, "alto"}}, {63, 7}, {{9, 2 + clear}, {10, 2 + clear}}},
      // Beside ink that ends far inside its box, it need not move at all.
      {"a row inking above after a short one", {{9, "corta"}, {10, "alto"}}, {64, 6}, {{10, 0}, {11, 0}}},
      // The row after it moves until its ink, a point inside its box, clears the ink above.
      {"a row inking below", {{9, "basso"}}, {62, 8}, {{9, 0}, {10, 19 + clear}, {61, 19 + clear}}},
      // Two rows inking towards each other: the clearance once between them.
      {"inks meeting", {{9, "basso"}, {10, "alto"}}, {62, 8}, {{10, 20 + 3 + clear}, {11, 20 + 3 + clear}}},
      // The last row of a full page: to the next page, as its ink would pass the bottom.
      {"the last row inking below", {{63, "basso"}}, {63, 7}, {{63, 0}, {64, 19 + clear}}},
      // Taller than a page: a page of its own, its baseline where a first row's is.
      {"a row taller than the page", {{10, tall}}, {10, 1, 59}, {{10, 0}, {11, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines(70, "riga");
    for (const auto& [at, text] : c.rows) lines[at] = text;
    const TextPagePlan moved = plan(lines);
    std::vector<std::size_t> sizes;
    for (const auto& page : moved.pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.pageSizes);
    for (const auto& page : moved.pages) {
      for (const TextPagePlan::Line& row : page) {
        const auto drop = c.drops.find(row.source);
        if (drop != c.drops.end()) {
          EXPECT_DOUBLE_EQ(row.drop, drop->second) << "row " << row.source + 1;
        } else if (row.source < c.rows.begin()->first) {
          EXPECT_DOUBLE_EQ(row.drop, 0) << "row " << row.source + 1;
        }
      }
    }
  }
  // A page of rows whose ink passes their boxes by a tenth of a point, but stays clear of each other's:
  // none moves, and the page holds as many as the boxes allow, the last one's ink inside the bottom.
  const TextPagePlan arabic = plan(std::vector<std::string>(70, "arabo"));
  ASSERT_EQ(arabic.pages.size(), 2u);
  EXPECT_EQ(arabic.pages[0].size(), 64u);
  for (const auto& page : arabic.pages) {
    for (const TextPagePlan::Line& row : page) EXPECT_DOUBLE_EQ(row.drop, 0) << "row " << row.source + 1;
  }
  // Rows that stay inside their boxes are placed a line spacing apart from the top, as ever.
  const TextPagePlan plain = plan(std::vector<std::string>(150, "riga"));
  EXPECT_EQ(plain.pages.size(), 3u);
  for (const auto& page : plain.pages) {
    for (const TextPagePlan::Line& row : page) EXPECT_DOUBLE_EQ(row.drop, 0);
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

}  // namespace
