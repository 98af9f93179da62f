// Printing under the fontconfig settings a desktop may have, each test of FontSettings running others
// again in a process of their own under a fontconfig file of its own: full hinting, Noto Color Emoji
// reached, fonts past the fallbacks Qt looks through, letters of one face only, GNU Unifont alone or
// beside GNU FreeFont; and the tests so run, which tell what the setting should change or leave alone.
#include <fontconfig/fontconfig.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "print_test_support.h"
#include "qtfront/print/device_metrics.h"
#include "qtfront/print/face_tables.h"
#include "qtfront/print/print_plan.h"
#include "qtfront/print/printed_row.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/qt_test_support.h"
#include "qtfront/text_clusters.h"
#include "support/app_fixture.h"

namespace {

using printtest::ExpectSamePlan;
using printtest::FontSetting;
using printtest::kFullHinting;
using printtest::kNotoColorEmojiReached;
using printtest::kUnifontAlone;
using printtest::ReportPrinting;
using printtest::RowWidth;
using printtest::SomeInstalledFontHas;
using qtfront::TextPagePlan;
using testsupport::TempDir;

// Whether a glyph run's face has pictures for its glyphs (colour emoji).
bool PictureRun(const QGlyphRun& run) {
  return !run.rawFont().fontTable("CBDT").isEmpty() || !run.rawFont().fontTable("sbix").isEmpty();
}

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

// The room of a portrait page and the sizes that lines near its edge are looked for at (in printer dots,
// the smallest to the largest size that text is printed at), as the plan measures them.
struct RoomAtTheEdge {
  qtfront::TextMetrics metrics;
  double dot = 0;  // a printer dot, in points
  int largest = 0;
  int smallest = 0;
  double room = 0;  // points

