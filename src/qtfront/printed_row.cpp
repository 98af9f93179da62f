// A printed row as Qt lays it out and draws it, and the printing font's metrics on a device.
#include "qtfront/printed_row.h"

#include <QChar>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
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
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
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
    if (unsure_ != nullptr) FcCharSetDestroy(unsure_);
  }

  // Whether Qt's fallback may find `c` in one font and not in another: in some face of a family but
  // not in the face fontconfig matches to the family's name alone. Qt 6.4 looks into a fallback family
  // for a character only where that face has it, or where it has loaded the family's face for an
  // earlier character; and the face it loads is the one nearest the printing font (Ellinia CLM's Light,
  // which has U+E000, where its name alone matches its Bold, which has not). So what Qt draws such a
  // character from depends on what it drew before, in each script at each size.
  bool ReachedOnceLoaded(char32_t c) {
    Sort();
    return unsure_ != nullptr && FcCharSetHasChar(unsure_, static_cast<FcChar32>(c));
  }

  // Whether some installed font has `c`, as fontconfig tells (true where it cannot tell).
  bool SomeFaceMayHave(char32_t c) {
    Sort();
    return every_ == nullptr || FcCharSetHasChar(every_, static_cast<FcChar32>(c));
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
    if (sorted_ != nullptr) FindUnsure();
  }

  // The characters of ReachedOnceLoaded(): those of each font that the face matched to its family's
  // name alone, as Qt matches it, lacks. Only a family whose faces differ in their characters is
  // matched (once): where they all have the same, whichever face the name matches has them.
  void FindUnsure() {
    unsure_ = FcCharSetCreate();
    if (unsure_ == nullptr) return;
    std::map<QByteArray, std::vector<FcCharSet*>> families;
    for (int k = 0; k < sorted_->nfont; ++k) {
      FcCharSet* characters = nullptr;
      FcChar8* family = nullptr;
      if (FcPatternGetCharSet(sorted_->fonts[k], FC_CHARSET, 0, &characters) == FcResultMatch &&
          FcPatternGetString(sorted_->fonts[k], FC_FAMILY, 0, &family) == FcResultMatch) {
        families[QByteArray(reinterpret_cast<const char*>(family))].push_back(characters);
      }
    }
    for (const auto& [family, faces] : families) {
      FcCharSet* const first = faces.front();
      if (std::all_of(faces.begin() + 1, faces.end(),
                      [first](FcCharSet* face) { return FcCharSetEqual(face, first) != FcFalse; })) {
        continue;
      }
      FcPattern* byName = FcPatternCreate();
      if (byName == nullptr) continue;
      FcPatternAddString(byName, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
      FcResult result = FcResultNoMatch;
      FcPattern* match = FcFontMatch(nullptr, byName, &result);
      FcPatternDestroy(byName);
      FcCharSet* reached = nullptr;
      if (match != nullptr && FcPatternGetCharSet(match, FC_CHARSET, 0, &reached) == FcResultMatch) {
        for (FcCharSet* face : faces) {
          FcCharSet* missed = FcCharSetSubtract(face, reached);
          if (missed == nullptr) continue;
          if (FcCharSetCount(missed) > 0) FcCharSetMerge(unsure_, missed, nullptr);
          FcCharSetDestroy(missed);
        }
      }
      if (match != nullptr) FcPatternDestroy(match);
    }
  }

  QByteArray family_;  // the printing font's
  bool asked_ = false;
  FcFontSet* sorted_ = nullptr;
  FcCharSet* every_ = nullptr;   // the characters of them all
  FcCharSet* unsure_ = nullptr;  // those of ReachedOnceLoaded()
};

// Whether a glyph run is drawn by Qt's box for what no font draws: a face of no size and no name.
bool DrawnAsBoxes(const QGlyphRun& run) { return run.rawFont().pixelSize() <= 0; }

// Whether Qt draws `c` from the fonts of `runs`, the glyph runs of `c` laid out alone: from a face
// (not Qt's box for what no font draws), with no glyph 0 (a font's .notdef).
bool DrawnFrom(const QList<QGlyphRun>& runs) {
  if (runs.isEmpty()) return false;
  for (const QGlyphRun& run : runs) {
    if (DrawnAsBoxes(run)) return false;
    const QList<quint32> glyphs = run.glyphIndexes();
    if (std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) return false;
  }
  return true;
}

