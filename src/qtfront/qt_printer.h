// Printing on the default printer: plain text lines in a fixed-pitch font, and a form's image.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <cstddef>
#include <functional>
#include <map>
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

// What the layout needs of the printing font: the width of a text drawn in one piece and the distance
// from one baseline to the next (never less than the font's height), in points, at a size in points;
// the printer's dots per inch, since type is printed at a whole number of dots (720 steps sizes by
// tenths of a point); and whether the font has a character itself, not from another font (none given:
// it has every Latin letter).
struct TextMetrics {
  std::function<double(const QString& text, double points)> advance;
  std::function<double(double points)> lineSpacing;
  double dotsPerInch = 720;
  std::function<bool(QChar c)> hasGlyph = nullptr;
};

// Where every character of a printed text goes.
struct TextPagePlan {
  struct Line {
    std::size_t source = 0;  // the text line this is, or a part of
    QString text;            // drawn as it stands: the line, one part of a wrapped line, or a cut ruler
    double indent = 0;       // points from the left edge of the printable area
    // Where the pieces of `text` that are measured and drawn each on its own begin (0 first): its
    // characters, or the code points of one too wide for a row. None: `text` is drawn in one piece,
    // as wide as its characters side by side.
    std::vector<qsizetype> pieces;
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
// characters the printing font has and draws alone as in a row (Latin letters) is measured and drawn in
// one piece; any other line piece by piece (each character, or a run of letters of a script whose
// letters join, measured once for each size) and drawn from the very glyphs that measured it, so that
// every row is as wide as drawn and fits the page. No character of a line is left out; blanks at a
// line's end show nothing and are not measured. Each ruler is cut to the length of the report's widest
// other line, or to the page width when there is no other non-empty line; a ruler never grows and is
// never continued. The cost grows with the length of the text: each line is summed at a few sizes at
// most, and each different piece laid out once at each.
TextPagePlan PlanTextPages(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                           const TextMetrics& metrics);

// A text as the printer draws it: each character that no font draws (a control character, a line or
// paragraph separator, a lone surrogate, an unassigned code point) as U+FFFD, so that it takes one
// width wherever it stands, whatever was printed before.
QString PrintedForm(const QString& text);

// The printing font at a size in points, for `device`.
QFont PrintingFont(double points, QPaintDevice& device);

// The printing font's glyphs for the pieces of text a layout measures: each different piece laid out
// once at each size, in one piece, as the printer draws it. A row of pieces is drawn from the very
// glyphs that gave their widths, side by side, so it is as wide as they were measured, whatever was
// printed before.
class PrintedPieces {
 public:
  explicit PrintedPieces(QPaintDevice& device);
  QPaintDevice& Device() const { return device_; }
  // The printing font at a size in points, for the device.
  const QFont& Font(double points);
  // The width of `text` drawn in one piece at `points`, in points.
  double Advance(const QString& text, double points);
  // Draws text[0, end) piece by piece with its baseline starting at `baseline`: the pieces side by
  // side, in the order the reader reads them (right-to-left text as Unicode's rules order it). A row
  // wider than `room` (device units) is drawn narrowed to it.
  void Draw(QPainter& painter, const QPointF& baseline, const QString& text, const std::vector<qsizetype>& starts,
            qsizetype end, double points, double room);

 private:
  struct Shape {
    double width = 0;   // device units
    double ascent = 0;  // from the top of the glyphs' positions to their baseline
    QList<QGlyphRun> runs;
  };
  Shape At(const QString& text, double points);

  QPaintDevice& device_;
  double toPoints_;
  std::map<double, QFont> fonts_;
  std::map<double, QHash<QString, Shape>> shapes_;
};

// One row of text laid out as the printer draws it, in the printing font, in one piece: its width (in
// `device` units, blanks at the end not counted) is the width of the very glyphs drawn.
class PrintedRow {
 public:
  PrintedRow(const QString& text, const QFont& font, QPaintDevice& device);
  double Width() const;
  // From the top of the glyphs' positions to their baseline, and the glyphs themselves (device units).
  double Ascent() const;
  QList<QGlyphRun> GlyphRuns() const;
  // Draws the row with its baseline starting at `baseline`; a row wider than `room` (device units) is
  // drawn narrowed to it.
  void Draw(QPainter& painter, const QPointF& baseline, double room) const;

 private:
  QTextLayout layout_;
  QTextLine line_;
};

// The printing font at a size in points, and its metrics on a device: the widths of the glyphs in
// `pieces` (made for `device` when none is given; the device must outlive them).
QFont TextFont(double points);
TextMetrics DeviceTextMetrics(QPaintDevice& device, std::shared_ptr<PrintedPieces> pieces = nullptr);
// The page layout of text on `printer`'s paper in an orientation: the text margins.
QPageLayout TextPageLayout(const QPrinter& printer, QPageLayout::Orientation orientation);
// The plan for `lines` on `printer`'s paper, as PrintLinesOn prints them, measured with `pieces`.
TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines,
                              std::shared_ptr<PrintedPieces> pieces = nullptr);

// Prints the lines on `printer` as planned, as many pages as they need, in one job; answers "" or
// the error.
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