  // A line laid out as printed: how wide, its ink included (a glyph's ink may reach past the ends of
  // the advances), and whether it fits the room so, as the plan asks.
  std::shared_ptr<const qtfront::LaidOutRow> Row(const QString& line, int dots) const {
    return metrics.layOut(line, dots * dot, qtfront::LineDirection(line));
  }
  double WidthAt(const QString& line, int dots) const {
    const std::shared_ptr<const qtfront::LaidOutRow> laidOut = Row(line, dots);
    return laidOut->Width() * laidOut->PointsPerUnit();
  }
  bool FitsAt(const QString& line, int dots) const {
    const std::shared_ptr<const qtfront::LaidOutRow> laidOut = Row(line, dots);
    return laidOut->Fits(room * (1 - 1e-9) / laidOut->PointsPerUnit());
  }
  // How much of the room a line fills at `dots` by its width at the largest size scaled.
  double Share(double atLargest, int dots) const { return atLargest * dots / largest / room; }
  // Whether a line comes a little inside the room at `dots` by its width scaled, as the lines near the
  // edge must (see NearestSize).
  bool Near(double atLargest, int dots) const {
    return Share(atLargest, dots) >= 0.9935 && Share(atLargest, dots) <= 0.9985;
  }
};

QString Ucs4Text(const std::u32string& letters) {
  return QString::fromUcs4(letters.data(), static_cast<qsizetype>(letters.size()));
}

struct Alphabet {
  const char* name;
  std::vector<std::pair<char32_t, char32_t>> letters;  // ranges of code points, both ends included
};

// The alphabets that lines near the edge are looked for in, in that order.
std::vector<Alphabet> AlphabetsForTheEdge() {
  return {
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
}

// The letters of `alphabet` that some font draws, where there are enough of them and they are drawn in
// a proportional face; else none, and `why` tells which they are not.
std::optional<std::u32string> ProportionalLetters(const Alphabet& alphabet, const RoomAtTheEdge& at, std::string& why) {
  const std::string name = alphabet.name;
  std::u32string letters;  // those some font draws (a range may hold code points not assigned)
  std::vector<double> widths;
  for (const auto& [from, to] : alphabet.letters) {
    for (char32_t c = from; c <= to; ++c) {
      const QString letter = QString::fromUcs4(&c, 1);
      if (qtfront::PrintedForm(letter) != letter) continue;
      letters += c;
      widths.push_back(at.metrics.advance(letter, at.largest * at.dot));
    }
  }
  if (letters.size() < 16) {
    why += name + ": not drawn; ";
    return std::nullopt;
  }
  const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
  if (*widest <= *narrowest * 1.2) {
    why += name + ": drawn in a monospaced face; ";
    return std::nullopt;
  }
  return letters;
}

// Words of random letters, as many as make a line that fits the room at about 9 points.
std::u32string WordsToFillTheRoom(const std::u32string& letters, std::mt19937& random, const RoomAtTheEdge& at) {
  std::u32string words;
  std::vector<std::size_t> ends;  // where each word ends
  while (words.size() < 1000) {
    if (!words.empty()) words += U' ';
    for (std::size_t n = 2 + random() % 6; n > 0; --n) words += letters[random() % letters.size()];
    ends.push_back(words.size());
  }
  const double target = at.room * at.largest / std::round(9 / at.dot);  // its width at the largest size
  std::size_t fewest = 1;
  std::size_t most = ends.size();
  while (fewest + 1 < most) {
    const std::size_t middle = (fewest + most) / 2;
    (at.WidthAt(Ucs4Text(words.substr(0, ends[middle - 1])), at.largest) <= target ? fewest : most) = middle;
  }
  words.resize(ends[fewest - 1]);
  return words;
}

// The lines, each with its width at the largest size, narrowest first.
using WidthsAndLines = std::vector<std::pair<double, QString>>;

// The lines: that one with a letter or a few changed, by their width at the largest size.
WidthsAndLines LinesOfWordsChanged(const std::u32string& words, const std::u32string& letters, std::mt19937& random,
                                   const RoomAtTheEdge& at) {
  WidthsAndLines candidates;
  for (int k = 0; k < 1500; ++k) {
    std::u32string changed = words;
    for (int changes = 1 + k % 3; changes > 0; --changes) {
      char32_t& letter = changed[random() % changed.size()];
      if (letter != U' ') letter = letters[random() % letters.size()];
    }
    candidates.emplace_back(at.WidthAt(Ucs4Text(changed), at.largest), Ucs4Text(changed));
  }
  std::sort(candidates.begin(), candidates.end());
  return candidates;
}

// The size at which most lines come a little inside the room by their width scaled, none within
// 0.15% of it: one dot smaller, each would be more than 0.7% inside. One dot larger, the widest of
// them must lie past the room by more than the plan lays out to tell. Answers how many lines come so
// near at that size (none: 0), and the size.
std::pair<std::size_t, int> NearestSize(const WidthsAndLines& candidates, const RoomAtTheEdge& at) {
  std::size_t nearest = 0;
  int nearestDots = 0;
  for (int dots = at.smallest; dots < at.largest; ++dots) {
    std::size_t count = 0;
    double widest = 0;
    for (const auto& [atLargest, line] : candidates) {
      if (!at.Near(atLargest, dots)) continue;
      ++count;
      widest = atLargest;
    }
    if (count <= nearest || at.Share(widest, dots + 1) <= 1.002) continue;
    nearest = count;
    nearestDots = dots;
  }
  return {nearest, nearestDots};
}

// The line at the edge: at each size, of the lines the plan lays out there to tell, those just
// inside the room by their width scaled (one may be wider as laid out) and the first past it; of
// those that do not fit as laid out but fit one dot smaller, the narrowest by its width scaled. Sets
// `found`'s line at the edge, where there is one, and answers its share of the room by its width scaled.
double FindTheLineAtTheEdge(const WidthsAndLines& candidates, const RoomAtTheEdge& at, LinesAtTheEdge& found) {
  double edgeShare = 1.002;
  for (int dots = at.smallest + 1; dots < at.largest; ++dots) {
    for (const auto& [atLargest, line] : candidates) {
      if (at.Share(atLargest, dots) < 1 - 2e-4) continue;
      if (at.Share(atLargest, dots) >= edgeShare) break;
      if (!at.FitsAt(line, dots) && at.FitsAt(line, dots - 1)) {
        edgeShare = at.Share(atLargest, dots);
        found.edge = line.toStdString();
        found.edgeDots = dots;
        break;
      }
      if (at.Share(atLargest, dots) > 1) break;
    }
  }
  return edgeShare;
}

// Such lines in `alphabet`, where the fonts draw it in a proportional face and it has them; else none,
// and `why` tells what it lacked.
std::optional<LinesAtTheEdge> LinesAtTheEdgeIn(const Alphabet& alphabet, const RoomAtTheEdge& at, std::string& why) {
  const std::optional<std::u32string> letters = ProportionalLetters(alphabet, at, why);
  if (!letters) return std::nullopt;
  const std::string name = alphabet.name;
  std::mt19937 random(2104);
  const std::u32string words = WordsToFillTheRoom(*letters, random, at);
  const WidthsAndLines candidates = LinesOfWordsChanged(words, *letters, random, at);
  LinesAtTheEdge found;
  found.alphabet = name;
  const auto [nearest, nearestDots] = NearestSize(candidates, at);
  if (nearest < 40) {
    why += name + ": fewer than 40 lines near the edge at any size; ";
    return std::nullopt;
  }
  found.dots = nearestDots;
  found.lines = {"Appunti"};
  for (const auto& [atLargest, line] : candidates) {
    if (at.Near(atLargest, found.dots) && found.lines.size() < 300) found.lines.push_back(line.toStdString());
  }
  const double edgeShare = FindTheLineAtTheEdge(candidates, at, found);
  if (found.edge.empty()) {
    why += name + ": no line at the edge; ";
    return std::nullopt;
  }
  found.fitsScaled = edgeShare <= 1;
  return found;
}

// Finds such lines on the fonts at hand, in the first alphabet (Hebrew, Devanagari, Arabic, Thai, then
// others) that the fonts draw in a proportional face and that has them; else none, and `why` tells what
// each alphabet lacked.
std::optional<LinesAtTheEdge> FindLinesAtTheEdge(QPrinter& printer, std::string& why) {
  RoomAtTheEdge at{qtfront::DeviceTextMetrics(printer)};
  at.dot = 72.0 / at.metrics.dotsPerInch;
  at.largest = static_cast<int>(std::floor(qtfront::kLargestTextPoints / at.dot + 1e-9));
  at.smallest = static_cast<int>(std::ceil(qtfront::kSmallestTextPoints / at.dot - 1e-9));
  printer.setPageLayout(qtfront::TextPageLayout(printer, QPageLayout::Portrait));
  at.room = printer.pageLayout().paintRect(QPageLayout::Point).width();
  for (const Alphabet& alphabet : AlphabetsForTheEdge()) {
    if (std::optional<LinesAtTheEdge> found = LinesAtTheEdgeIn(alphabet, at, why)) return found;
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
    // Those that some font has, each character of them (the joiner aside: no face need draw it), and Qt's
    // fallback does not reach.
    const QList<uint> characters = text.toUcs4();
    if (!std::all_of(characters.begin(), characters.end(),
                     [](uint c) { return c == 0x200D || SomeInstalledFontHas(c); })) {
      continue;
    }
    const char32_t first = characters[0];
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
  // `late` is set in a face of its own, whatever was laid out before it (here `early`, which loaded the
  // family): alone and after a Greek letter, where Qt would not find it unless it had loaded the family
  // there before. The face may be any that has it but the printing font, as the row's parts and glyph
  // runs tell (the first that fontconfig finds, which may be of another family than `letters`').
  const QFont font = qtfront::PrintingFont(first.points, printer);
  const QString printing = QRawFont::fromFont(font).familyName();
  const QString late = QString::fromUcs4(&letters->late, 1);
  for (const QString& text : {late, QStringLiteral("\u03B1") + late}) {
    const qtfront::PrintedRow row(text, font, printer);
    const qsizetype at = row.Layout().text().indexOf(late);
    ASSERT_GE(at, 0) << "U+" << std::hex << static_cast<std::uint32_t>(letters->late) << " is not printed";
    const QList<QTextLayout::FormatRange> parts = row.Layout().formats();
    const QList<QGlyphRun> runs = row.Layout().glyphRuns(static_cast<int>(at), 1);
    const bool ownPart = std::any_of(parts.begin(), parts.end(), [at](const QTextLayout::FormatRange& part) {
      return part.start <= at && at < part.start + part.length;
    });
    const bool fromAFaceWithIt = !runs.isEmpty() && std::all_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
      return run.rawFont().familyName() != printing && run.rawFont().supportsCharacter(letters->late);
    });
    EXPECT_TRUE(ownPart && fromAFaceWithIt)
        << "U+" << std::hex << static_cast<std::uint32_t>(letters->late)
        << " is not set in a face of its own that has it"
        << (runs.isEmpty() ? "" : ", but drawn from " + runs[0].rawFont().familyName().toStdString());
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
  const std::vector<std::string> pieces = {
      "x", " ", "fine ", "1", "(",
      // Letters and marks of many scripts.
      "\u0915", "\u093F", "\u094D", "\u0995", "\u0A15", "\u0A95", "\u0B95", "\u0C15", "\u0D15", "\u0DCA", "\u0D87",
      "\u0710", "\u0712", "\u0780", "\u07A6", "\u07CA", "\u1780", "\u17D2", "\u05E9", "\u05B8", "\u0628", "\u064E",
      "\u0E01", "\u0E49", "\u0F40", "\u0FB2", "\u1000", "\u103B", "\u4E00", "\uAC00", "\u182E", "\u180F",
      // A mark, a joiner and a selector alone; private-use letters.
      "\u0301", "\u200D", "\uFE0F", "\uE000", "\uE001", "\uE003", "\uE801",
      // Emoji, a skin tone, a flag, emoji joined and a keycap.
      "\U0001F600", "\U0001F3FD", "\U0001F44D", "\u2764", "\U0001F1EE\U0001F1F9", "\U0001F469\u200D\U0001F4BB",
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

}  // namespace
