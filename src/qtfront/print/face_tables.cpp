// What the installed fonts make of each code point the printer draws, and what each face asks of it.
#include "qtfront/print/face_tables.h"

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QPointF>
#include <QRectF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <new>
#include <optional>

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include "qtfront/print/print_plan.h"

namespace qtfront {

namespace {

// A big-endian 16-bit word of a font table.
int Word(const QByteArray& table, qsizetype at) {
  return static_cast<int>(static_cast<quint8>(table[at])) << 8 | static_cast<quint8>(table[at + 1]);
}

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
  const qsizetype advances = std::min<qsizetype>(Word(header, 34), metrics.size() / 4);
  for (qsizetype glyph = 0; glyph < advances; ++glyph) {
    const int designed = Word(metrics, 4 * glyph);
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

// The glyph runs of `text` laid out alone on one line in `font`.
QList<QGlyphRun> RunsAlone(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(std::numeric_limits<int>::max() / 128.0);
  layout.endLayout();
  return line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
}

// Whether Qt draws `c` from the fonts of `runs`, the glyph runs of `c` laid out alone: from a face
// (not Qt's box for what no font draws), with no glyph 0 (a font's .notdef).
bool DrawnFrom(const QList<QGlyphRun>& runs) { return !runs.isEmpty() && !SomeGlyphMissing(runs); }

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

// The scripts a face's glyph substitutions name, the tags of the script list of its GSUB table (or of
// its header and script list, which is all that is read of a file): the way Qt tells whether it draws
// a script that needs OpenType from the face.
std::vector<QByteArray> ScriptTags(const QByteArray& gsub) {
  std::vector<QByteArray> tags;
  if (gsub.size() < 10) return tags;
  const qsizetype list = Word(gsub, 4);
  if (list + 2 > gsub.size()) return tags;
  const int count = Word(gsub, list);
  for (int k = 0; k < count && list + 2 + 6 * (k + 1) <= gsub.size(); ++k) {
    tags.push_back(gsub.mid(list + 2 + 6 * k, 4));
  }
  return tags;
}

// The same of a face Qt loaded; a face of Apple's own tables (morx, mort) takes every script.
std::vector<QByteArray> SubstitutedScripts(const QRawFont& font, bool* apple) {
  *apple = !font.fontTable("morx").isEmpty() || !font.fontTable("mort").isEmpty();
  return ScriptTags(font.fontTable("GSUB"));
}

// `length` bytes of `file` from `at`, or fewer where it ends.
QByteArray Bytes(QFile& file, qint64 at, qint64 length) { return file.seek(at) ? file.read(length) : QByteArray(); }

// A big-endian 32-bit word of a font table.
qint64 Long(const QByteArray& table, qsizetype at) {
  return static_cast<qint64>(Word(table, at)) << 16 | Word(table, at + 2);
}

// The scripts the glyph substitutions of face `index` of a font file name, read from the file itself
// (its table directory, and the GSUB table's script list), as SubstitutedScripts reads them of a face
// Qt loaded: a file of no such tables (a Type 1 font, say) names none.
std::vector<QByteArray> SubstitutedScripts(const QString& path, int index, bool* apple) {
  *apple = false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  qint64 start = 0;
  QByteArray head = Bytes(file, 0, 12);
  if (head.size() == 12 && head.startsWith("ttcf")) {
    const QByteArray offset = Bytes(file, 12 + 4 * static_cast<qint64>(index), 4);
    if (offset.size() < 4) return {};
    start = Long(offset, 0);
    head = Bytes(file, start, 12);
  }
  if (head.size() < 12) return {};
  const QByteArray directory = Bytes(file, start + 12, 16 * static_cast<qint64>(Word(head, 4)));
  QByteArray gsub;
  for (qsizetype k = 0; k + 16 <= directory.size(); k += 16) {
    const QByteArray tag = directory.mid(k, 4);
    *apple = *apple || tag == "morx" || tag == "mort";
    // Only the header and the script list are read, not the lookups.
    if (tag == "GSUB" && Long(directory, k + 12) >= 10) {
      gsub = Bytes(file, Long(directory, k + 8), std::min<qint64>(Long(directory, k + 12), 4096));
    }
  }
  return ScriptTags(gsub);
}

// A face's tables as Qt reads them to tell whether it draws a script: read once for each face, of the
// face Qt loaded or of its file, by `read`.
struct ScriptTables {
  std::vector<QByteArray> tags;  // the scripts its OpenType substitutions name
  bool apple = false;            // it has Apple's tables instead, which Qt takes for every script
  bool read = false;

  template <class Read>
  bool Name(int script, Read&& readTags) {
    if (!NeedsOpenType(script)) return true;
    if (!read) {
      tags = readTags(&apple);
      read = true;
    }
    if (apple) return true;
    const std::vector<QByteArray> wanted = OpenTypeTags(script);
    return std::any_of(wanted.begin(), wanted.end(), [this](const QByteArray& tag) {
      return std::find(tags.begin(), tags.end(), tag) != tags.end();
    });
  }
};

}  // namespace

// An installed font as fontconfig lists it: its family and style, and its file and face in the file.
struct InstalledFont {
  QString family;
  QString style;
  QString file;
  int index = 0;

