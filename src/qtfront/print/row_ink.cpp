// Where a printed row's ink is measured: of its glyphs, of its characters alone, or of its Latin letters.
#include "qtfront/print/row_ink.h"

#include <QFont>
#include <QPaintDevice>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "qtfront/print/face_tables.h"
#include "qtfront/print/kept_by_size.h"
#include "qtfront/print/print_plan.h"

namespace qtfront {

namespace {

// The ink of each glyph of the faces rows are drawn in, at their sizes, as QRawFont::boundingRect gives
// it from where the glyph is placed (left, top, right, bottom; the top negative above the baseline): read
// of a face once for each glyph, as its glyphs are first met, and kept for the process. Bounded: past
// kMostGlyphInkBytes all the faces' ink is forgotten, and read anew.
class GlyphInk {
 public:
  static GlyphInk& Get() {
    static GlyphInk table;
    return table;
  }

  struct Face {
    QRawFont font;
    bool picturesOnly = false;              // a PDF leaves its glyphs out
    std::vector<std::array<float, 4>> ink;  // NaN where not yet read
  };

  // The face of `font`, found or added.
  Face& Of(const QRawFont& font) {
    for (Face& known : faces_) {
      if (known.font == font) return known;
    }
    if (faces_.size() >= kMostFaces) Forget();
    faces_.reserve(kMostFaces);
    faces_.push_back({font, FaceTables::Get().Traits(font).picturesOnly, {}});
    return faces_.back();
  }

  std::array<double, 4> Box(Face& face, quint32 glyph) {
    if (glyph >= kNumbered) return Read(face.font, glyph);
    if (glyph >= face.ink.size()) {
      // Grown by whole chunks, to just their size, so that what is kept is what is counted.
      const std::size_t size = (glyph / kChunk + 1) * kChunk;
      if ((kept_ + size - face.ink.size()) * sizeof(face.ink[0]) > kMostGlyphInkBytes) ForgetInk();
      kept_ += size - face.ink.size();
      face.ink.reserve(size);
      face.ink.resize(size, {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0});
    }
    std::array<float, 4>& kept = face.ink[glyph];
    if (std::isnan(kept[0])) {
      const std::array<double, 4> box = Read(face.font, glyph);
      for (std::size_t k = 0; k < 4; ++k) kept[k] = static_cast<float>(box[k]);
    }
    return {kept[0], kept[1], kept[2], kept[3]};
  }

 private:
  // A face numbers at most this many glyphs (OpenType's glyph ids are 16 bits); one beyond is read
  // each time.
  static constexpr quint32 kNumbered = 65536;
  static constexpr std::size_t kMostFaces = 64;
  static constexpr std::size_t kChunk = 4096;

  static std::array<double, 4> Read(const QRawFont& font, quint32 glyph) {
    const QRectF box = font.boundingRect(glyph);
    return {box.left(), box.top(), box.right(), box.bottom()};
  }
  void Forget() {
    faces_.clear();
    kept_ = 0;
  }
  // Forgets the ink of every face, keeping the faces themselves.
  void ForgetInk() {
    for (Face& known : faces_) std::vector<std::array<float, 4>>().swap(known.ink);
    kept_ = 0;
  }

  std::vector<Face> faces_;
  std::size_t kept_ = 0;  // glyphs whose place in the faces' tables is made
};

// The ink of each character alone in the printing font, at each size on a device, kept for the whole
// process as their advances are: a character of the printing font's own letters and marks is drawn
// alike wherever it stands among them.
using CharacterInkTable = KeptBySize<QString, CharacterInk>;
CharacterInkTable& CharacterInks() {
  static CharacterInkTable table;
  return table;
}

// The ink of each Latin letter (below U+0300) of the printing font alone, in ems above and below its
// baseline, read once for each from the font at a large size, so that the whole pixels its boxes come
// in are fine; and whether the font has the letter, so that a row is told to be drawn in one piece by the
// same look at each letter.
class LatinLetterInk {
 public:
  struct Letter {
    float above = 0;
    float below = 0;
    std::int8_t had = -1;  // whether the printing font has it and it is a Latin letter; -1 not yet asked
  };

  static LatinLetterInk& Get() {
    static LatinLetterInk letters;
    return letters;
  }
  const Letter& Of(char16_t u) {
    Letter& letter = letters_[u];
    if (letter.had < 0) [[unlikely]]
      Learn(u, letter);
    return letter;
  }

