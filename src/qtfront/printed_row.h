// A printed row as Qt lays it out and draws it in the printing font, and the printing font's metrics
// on a device, which the plan of the rows measures by.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <utility>

#include "qtfront/print_plan.h"

class QPaintDevice;
class QPainter;

namespace qtfront {

// A text as the printer draws it: each character that no face Qt draws from has (a letter, mark or
// symbol that no installed font has, or only a font that Qt refuses for its script, such as one
// without the OpenType tables that Devanagari or Thaana need), a control character, a line or
// paragraph separator, a lone surrogate or a code point unassigned in Unicode 15 as ICU has it, as
// U+FFFD, so that it takes one width wherever it stands, whatever was printed before; a
// default-ignorable code point (a selector, a filler) that no face draws is left out.
QString PrintedForm(const QString& text);

// The printing font at a size in points, for `device`.
QFont PrintingFont(double points, QPaintDevice& device);

// One row of text laid out whole as the printer draws it, in the printing font, in one direction, by
// Qt's text layout: right-to-left text in its order, brackets mirrored, letters joined and fonts chosen
// as on screen. It is measured and drawn from that very layout.
class PrintedRow final : public LaidOutRow {
 public:
  PrintedRow(const QString& text, const QFont& font, QPaintDevice& device,
             Qt::LayoutDirection direction = Qt::LeftToRight);
  // The sum of the glyphs' advances (device units), and the points in a device unit.
  double Advance() const override;
  double PointsPerUnit() const override { return pointsPerUnit_; }
  // How wide it is drawn, in device units: from the start of its advances, or from the ink of its first
  // glyphs where that begins further left (a letter's tail at the start), to the end of its advances, or
  // to the ink of its last glyphs where that goes further (a mark at the row's end). Only the glyphs
  // placed within twice the type size of either end are looked at: that assumes no glyph inks further
  // than that from where it is placed, which holds for the text fonts in use (their widest glyphs are
  // some two ems, ligatures aside). The ink of a glyph placed further in that reaches past an end is
  // not counted: the row is taken as that much narrower than it is drawn.
  double Width() const override;
  // Width() where it was looked at, else Advance().
  double KnownWidth() const override { return ink_ >= 0 ? ink_ : Advance(); }
  // How far its ink reaches above its baseline and below it (device units), over all its glyphs but
  // those of faces that have pictures only, which a PDF leaves out. Each glyph is looked at, once.
  std::pair<double, double> InkAboveAndBelow() const;
  // Whether the row fits `room` (device units); its ink is looked at only when it ends near the room.
  bool Fits(double room) const override;
  // Draws the row with its baseline starting at `baseline`, moved right as far as its ink begins left of
  // its advances, so that nothing is inked left of `baseline`; a row wider than `room` (device units),
  // which the layout never plans, is drawn narrowed to it.
  void Draw(QPainter& painter, const QPointF& baseline, double room) const;
  // The layout it is measured and drawn from, one line.
  const QTextLayout& Layout() const { return layout_; }

 private:
  // The glyphs of the characters placed near either end of the row, or of all where that is not
  // known without looking at them all.
  QList<QGlyphRun> GlyphsNearTheEnds() const;
  // The same for a row that mixes directions, whose code points' directions ICU and Qt tell alike: the
  // glyphs of its runs of one direction, taken from either end inwards a few characters at a time, up
  // to the first that lie wholly further than `window` (device units) from that end or a reach further.
  QList<QGlyphRun> GlyphsOfRunsNearTheEnds(double window) const;
  // Lays the text out on one line, as its formats have it.
  void LayOut();
  // Draws the layout at `origin`, as QTextLayout::draw places it.
  void DrawLayout(QPainter& painter, const QPointF& origin) const;

  QTextLayout layout_;
  QTextLine line_;
  double pointsPerUnit_ = 1;
  double reach_ = 0;  // how far ink is looked for past the advances: twice the type size
  Qt::LayoutDirection direction_ = Qt::LeftToRight;
  mutable double ink_ = -1;       // Width(), once known
  mutable double inkBefore_ = 0;  // how far the ink begins left of the advances, once Width() is known
  mutable double inkAbove_ = -1;  // InkAboveAndBelow(), once known
  mutable double inkBelow_ = 0;
};

// Draws a planned row in `font` (the printing font at the plan's size on `device`) with its baseline
// starting at `baseline`, blanks at its end aside: from the layout that measured it where that is a
// PrintedRow, else laid out whole here; a row of Latin letters (measured from the font's table) is drawn
// by the painter in one piece. A laid-out row is narrowed to `room` (device units) only should it come
// out wider, which the plan never means.
void DrawTextRow(QPainter& painter, QPaintDevice& device, const TextPagePlan::Line& row,
                 const std::shared_ptr<const LaidOutRow>& laidOut, const QFont& font, const QPointF& baseline,
                 double room);

// The printing font at a size in points, and its metrics on a device (which must outlive them). What
// each character takes alone is measured once in a process, and kept for every later plan and print.
QFont TextFont(double points);
TextMetrics DeviceTextMetrics(QPaintDevice& device);

// Forgets what each character was measured at alone, so that the next plan lays each out again, as a
// process's first plan does (what the fonts make of each code point stays learnt): for a test that
// tells whether what was printed between two plans changed how Qt lays text out.
void ForgetCharacterAdvances();

}  // namespace qtfront
