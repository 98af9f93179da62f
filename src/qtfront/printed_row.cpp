// A printed row as Qt lays it out and draws it, and the printing font's metrics on a device.
#include "qtfront/printed_row.h"

#include <QChar>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextCharFormat>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include "qtfront/text_clusters.h"

namespace qtfront {

namespace {

// What a face asks of the printer, beside drawing its glyphs.
struct FaceTraits {
  // Pictures for its glyphs and no outlines (colour emoji): its runs are never drawn into a PDF.
  bool picturesOnly = false;
  // Its glyphs drawn wider or narrower than designed: Qt asks each face it falls back to for the width
  // of the printing font's face (normal), and stretches a face of another width class (Symbola,
  // semi-condensed, comes out 115% wide, on paper and in the layout alike).
  bool stretched = false;
};

// Whether a font has pictures for its glyphs and no outlines. Each table asked for is copied whole, so
// only the small ones are: the bitmaps' index (an ordinary font has none, which is told at once), then
// the outlines' index.
bool PicturesOnly(const QRawFont& font) {
  if (font.fontTable("CBLC").isEmpty() && font.fontTable("EBLC").isEmpty() && font.fontTable("sbix").isEmpty()) {
    return false;
  }
  return font.fontTable("loca").isEmpty() && font.fontTable("CFF ").isEmpty() && font.fontTable("CFF2").isEmpty();
}

// Whether Qt draws a font's glyphs at another width than their design: the advance of its first glyph
// that has one, unhinted, against the font's table of advances, scaled to the size. A face Qt stretches
// differs by a width class (87.5% against 100%) or more; hinting and rounding by far less.
bool Stretched(const QRawFont& font) {
  const QByteArray header = font.fontTable("hhea");
  const QByteArray metrics = font.fontTable("hmtx");
  if (header.size() < 36 || font.unitsPerEm() <= 0 || font.pixelSize() <= 0) return false;
  const auto word = [](const QByteArray& table, qsizetype at) {
    return static_cast<int>(static_cast<quint8>(table[at])) << 8 | static_cast<quint8>(table[at + 1]);
  };
  const qsizetype advances = std::min<qsizetype>(word(header, 34), metrics.size() / 4);
  for (qsizetype glyph = 0; glyph < advances; ++glyph) {
    const int designed = word(metrics, 4 * glyph);
    if (designed == 0) continue;
    const QList<QPointF> drawn =
        font.advancesForGlyphIndexes(QList<quint32>{static_cast<quint32>(glyph)}, QRawFont::UseDesignMetrics);
    if (drawn.isEmpty()) return false;
    const double ratio = drawn[0].x() * font.unitsPerEm() / (designed * font.pixelSize());
    return std::abs(ratio - 1) > 0.03;
  }
  return false;
}

// A face asked for by its family and style, with no width: Qt then draws it as designed.
QFont FaceAskedForItself(const QString& family, const QString& style) {
  QFont font(family);
  font.setStyleName(style);
  return font;
}

// The installed fonts as fontconfig sorts them for the printing font, with the characters of each:
// what Qt's fallback finds a face for in them, where it stops short. Qt 6.4 looks through 255 fonts at
// most, so that on a desktop of very many fonts a flag or an emoji that some font has may lie past them.
// Asked for once, at the first character Qt finds in no font, and kept.
class SortedFonts {
 public:
  explicit SortedFonts(const QString& family) : family_(family.toUtf8()) {}
  SortedFonts(const SortedFonts&) = delete;
  SortedFonts& operator=(const SortedFonts&) = delete;
  ~SortedFonts() {
    if (sorted_ != nullptr) FcFontSetDestroy(sorted_);
    if (every_ != nullptr) FcCharSetDestroy(every_);
  }