 private:
  void Learn(char16_t u, Letter& letter) {
    letter.had = LatinCharacter(QChar(u)) && FaceTables::Get().PrintingFontHas(u) ? 1 : 0;
    if (letter.had == 0) return;
    if (!fine_.isValid()) {
      fine_ = FaceTables::Get().PrintingFace();
      fine_.setPixelSize(2048);
    }
    const QList<quint32> glyphs = fine_.glyphIndexesForString(QString(QChar(u)));
    const QRectF box = glyphs.size() == 1 ? fine_.boundingRect(glyphs[0]) : QRectF();
    const double em = fine_.pixelSize() > 0 ? fine_.pixelSize() : 1;
    if (box.isEmpty()) return;
    letter.above = static_cast<float>(-box.top() / em);
    letter.below = static_cast<float>(box.bottom() / em);
  }

  QRawFont fine_;  // the printing font's own face at 2048 pixels
  std::array<Letter, kLatinEnd> letters_{};
};

}  // namespace

InkExtent InkOfGlyphs(const RowGlyphs& row, bool endsOnly) {
  InkExtent ink;
  GlyphInk& table = GlyphInk::Get();
  for (const QGlyphRun& run : row.runs) {
    GlyphInk::Face& face = table.Of(run.rawFont());
    const bool inked = !endsOnly && !face.picturesOnly;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // A glyph placed as high as one of the last few looked at in the run, within the row, tells nothing
    // more (a word, a letter and its mark, repeated).
    std::array<std::pair<quint32, double>, 4> seen;
    seen.fill({std::numeric_limits<quint32>::max(), 0});
    std::size_t next = 0;
    for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
      const double x = positions[g].x() - row.start;
      const bool atAnEnd = x < row.reach || x + row.reach >= row.advance;
      const std::pair<quint32, double> placed(glyphs[g], positions[g].y());
      if (!atAnEnd && (!inked || std::find(seen.begin(), seen.end(), placed) != seen.end())) continue;
      seen[next++ % seen.size()] = placed;
      // `face` stays valid: faces are forgotten only when one is added.
      const std::array<double, 4> box = table.Box(face, glyphs[g]);  // left, top, right, bottom
      if (box[0] >= box[2] || box[1] >= box[3]) continue;            // no ink
      if (atAnEnd) {
        ink.left = std::min(ink.left, x + box[0]);
        ink.right = std::max(ink.right, x + box[2]);
      }
      if (inked) {
        const double y = positions[g].y() - row.baseline;
        ink.above = std::max(ink.above, -(y + box[1]));
        ink.below = std::max(ink.below, y + box[3]);
      }
    }
  }
  return ink;
}

CharacterInk InkOfCharacterAlone(const QString& character, const QFont& font, const QPaintDevice& device,
                                 const std::function<CharacterInk()>& measure) {
  const CharacterInkTable::Size size{device.devType(), device.logicalDpiX(), device.logicalDpiY(), font.pointSizeF()};
  return CharacterInks().Of(size, character, measure);
}

void CharactersInk::Add(const CharacterInk& character) {
  if (x_ < reach_ || x_ + reach_ >= advance_) {
    ink_.left = std::min(ink_.left, x_ + character.ink.left);
    ink_.right = std::max(ink_.right, x_ + character.ink.right);
  }
  if (!endsOnly_) {
    ink_.above = std::max(ink_.above, character.ink.above);
    ink_.below = std::max(ink_.below, character.ink.below);
  }
  x_ += character.advance;
}

std::optional<std::pair<double, double>> InkOfLatinRow(const QString& shown, double size) {
  LatinLetterInk& letters = LatinLetterInk::Get();
  float above = 0;
  float below = 0;
  // Rows of a long report hold tens of millions of letters: one look at each.
  const QChar* const end = shown.constData() + shown.size();
  for (const QChar* c = shown.constData(); c != end; ++c) {
    const char16_t u = c->unicode();
    if (u >= kLatinEnd) return std::nullopt;
    const LatinLetterInk::Letter& letter = letters.Of(u);
    if (letter.had == 0) return std::nullopt;
    above = letter.above > above ? letter.above : above;
    below = letter.below > below ? letter.below : below;
  }
  return std::pair<double, double>(above * size, below * size);
}

}  // namespace qtfront