// The glyph runs of `text` laid out alone on one line in `font`.
QList<QGlyphRun> RunsAlone(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(std::numeric_limits<int>::max() / 128.0);
  layout.endLayout();
  return line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
}

// Whether Qt draws a script only from faces whose OpenType tables have it (Qt 6.4 asks that of
// Syriac, Thaana, the Indic scripts, Sinhala, Khmer and N'Ko, and draws their letters from any other
// face as boxes).
bool NeedsOpenType(int script) {
  return (script >= QChar::Script_Syriac && script <= QChar::Script_Sinhala) || script == QChar::Script_Khmer ||
         script == QChar::Script_Nko;
}

// The OpenType tags of a script that needs them, as HarfBuzz names them (the newer Indic ones first).
std::vector<QByteArray> OpenTypeTags(int script) {
  switch (script) {
    case QChar::Script_Syriac:
      return {"syrc"};
    case QChar::Script_Thaana:
      return {"thaa"};
    case QChar::Script_Devanagari:
      return {"dev3", "dev2", "deva"};
    case QChar::Script_Bengali:
      return {"bng3", "bng2", "beng"};
    case QChar::Script_Gurmukhi:
      return {"gur3", "gur2", "guru"};
    case QChar::Script_Gujarati:
      return {"gjr3", "gjr2", "gujr"};
    case QChar::Script_Oriya:
      return {"ory3", "ory2", "orya"};
    case QChar::Script_Tamil:
      return {"tml3", "tml2", "taml"};
    case QChar::Script_Telugu:
      return {"tel3", "tel2", "telu"};
    case QChar::Script_Kannada:
      return {"knd3", "knd2", "knda"};
    case QChar::Script_Malayalam:
      return {"mlm3", "mlm2", "mlym"};
    case QChar::Script_Sinhala:
      return {"sinh"};
    case QChar::Script_Khmer:
      return {"khmr"};
    case QChar::Script_Nko:
      return {"nko "};
    default:
      return {};
  }
}

// The scripts a face's glyph substitutions name (the tags of its GSUB table's script list), the way Qt
// tells whether it draws a script that needs OpenType from the face; a face of Apple's own tables
// (morx, mort) takes every script.
std::vector<QByteArray> SubstitutedScripts(const QRawFont& font, bool* apple) {
  *apple = !font.fontTable("morx").isEmpty() || !font.fontTable("mort").isEmpty();
  std::vector<QByteArray> tags;
  const QByteArray gsub = font.fontTable("GSUB");
  const auto word = [&gsub](qsizetype at) {
    return static_cast<int>(static_cast<quint8>(gsub[at])) << 8 | static_cast<quint8>(gsub[at + 1]);
  };
  if (gsub.size() < 10) return tags;
  const qsizetype list = word(4);
  if (list + 2 > gsub.size()) return tags;
  const int count = word(list);
  for (int k = 0; k < count && list + 2 + 6 * (k + 1) <= gsub.size(); ++k) {
    tags.push_back(gsub.mid(list + 2 + 6 * k, 4));
  }
  return tags;
}

// What the fonts make of each code point, asked of them once for each (a byte for each, 1.1 megabytes
// in all), and of each face Qt draws glyph runs in. These are facts of the fonts
// installed, the same whatever was printed or planned before and in whatever order the code points
// are asked about.
class Fonts {
 public:
  static Fonts& Get() {
    static Fonts fonts;
    return fonts;
  }

  // Whether the printer draws nothing for `c` itself: a control character, a line or paragraph
  // separator, a lone surrogate, an unassigned code point, or one that no face Qt draws from has
  // (ICU's default-ignorable code points among those are left out, the others print as U+FFFD). What
  // a code point is comes from ICU, as its characters do. Joiners, selectors and the like that some
  // face draws (as nothing) are kept: they shape what is around them.
  bool DrawnAsNothing(char32_t c) {
    if (c < 0x80) return c < 0x20 || c == 0x7F;
    if (!Known(c)) Learn(c);
    return alone_[c] == kNotDrawn || alone_[c] == kLeftOut;
  }