  static std::optional<InstalledFont> Of(FcPattern* pattern) {
    FcChar8* family = nullptr;
    FcChar8* style = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) return std::nullopt;
    if (FcPatternGetString(pattern, FC_STYLE, 0, &style) != FcResultMatch) style = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) file = nullptr;
    if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    const auto text = [](const FcChar8* value) {
      return value == nullptr ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(value));
    };
    return InstalledFont{text(family), text(style), text(file), index};
  }
};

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

bool DrawnAsBoxes(const QGlyphRun& run) { return run.rawFont().pixelSize() <= 0; }

bool SomeGlyphMissing(const QList<QGlyphRun>& runs) {
  return std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
    const QList<quint32> glyphs = run.glyphIndexes();
    return DrawnAsBoxes(run) || std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end();
  });
}

bool SomeGlyphAmiss(const QList<QGlyphRun>& runs) {
  FaceTables& fonts = FaceTables::Get();
  return SomeGlyphMissing(runs) || std::any_of(runs.begin(), runs.end(), [&fonts](const QGlyphRun& run) {
           return fonts.Traits(run.rawFont()).stretched;
         });
}

bool NeedsOpenType(int script) {
  return (script >= QChar::Script_Syriac && script <= QChar::Script_Sinhala) || script == QChar::Script_Khmer ||
         script == QChar::Script_Nko;
}

// Calls `visit(pattern)` for each installed font fontconfig lists (of the system's and the
// application's fonts), in no order.
template <class Visit>
void EachInstalledFont(Visit&& visit) {
  for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
    for (int k = 0; fonts != nullptr && k < fonts->nfont; ++k) visit(fonts->fonts[k]);
  }
}

// The installed fonts, with the characters of each: which code points some font has, what Qt's
// fallback may find or not by what it loaded before, and, in the order fontconfig sorts the fonts for
// the printing font, the first font that has a code point Qt's fallback stops short of. Qt 6.4 looks
// through 255 fonts at most, so that on a desktop of very many fonts a flag or an emoji that some font
// has may lie past them. Each is learnt once, when first asked, from fontconfig's own list of the
// installed fonts; the fonts are sorted only where a code point is looked for among them in order.
class SortedFonts {
 public:
  explicit SortedFonts(const QString& family) : family_(family.toUtf8()) {}
  SortedFonts(const SortedFonts&) = delete;
  SortedFonts& operator=(const SortedFonts&) = delete;
  ~SortedFonts() {
    for (const auto& [script, fonts] : naming_) {
      for (const auto& [font, characters] : fonts) FcCharSetDestroy(characters);
    }
    if (sorted_ != nullptr) FcFontSetDestroy(sorted_);
    if (unsure_ != nullptr) FcCharSetDestroy(unsure_);
  }