  // Calls `visit(family, style)` for each font that has `c`, in fontconfig's order, until it answers
  // true.
  template <class Visit>
  void EachWith(char32_t c, Visit&& visit) {
    Sort();
    if (every_ == nullptr || !FcCharSetHasChar(every_, static_cast<FcChar32>(c))) return;
    for (int k = 0; k < sorted_->nfont; ++k) {
      FcPattern* font = sorted_->fonts[k];
      FcCharSet* characters = nullptr;
      FcChar8* family = nullptr;
      FcChar8* style = nullptr;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
          !FcCharSetHasChar(characters, static_cast<FcChar32>(c)) ||
          FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch) {
        continue;
      }
      if (FcPatternGetString(font, FC_STYLE, 0, &style) != FcResultMatch) style = nullptr;
      if (visit(QString::fromUtf8(reinterpret_cast<const char*>(family)),
                style == nullptr ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(style)))) {
        return;
      }
    }
  }

 private:
  void Sort() {
    if (asked_) return;
    asked_ = true;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family_.constData()));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("monospace"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    sorted_ = FcFontSort(nullptr, pattern, FcFalse, &every_, &result);
    FcPatternDestroy(pattern);
    if (sorted_ == nullptr && every_ != nullptr) {
      FcCharSetDestroy(every_);
      every_ = nullptr;
    }
  }

  QByteArray family_;  // the printing font's
  bool asked_ = false;
  FcFontSet* sorted_ = nullptr;
  FcCharSet* every_ = nullptr;  // the characters of them all
};

// What the fonts make of each code point, asked of them once for each (in a few bits or a byte of it,
// under two megabytes in all), and of each face Qt draws glyph runs in. These are facts of the fonts
// installed, the same whatever was printed before.
class Fonts {
 public:
  static Fonts& Get() {
    static Fonts fonts;
    return fonts;
  }

  // Whether some installed font has a glyph for `c`: the printing font, one Qt falls back to, or one
  // past those (OwnFace then sets `c` in it).
  bool SomeFontDraws(char32_t c) {
    if (!drawnAsked_[c]) {
      drawn_[c] = QFontMetricsF(printing_).inFontUcs4(c) || FoundPastTheFallbacks(c);
      drawnAsked_[c] = true;
    }
    return drawn_[c];
  }

  // Whether the printer draws nothing for `c`: a control character, a line or paragraph separator, a
  // lone surrogate, an unassigned code point, or a letter, mark or symbol that no installed font has.
  // What a code point is comes from ICU, as its characters do. Joiners, selectors and the like have no
  // glyph of their own and shape what is around them.
  bool DrawnAsNothing(char32_t c) {
    if (c < 0x80) return c < 0x20 || c == 0x7F;
    if (!nothingAsked_[c]) {
      nothing_[c] = TellsNothing(c);
      nothingAsked_[c] = true;
    }
    return nothing_[c];
  }

  // The face `c` is set in, as an index for Face(); -1 where Qt chooses it. `c` is set in a face of
  // its own where Qt would draw it alone in a face it stretches, so that it is drawn as designed, and
  // where Qt's fallback does not reach the face that has it.
  int OwnFace(char32_t c) {
    if (c < 0x80) return -1;
    LayOutAlone(c);
    return alone_[c] < own_.size() ? alone_[c] : -1;
  }

  // Whether OwnFace(c) would first lay `c` out alone.
  bool Unasked(char32_t c) {
    if (c < 0x80 || alone_[c] != kUnasked) return false;
    if (!primary_.supportsCharacter(c)) return true;
    alone_[c] = kInside;
    return false;
  }

  // What OwnFace(c) answers, learnt from `runs`: the glyph runs of `c` laid out alone, in the printing
  // font at any size, for a `c` that is Unasked().
  int LearnAlone(char32_t c, const QList<QGlyphRun>& runs) {
    alone_[c] = kAsQtChooses;
    for (const QGlyphRun& run : runs) {
      const QRawFont face = run.rawFont();
      if (Traits(face).stretched && face.supportsCharacter(c)) {
        alone_[c] = OwnIndex(face.familyName(), face.styleName());
      }
    }
    return alone_[c] < own_.size() ? alone_[c] : -1;
  }

