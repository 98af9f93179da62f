// The helpers the print tests share (print_test_support.h).
#include "print_test_support.h"

#include <fontconfig/fontconfig.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QPageLayout>
#include <QRawFont>
#include <QRectF>
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/data_folder.h"
#include "mainwindow/main_window.h"
#include "qtfront/print/device_metrics.h"
#include "qtfront/print/qt_printer.h"
#include "qtfront/qt_test_support.h"

namespace printtest {

using qtfront::TextPagePlan;

namespace {

// What was drawn of each text line, in order: the parts of a line joined; and where each part after
// the first begins.
std::vector<QString> Joined(const TextPagePlan& plan, std::map<std::size_t, std::vector<qsizetype>>* cuts = nullptr) {
  std::vector<QString> joined;
  for (const auto& page : plan.pages) {
    for (const TextPagePlan::Line& line : page) {
      if (line.source == joined.size()) {
        joined.emplace_back();
      } else if (cuts != nullptr) {
        (*cuts)[line.source].push_back(joined.back().size());
      }
      // The row just handled has to belong to the line opened last. A row that goes back to an
      // earlier line fails here, and its text is still appended to the last one.
      EXPECT_EQ(line.source + 1, joined.size()) << "lines out of order";
      joined.back() += line.text;
    }
  }
  return joined;
}

// A cut inside a character is right only as a last resort: never inside a surrogate pair, and only in
// a character too wide for a row of `room` on its own (or too long to be drawn in one piece).
void ExpectCutBetweenCharacters(const QString& text, const std::vector<qsizetype>& boundaries, qsizetype cut,
                                double room, double points, const qtfront::TextMetrics& metrics) {
  // The first boundary at or after the cut; `boundaries` must be in rising order. With boundaries
  // 0, 2, 5 a cut at 2 is a boundary itself and passes, while a cut at 3 finds 5, so the character
  // from 2 to 5 is looked at. Stepping back by one is valid because the list begins with 0 and a
  // cut at 0 has already returned.
  const auto after = std::lower_bound(boundaries.begin(), boundaries.end(), cut);
  if (after == boundaries.end() || *after == cut) return;
  ASSERT_FALSE(text[cut].isLowSurrogate() && text[cut - 1].isHighSurrogate()) << "a surrogate pair cut at " << cut;
  const qsizetype from = *(after - 1);
  const QString character = text.mid(from, *after - from);
  if (character.size() > qtfront::kLongestRowUnits) return;
  EXPECT_GT(metrics.advance(character, points), room) << "a character that fits a row cut at " << cut;
}

}  // namespace

// Takes a copy, so the caller's text keeps its blanks. Just U+0020 is removed: a tab or a no-break
// space at the end stays, and a text of blanks alone becomes empty.
QString WithoutEndBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

bool SomeInstalledFontHas(char32_t c) {
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, c);
  FcPattern* pattern = FcPatternCreate();
  // The pattern takes its own reference to the set, so `wanted` still has to be destroyed below.
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  // Lists the fonts whose character set includes the pattern's, here the one character; the null
  // configuration means fontconfig's current one. Just the family is asked for, since all that
  // matters is whether the list is empty.
  FcFontSet* having = FcFontList(nullptr, pattern, objects);
  const bool some = having != nullptr && having->nfont > 0;
  if (having != nullptr) FcFontSetDestroy(having);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  FcCharSetDestroy(wanted);
  return some;
}