  // Whether DrawnAsNothing(c) leaves `c` out rather than printing U+FFFD for it.
  bool LeftOut(char32_t c) const { return c >= 0x80 && alone_[c] == kLeftOut; }

  // The face `c` is set in, as an index for Face(); -1 where Qt chooses it. `c` is set in a face of
  // its own where Qt would draw it alone in a face it stretches, so that it is drawn as designed, and
  // where Qt's fallback does not reach a face that draws it.
  int OwnFace(char32_t c) {
    if (c < 0x80) return -1;
    if (!Known(c)) Learn(c);
    return alone_[c] < own_.size() ? alone_[c] : -1;
  }

  // Whether `c` is yet to be laid out alone to learn what the fonts make of it: a code point the
  // printing font lacks that is not yet known. A text of that code point alone may tell it by its own
  // layout (LearnAlone), so that it is not laid out alone a second time.
  bool Unasked(char32_t c) { return c >= 0x80 && !Known(c); }

  // What the fonts make of `c`, learnt from `runs`: the glyph runs of `c` laid out alone, in the
  // printing font at any size, for a `c` that is Unasked(). Answers OwnFace(c), or -2 where `c` is
  // drawn as nothing.
  int LearnAlone(char32_t c, const QList<QGlyphRun>& runs) {
    if (DrawnFrom(runs)) {
      alone_[c] = kAsQtChooses;
      for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        if (Traits(face).stretched && face.supportsCharacter(c)) {
          alone_[c] = OwnIndex(face.familyName(), face.styleName());
        }
      }
    } else if (!FoundPastTheFallbacks(c)) {
      // ICU's default-ignorable code points (assigned ones: the others are Structural()) are left out.
      alone_[c] =
          u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ? kLeftOut : kNotDrawn;
      return -2;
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

  // Whether the printing font has `c` itself (and it is drawn): asked of the font once for each.
  bool InPrintingFont(char32_t c) { return Known(c) && alone_[c] == kInside; }

  // The ink of a Latin letter (below U+0300) of the printing font alone, in ems above and below its
  // baseline, read once for each from the font at a large size, so that the whole pixels its boxes
  // come in are fine.
  std::pair<float, float> LatinInk(char16_t u) {
    if (!latinKnown_[u]) {
      if (!fine_.isValid()) {
        fine_ = primary_;
        fine_.setPixelSize(2048);
      }
      const QList<quint32> glyphs = fine_.glyphIndexesForString(QString(QChar(u)));
      const QRectF box = glyphs.size() == 1 ? fine_.boundingRect(glyphs[0]) : QRectF();
      const double em = fine_.pixelSize() > 0 ? fine_.pixelSize() : 1;
      latinInk_[u] = box.isEmpty() ? std::pair<float, float>(0, 0)
                                   : std::pair<float, float>(static_cast<float>(-box.top() / em),
                                                             static_cast<float>(box.bottom() / em));
      latinKnown_[u] = true;
    }
    return latinInk_[u];
  }

  // How far the printing font's deepest glyph reaches below its descent, in ems (its head table's
  // yMin against its descent), infinity where the font does not tell: no row drawn from the printing
  // font alone, no mark stacked, inks further below its line box.
  double DeepestInk() {
    if (std::isnan(deepest_)) {
      const QByteArray head = primary_.fontTable("head");
      const double em = primary_.unitsPerEm();
      deepest_ = std::numeric_limits<double>::infinity();
      if (head.size() >= 54 && em > 0 && primary_.pixelSize() > 0) {
        const auto yMin = static_cast<qint16>(
            static_cast<quint16>(static_cast<quint8>(head[38]) << 8 | static_cast<quint8>(head[39])));
        deepest_ = (-yMin - primary_.descent() / primary_.pixelSize() * em) / em;
      }
    }
    return deepest_;
  }

  // Whether it is worth laying `c` out alone to see whether Qt's fallback draws it: some face Qt falls
  // back to has it whatever Qt loaded before and, for a script that needs OpenType, some installed
  // face that has it names the script in its tables. Laid out in a script that Qt refuses every such
  // face for, `c` would cost a load of every face Qt falls back to, at each size and for each row.
  bool QtMayDraw(char32_t c) {
    // A text of that code point alone asks twice: once to tell what it prints as, once to lay it out.
    if (c != mayDrawAsked_) {
      mayDrawAsked_ = c;
      mayDraw_ = AskWhetherQtMayDraw(c);
    }
    return mayDraw_;
  }

 private:
  bool AskWhetherQtMayDraw(char32_t c) {
    // HarfBuzz draws the default-ignorable code points it knows as nothing, in whatever face.
    if (u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
    // Qt falls back only to the fonts fontconfig knows: where none has `c` as fontconfig tells, Qt
    // draws it from none, or from a face loaded before whose own table has a glyph fontconfig left out,
    // by what it drew before.
    if (!sorted_.SomeFaceMayHave(c)) return false;
    // Where Qt would find `c` or not by what it drew before, `c` is set in the font fontconfig finds.
    if (sorted_.ReachedOnceLoaded(c) || !QFontMetricsF(printing_).inFontUcs4(c)) return false;
    const int script = QChar::script(c);
    if (!NeedsOpenType(script)) return true;
    bool some = false;
    sorted_.EachWith(c, [&](const QString& family, const QString& style) {
      Candidate& face = CandidateFor(family, style);
      some = face.raw.isValid() && face.raw.supportsCharacter(c) && NamesScript(face, script);
      return some;
    });
    return some;
  }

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

  // A face found past Qt's fallbacks, and which scripts Qt draws from it: Qt refuses a face for a
  // script that needs OpenType's tables (Devanagari, Thaana, Khmer...) where the face has no tables
  // for it, and draws the run as boxes.
  struct Candidate {
    QString family;
    QString style;
    QRawFont raw;
    std::map<int, bool> scripts;     // by QChar::Script: whether Qt draws from it
    std::vector<QByteArray> tables;  // the scripts its OpenType substitutions name
    bool apple = false;              // it has Apple's tables instead, which Qt takes for every script
    bool tablesRead = false;
  };

  Fonts()
      : printing_(TextFont(kLargestTextPoints)),
        primary_(QRawFont::fromFont(printing_)),
        alone_(kCodePoints, kUnasked),
        sorted_(printing_.family()) {}

  bool Known(char32_t c) {
    if (alone_[c] != kUnasked) return true;
    if (Structural(c)) {
      alone_[c] = kNotDrawn;
      return true;
    }
    if (!primary_.supportsCharacter(c)) return false;
    alone_[c] = kInside;
    return true;
  }

  // Whether `c` is drawn as nothing whatever the fonts have.
  static bool Structural(char32_t c) {
    switch (u_charType(static_cast<UChar32>(c))) {
      case U_CONTROL_CHAR:
      case U_SURROGATE:
      case U_UNASSIGNED:
      case U_LINE_SEPARATOR:
      case U_PARAGRAPH_SEPARATOR:
        return true;
      default:
        return false;
    }
  }

  // Lays `c` out alone once, where the printing font lacks it: whether Qt draws it, and whether in a
  // face it stretches, and in which.
  void Learn(char32_t c) {
    LearnAlone(c, QtMayDraw(c) ? RunsAlone(QString::fromUcs4(&c, 1), printing_) : QList<QGlyphRun>());
  }

  // Whether a face's tables name a script that needs OpenType, as Qt asks before it draws the script
  // from the face; read once for each face.
  static bool NamesScript(Candidate& face, int script) {
    if (!face.tablesRead) {
      face.tables = SubstitutedScripts(face.raw, &face.apple);
      face.tablesRead = true;
    }
    if (face.apple) return true;
    for (const QByteArray& tag : OpenTypeTags(script)) {
      if (std::find(face.tables.begin(), face.tables.end(), tag) != face.tables.end()) return true;
    }
    return false;
  }

  // Where Qt's fallback draws `c` from no face, or from one by what it drew before: the first font
  // fontconfig has it in that Qt draws it from, which `c` is then set in. Each face is asked for once, and laid out
  // once for each script.
  bool FoundPastTheFallbacks(char32_t c) {
    int script = -1;  // QChar::script(c), once some font has `c`
    bool found = false;
    sorted_.EachWith(c, [&](const QString& family, const QString& style) {
      if (script < 0) script = QChar::script(c);
      Candidate& face = CandidateFor(family, style);
      if (!face.raw.isValid() || !face.raw.supportsCharacter(c)) return false;
      auto drawn = face.scripts.find(script);
      if (drawn == face.scripts.end() && NeedsOpenType(script) && !NamesScript(face, script)) {
        drawn = face.scripts.emplace(script, false).first;
      }
      if (drawn == face.scripts.end()) {
        QFont font = FaceAskedForItself(family, style);
        font.setPointSizeF(kLargestTextPoints);
        const QList<QGlyphRun> runs = RunsAlone(QString::fromUcs4(&c, 1), font);
        const bool fromIt = DrawnFrom(runs) && std::all_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
                              return run.rawFont().familyName() == family;
                            });
        drawn = face.scripts.emplace(script, fromIt).first;
      }
      if (!drawn->second) return false;
      const std::uint8_t own = OwnIndex(family, style);
      if (own == kAsQtChooses) return false;
      alone_[c] = own;
      found = true;
      return true;
    });
    return found;
  }