  // A face `c` is set in, asked for itself (its family and style, with no width or size): so Qt draws
  // it as designed.
  const QFont& Face(int face) const { return own_[static_cast<std::size_t>(face)]; }

  // What a glyph run's face asks, remembered for each face at each size.
  FaceTraits Traits(const QRawFont& font) {
    for (const auto& [known, traits] : faces_) {
      if (known == font) return traits;
    }
    FaceTraits traits;
    // Qt's box for what no font has has no tables, and no name either.
    if (font.isValid() && !font.fontTable("head").isEmpty()) {
      traits.picturesOnly = PicturesOnly(font);
      traits.stretched = !traits.picturesOnly && Stretched(font);
    }
    if (faces_.size() >= kMostFaces) faces_.clear();
    faces_.emplace_back(font, traits);
    return traits;
  }

 private:
  static constexpr std::size_t kCodePoints = 0x110000;
  static constexpr std::size_t kMostFaces = 64;
  // What alone_ holds for a code point not yet laid out alone, one the printing font has, and one that
  // Qt draws as it chooses; any other value is a face of own_.
  static constexpr std::uint8_t kUnasked = 255;
  static constexpr std::uint8_t kInside = 254;
  static constexpr std::uint8_t kAsQtChooses = 253;

  Fonts()
      : printing_(TextFont(kLargestTextPoints)),
        primary_(QRawFont::fromFont(printing_)),
        drawnAsked_(kCodePoints),
        drawn_(kCodePoints),
        nothingAsked_(kCodePoints),
        nothing_(kCodePoints),
        alone_(kCodePoints, kUnasked),
        sorted_(printing_.family()) {}

  bool TellsNothing(char32_t c) {
    switch (u_charType(static_cast<UChar32>(c))) {
      case U_CONTROL_CHAR:
      case U_SURROGATE:
      case U_UNASSIGNED:
      case U_LINE_SEPARATOR:
      case U_PARAGRAPH_SEPARATOR:
        return true;
      default:
        return c >= 0x0250 && !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
               !SomeFontDraws(c);
    }
  }

