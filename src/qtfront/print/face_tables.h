// What the installed fonts make of each code point the printer draws: whether Qt draws it, from which
// face, and what each face asks of the printer. These are facts of the fonts installed, learnt once for
// each code point and each face, the same whatever was printed or planned before and in whatever order
// the code points are asked about.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace qtfront {

// The printing font, DejaVu Sans Mono, at a size in points.
QFont TextFont(double points);

// What a face asks of the printer, beside drawing its glyphs.
struct FaceTraits {
  // Pictures for its glyphs and no outlines (colour emoji): its runs are never drawn into a PDF.
  bool picturesOnly = false;
  // Its glyphs drawn wider or narrower than designed: Qt asks each face it falls back to for the width
  // of the printing font's face (normal), and stretches a face of another width class (Symbola,
  // semi-condensed, comes out 115% wide, on paper and in the layout alike).
  bool stretched = false;
};

// Whether a glyph run is drawn by Qt's box for what no font draws: a face of no size and no name.
bool DrawnAsBoxes(const QGlyphRun& run);
// Whether some glyph of `runs` is Qt's box or a font's .notdef glyph (glyph 0): a character the row
// does not draw.
bool SomeGlyphMissing(const QList<QGlyphRun>& runs);
// The same, or drawn from a face Qt stretches to the printing font's width (FaceTraits::stretched):
// a character the row does not draw as it is designed.
bool SomeGlyphAmiss(const QList<QGlyphRun>& runs);

// Whether Qt draws text of `script` (a QChar::Script) only from faces whose OpenType tables have it:
// Qt 6.4 asks that of Syriac, Thaana, the Indic scripts, Sinhala, Khmer and N'Ko, and draws their
// letters from any other face as boxes.
bool NeedsOpenType(int script);

class SortedFonts;
struct InstalledFont;

// What the fonts make of each code point (a byte for each, 1.1 megabytes in all) and of each face Qt
// draws glyph runs in, kept for the whole process.
class FaceTables {
 public:
  static FaceTables& Get() {
    static FaceTables tables;
    return tables;
  }
  FaceTables(const FaceTables&) = delete;
  FaceTables& operator=(const FaceTables&) = delete;
  ~FaceTables();

  // Whether the printer draws nothing for `c` itself: a control character, a line or paragraph
  // separator, a lone surrogate, an unassigned code point, or one that no face Qt draws from has
  // (ICU's default-ignorable code points among those are left out, the others print as U+FFFD). What
  // a code point is comes from ICU, as its characters do. Joiners, selectors and the like that some
  // face draws (as nothing) are kept: they shape what is around them.
  bool DrawnAsNothing(char32_t c) { return DrawnAsNothing(c, printing_); }
  // The same, where `c` is yet to be learnt laid out alone in `font` (the printing font at a row's size
  // on its device, so that Qt loads no faces for it that the row does not load).
  bool DrawnAsNothing(char32_t c, const QFont& font);
  // Whether DrawnAsNothing(c) leaves `c` out rather than printing U+FFFD for it.
  bool LeftOut(char32_t c) const { return c >= 0x80 && alone_[c] == kLeftOut; }
  // Whether a code point the printer draws nothing for in some row is left out there rather than
  // printed as U+FFFD: ICU's default-ignorable code points.
  static bool Ignorable(char32_t c);

  // The face `c` is set in, as an index for Face(); -1 where Qt chooses it. `c` is set in a face of
  // its own where Qt would draw it alone in a face it stretches, so that it is drawn as designed, and
  // where Qt's fallback does not reach a face that draws it.
  int OwnFace(char32_t c);
  // The face `c` is drawn from laid out alone, as an index for Face(); -1 where it is drawn from none.
  // Learnt for a code point only when a row asks (one layout alone).
  int FaceAlone(char32_t c);
  // Whether Qt draws text of `script` (a QChar::Script) from Face(face): it refuses a face for a script
  // that needs OpenType's tables where the face's tables do not name the script.
  bool Accepts(int face, int script);
  // A face asked for itself (its family and style, with no width or size): so Qt draws it as designed.
  const QFont& Face(int face) const;

  // Whether `c` is yet to be laid out alone to learn what the fonts make of it: a code point the
  // printing font lacks that is not yet known. A text of that code point alone may tell it by its own
  // layout (LearnAlone), so that it is not laid out alone a second time.
  bool Unasked(char32_t c) { return c >= 0x80 && !Known(c); }
  // Whether no code point of `text` is Unasked().
  bool Learnt(const QString& text);
  // What the fonts make of `c`, learnt from `runs`: the glyph runs of `c` laid out alone, in the
  // printing font at any size, for a `c` that is Unasked(). Answers OwnFace(c), or -2 where `c` is
  // drawn as nothing.
  int LearnAlone(char32_t c, const QList<QGlyphRun>& runs);
  // Whether it is worth laying `c` out alone in the printing font to see whether Qt's fallback draws
  // it: some installed face has it (as fontconfig tells), Qt finds it or not whatever it loaded before,
  // and, for a script that needs OpenType, some installed face that has it is one Qt draws the script
  // from. That is told without asking Qt's fallback: where Qt draws a script that needs OpenType from
  // no face, it loads every face it falls back to, some thousands on a desktop of many fonts, at each
  // size and for each row, before it gives up; and for any other, it looks through them as the layout
  // alone does, at as much cost again.
  bool QtMayDraw(char32_t c);