  // Whether Qt's fallback may find `c` in one font and not in another: in some face of a family but
  // not in the face fontconfig matches to the family's name alone. Qt 6.4 looks into a fallback family
  // for a character only where that face has it, or where it has loaded the family's face for an
  // earlier character; and the face it loads is the one nearest the printing font (Ellinia CLM's Light,
  // which has U+E000, where its name alone matches its Bold, which has not). So what Qt draws such a
  // character from depends on what it drew before, in each script at each size.
  bool ReachedOnceLoaded(char32_t c) {
    Learn();
    return unsure_ != nullptr && FcCharSetHasChar(unsure_, static_cast<FcChar32>(c));
  }

  // Whether some installed font has `c`, as fontconfig tells (true where it cannot tell).
  bool SomeFaceMayHave(char32_t c) {
    Learn();
    return everyBit_.empty() || InSome(c);
  }

  // Calls `visit(font)` for each font that has `c`, in fontconfig's order for the printing font, until
  // it answers true.
  template <class Visit>
  void EachWith(char32_t c, Visit&& visit) {
    Learn();
    if (everyBit_.empty() || !InSome(c)) return;
    Sort();
    for (int k = 0; sorted_ != nullptr && k < sorted_->nfont; ++k) {
      FcCharSet* characters = nullptr;
      if (FcPatternGetCharSet(sorted_->fonts[k], FC_CHARSET, 0, &characters) != FcResultMatch ||
          !FcCharSetHasChar(characters, static_cast<FcChar32>(c))) {
        continue;
      }
      const std::optional<InstalledFont> font = InstalledFont::Of(sorted_->fonts[k]);
      if (font && visit(*font)) return;
    }
  }

  // Calls `visit(font)` for each installed font whose OpenType tables name `script` (one that needs
  // them) as fontconfig tells (of the substitutions or of the positioning) and that has `c`, in no
  // order, until it answers true. The fonts that name each script are found once, among fontconfig's
  // own list of the installed fonts, which is not copied.
  template <class Visit>
  void EachNaming(int script, char32_t c, Visit&& visit) {
    auto listed = naming_.find(script);
    if (listed == naming_.end()) listed = naming_.emplace(script, ListNaming(script)).first;
    for (const auto& [font, characters] : listed->second) {
      if (FcCharSetHasChar(characters, static_cast<FcChar32>(c)) && visit(font)) return;
    }
  }