std::vector<qsizetype> CharacterBoundaries(const QString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> finder(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // This constructor makes a read-only alias of the QString's units instead of copying them, so
  // `text` has to stay unchanged while the iterator is used. ICU's positions are UTF-16 units, the
  // same as QString's indexes, and need no conversion.
  const icu::UnicodeString unicode(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
  finder->setText(unicode);
  EXPECT_TRUE(U_SUCCESS(status));
  std::vector<qsizetype> boundaries;
  // The start counts as a boundary and so does the end: a letter with one combining mark gives 0
  // and 2, and an empty text gives 0 alone. One whole character therefore has two boundaries.
  for (int32_t at = finder->first(); at != icu::BreakIterator::DONE; at = finder->next()) boundaries.push_back(at);
  return boundaries;
}

void ExpectSamePlan(const TextPagePlan& plan, const TextPagePlan& expected) {
  EXPECT_EQ(plan.orientation, expected.orientation);
  EXPECT_DOUBLE_EQ(plan.points, expected.points);
  EXPECT_EQ(plan.linesPerPage, expected.linesPerPage);
  // The sizes are asserted, not just expected, because the loops index both plans by the counts of
  // the first one.
  ASSERT_EQ(plan.pages.size(), expected.pages.size());
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    ASSERT_EQ(plan.pages[p].size(), expected.pages[p].size()) << "page " << p + 1;
    for (std::size_t r = 0; r < plan.pages[p].size(); ++r) {
      const TextPagePlan::Line& row = plan.pages[p][r];
      const TextPagePlan::Line& want = expected.pages[p][r];
      // Indents are compared exactly, so a plan measured even slightly differently fails. The
      // message gives the lengths of the texts, not the texts themselves, which may run to
      // hundreds of joined characters.
      EXPECT_TRUE(row.source == want.source && row.text == want.text && row.indent == want.indent &&
                  row.direction == want.direction)
          << "page " << p + 1 << ", row " << r + 1 << ": " << row.text.size() << " units at " << row.indent << " where "
          << want.text.size() << " at " << want.indent << " were planned";
    }
  }
}

void ExpectWholeTextOnPages(const std::vector<std::string>& lines, const TextPagePlan& plan, const QSizeF& page,
                            const qtfront::TextMetrics& metrics,
                            const std::function<double(const TextPagePlan::Line&, double)>& drawn) {
  EXPECT_GE(plan.points, qtfront::kSmallestTextPoints);
  EXPECT_LE(plan.points, qtfront::kLargestTextPoints);
  EXPECT_DOUBLE_EQ(plan.lineSpacing, metrics.lineSpacing(plan.points));
  EXPECT_LE(plan.linesPerPage * plan.lineSpacing, page.height());
  ASSERT_FALSE(plan.pages.empty());
  // Widths are in points, as `page` is. Without `drawn` the planner's own metrics measure the row,
  // and blanks at its end don't count: they leave no ink, so they may hang past the edge.
  const auto width = [&](const TextPagePlan::Line& line, double points) {
    return drawn != nullptr ? drawn(line, points) : metrics.advance(WithoutEndBlanks(line.text), points);
  };
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    EXPECT_LE(static_cast<int>(plan.pages[p].size()), plan.linesPerPage) << "page " << p + 1;
    for (const TextPagePlan::Line& line : plan.pages[p]) {
      EXPECT_GE(line.indent, 0);
      EXPECT_LE(line.text.size(), qtfront::kLongestRowUnits);
      // The expectation above has already failed for such a row; it is not measured as well.
      if (line.text.size() > qtfront::kLongestRowUnits) continue;
      // The indent counts towards the width: a continued row indented by 20 points has that much
      // less room on the paper.
      EXPECT_LE(line.indent + width(line, plan.points), page.width())
          << "line " << line.source + 1 << ": " << line.text.left(300).toStdString();
    }
  }
  std::map<std::size_t, std::vector<qsizetype>> cuts;
  const std::vector<QString> joined = Joined(plan, &cuts);
  // Everything below uses one index for both lists, so a line lost or added must stop the check
  // here.
  ASSERT_EQ(joined.size(), lines.size());
  // A continued line is cut only between whole characters as the reader sees them.
  const double room = page.width() - qtfront::kContinuationColumns * metrics.advance(" ", plan.points);
  // Boundaries are looked for in the joined line, not in its rows: a row taken alone would begin a
  // new character at its cut and hide the fault. They are found once for each line that was cut; a
  // line drawn in one row has no entry.
  for (const auto& [source, at] : cuts) {
    const std::vector<qsizetype> boundaries = CharacterBoundaries(joined[source]);
    for (const qsizetype cut : at) {
      ExpectCutBetweenCharacters(joined[source], boundaries, cut, room, plan.points, metrics);
    }
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The tabs are expanded before the comparison because the rows hold blanks in their place.
    const QString text = qtfront::ExpandTabs(QString::fromStdString(lines[i]));
    if (qtfront::IsRuler(text)) {
      EXPECT_TRUE(qtfront::IsRuler(joined[i])) << "line " << i + 1;
      // A ruler may come back shorter, not longer: 180 dashes may be drawn as 120, but it must
      // still be a ruler.
      EXPECT_LE(joined[i].size(), text.size()) << "line " << i + 1;
    } else {
      EXPECT_TRUE(joined[i] == text) << "line " << i + 1;
    }
  }
}