  // What a glyph run's face asks, remembered for each face at each size.
  FaceTraits Traits(const QRawFont& font);
  // Whether the printing font has `c` itself (and it is drawn): asked of the font once for each.
  bool InPrintingFont(char32_t c) { return Known(c) && alone_[c] == kInside; }
  // The same for a character below U+0300, which a row of Latin letters is made of.
  bool PrintingFontHas(char16_t u);
  // The printing font's own face, loaded once.
  const QRawFont& PrintingFace() const { return primary_; }
  // How many times a face was laid out to learn whether Qt draws a code point from it: once for each
  // face and script at most, and never for a face whose tables tell that Qt refuses it.
  int FacesLaidOut() const { return facesLaidOut_; }

 private:
  struct Candidate;
  struct Own;

  static constexpr std::size_t kCodePoints = 0x110000;
  static constexpr std::size_t kMostFaces = 64;
  // What alone_ holds for a code point not yet asked about, one the printing font has, one that Qt
  // draws as it chooses, one that no face draws, and one of those left out; any other value is a face
  // of own_.
  static constexpr std::uint8_t kUnasked = 255;
  static constexpr std::uint8_t kInside = 254;
  static constexpr std::uint8_t kAsQtChooses = 253;
  static constexpr std::uint8_t kNotDrawn = 252;
  static constexpr std::uint8_t kLeftOut = 251;  // not drawn, and left out of the text

  FaceTables();
  bool Known(char32_t c) { return alone_[c] != kUnasked || KnownAtOnce(c); }
  // Whether `c`, not yet known, is known at once: a code point no face draws, or the printing font's own.
  bool KnownAtOnce(char32_t c);
  static bool Structural(char32_t c);
  void Learn(char32_t c, const QFont& font);
  bool AskWhetherQtMayDraw(char32_t c);
  bool SomeFaceDrawsTheScript(char32_t c, int script);
  bool DrawnFromCandidate(Candidate& face, char32_t c, int script);
  bool FoundPastTheFallbacks(char32_t c);
  Candidate& CandidateFor(const InstalledFont& font);
  std::uint8_t OwnIndex(const QString& family, const QString& style);
  std::uint8_t FaceOfRuns(const QList<QGlyphRun>& runs, char32_t c);

  QFont printing_;
  QRawFont primary_;  // the printing font's own face
  // A byte for each code point, kUnasked at first. It is allocated zeroed and each byte kept as its
  // complement, so that the pages of code points never asked about are never written (nor, where the
  // system hands out zeroed pages, even touched).
  class CodePointBytes {
   public:
    CodePointBytes();
    struct Byte {
      std::uint8_t& kept;
      operator std::uint8_t() const { return static_cast<std::uint8_t>(~kept); }
      Byte& operator=(std::uint8_t value) {
        kept = static_cast<std::uint8_t>(~value);
        return *this;
      }
    };
    Byte operator[](char32_t c) { return {bytes_.get()[c]}; }
    std::uint8_t operator[](char32_t c) const { return static_cast<std::uint8_t>(~bytes_.get()[c]); }

   private:
    struct Free {
      void operator()(std::uint8_t* bytes) const;
    };
    std::unique_ptr<std::uint8_t, Free> bytes_;
  };
  // For each code point: kUnasked, kInside, kAsQtChooses, kNotDrawn, kLeftOut or a face of own_.
  CodePointBytes alone_;
  std::vector<Own> own_;            // each face code points are set in, asked for itself
  QHash<char32_t, int> faceAlone_;  // FaceAlone(c) of the code points asked about
  // A face at a size, and what it asks.
  struct FaceAtSize {
    QRawFont font;
    FaceTraits traits;
  };
  FaceAtSize& FaceOf(const QRawFont& font);
  std::vector<FaceAtSize> faces_;
  std::deque<Candidate> candidates_;      // the faces fontconfig lists that were asked about
  QHash<char32_t, bool> drawsTheScript_;  // SomeFaceDrawsTheScript() of the code points asked
  std::unique_ptr<SortedFonts> sorted_;
  std::vector<std::int8_t> latinKnown_;  // for each Latin letter: -1 not asked, 0 lacking, 1 had
  char32_t mayDrawAsked_ = kCodePoints;  // the code point QtMayDraw was last asked about (none yet), and its answer
  bool mayDraw_ = false;
  char32_t inNoFont_ = kCodePoints;  // the code point QtMayDraw last found in no installed font
  int facesLaidOut_ = 0;
};

}  // namespace qtfront