 private:
  // The characters of every installed font, as bits, one for each code point, which tell at once (a page
  // of fontconfig's set holds 256 of them); and those of ReachedOnceLoaded().
  void Learn() {
    if (learnt_) return;
    learnt_ = true;
    std::vector<FcChar32> bits(kAllCodePoints / 32, 0);
    bool some = false;
    EachInstalledFont([&](FcPattern* font) {
      FcCharSet* characters = nullptr;
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) return;
      some = true;
      FcChar32 page[FC_CHARSET_MAP_SIZE];
      FcChar32 next = 0;
      for (FcChar32 base = FcCharSetFirstPage(characters, page, &next); base != FC_CHARSET_DONE;
           base = FcCharSetNextPage(characters, page, &next)) {
        for (std::size_t k = 0; k < FC_CHARSET_MAP_SIZE && base / 32 + k < bits.size(); ++k)
          bits[base / 32 + k] |= page[k];
      }
    });
    if (some) everyBit_ = std::move(bits);
    FindUnsure();
  }

  // Fontconfig's list of every font sorted for the printing font, asked for once.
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
    sorted_ = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
  }

  bool InSome(char32_t c) const { return c < kAllCodePoints && (everyBit_[c / 32] >> (c % 32) & 1) != 0; }

  // The faces of each family, by its name, in fontconfig's order.
  static std::map<QByteArray, std::vector<FcPattern*>> Families() {
    std::map<QByteArray, std::vector<FcPattern*>> families;
    EachInstalledFont([&families](FcPattern* font) {
      FcChar8* family = nullptr;
      if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
        families[QByteArray(reinterpret_cast<const char*>(family))].push_back(font);
      }
    });
    return families;
  }

  static FcCharSet* CharactersOf(FcPattern* font) {
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch ? characters : nullptr;
  }

  // The face of `faces`, a family's, that fontconfig matches to the family's name alone: the best of
  // them for that name, as it is the best of every font (another family's scores less for the name), so
  // that only the family's own faces are compared.
  static FcPattern* MatchedByName(const QByteArray& family, const std::vector<FcPattern*>& faces) {
    FcFontSet* set = FcFontSetCreate();
    if (set == nullptr) return nullptr;
    for (FcPattern* face : faces) {
      FcPatternReference(face);
      FcFontSetAdd(set, face);
    }
    FcPattern* byName = FcPatternCreate();
    FcPattern* match = nullptr;
    if (byName != nullptr) {
      FcPatternAddString(byName, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
      FcResult result = FcResultNoMatch;
      FcFontSet* sets[] = {set};
      match = FcFontSetMatch(nullptr, sets, 1, byName, &result);
      FcPatternDestroy(byName);
    }
    FcFontSetDestroy(set);
    return match;
  }

  // The characters of ReachedOnceLoaded(): those of each font that the face matched to its family's
  // name alone, as Qt matches it, lacks. Only a family whose faces differ in their characters is
  // matched (once): where they all have the same, whichever face the name matches has them.
  void FindUnsure() {
    unsure_ = FcCharSetCreate();
    if (unsure_ == nullptr) return;
    for (const auto& [family, faces] : Families()) {
      FcCharSet* const first = CharactersOf(faces.front());
      if (first == nullptr || std::all_of(faces.begin() + 1, faces.end(), [first](FcPattern* face) {
            FcCharSet* characters = CharactersOf(face);
            return characters != nullptr && FcCharSetEqual(characters, first) != FcFalse;
          })) {
        continue;
      }
      FcPattern* match = MatchedByName(family, faces);
      FcCharSet* reached = match != nullptr ? CharactersOf(match) : nullptr;
      for (FcPattern* face : faces) {
        FcCharSet* characters = CharactersOf(face);
        if (reached == nullptr || characters == nullptr) continue;
        FcCharSet* missed = FcCharSetSubtract(characters, reached);
        if (missed == nullptr) continue;
        if (FcCharSetCount(missed) > 0) FcCharSetMerge(unsure_, missed, nullptr);
        FcCharSetDestroy(missed);
      }
      if (match != nullptr) FcPatternDestroy(match);
    }
  }

  // The installed fonts whose capabilities name one of the OpenType tags of `script`, with their
  // characters (held).
  static std::vector<std::pair<InstalledFont, FcCharSet*>> ListNaming(int script) {
    std::vector<std::pair<InstalledFont, FcCharSet*>> naming;
    std::vector<QByteArray> capabilities;  // as fontconfig writes them
    for (const QByteArray& tag : OpenTypeTags(script)) capabilities.push_back("otlayout:" + tag.trimmed());
    EachInstalledFont([&](FcPattern* pattern) {
      FcChar8* capability = nullptr;
      FcCharSet* characters = nullptr;
      if (FcPatternGetString(pattern, FC_CAPABILITY, 0, &capability) != FcResultMatch ||
          std::none_of(capabilities.begin(), capabilities.end(),
                       [capability](const QByteArray& named) {
                         return std::strstr(reinterpret_cast<const char*>(capability), named.constData()) != nullptr;
                       }) ||
          FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch) {
        return;
      }
      if (const std::optional<InstalledFont> font = InstalledFont::Of(pattern)) {
        naming.emplace_back(*font, FcCharSetCopy(characters));
      }
    });
    return naming;
  }

  QByteArray family_;  // the printing font's
  // The installed fonts that name each script (EachNaming), with their characters.
  std::map<int, std::vector<std::pair<InstalledFont, FcCharSet*>>> naming_;
  bool learnt_ = false;
  static constexpr std::size_t kAllCodePoints = 0x110000;
  std::vector<FcChar32> everyBit_;  // the characters of every font, as bits (none where none is listed)
  FcCharSet* unsure_ = nullptr;     // those of ReachedOnceLoaded()
  bool asked_ = false;
  FcFontSet* sorted_ = nullptr;  // every font, in fontconfig's order for the printing font, once asked
};