// The order of the members matters: `layout` refers to the layout `row` holds, and `line` is taken
// from `layout`, so `row` has to be built first.
WholeRow::WholeRow(QPaintDevice& device, const QString& text, double points, Qt::LayoutDirection direction)
    : row(text, qtfront::PrintingFont(points, device), device, direction),
      layout(row.Layout()),
      line(layout.lineAt(0)) {}

std::pair<double, double> WholeRow::Extent() const {
  double left = line.naturalTextRect().left();
  double right = left + line.naturalTextWidth();
  // Ink can reach past the advances, as an accent or a slanted letter does. With advances from 0
  // to 100, a glyph placed at 95 whose ink runs from -2 to 9 moves the right end to 104.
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

double WholeRow::Width() const {
  const auto [left, right] = Extent();
  return right - left;
}

void WholeRow::Draw(QPainter& painter, const QPointF& origin) const {
  // Qt draws a layout from its top left corner, so the point is moved up by the ascent and
  // sideways by the left end. With a left end of -3 and an ascent of 80, an origin of (100, 500)
  // draws from (103, 420), and the ink begins at 100.
  layout.draw(&painter, origin - QPointF(Extent().first, line.ascent()));
}

double RowWidth(QPrinter& printer, const TextPagePlan::Line& row, double points) {
  // Device units become points: at 1200 units to the inch, 600 units are 36 points.
  return WholeRow(printer, WithoutEndBlanks(row.text), points, row.direction).Width() * 72.0 / printer.logicalDpiX();
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += text;
  return out;
}

Session::Session(App& app) : app(app) {}

// The steps below all go through here, so the App sees them as dispatched actions. Some hold their
// text by reference, so an action must have run before its step returns.
void Session::User(const std::function<void()>& action) { app.ctx.Dispatch(action); }

void Session::Click(ui::Control* control) {
  User([control] { control->UserClick(); });
}

void Session::ClickAll(std::initializer_list<ui::Control*> controls) {
  for (ui::Control* control : controls) Click(control);
}

void Session::Type(ui::Edit* edit, const std::string& text) {
  User([edit, &text] { edit->UserType(text); });
}

void Session::Type(ui::ComboBox* box, const std::string& text) {
  User([box, &text] { box->UserType(text); });
}

void Session::Choose(ui::ComboBox* box, const std::string& item) {
  // The item is looked up by its text inside the action, in the list as it stands at that moment.
  User([box, &item] { box->UserSelect(box->Items.IndexOf(item)); });
}

void Session::ShowDraw(int d) { Type(app.Form1->Edit7, std::to_string(d)); }

void Session::TypeAll(const std::vector<ui::Edit*>& edits, const std::vector<std::string>& texts) {
  // The texts set the count: there must be at least as many fields as texts, and fields beyond
  // them are left alone.
  for (std::size_t i = 0; i < texts.size(); ++i) Type(edits[i], texts[i]);
}

ReportPrinting::ReportPrinting() {
  // The folder is filled before the App starts; an empty answer means it went well.
  EXPECT_EQ(PrepareDataFolder(dir.path()), "");
  app->Start();
}

std::vector<std::string> ReportPrinting::ReportLines(const std::function<void(Session&)>& print) {
  Session session(*app);
  print(session);
  // One job exactly: a handler that prints nothing, or twice, fails with the App's messages shown.
  EXPECT_EQ(services.printer.jobs.size(), 1u) << testing::PrintToString(Messages());
  if (services.printer.jobs.empty()) return {};
  return services.printer.jobs.back().lines;
}

TextPagePlan ReportPrinting::PrintOnA4(const std::vector<std::string>& lines, const std::string& name) {
  const QString snapshots = qEnvironmentVariable("ZANDORIA_SNAPSHOT_DIR");
  const QString file = snapshots.isEmpty() ? QString::fromStdString((pdfDir.path() / (name + ".pdf")).string())
                                           : QDir(snapshots).filePath(QString::fromStdString(name + ".pdf"));
  if (!snapshots.isEmpty()) QDir().mkpath(snapshots);
  lastPdf = file;
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, file);
  // Planned apart from the printing but on the same printer and lines, so that the printed file
  // can be held against this plan.
  const TextPagePlan plan = qtfront::PlanTextPagesFor(printer, lines);
  EXPECT_EQ(qtfront::PrintLinesOn(printer, lines), "");
  // Read after the printing, because the paper may have been turned for it; the next line checks
  // that it lies as planned.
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
  // Without this, a file in which no type size was found would pass the loop below unchecked.
  EXPECT_FALSE(printed.empty());
  for (const double points : printed) {
    EXPECT_GE(points, qtfront::kSmallestTextPoints);
    EXPECT_NEAR(points, plan.points, 1e-6);
  }
  return plan;
}