  Candidate& CandidateFor(const QString& family, const QString& style) {
    for (Candidate& known : candidates_) {
      if (known.family == family && known.style == style) return known;
    }
    Candidate& face = candidates_.emplace_back();
    face.family = family;
    face.style = style;
    face.raw = QRawFont::fromFont(FaceAskedForItself(family, style));
    if (face.raw.isValid() && face.raw.familyName() != family) face.raw = QRawFont();
    return face;
  }

  std::uint8_t OwnIndex(const QString& family, const QString& style) {
    for (std::size_t k = 0; k < own_.size(); ++k) {
      if (own_[k].family() == family && own_[k].styleName() == style) return static_cast<std::uint8_t>(k);
    }
    if (own_.size() >= kLeftOut) return kAsQtChooses;
    own_.push_back(FaceAskedForItself(family, style));
    return static_cast<std::uint8_t>(own_.size() - 1);
  }

  QFont printing_;
  QRawFont primary_;  // the printing font's own face
  // For each code point: kUnasked, kInside, kAsQtChooses, kNotDrawn, kLeftOut or a face of own_.
  std::vector<std::uint8_t> alone_;
  std::vector<QFont> own_;                              // each face code points are set in, asked for itself
  std::vector<std::pair<QRawFont, FaceTraits>> faces_;  // at each size
  std::deque<Candidate> candidates_;                    // the faces found past the fallbacks
  SortedFonts sorted_;
  QRawFont fine_;  // the printing font's own face at 2048 pixels
  std::array<std::pair<float, float>, kLatinEnd> latinInk_{};
  std::array<bool, kLatinEnd> latinKnown_{};
  double deepest_ = std::numeric_limits<double>::quiet_NaN();
  char32_t mayDrawAsked_ = kCodePoints;  // the code point QtMayDraw was last asked about (none yet), and its answer
  bool mayDraw_ = false;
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
    if (lone != nullptr && at == 0 && CodePointUnits(c) == text.size() && fonts.Unasked(c)) {
      if (fonts.QtMayDraw(c)) {
        *lone = c;
        return true;
      }
      fonts.LearnAlone(c, {});
    }
    if (fonts.DrawnAsNothing(c)) {
      if (out.isEmpty()) out.reserve(text.size());
      out += QStringView(text).sliced(from, at - from);
      if (!fonts.LeftOut(c)) out += QChar::ReplacementCharacter;
      from = at + CodePointUnits(c);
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
  // make of it, so that it is not laid out alone a second time; where that is a face of its own, or
  // nothing, it is laid out again so.
  if (lone == 0) return;
  const int face = Fonts::Get().LearnAlone(lone, line_.isValid() ? line_.glyphRuns() : QList<QGlyphRun>());
  if (face == -1) return;
  if (face == -2) {
    layout_.setText(PrintedForm(text, nullptr));
  } else {
    layout_.setFormats(FacesAskedFor(layout_.text(), font.pointSizeF()));
  }
  LayOut();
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

// How a row's characters are drawn: every code point in the row's direction or in the direction of
// what surrounds it (OneWay), so that the row is drawn in the order of its text, or in that order
// reversed, and the characters at either end of it in that order are the ones drawn at its ends; else
// in runs of either direction that ICU's bidirectional algorithm finds as Qt's does (Mixed), where ICU
// and Qt tell the direction of every code point alike; else Unlike. The directions are Qt's, which the
// layout is drawn by, and ICU's, which found the line's direction: Qt lays a row out by its own tables,
// of an older Unicode than ICU's (14 in Qt 6.4, 15 in ICU 72), so that to Qt an emoji new in Unicode 15
// is a letter of left-to-right text, to ICU a neutral; a row is taken to be drawn one way only where
// both say so.
enum class RowWays { OneWay, Mixed, Unlike };
RowWays WaysOf(const QString& text, Qt::LayoutDirection direction) {
  const bool rightToLeft = direction == Qt::RightToLeft;
  bool oneWay = true;
  bool alike = true;
  EveryCodePoint(text, [&](char32_t c, qsizetype) {
    const QChar::Direction qt = QChar::direction(c);
    const QChar::Direction icu = IcuDirection(c);
    alike = alike && icu == qt;
    oneWay = oneWay && DrawnTheRowsWay(qt, rightToLeft) && (icu == qt || DrawnTheRowsWay(icu, rightToLeft));
    return oneWay || alike;
  });
  return oneWay ? RowWays::OneWay : alike ? RowWays::Mixed : RowWays::Unlike;
}

}  // namespace

QList<QGlyphRun> PrintedRow::GlyphsNearTheEnds() const {
  // Placed further than this from an end, a character's glyphs are not looked at: the reach, and a type
  // size more for marks placed off their character.
  const double window = reach_ * 1.5;
  const double advance = Advance();
  const int length = static_cast<int>(layout_.text().size());
  if (advance <= 2 * window) return line_.glyphRuns();
  switch (WaysOf(layout_.text(), direction_)) {
    case RowWays::OneWay:
      break;
    case RowWays::Mixed:
      return GlyphsOfRunsNearTheEnds(window);
    case RowWays::Unlike:
      return line_.glyphRuns();
  }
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
  // algorithm's, ICU's as Qt's (Qt tells each character's direction as ICU does). Each run is drawn
  // whole beside the one before it.
  const QString& text = layout_.text();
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
  // What the glyphs of a piece of the row tell, taken from one end (the left one or the right one):
  // whether there are any, any within the window of that end, and any a reach further still.
  struct Piece {
    bool any = false;
    bool near = false;
    bool far = false;
  };
  // Adds the glyphs of text[from, to).
  const auto take = [&](int from, int to, bool fromTheLeft) {
    Piece piece;
    for (QGlyphRun& run : line_.glyphRuns(from, to - from)) {
      for (const QPointF& position : run.positions()) {
        const double x = position.x() - start;
        piece.any = true;
        piece.near = piece.near || (fromTheLeft ? x < window : x + window >= advance);
        piece.far = piece.far || (fromTheLeft ? x >= window + reach_ : x + window + reach_ < advance);
      }
      runs.append(std::move(run));
    }
    return piece;
  };
  // Adds the glyphs of the `visual`th run near the end it is taken from; false where the runs further
  // in need not be looked at. A run is drawn one way, so its glyphs are taken a few characters at a time
  // from its end drawn nearest that end of the row, up to the first piece with none near that end or
  // one a reach further: those after it lie further still (a mark is placed less than a reach off its
  // letter). Into `whole`, whether the run was taken whole.
  bool whole = false;
  const auto add = [&](int32_t visual, bool fromTheLeft) {
    int32_t from = 0;
    int32_t units = 0;
    const bool startOutside = (ubidi_getVisualRun(bidi.get(), visual, &from, &units) == UBIDI_LTR) == fromTheLeft;
    constexpr int kPiece = 16;  // UTF-16 units
    int lo = from;
    int hi = from + units;
    while (lo < hi) {
      int a = lo;
      int b = hi;
      if (hi - lo > 2 * kPiece) {
        if (startOutside) {
          b = std::min(hi, layout_.nextCursorPosition(lo + kPiece));
        } else {
          a = std::max(lo, layout_.previousCursorPosition(hi - kPiece));
        }
      }
      const Piece piece = take(a, b, fromTheLeft);
      if (startOutside) {
        lo = b;
      } else {
        hi = a;
      }
      if (piece.far || (piece.any && !piece.near)) {
        whole = lo >= hi;
        return false;
      }
    }
    whole = true;
    return true;
  };
  int32_t left = 0;
  while (left < count && add(left, true)) ++left;
  // The run the left end's glyphs end in is looked at from the right too, unless it was taken whole.
  const int32_t innermost = left < count && !whole ? left : left + 1;
  for (int32_t right = count - 1; right >= innermost; --right) {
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

std::pair<double, double> PrintedRow::InkAboveAndBelow() const {
  if (inkAbove_ >= 0) return {inkAbove_, inkBelow_};
  double above = 0;
  double below = 0;
  if (!line_.isValid()) return {above, below};
  // Glyph runs place each glyph by its baseline, the line's ascent below the layout's top.
  const double baseline = line_.y() + line_.ascent();
  Fonts& fonts = Fonts::Get();
  for (const QGlyphRun& run : line_.glyphRuns()) {
    const QRawFont font = run.rawFont();
    if (fonts.Traits(font).picturesOnly) continue;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
      const QRectF ink = font.boundingRect(glyphs[g]);
      if (ink.isEmpty()) continue;
      const double y = positions[g].y() - baseline;
      above = std::max(above, -(y + ink.top()));
      below = std::max(below, y + ink.bottom());
    }
  }
  inkAbove_ = above;
  inkBelow_ = below;
  return {above, below};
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
  // hold what QTextLayout::draw would draw; copying them out of the layout (QTextLine::glyphRuns) makes
  // the print cost some 1.06 times as many instructions as QTextLayout::draw on the 12 MB mixed text.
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

// What a character of one code point or two (a letter and its accent) takes alone in the printing
// font, at each size on a device, kept for the whole process: the fonts make the same of a code point
// whatever was laid out before (Fonts), so a later plan or print of a text measures its characters
// without laying each out again, and characters printed as one (every one that no font has, as U+FFFD)
// are measured once for all. A hash look-up for each, where a layout costs some ten thousand
// instructions; bounded as a plan's own tables are.
class AdvancesAlone {
 public:
  // The kind and resolution of a device, and a type size.
  using Size = std::tuple<int, int, int, double>;

  static AdvancesAlone& Get() {
    static AdvancesAlone advances;
    return advances;
  }

  // The advance of `text` at `size`, measured by `measure()` where it is not known.
  template <class Measure>
  double Of(const QString& text, const Size& size, Measure&& measure) {
    const std::uint64_t key = KeyOf(text);
    if (key == 0) return measure();
    const auto known = sizes_.find(size);
    if (known != sizes_.end()) {
      const auto found = known->second.constFind(key);
      if (found != known->second.constEnd()) return found.value();
    }
    // Measuring may ask for another text's advance (one printed otherwise) and fill the tables.
    const double advance = measure();
    if (kept_ >= kMostKept) Forget();
    sizes_[size].insert(key, advance);
    ++kept_;
    return advance;
  }

  void Forget() {
    sizes_.clear();
    kept_ = 0;
  }

 private:
  static constexpr qsizetype kMostKept = 1 << 17;

  // A text of one code point or two by its code points (the second above the first's 21 bits), 0 for
  // any other.
  static std::uint64_t KeyOf(const QString& text) {
    if (text.isEmpty() || text.size() > 4) return 0;
    const char32_t first = CodePointAt(text, 0);
    const qsizetype units = CodePointUnits(first);
    if (units == text.size()) return first;
    const char32_t second = CodePointAt(text, units);
    if (units + CodePointUnits(second) != text.size()) return 0;
    return std::uint64_t{1} << 42 | std::uint64_t{second} << 21 | first;
  }

  std::map<Size, QHash<std::uint64_t, double>> sizes_;
  qsizetype kept_ = 0;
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
  const int kind = device.devType();
  const int dpiX = device.logicalDpiX();
  const int dpiY = device.logicalDpiY();
  metrics.advance = [fontAt, &device, toPoints, kind, dpiX, dpiY](const QString& text, double points) {
    const AdvancesAlone::Size size{kind, dpiX, dpiY, points};
    const auto measure = [&](const QString& measured) {
      return PrintedRow(measured, fontAt(points), device).Advance() * toPoints;
    };
    return AdvancesAlone::Get().Of(text, size, [&] {
      // A character printed otherwise (as U+FFFD, say) takes what it is printed as, measured once for all
      // of them; one whose face is still to be learnt is learnt from its own layout.
      char32_t lone = 0;
      const QString printed = PrintedForm(text, nullptr, &lone);
      if (lone != 0 || printed == text) return measure(text);
      return AdvancesAlone::Get().Of(printed, size, [&] { return measure(printed); });
    });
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
  const auto layOut = metrics.layOut;
  // How far a row may ink below its line box, told without laying it out: the printing font's deepest
  // glyph where the row is drawn from that font alone with no combining mark, else infinity.
  metrics.deepestInk = [](const QString& text, double points) {
    Fonts& fonts = Fonts::Get();
    const double deepest = fonts.DeepestInk();
    if (!std::isfinite(deepest)) return deepest;
    // Marks stacked below one another may reach further than any glyph alone.
    const bool alone = EveryCodePoint(PrintedForm(text), [&fonts](char32_t c, qsizetype) {
      return c < 0x80 || (fonts.InPrintingFont(c) && u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK);
    });
    return alone ? std::max(0.0, deepest) * points : std::numeric_limits<double>::infinity();
  };
  // The printing font's ascent and line spacing on the device at each size asked.
  const auto boxes = std::make_shared<std::map<double, std::pair<double, double>>>();
  metrics.rowInk = [fontAt, &device, layOut, toPoints, boxes](const QString& text, double points,
                                                              Qt::LayoutDirection direction,
                                                              const LaidOutRow* laidOut) -> RowInk {
    auto box = boxes->find(points);
    if (box == boxes->end()) {
      const QFontMetricsF m(fontAt(points), &device);
      box = boxes->emplace(points, std::pair(m.ascent(), std::max(m.lineSpacing(), m.height()))).first;
    }
    const auto [ascent, spacing] = box->second;
    std::pair<double, double> ink;
    const QString shown = text.first(InkedLength(text));
    if (const auto* printed = dynamic_cast<const PrintedRow*>(laidOut); printed != nullptr) {
      ink = printed->InkAboveAndBelow();
    } else if (DrawnInOnePiece(shown)) {
      // Drawn by the painter in the printing font itself (DrawTextRow): each letter's own ink.
      Fonts& fonts = Fonts::Get();
      double above = 0;
      double below = 0;
      for (const QChar c : shown) {
        const std::pair<float, float> letter = fonts.LatinInk(c.unicode());
        above = std::max(above, static_cast<double>(letter.first));
        below = std::max(below, static_cast<double>(letter.second));
      }
      const double size = points / toPoints;  // the type size in device units
      ink = {above * size, below * size};
    } else {
      ink = static_cast<const PrintedRow&>(*layOut(shown, points, direction)).InkAboveAndBelow();
    }
    return {(ink.first - ascent) * toPoints, (ink.second - (spacing - ascent)) * toPoints};
  };
  return metrics;
}

void ForgetCharacterAdvances() { AdvancesAlone::Get().Forget(); }

void DrawTextRow(QPainter& painter, QPaintDevice& device, const TextPagePlan::Line& row,
                 const std::shared_ptr<const LaidOutRow>& laidOut, const QFont& font, const QPointF& baseline,
                 double room) {
  if (const auto* printed = dynamic_cast<const PrintedRow*>(laidOut.get()); printed != nullptr) {
    printed->Draw(painter, baseline, room);
    return;
  }
  // Blanks at a row's end show nothing: they are neither drawn nor measured.
  const QString shown = row.text.first(InkedLength(row.text));
  if (DrawnInOnePiece(shown)) {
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