  // Lays `c` out alone once, where the printing font lacks it: whether Qt then draws it in a face it
  // stretches, and in which.
  void LayOutAlone(char32_t c) {
    if (!Unasked(c)) return;
    QTextLayout layout(QString::fromUcs4(&c, 1), printing_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(std::numeric_limits<int>::max() / 128.0);
    layout.endLayout();
    LearnAlone(c, line.isValid() ? line.glyphRuns() : QList<QGlyphRun>());
  }

  // Where Qt's fallback finds no face for `c`: the first font fontconfig has it in that Qt draws it
  // from, which `c` is then set in.
  bool FoundPastTheFallbacks(char32_t c) {
    bool found = false;
    sorted_.EachWith(c, [&](const QString& family, const QString& style) {
      const QRawFont face = QRawFont::fromFont(FaceAskedForItself(family, style));
      if (!face.isValid() || face.familyName() != family || !face.supportsCharacter(c)) return false;
      const std::uint8_t own = OwnIndex(family, style);
      if (own == kAsQtChooses) return false;
      alone_[c] = own;
      found = true;
      return true;
    });
    return found;
  }

  std::uint8_t OwnIndex(const QString& family, const QString& style) {
    for (std::size_t k = 0; k < own_.size(); ++k) {
      if (own_[k].family() == family && own_[k].styleName() == style) return static_cast<std::uint8_t>(k);
    }
    if (own_.size() >= kAsQtChooses) return kAsQtChooses;
    own_.push_back(FaceAskedForItself(family, style));
    return static_cast<std::uint8_t>(own_.size() - 1);
  }

  QFont printing_;
  QRawFont primary_;  // the printing font's own face
  std::vector<bool> drawnAsked_;
  std::vector<bool> drawn_;
  std::vector<bool> nothingAsked_;
  std::vector<bool> nothing_;
  std::vector<std::uint8_t> alone_;  // for each code point: kUnasked, kInside, kAsQtChooses or a face
  std::vector<QFont> own_;           // each face code points are set in, asked for itself
  std::vector<std::pair<QRawFont, FaceTraits>> faces_;  // at each size
  SortedFonts sorted_;
};

// The parts of a text set in faces of their own (Fonts::OwnFace), with what is joined to them
// (selectors, joiners, marks), each in its face asked for itself at `points`. Qt
// chooses the faces of a row by the script of each run, and may choose otherwise in a row than alone;
// in the 12 MB mixed text of the benchmarks (emoji, symbols and flags amid eight scripts) it never drew
// a row's code point in a face it stretches where it drew it alone in another.
QList<QTextLayout::FormatRange> FacesAskedFor(const QString& text, double points) {
  Fonts& fonts = Fonts::Get();
  QList<QTextLayout::FormatRange> parts;
  int open = -1;  // the face of the last part, where that reaches the code point before
  char32_t before = 0;
  EveryCodePoint(text, [&](char32_t c, qsizetype at) {
    const int face = fonts.OwnFace(c);
    const int units = static_cast<int>(CodePointUnits(c));
    if (open >= 0 && (face == open || (face < 0 && JoinedToPrevious(before, c)))) {
      parts.back().length += units;
    } else if (face >= 0) {
      QFont font = fonts.Face(face);
      font.setPointSizeF(points);
      QTextLayout::FormatRange part;
      part.start = static_cast<int>(at);
      part.length = units;
      part.format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
      parts.append(part);
      open = face;
    } else {
      open = -1;
    }
    before = c;
    return true;
  });
  return parts;
}

// PrintedForm(text), and into `ownFaces` whether some code point of it is set in a face of its own. A
// text of one code point whose face is not yet known leaves that to be learnt from its own layout: it
// goes into `lone`, where that is given.
QString PrintedForm(const QString& text, bool* ownFaces, char32_t* lone = nullptr) {
  Fonts& fonts = Fonts::Get();
  QString out;
  qsizetype from = 0;  // what is not yet copied to `out`
  EveryCodePoint(text, [&](char32_t c, qsizetype at) {
    if (fonts.DrawnAsNothing(c)) {
      if (out.isEmpty()) out.reserve(text.size());
      out += QStringView(text).sliced(from, at - from);
      out += QChar::ReplacementCharacter;
      from = at + CodePointUnits(c);
    } else if (lone != nullptr && at == 0 && CodePointUnits(c) == text.size() && fonts.Unasked(c)) {
      *lone = c;
    } else if (ownFaces != nullptr && !*ownFaces) {
      *ownFaces = fonts.OwnFace(c) >= 0;
    }
    return true;
  });
  if (from == 0) return text;
  out += QStringView(text).sliced(from);
  return out;
}

}  // namespace

QString PrintedForm(const QString& text) { return PrintedForm(text, nullptr); }

QFont PrintingFont(double points, QPaintDevice& device) { return QFont(TextFont(points), &device); }

PrintedRow::PrintedRow(const QString& text, const QFont& font, QPaintDevice& device, Qt::LayoutDirection direction)
    : layout_(QString(), font, &device),
      pointsPerUnit_(72.0 / device.logicalDpiX()),
      reach_(2 * font.pointSizeF() / pointsPerUnit_),
      direction_(direction) {
  bool ownFaces = false;
  char32_t lone = 0;
  layout_.setText(PrintedForm(text, &ownFaces, &lone));
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);  // drawn from the glyphs it was measured by, not shaped again
  // Each part set in a face of its own before the row is laid out: so it is laid out once, and drawn as
  // designed.
  if (ownFaces) layout_.setFormats(FacesAskedFor(layout_.text(), font.pointSizeF()));
  LayOut();
  // A code point alone (as the plan measures each character) tells by its own layout what the fonts
  // make of it, so that it is not laid out alone a second time; where that is a face Qt stretches, it
  // is laid out again in that face asked for itself.
  if (lone != 0 && Fonts::Get().LearnAlone(lone, line_.isValid() ? line_.glyphRuns() : QList<QGlyphRun>()) >= 0) {
    layout_.setFormats(FacesAskedFor(layout_.text(), font.pointSizeF()));
    LayOut();
  }
}