// A face fontconfig lists, and which scripts Qt draws from it: Qt refuses a face for a script that
// needs OpenType's tables (Devanagari, Thaana, Khmer...) where the face has no tables for it, and draws
// the run as boxes.
struct FaceTables::Candidate {
  InstalledFont font;
  std::map<int, bool> scripts;  // by QChar::Script: whether Qt draws from it
  ScriptTables tables;          // of its file
};

// A face code points are set in, asked for itself.
struct FaceTables::Own {
  QFont font;
  QRawFont raw;
  ScriptTables tables;
};

FaceTables::CodePointBytes::CodePointBytes()
    : bytes_(static_cast<std::uint8_t*>(std::calloc(kCodePoints, 1))) {  // each byte ~0: kUnasked
  static_assert(static_cast<std::uint8_t>(~kUnasked) == 0);
  if (bytes_ == nullptr) throw std::bad_alloc();
}

void FaceTables::CodePointBytes::Free::operator()(std::uint8_t* bytes) const { std::free(bytes); }

FaceTables::FaceTables()
    : printing_(TextFont(kLargestTextPoints)),
      primary_(QRawFont::fromFont(printing_)),
      sorted_(std::make_unique<SortedFonts>(printing_.family())),
      latinKnown_(kLatinEnd, -1) {}

FaceTables::~FaceTables() = default;

