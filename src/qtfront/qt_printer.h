// Printing on the default printer: plain text lines in a fixed-pitch font, and a form's image.
#pragma once

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/services.h"

class QPaintDevice;
class QPainter;
class QPrinter;

namespace qtfront {

class FrontEnd;

inline constexpr const char* kNoDefaultPrinter = "Nessuna stampante predefinita: impossibile stampare.";
inline constexpr const char* kPrintFailed = "Stampa non riuscita: la stampante non ha accettato il lavoro.";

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

class PrintedRow;

// What the layout needs of the printing font: the width of a text drawn alone and the distance from
// one baseline to the next (never less than the font's height), in points, at a size in points; the
// printer's dots per inch, since type is printed at a whole number of dots (720 steps sizes by tenths
// of a point); whether the font has a character itself, not from another font, and draws it with no
// ink left of where it starts (none given: every Latin letter); how far the ink of such a character
// reaches right of its advance (none given: never); and how a row is laid out whole as it is printed,
// in a direction (none given: a row is as wide as `advance` of its text).
struct TextMetrics {
  std::function<double(const QString& text, double points)> advance;
  std::function<double(double points)> lineSpacing;
  double dotsPerInch = 720;
  std::function<bool(QChar c)> hasGlyph = nullptr;
  std::function<double(QChar c, double points)> inkPast = nullptr;
  std::function<std::shared_ptr<const PrintedRow>(const QString& text, double points, Qt::LayoutDirection direction)>
      layOut = nullptr;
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
  };
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  double points = kLargestTextPoints;
  double lineSpacing = 0;  // points
  int linesPerPage = 1;
  std::vector<std::vector<Line>> pages;  // at least one page
};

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
using PlannedRow = std::function<bool(TextPagePlan::Line&& row, std::shared_ptr<const PrintedRow> laidOut)>;
void LayOutTextRows(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                    const TextMetrics& metrics, const std::function<bool(const TextPagePlan& frame)>& start,
                    const PlannedRow& row);

// A text as the printer draws it: each character that no font draws (a control character, a line or
// paragraph separator, a lone surrogate, an unassigned code point) as U+FFFD, so that it takes one
// width wherever it stands, whatever was printed before.
QString PrintedForm(const QString& text);

// The printing font at a size in points, for `device`.
QFont PrintingFont(double points, QPaintDevice& device);

// One row of text laid out whole as the printer draws it, in the printing font, in one direction, by
// Qt's text layout: right-to-left text in its order, brackets mirrored, letters joined and fonts chosen
// as on screen. It is measured and drawn from that very layout.
class PrintedRow {
 public:
  PrintedRow(const QString& text, const QFont& font, QPaintDevice& device,
             Qt::LayoutDirection direction = Qt::LeftToRight);
  // The sum of the glyphs' advances (device units), and the points in a device unit.
  double Advance() const;
  double PointsPerUnit() const { return pointsPerUnit_; }
  // How wide it is drawn, in device units: from the start of its advances, or from the ink of its first
  // glyphs where that begins further left (a letter's tail at the start), to the end of its advances, or
  // to the ink of its last glyphs where that goes further (a mark at the row's end). The ink is looked at
  // only within twice the type size of either end: no glyph reaches further.
  double Width() const;
  // Width() where it was looked at, else Advance().
  double KnownWidth() const { return ink_ >= 0 ? ink_ : Advance(); }
  // Whether the row fits `room` (device units); its ink is looked at only when it ends near the room.
  bool Fits(double room) const;
  // Draws the row with its baseline starting at `baseline`, moved right as far as its ink begins left of
  // its advances, so that nothing is inked left of `baseline`; a row wider than `room` (device units),
  // which the layout never plans, is drawn narrowed to it.
  void Draw(QPainter& painter, const QPointF& baseline, double room) const;

 private:
  QTextLayout layout_;
  QTextLine line_;
  double pointsPerUnit_ = 1;
  double reach_ = 0;              // how far ink may reach past the advances: twice the type size
  mutable double ink_ = -1;       // Width(), once known
  mutable double inkBefore_ = 0;  // how far the ink begins left of the advances, once Width() is known
};

// Draws a planned row in `font` (the printing font at the plan's size on `device`) with its baseline
// starting at `baseline`, blanks at its end aside: from the layout that measured it, else laid out whole
// here; a row of Latin letters (measured from the font's table) is drawn by the painter in one piece.
// A laid-out row is narrowed to `room` (device units) only should it come out wider, which the plan
// never means.
void DrawTextRow(QPainter& painter, QPaintDevice& device, const TextPagePlan::Line& row,
                 const std::shared_ptr<const PrintedRow>& laidOut, const QFont& font, const QPointF& baseline,
                 double room);

// The printing font at a size in points, and its metrics on a device (which must outlive them).
QFont TextFont(double points);
TextMetrics DeviceTextMetrics(QPaintDevice& device);
// The page layout of text on `printer`'s paper in an orientation: the text margins.
QPageLayout TextPageLayout(const QPrinter& printer, QPageLayout::Orientation orientation);
// The plan for `lines` on `printer`'s paper, as PrintLinesOn prints them.
TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines);

// Prints the lines on `printer` as planned, as many pages as they need, in one job, each row drawn
// from the layout that measured it; answers "" or the error.
std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines);
// Prints the image on one page, as large as it is on a screen of `screenDpi` but no larger than the page.
std::string PrintImageOn(QPrinter& printer, const QImage& image, double screenDpi);

class QtPrinter : public ui::Printer {
 public:
  void Attach(FrontEnd* front) { front_ = front; }
  std::string PrintText(const std::string& title, const std::vector<std::string>& lines) override;
  std::string PrintForm(ui::Form& form) override;

 private:
  FrontEnd* front_ = nullptr;
};

}  // namespace qtfront