void PrintedRow::LayOut() {
  layout_.clearLayout();
  layout_.beginLayout();
  line_ = layout_.createLine();
  if (line_.isValid()) line_.setLineWidth(std::numeric_limits<int>::max() / 128.0);
  layout_.endLayout();
}

double PrintedRow::Advance() const { return line_.isValid() ? line_.naturalTextWidth() : 0; }

namespace {

// ICU's direction of `c` as Qt names it (the two order the isolates otherwise).
QChar::Direction IcuDirection(char32_t c) {
  static_assert(static_cast<int>(U_RIGHT_TO_LEFT_ARABIC) == QChar::DirAL &&
                static_cast<int>(U_DIR_NON_SPACING_MARK) == QChar::DirNSM &&
                static_cast<int>(U_BOUNDARY_NEUTRAL) == QChar::DirBN);
  switch (const UCharDirection direction = u_charDirection(static_cast<UChar32>(c))) {
    case U_LEFT_TO_RIGHT_ISOLATE:
      return QChar::DirLRI;
    case U_RIGHT_TO_LEFT_ISOLATE:
      return QChar::DirRLI;
    case U_FIRST_STRONG_ISOLATE:
      return QChar::DirFSI;
    case U_POP_DIRECTIONAL_ISOLATE:
      return QChar::DirPDI;
    default:
      return static_cast<QChar::Direction>(direction);
  }
}

// Whether a character of `direction` is drawn in a row of one direction, right to left or not, in that
// direction or in the direction of what surrounds it (no letter or number of the other way, no
// embedding or isolate).
bool DrawnTheRowsWay(QChar::Direction direction, bool rightToLeft) {
  switch (direction) {
    case QChar::DirNSM:
    case QChar::DirBN:
    case QChar::DirB:
    case QChar::DirS:
    case QChar::DirWS:
    case QChar::DirON:
    case QChar::DirCS:
    case QChar::DirES:
    case QChar::DirET:
      return true;
    case QChar::DirL:
    case QChar::DirEN:
      return !rightToLeft;
    case QChar::DirR:
    case QChar::DirAL:
      return rightToLeft;
    default:
      return false;
  }
}

// Whether ICU and Qt tell the direction of every code point of `text` alike. Qt lays a row out by its
// own tables, of an older Unicode than ICU's (14 in Qt 6.4, 15 in ICU 72): to Qt an emoji new in
// Unicode 15 is a letter of left-to-right text, to ICU a neutral.
bool DirectionsAlike(const QString& text) {
  return EveryCodePoint(text, [](char32_t c, qsizetype) { return IcuDirection(c) == QChar::direction(c); });
}

// Whether every code point of `text` is drawn in `direction` or takes the direction of what surrounds
// it: the row is then drawn in the order of its text, or in that order reversed, and the characters at
// either end of it in that order are the ones drawn at its ends. The directions are Qt's, which the
// layout is drawn by, and ICU's, which found the line's direction: a row is taken to be drawn one way
// only where both say so (an emoji new in Unicode 15 in a right-to-left row is drawn as a run of
// left-to-right text).
bool DrawnOneWay(const QString& text, Qt::LayoutDirection direction) {
  const bool rightToLeft = direction == Qt::RightToLeft;
  return EveryCodePoint(text, [rightToLeft](char32_t c, qsizetype) {
    const QChar::Direction qt = QChar::direction(c);
    const QChar::Direction icu = IcuDirection(c);
    return DrawnTheRowsWay(qt, rightToLeft) && (icu == qt || DrawnTheRowsWay(icu, rightToLeft));
  });
}

}  // namespace