bool FaceTables::Ignorable(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

bool FaceTables::DrawnAsNothing(char32_t c, const QFont& font) {
  if (c < 0x80) return c < 0x20 || c == 0x7F;
  if (!Known(c)) Learn(c, font);
  return alone_[c] == kNotDrawn || alone_[c] == kLeftOut;
}

bool FaceTables::Learnt(const QString& text) {
  // Asked of every short line a plan lays out at the largest size (the long report's 100,000): one look
  // at each code unit, ASCII passed over, without a call for each code point.
  const QChar* const end = text.constData() + text.size();
  for (const QChar* u = text.constData(); u != end; ++u) {
    if (u->unicode() < 0x80) continue;
    char32_t c = u->unicode();
    if (u->isHighSurrogate() && u + 1 != end && (u + 1)->isLowSurrogate()) {
      c = QChar::surrogateToUcs4(*u, *(u + 1));
      ++u;
    }
    if (!Known(c)) return false;
  }
  return true;
}

int FaceTables::OwnFace(char32_t c) {
  if (c < 0x80) return -1;
  if (!Known(c)) Learn(c, printing_);
  return alone_[c] < own_.size() ? alone_[c] : -1;
}

int FaceTables::FaceAlone(char32_t c) {
  if (c < 0x80 || InPrintingFont(c)) {
    // Without the printing font (no font at all is installed), Qt draws its box, of no name.
    if (primary_.pixelSize() <= 0) return -1;
    const std::uint8_t printing = OwnIndex(primary_.familyName(), primary_.styleName());
    return printing < own_.size() ? printing : -1;
  }
  const int own = OwnFace(c);
  if (own >= 0 || DrawnAsNothing(c)) return own;
  auto known = faceAlone_.constFind(c);
  if (known == faceAlone_.constEnd()) {
    const std::uint8_t face = FaceOfRuns(RunsAlone(QString::fromUcs4(&c, 1), printing_), c);
    known = faceAlone_.insert(c, face < own_.size() ? face : -1);
  }
  return known.value();
}

const QFont& FaceTables::Face(int face) const { return own_[static_cast<std::size_t>(face)].font; }

bool FaceTables::Accepts(int face, int script) {
  Own& own = own_[static_cast<std::size_t>(face)];
  return own.raw.isValid() &&
         own.tables.Name(script, [&own](bool* apple) { return SubstitutedScripts(own.raw, apple); });
}

int FaceTables::LearnAlone(char32_t c, const QList<QGlyphRun>& runs) {
  if (DrawnFrom(runs)) {
    alone_[c] = kAsQtChooses;
    for (const QGlyphRun& run : runs) {
      const QRawFont face = run.rawFont();
      if (Traits(face).stretched && face.supportsCharacter(c)) {
        alone_[c] = OwnIndex(face.familyName(), face.styleName());
      }
    }
  } else if (c == inNoFont_) {
    alone_[c] = kNotDrawn;  // not ignorable either: QtMayDraw answers true for those
    return -2;
  } else if (!FoundPastTheFallbacks(c)) {
    // ICU's default-ignorable code points (assigned ones: the others are Structural()) are left out.
    alone_[c] = Ignorable(c) ? kLeftOut : kNotDrawn;
    return -2;
  }
  return alone_[c] < own_.size() ? alone_[c] : -1;
}

bool FaceTables::QtMayDraw(char32_t c) {
  // A text of that code point alone asks twice: once to tell what it prints as, once to lay it out.
  if (c != mayDrawAsked_) {
    mayDrawAsked_ = c;
    mayDraw_ = AskWhetherQtMayDraw(c);
  }
  return mayDraw_;
}

FaceTables::FaceAtSize& FaceTables::FaceOf(const QRawFont& font) {
  for (FaceAtSize& known : faces_) {
    if (known.font == font) return known;
  }
  FaceTraits traits;
  // Qt's box for what no font has has no tables, and no name either.
  if (font.isValid() && !font.fontTable("head").isEmpty()) {
    traits.picturesOnly = PicturesOnly(font);
    traits.stretched = !traits.picturesOnly && Stretched(font);
  }
  if (faces_.size() >= kMostFaces) faces_.clear();
  faces_.push_back({font, traits});
  return faces_.back();
}

FaceTraits FaceTables::Traits(const QRawFont& font) { return FaceOf(font).traits; }

bool FaceTables::PrintingFontHas(char16_t u) {
  std::int8_t& known = latinKnown_[u];
  if (known < 0) known = primary_.supportsCharacter(QChar(u)) ? 1 : 0;
  return known > 0;
}

bool FaceTables::KnownAtOnce(char32_t c) {
  if (Structural(c)) {
    alone_[c] = kNotDrawn;
    return true;
  }
  if (!primary_.supportsCharacter(c)) return false;
  alone_[c] = kInside;
  return true;
}

bool FaceTables::Structural(char32_t c) {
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

void FaceTables::Learn(char32_t c, const QFont& font) {
  LearnAlone(c, QtMayDraw(c) ? RunsAlone(QString::fromUcs4(&c, 1), font) : QList<QGlyphRun>());
}

bool FaceTables::AskWhetherQtMayDraw(char32_t c) {
  // HarfBuzz draws the default-ignorable code points it knows as nothing, in whatever face.
  if (Ignorable(c)) return true;
  // Qt's fallback is asked of the script of `c`: for a script that needs OpenType it would load every
  // face it falls back to where it draws the script from none, so the faces that have `c` are asked
  // first, by their tables, and Qt only where one of them names the script.
  const int script = QChar::script(c);
  if (NeedsOpenType(script) && !SomeFaceDrawsTheScript(c, script)) return false;
  // Qt falls back only to the fonts fontconfig knows: where none has `c` as fontconfig tells, Qt
  // draws it from none, or from a face loaded before whose own table has a glyph fontconfig left out,
  // by what it drew before.
  if (!sorted_->SomeFaceMayHave(c)) {
    inNoFont_ = c;
    return false;
  }
  // Where Qt would find `c` or not by what it drew before, `c` is set in the font fontconfig finds.
  if (sorted_->ReachedOnceLoaded(c)) return false;
  // Else the layout of `c` alone tells: Qt's own question (QFontMetricsF::inFontUcs4) would look for it
  // through the faces Qt falls back to just as that layout does, at as much cost again.
  return true;
}

bool FaceTables::SomeFaceDrawsTheScript(char32_t c, int script) {
  const auto known = drawsTheScript_.constFind(c);
  if (known != drawsTheScript_.constEnd()) return known.value();
  bool some = false;
  sorted_->EachNaming(script, c, [&](const InstalledFont& font) {
    some = DrawnFromCandidate(CandidateFor(font), c, script);
    return some;
  });
  drawsTheScript_.insert(c, some);
  return some;
}

bool FaceTables::DrawnFromCandidate(Candidate& face, char32_t c, int script) {
  const auto known = face.scripts.find(script);
  if (known != face.scripts.end()) return known->second;
  bool drawn = false;
  // Laid out only where the face's tables tell that Qt may draw the script from it, and with no
  // fallback, so that a face Qt refuses is not followed by every face it falls back to.
  const InstalledFont& font = face.font;
  if (face.tables.Name(script, [&font](bool* apple) { return SubstitutedScripts(font.file, font.index, apple); })) {
    QFont asked = FaceAskedForItself(font.family, font.style);
    asked.setPointSizeF(kLargestTextPoints);
    asked.setStyleStrategy(QFont::NoFontMerging);
    ++facesLaidOut_;
    const QList<QGlyphRun> runs = RunsAlone(QString::fromUcs4(&c, 1), asked);
    drawn = DrawnFrom(runs) && std::all_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
              return run.rawFont().familyName() == font.family;
            });
  }
  face.scripts.emplace(script, drawn);
  return drawn;
}

