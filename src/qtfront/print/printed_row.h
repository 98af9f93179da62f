// A printed row as Qt lays it out and draws it in the printing font: which face draws each of its
// characters, how wide and how high it inks, and how it is drawn.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "qtfront/print/print_plan.h"
#include "qtfront/print/row_ink.h"

class QPaintDevice;
class QPainter;

namespace qtfront {

// A text as the printer draws it: each character that no face Qt draws from has (a letter, mark or
// symbol that no installed font has, or only a font that Qt refuses for its script, such as one
// without the OpenType tables that Devanagari or Thaana need), a control character, a line or
// paragraph separator, a lone surrogate or a code point unassigned in Unicode 15 as ICU has it, as
// U+FFFD, so that it takes one width wherever it stands, whatever was printed before; a
// default-ignorable code point (a selector, a filler) that no face draws is left out. A row may print
// a character so even where some face draws it alone, when no face draws it where it stands in the row
// (PrintedRow).
QString PrintedForm(const QString& text);
// The same, but that a text of one code point whose face is yet to be learnt, where Qt may draw it, is
// answered as it stands, with the code point in `lone`: a PrintedRow of that text learns what the
// fonts make of it from its own layout, so that it is not laid out alone a second time.
QString PrintedForm(const QString& text, char32_t* lone);

// Whether a row is drawn by the painter in one piece, in the printing font itself: Latin letters
// (below U+0300) that the printing font has, every one, blanks at its end aside (which are neither
// drawn nor measured).
bool DrawnInOnePiece(const QString& row);

// Forgets the rows kept for the process (PrintedRow), so that the next plan lays each out and looks at
// it again, as a process's first plan does.
void ForgetKeptRows();
// Tells the rows kept for the process that a plan or a print begins: where they are full, the rows it
// meets are kept rather than those no plan or print has met since it began (kept_rows.h).
void BeginPrintJob();
// How many times a row was found kept, since the process began: for tests that count the work saved.
std::int64_t KeptRowsFound();

// One row of text laid out whole as the printer draws it, in the printing font, in one direction, by
// Qt's text layout: right-to-left text in its order, brackets mirrored, letters joined and fonts chosen
// as on screen. It is measured and drawn from that very layout, and its own glyph runs tell which face
// draws each character: a character that the row's layout draws from no face (as Qt's box or a font's
// .notdef glyph, where Qt sets it in the face of the script it stands in, which lacks it), or from a face
// stretched to the printing font's width, is set in the face it is drawn from alone, where Qt draws the
// script there from that face, else printed as U+FFFD (or left out, if default-ignorable). So no glyph
// of a printed row is a box, whatever was printed before.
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
  // How a code point of the row is printed.
  struct Setting {
    char32_t c = 0;
    int face = -1;          // the face of its own it is set in (FaceTables), or -1
    bool replaced = false;  // printed as U+FFFD
    bool leftOut = false;   // not printed
    qsizetype at = -1;      // where it begins in the layout's text
    int part = -1;          // the face of the part it is drawn in (its own, or the one it is joined to)
  };
  // What a row came to: its layout's text and the faces of its parts, whether it is drawn as its
  // characters alone, and its ink once read. Kept for the process for each text, type size, device and
  // direction, so that the same row (a job printed after its preview, a line repeated) is neither looked
  // at nor measured again.
  struct Kept;
  friend void ForgetKeptRows();
  friend void BeginPrintJob();
  friend std::int64_t KeptRowsFound();
  // The row kept for `text` where there is one, laid out from it.
  bool Recall(const QString& text);
  // Keeps the row, as it was laid out, for `text`.
  void Keep(const QString& text);

