// Printed rows: each drawn as Qt lays it out whole, in its line's direction, every face it falls back to
// at its own width; rows remembered by their text, size and direction, kept for the process and laid
// out as afresh; what no font draws printed as U+FFFD.
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "print_test_support.h"
#include "qtfront/print/device_metrics.h"
#include "qtfront/print/kept_rows.h"
#include "qtfront/print/print_plan.h"
#include "qtfront/print/printed_row.h"
#include "qtfront/text_clusters.h"

namespace {

using printtest::FontSetting;
using printtest::kNotoColorEmojiReached;
using printtest::Repeat;
using printtest::ReportPrinting;
using printtest::SomeInstalledFontHas;
using printtest::WholeRow;
using printtest::WithoutEndBlanks;
using qtfront::TextPagePlan;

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

// Rows past what is kept for the process (kMostKeptRowBytes) are not kept, and are laid out as ever; the
// rows kept stay kept for a later job that meets them, so that a text of more rows than are kept still
// finds its first ones; and a job of other rows makes room for its own from the rows it does not meet.
// Here rows of 70,000 units, a few more than are kept.
TEST(TextPages, RowsPastWhatIsKeptAreLaidOutAsEver) {
  QImage device(1600, 60, QImage::Format_RGB32);
  const QFont font = qtfront::PrintingFont(9, device);
  qtfront::ForgetKeptRows();
  qtfront::BeginPrintJob();
  constexpr qsizetype kUnits = 70000;
  const auto rows = static_cast<int>(qtfront::kMostKeptRowBytes / (sizeof(QChar) * kUnits)) + 2;
  const auto text = [](int k) { return QString::number(k) + QStringLiteral("x\u0301 ").repeated(kUnits / 3); };
  std::vector<double> widths;
  for (int k = 0; k < rows; ++k) widths.push_back(qtfront::PrintedRow(text(k), font, device).Width());
  // Each row met again in a later job: the first is found kept, the last is not, and both are as before.
  qtfront::BeginPrintJob();
  widths.push_back(-1);  // of the row of the later job, once known
  const auto foundAfter = [&](int k) {
    const std::int64_t before = qtfront::KeptRowsFound();
    EXPECT_EQ(qtfront::PrintedRow(text(k), font, device).Width(), widths[static_cast<std::size_t>(k)]) << "row " << k;
    return qtfront::KeptRowsFound() - before;
  };
  EXPECT_EQ(foundAfter(0), 1) << "the first row is no longer kept";
  EXPECT_EQ(foundAfter(rows - 1), 0) << "a row past what is kept was kept";
  // A job of other rows: kept in place of those it does not meet, the first one among them.
  qtfront::BeginPrintJob();
  widths.back() = qtfront::PrintedRow(text(rows), font, device).Width();
  EXPECT_EQ(foundAfter(rows), 1) << "a row of a later job was not kept";
  qtfront::ForgetKeptRows();
}

}  // namespace
