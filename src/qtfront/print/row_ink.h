// Where a printed row's ink is measured: how far the glyphs of a row's layout ink from where they are
// placed, how far each character of the printing font's own letters inks alone, and how far a row of the
// printing font's Latin letters inks, from each letter's own ink. What is read of a glyph or a character
// is kept for the process, in bounded tables.
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

class QFont;
class QPaintDevice;

namespace qtfront {

// How far ink reaches from a point on the baseline, in device units: left and right of it, above and
// below it (zero where it reaches no further).
struct InkExtent {
  double left = 0;
  double right = 0;
  double above = 0;
  double below = 0;
};

// A row's glyphs as its layout places them: its glyph runs, where its advances start and how long they
// are, its baseline (all in the layout's device units), and how far from either end of the advances a
// glyph may be placed and still ink past that end: twice the type size (the widest glyphs of the fonts
// in use are some two ems, ligatures aside).
struct RowGlyphs {
  const QList<QGlyphRun>& runs;
  double start = 0;
  double advance = 0;
  double baseline = 0;
  double reach = 0;
};

// The ink of a row's glyphs: its left and right ends from the glyphs placed within `reach` of either end
// (one placed further in whose ink still reaches past an end is not counted); unless `endsOnly`, how far
// it reaches above and below the baseline over all its glyphs but those of faces that have pictures
// only, which a PDF leaves out. Each glyph's ink is read of its face once for the process.
InkExtent InkOfGlyphs(const RowGlyphs& row, bool endsOnly);

// How much room a character takes alone in the printing font, and how far it inks (device units).
struct CharacterInk {
  double advance = 0;
  InkExtent ink;
};

// The same of `character` in `font` on `device`, kept for the process at each size on each kind of
// device at each resolution (at most 131,072 characters, then read anew): measured by `measure()` where
// it is not known.
CharacterInk InkOfCharacterAlone(const QString& character, const QFont& font, const QPaintDevice& device,
                                 const std::function<CharacterInk()>& measure);

// The ink of a row drawn as its characters are alone, side by side from the start of its advances, left
// to right: added character by character. Its left and right ends come from the characters within
// `reach` of either end of `advance`; unless `endsOnly`, its height from them all.
class CharactersInk {
 public:
  CharactersInk(double advance, double reach, bool endsOnly) : advance_(advance), reach_(reach), endsOnly_(endsOnly) {}
  void Add(const CharacterInk& character);
  const InkExtent& Ink() const { return ink_; }

 private:
  double advance_;
  double reach_;
  bool endsOnly_;
  double x_ = 0;
  InkExtent ink_;
};

// How far a row of the printing font's own Latin letters (below U+0300, where the font has every one),
// which the painter draws in one piece, inks above and below its baseline at a type size of `size`
// device units, from each letter's own ink; none for any other row. Blanks at its end are the caller's.
std::optional<std::pair<double, double>> InkOfLatinRow(const QString& shown, double size);

// What the glyph-ink table holds at most, in bytes: the ink of a face's glyphs is read as its glyphs are
// first met, and past this all the faces' ink is forgotten, to be read anew.
inline constexpr std::size_t kMostGlyphInkBytes = std::size_t{8} << 20;

}  // namespace qtfront