QList<QGlyphRun> PrintedRow::GlyphsNearTheEnds() const {
  // Placed further than this from an end, a character's glyphs are not looked at: the reach, and a type
  // size more for marks placed off their character.
  const double window = reach_ * 1.5;
  const double advance = Advance();
  const int length = static_cast<int>(layout_.text().size());
  if (advance <= 2 * window) return line_.glyphRuns();
  if (!DrawnOneWay(layout_.text(), direction_)) return GlyphsOfRunsNearTheEnds(window);
  // Drawn one way, the cursor before each character is as far from the row's start (its left, or right
  // in a right-to-left row) as the characters before it take, never less than before the one before.
  const double start = line_.naturalTextRect().left();
  const bool rightToLeft = direction_ == Qt::RightToLeft;
  const auto fromStart = [&](int at) {
    const double x = line_.cursorToX(at) - start;
    return rightToLeft ? advance - x : x;
  };
  // The first cursor at least `x` from the start, found between `lo` and `hi`.
  const auto firstAt = [&](double x, int lo, int hi) {
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (fromStart(mid) >= x) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  // A cursor at or after the first at least a window from the start, and one at or before the first at
  // least a window from the end: first guessed as though every unit were as wide, a quarter of the
  // window further in, which most rows bear out at once; else searched for. Each glyph run between the
  // ends and those cursors is copied out of the layout, so they are placed not much further in.
  const double share = 1.25 * window / advance;
  int nearStart = std::min(length, static_cast<int>(std::ceil(length * share)) + 2);
  if (fromStart(nearStart) < window) nearStart = firstAt(window, nearStart, length);
  int nearEnd = std::max(0, static_cast<int>(std::floor(length * (1 - share))) - 2);
  if (fromStart(nearEnd) >= advance - window) nearEnd = firstAt(advance - window, 0, nearEnd);
  // The text's first characters, up to the one after the cursor near the start, and its last, from the
  // one before the cursor near the end.
  const int firstEnd = layout_.nextCursorPosition(nearStart);
  const int lastStart = layout_.previousCursorPosition(nearEnd);
  if (firstEnd >= lastStart) return line_.glyphRuns();
  QList<QGlyphRun> runs = line_.glyphRuns(0, firstEnd);
  runs += line_.glyphRuns(lastStart, length - lastStart);
  return runs;
}

QList<QGlyphRun> PrintedRow::GlyphsOfRunsNearTheEnds(double window) const {
  // The row's runs of one direction, in the order they are drawn from left to right: the bidirectional
  // algorithm's, ICU's as Qt's where Qt tells each character's direction as ICU does (else every glyph is
  // looked at). Each run is drawn whole beside the one before it.
  const QString& text = layout_.text();
  if (!DirectionsAlike(text)) return line_.glyphRuns();
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(
      ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status), ubidi_close);
  ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                direction_ == Qt::RightToLeft ? 1 : 0, nullptr, &status);
  const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(bidi.get(), &status) : 0;
  if (U_FAILURE(status) || count <= 0) return line_.glyphRuns();
  const double start = line_.naturalTextRect().left();
  const double advance = Advance();
  QList<QGlyphRun> runs;
  // Adds the glyphs of the `visual`th run; false if it has glyphs and all of them lie further than the
  // window from the end it is taken from (the left one or the right one), so that every run further in
  // does too.
  const auto add = [&](int32_t visual, bool fromTheLeft) {
    int32_t from = 0;
    int32_t units = 0;
    ubidi_getVisualRun(bidi.get(), visual, &from, &units);
    bool near = false;
    bool any = false;
    for (QGlyphRun& run : line_.glyphRuns(from, units)) {
      for (const QPointF& position : run.positions()) {
        const double x = position.x() - start;
        any = true;
        near = near || (fromTheLeft ? x < window : x + window >= advance);
      }
      runs.append(std::move(run));
    }
    return near || !any;
  };
  int32_t left = 0;
  while (left < count && add(left, true)) ++left;
  for (int32_t right = count - 1; right > left; --right) {
    if (!add(right, false)) break;
  }
  return runs;
}

