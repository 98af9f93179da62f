// The plan of printed text: which characters go on which row of which page, at what type size and on
// which paper. Pure over the printing font's metrics (TextMetrics): nothing here paints or needs a device.
#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qtfront {

// Printed text is set in DejaVu Sans Mono between these sizes (points), inside margins of
// kTextMarginMm on every side (or the printer's own, where they are wider).
inline constexpr double kLargestTextPoints = 10;
inline constexpr double kSmallestTextPoints = 8;
inline constexpr double kTextMarginMm = 12;
// A line too wide even for a landscape page at the smallest size goes on below itself, this many
// columns in, so that a continuation never reads as a line of its own.
inline constexpr int kContinuationColumns = 4;
// The font engine measures in fixed point that overflows on texts some tens of thousands of characters
// wide, so no text longer than this is measured or drawn in one piece: a printed row holds at most this
// many UTF-16 units (text that long is wider than any paper unless most of it draws nothing).
inline constexpr qsizetype kLongestRowUnits = 16384;

// A row laid out whole as it is printed, as the plan measures it: in the units of the device it is laid
// out for, and the points in one such unit. The printer's rows are laid out and drawn by Qt; the plan
// only measures them.
class LaidOutRow {
 public:
  LaidOutRow() = default;
  LaidOutRow(const LaidOutRow&) = delete;
  LaidOutRow& operator=(const LaidOutRow&) = delete;
  virtual ~LaidOutRow() = default;
  // The sum of the glyphs' advances.
  virtual double Advance() const = 0;
  virtual double PointsPerUnit() const = 0;
  // How wide it is drawn, its ink at either end included.
  virtual double Width() const = 0;
  // Width() where that is known already, else Advance().
  virtual double KnownWidth() const = 0;
  // Whether it fits `room`, its ink included.
  virtual bool Fits(double room) const = 0;
};

// How far a row's ink reaches past its line box, in points: above the box's top (the printing font's
// ascent above the baseline) and below its bottom (the next row's top); zero or less where it stays
// inside.
struct RowInk {
  double above = 0;
  double below = 0;
};

// What the layout needs of the printing font: the width of a text drawn alone and the distance from
// one baseline to the next (never less than the font's height), in points, at a size in points; the
// printer's dots per inch, since type is printed at a whole number of dots (720 steps sizes by tenths
// of a point); whether the font has a character itself, not from another font, and draws it with no
// ink left of where it starts (none given: every Latin letter); whether it has a combining accent
// (U+0300 to U+036F) itself (none given: every one); how far the ink of such a character
// reaches right of its advance (none given: never); and how a row is laid out whole as it is printed,
// in a direction (none given: a row is as wide as `advance` of its text); how far a row's ink reaches
// past its line box, from the layout that measured it where there is one (none given: never); and the
// box's ascent.
struct TextMetrics {
  std::function<double(const QString& text, double points)> advance;
  std::function<double(double points)> lineSpacing;
  double dotsPerInch = 720;
  std::function<bool(QChar c)> hasGlyph = nullptr;
  std::function<bool(QChar c)> hasMark = nullptr;
  std::function<double(QChar c, double points)> inkPast = nullptr;
  std::function<std::shared_ptr<const LaidOutRow>(const QString& text, double points, Qt::LayoutDirection direction)>
      layOut = nullptr;
  std::function<RowInk(const QString& text, double points, Qt::LayoutDirection direction, const LaidOutRow* laidOut)>
      rowInk = nullptr;
  // How far the line box reaches above the baseline (the font's ascent), in points, at a size in points
  // (none given: the ink of a line laid out at one size is not known at another).
  std::function<double(double points)> ascent = nullptr;
  // Whether what the fonts make of every code point of a text is learnt already (none given: it is). A
  // short line whose code points are not is measured character by character first, which learns each
  // from its own layout, as cheaply as it can be learnt; one whose are is laid out whole at once.
  std::function<bool(const QString& text)> learnt = nullptr;
};

// Where every character of a printed text goes.
struct TextPagePlan {
  struct Line {
    std::size_t source = 0;  // the text line this is, or a part of
    QString text;            // drawn as it stands: the line, one part of a wrapped line, or a cut ruler
    double indent = 0;       // points from the left edge of the printable area
    // The direction of the whole text line, which every part of it takes: right to left where its first
    // letter with a direction is written so.
    Qt::LayoutDirection direction = Qt::LeftToRight;
    // Points it is moved down from where it would stand were every row of its page a line spacing below
    // the one before, so that its ink clears the rows before it and the printable area's top (PageRows).
    double drop = 0;
    // How far its ink reaches past its line box, where the plan knows that without laying it out again.
    std::optional<RowInk> ink = std::nullopt;
  };
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  double points = kLargestTextPoints;
  double lineSpacing = 0;  // points
  int linesPerPage = 1;
  std::vector<std::vector<Line>> pages;  // at least one page
};

// Printable ASCII and the Latin letters, accented ones included, up to the combining accents (U+0300):
// each such character is a character of its own unless an accent follows it, which takes it out of
// this range. Where the printing font has them itself they are as wide alone as in a row, so texts made
// only of them, the common case, are measured from a table without segmenting, and drawn by the painter
// in one piece.
inline constexpr char16_t kLatinEnd = 0x300;
inline bool LatinCharacter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < kLatinEnd);
}

// The length of `line` without the blanks at its end, which show nothing and are not measured.
inline qsizetype InkedLength(const QString& line) {
  qsizetype n = line.size();
  while (n > 0 && line[n - 1] == QLatin1Char(' ')) --n;
  return n;
}

// Tabs become blanks up to the next multiple of 8 columns, a column being a character as the reader
// sees it (a letter with its accents, an emoji).
QString ExpandTabs(const QString& line);
// A ruler is a line made only of hyphens: decoration, drawn cut to the report's width, not text.
bool IsRuler(const QString& line);

// Lays `lines` out on pages whose printable areas measure `portrait` and `landscape` (points).
// Type size, in whole printer dots between kSmallestTextPoints and kLargestTextPoints: the largest at
// which the widest line that is no ruler fits a portrait page; when none does, a landscape page and
// the largest size that fits there; when none does there either, landscape at the smallest size, each
// line too wide for the page continued on the next lines (after a blank where one is near), broken
// only between whole characters as the reader sees them (a letter with its accents, an emoji, a flag);
// a single character wider than a row, as a last resort, between its code points. A line of
// characters the printing font has and draws alone as in a row (Latin letters) is measured from a
// table; any other row is laid out whole as it is printed, so that every row fits the page as drawn,
// its ink included. No character of a line is left out; blanks at a line's end show nothing and are
// not measured. Each ruler is cut to the length of the report's widest other line, or to the page
// width when there is no other non-empty line; a ruler never grows and is never continued. The cost
// grows with the length of the text: each line is laid out whole at a few sizes at most, each row of a
// continued line a few times, each different character once at each size.
TextPagePlan PlanTextPages(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                           const TextMetrics& metrics);

// The same layout, row after row as it is made, without keeping the rows: `start` receives the plan
// without its pages once its type and paper are chosen, then `row` each row in order with the layout
// that measured it (none for a row measured otherwise: a Latin line, a ruler, a line that fits whole).
// Either stops the layout by answering false.
using PlannedRow = std::function<bool(TextPagePlan::Line&& row, std::shared_ptr<const LaidOutRow> laidOut)>;
void LayOutTextRows(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                    const TextMetrics& metrics, const std::function<bool(const TextPagePlan& frame)>& start,
                    const PlannedRow& row);

}  // namespace qtfront