bool FaceTables::FoundPastTheFallbacks(char32_t c) {
  const int script = QChar::script(c);
  // Where no face that has `c` names its script, none draws it.
  if (NeedsOpenType(script) && !SomeFaceDrawsTheScript(c, script)) return false;
  bool found = false;
  sorted_->EachWith(c, [&](const InstalledFont& font) {
    if (!DrawnFromCandidate(CandidateFor(font), c, script)) return false;
    const std::uint8_t own = OwnIndex(font.family, font.style);
    if (own == kAsQtChooses) return false;
    alone_[c] = own;
    found = true;
    return true;
  });
  return found;
}

FaceTables::Candidate& FaceTables::CandidateFor(const InstalledFont& font) {
  for (Candidate& known : candidates_) {
    if (known.font.family == font.family && known.font.style == font.style) return known;
  }
  Candidate& face = candidates_.emplace_back();
  face.font = font;
  return face;
}

std::uint8_t FaceTables::OwnIndex(const QString& family, const QString& style) {
  for (std::size_t k = 0; k < own_.size(); ++k) {
    if (own_[k].font.family() == family && own_[k].font.styleName() == style) return static_cast<std::uint8_t>(k);
  }
  if (own_.size() >= kLeftOut) return kAsQtChooses;
  Own& own = own_.emplace_back();
  own.font = FaceAskedForItself(family, style);
  own.raw = QRawFont::fromFont(own.font);
  return static_cast<std::uint8_t>(own_.size() - 1);
}

std::uint8_t FaceTables::FaceOfRuns(const QList<QGlyphRun>& runs, char32_t c) {
  for (const QGlyphRun& run : runs) {
    const QRawFont face = run.rawFont();
    if (!DrawnAsBoxes(run) && face.supportsCharacter(c)) return OwnIndex(face.familyName(), face.styleName());
  }
  return kAsQtChooses;
}

}  // namespace qtfront