double PrintedRow::Width() const {
  if (ink_ >= 0) return ink_;
  const double advance = Advance();
  double left = 0;
  double right = advance;
  if (line_.isValid()) {
    const double start = line_.naturalTextRect().left();
    for (const QGlyphRun& run : GlyphsNearTheEnds()) {
      const QRawFont font = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
        const double x = positions[g].x() - start;
        if (x >= reach_ && x + reach_ < advance) continue;
        const QRectF ink = font.boundingRect(glyphs[g]);
        if (ink.isEmpty()) continue;
        left = std::min(left, x + ink.left());
        right = std::max(right, x + ink.right());
      }
    }
  }
  inkBefore_ = -left;
  ink_ = right - left;
  return ink_;
}

bool PrintedRow::Fits(double room) const { return Advance() + reach_ <= room || Width() <= room; }

void PrintedRow::Draw(QPainter& painter, const QPointF& baseline, double room) const {
  if (!line_.isValid()) return;
  const double width = Width();
  // The layout draws the start of its advances at its origin's x.
  const QPointF origin(inkBefore_ - line_.naturalTextRect().left(), -line_.ascent());
  if (room <= 0 || width <= room) {
    DrawLayout(painter, baseline + origin);
    return;
  }
  // Wider than its room (never so planned): narrowed to it.
  painter.save();
  painter.translate(baseline);
  painter.scale(room / width, 1);
  DrawLayout(painter, origin);
  painter.restore();
}

void PrintedRow::DrawLayout(QPainter& painter, const QPointF& origin) const {
  // A PDF (and so a printer) takes glyphs as outlines. Asked for those of a font that has only pictures
  // (colour emoji), Qt prints nothing and leaves the font's shared face at another scale: every later
  // layout in that font, at any size, would measure its glyphs about a third as wide and without ink, so
  // that a job would be planned by what was printed before it. So on a PDF the row is drawn glyph run by
  // glyph run where the layout placed them, and its own runs tell, by their fonts, which are left out.
  // Qt chooses a run's face by the script the run stands in, so only the runs as laid out can tell (an
  // arrow the printing font has comes from a colour emoji font after a Devanagari letter). The runs
  // hold what QTextLayout::draw would draw, and drawing them costs no more.
  if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Pdf) {
    layout_.draw(&painter, origin);
    return;
  }
  Fonts& fonts = Fonts::Get();
  for (const QGlyphRun& run : line_.glyphRuns()) {
    if (!fonts.Traits(run.rawFont()).picturesOnly) painter.drawGlyphRun(origin, run);
  }
}

QFont TextFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
  // A printer's dots are too fine for hinting to help: unhinted, every advance is the face's own, scaled
  // (to 1/64 of a dot), whatever hinting fontconfig asks for (fully hinted, advances would round to
  // whole dots, and a line would no longer be as wide, in proportion, at every size). The faces Qt falls
  // back to take it from the printing font.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

namespace {

// The rows laid out last, so that a text laid out again at the same size in the same direction (a row
// repeated line after line, a line measured again) is not laid out anew; only a few, so that they take
// little memory.
class RecentRows {
 public:
  std::shared_ptr<const PrintedRow> Find(const QString& text, double points, Qt::LayoutDirection direction) const {
    for (const Kept& kept : kept_) {
      if (kept.row != nullptr && kept.points == points && kept.direction == direction && kept.text == text) {
        return kept.row;
      }
    }
    return nullptr;
  }
  void Keep(const QString& text, double points, Qt::LayoutDirection direction, std::shared_ptr<const PrintedRow> row) {
    kept_[next_] = {text, points, direction, std::move(row)};
    next_ = (next_ + 1) % kept_.size();
  }