void ReportPrinting::ExpectOneCharacterWiderThanARow(const std::string& character, const TextPagePlan& plan) {
  const QString text = QString::fromStdString(character);
  EXPECT_EQ(CharacterBoundaries(text).size(), 2u) << "not one character";
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "measure.pdf").string()));
  // The paper is turned as in `plan` before its width is read, since a character wider than a
  // portrait page may fit a landscape one.
  printer.setPageLayout(qtfront::TextPageLayout(printer, plan.orientation));
  const double width = printer.pageLayout().paintRect(QPageLayout::Point).width();
  EXPECT_GT(RowWidth(printer, {1, text}, plan.points), width) << "the character fits a row in these fonts";
}

void ReportPrinting::ExpectAJobOfEmojiPlannedAsBeforeAfter(const std::function<void()>& print,
                                                           const std::string& name) {
  const std::string flag = "\U0001F1EE\U0001F1F9";
  const std::vector<std::string> job = {"Appunti", "Auguri \U0001F600" + Repeat(flag, 200),
                                        Repeat("\U0001F600\U0001F97A ", 80)};
  QPrinter printer(QPrinter::HighResolution);
  qttest::PdfPrinter(printer, QString::fromStdString((pdfDir.path() / "before.pdf").string()));
  // Planned before `print` runs; the same lines are planned again afterwards, and PrintOnA4 also
  // checks the printed file.
  const TextPagePlan before = qtfront::PlanTextPagesFor(printer, job);
  print();
  qtfront::ForgetCharacterAdvances();  // each character measured again, as by a first plan
  ExpectSamePlan(PrintOnA4(job, "after_" + name), before);
}

// Empty in a run without the variable, which matches none of the names below.
QString FontSetting() { return qEnvironmentVariable("ZANDORIA_FONT_SETTING"); }
const QString kFullHinting = QStringLiteral("full hinting");
const QString kNotoColorEmojiReached = QStringLiteral("Noto Color Emoji reached");
const QString kUnifontAlone = QStringLiteral("Unifont alone beside the printing font");

}  // namespace printtest