  // The code points of `printed`, each set in the face the fonts' tables give it (where some code point
  // has one: `ownFaces`) where Qt draws the script it stands in from that face; then, where a code point
  // is set in one, the layout's text and its faces.
  void SetUp(const QString& printed, bool ownFaces);
  // The layout's text and the parts of it set in faces of their own, from the settings.
  void Apply();
  // Lays the text out on one line, as its formats have it.
  void LayOut();
  // A text of one code point whose face is yet to be learnt, learnt from the row's own layout.
  void LearnFromItself(char32_t lone, const QString& text);
  // Where the row's own glyph runs draw a character from no face, or from one stretched to the printing
  // font's width, sets it otherwise and lays the row out again, until every glyph is drawn as designed
  // or nothing more can be done.
  void Settle();
  // The settings whose glyphs the layout might draw from no face: all but those drawn from a face
  // wherever they stand (the printing font's own in a script Qt takes it for, a face of their own,
  // a code point drawn in the script it has alone, an invisible one); of each code point standing in one
  // script in one part, the first only, which tells of them all. `scripts` are the settings' scripts.
  std::vector<std::size_t> Unsure(const std::vector<int>& scripts) const;
  // Into `missing`, the settings of `unsure[lo, hi)` of which the layout draws some glyph as a box or
  // .notdef or from a stretched face, found by halving the range.
  void FindMissing(const std::vector<std::size_t>& unsure, std::size_t lo, std::size_t hi,
                   std::vector<std::size_t>& missing) const;
  // Sets code point `k`, which its layout draws from no face as designed, otherwise in `script`, the script it
  // stands in: in the face it is drawn from alone where it is not yet so and Qt draws the script from
  // that face, else as U+FFFD or nothing; false where it is so already.
  bool SetOtherwise(std::size_t k, int script);
  // The scripts the settings stand in, one for each.
  std::vector<int> Scripts() const;
  // The layout's glyph runs, copied out of it once.
  const QList<QGlyphRun>& Runs() const;
  // How far the ink of the glyphs reaches, from the start of the advances and the baseline: of all the
  // glyphs, or of those placed within the reach of either end (row_ink.h).
  InkExtent InkOfGlyphs(bool nearTheEndsOnly) const;
  // The same, from the ink of each character alone, placed side by side (for a row drawn as its
  // characters are alone).
  InkExtent InkOfCharacters(bool nearTheEndsOnly) const;
  // The row's InkExtent, from its glyphs or its characters, once.
  const InkExtent& Ink(bool nearTheEndsOnly) const;
  // Draws the layout at `origin`, as QTextLayout::draw places it.
  void DrawLayout(QPainter& painter, const QPointF& origin) const;

  QTextLayout layout_;
  QTextLine line_;
  QFont font_;
  QPaintDevice* device_;
  Qt::LayoutDirection direction_;
  std::vector<Setting> settings_;
  std::shared_ptr<Kept> kept_;  // what is kept of the row
  // Whether the row is drawn as its characters are alone, side by side: characters of the printing
  // font in scripts whose letters do not change with their neighbours, and invisible code points.
  bool asItsCharacters_ = false;
  double pointsPerUnit_ = 1;
  double reach_ = 0;  // how far ink is looked for past the advances: twice the type size
  mutable QList<QGlyphRun> runs_;
  mutable bool runsCopied_ = false;
  mutable InkExtent extent_;
  mutable int extentKnown_ = 0;   // 1: near the ends, 2: of all the glyphs
  mutable double ink_ = -1;       // Width(), once known
  mutable double inkBefore_ = 0;  // how far the ink begins left of the advances, once Width() is known
};

// Draws a planned row in `font` (the printing font at the plan's size on `device`) with its baseline
// starting at `baseline`, blanks at its end aside: from the layout that measured it where that is a
// PrintedRow, else laid out whole here; a row of Latin letters of the printing font is drawn by the
// painter in one piece. A laid-out row is narrowed to `room` (device units) only should it come out
// wider, which the plan never means.
void DrawTextRow(QPainter& painter, QPaintDevice& device, const TextPagePlan::Line& row,
                 const std::shared_ptr<const LaidOutRow>& laidOut, const QFont& font, const QPointF& baseline,
                 double room);

}  // namespace qtfront