 private:
  struct Kept {
    QString text;
    double points = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::shared_ptr<const PrintedRow> row;
  };
  std::array<Kept, 8> kept_;
  std::size_t next_ = 0;
};

}  // namespace

TextMetrics DeviceTextMetrics(QPaintDevice& device) {
  // One font for each size tried; the layout measures many texts at few sizes.
  const auto fonts = std::make_shared<std::map<double, QFont>>();
  const auto fontAt = [fonts, &device](double points) -> const QFont& {
    auto found = fonts->find(points);
    if (found == fonts->end()) found = fonts->emplace(points, PrintingFont(points, device)).first;
    return found->second;
  };
  const double toPoints = 72.0 / device.logicalDpiX();
  const auto font = std::make_shared<QRawFont>(QRawFont::fromFont(TextFont(kLargestTextPoints)));
  TextMetrics metrics;
  metrics.advance = [fontAt, &device, toPoints](const QString& text, double points) {
    return PrintedRow(text, fontAt(points), device).Advance() * toPoints;
  };
  metrics.lineSpacing = [fontAt, &device, toPoints](double points) {
    const QFontMetricsF m(fontAt(points), &device);
    return std::max(m.lineSpacing(), m.height()) * toPoints;
  };
  metrics.dotsPerInch = device.logicalDpiY();
  metrics.hasGlyph = [font](QChar c) {
    if (!font->supportsCharacter(c)) return false;
    // A glyph inked left of where it starts (a hook) would stick out of a row it begins.
    const QList<quint32> glyphs = font->glyphIndexesForString(QString(c));
    return glyphs.size() == 1 && font->boundingRect(glyphs[0]).left() >= 0;
  };
  metrics.hasMark = [font](QChar c) { return font->supportsCharacter(c); };
  metrics.inkPast = [font](QChar c, double points) {
    // In ems of the font, so at any size.
    const QList<quint32> glyphs = font->glyphIndexesForString(QString(c));
    if (glyphs.size() != 1 || font->pixelSize() <= 0) return 0.0;
    const QList<QPointF> advances = font->advancesForGlyphIndexes(glyphs);
    const double past = font->boundingRect(glyphs[0]).right() - advances.value(0).x();
    return std::max(0.0, past) / font->pixelSize() * points;
  };
  const auto recent = std::make_shared<RecentRows>();
  metrics.layOut = [fontAt, &device, recent](const QString& text, double points, Qt::LayoutDirection direction) {
    std::shared_ptr<const PrintedRow> row = recent->Find(text, points, direction);
    if (row == nullptr) {
      row = std::make_shared<const PrintedRow>(text, fontAt(points), device, direction);
      recent->Keep(text, points, direction, row);
    }
    return row;
  };
  return metrics;
}

void DrawTextRow(QPainter& painter, QPaintDevice& device, const TextPagePlan::Line& row,
                 const std::shared_ptr<const LaidOutRow>& laidOut, const QFont& font, const QPointF& baseline,
                 double room) {
  if (const auto* printed = dynamic_cast<const PrintedRow*>(laidOut.get()); printed != nullptr) {
    printed->Draw(painter, baseline, room);
    return;
  }
  // Blanks at a row's end show nothing: they are neither drawn nor measured.
  const QString shown = row.text.first(InkedLength(row.text));
  if (std::all_of(shown.begin(), shown.end(), LatinCharacter)) {
    // Latin letters, left to right and measured as the painter lays them out: drawn in one piece by it,
    // moved right as far as the first one is inked left of its start.
    painter.setFont(font);
    const double before = shown.isEmpty() ? 0 : -QFontMetricsF(font, &device).leftBearing(shown[0]);
    painter.drawText(baseline + QPointF(std::max(0.0, before), 0), shown);
    return;
  }
  PrintedRow(shown, font, device, row.direction).Draw(painter, baseline, room);
}

}  // namespace qtfront
