// A printed row as Qt lays it out and draws it, and the printing font's metrics on a device.
#include "qtfront/printed_row.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include "qtfront/text_clusters.h"

namespace qtfront {

namespace {

// Whether some installed font has a glyph for a code point: the printing font, or one Qt falls back to.
// Asked of the fonts once for each code point, in two bits of it (a quarter of a megabyte in all).
bool SomeFontDraws(char32_t c) {
  constexpr std::size_t kCodePoints = 0x110000;
  static std::vector<bool> asked(kCodePoints);
  static std::vector<bool> drawn(kCodePoints);
  if (c >= kCodePoints) return false;
  if (!asked[c]) {
    drawn[c] = QFontMetricsF(TextFont(kLargestTextPoints)).inFontUcs4(c);
    asked[c] = true;
  }
  return drawn[c];
}

}  // namespace

QString PrintedForm(const QString& text) {
  const auto drawsNothing = [](char32_t c) {
    switch (QChar::category(c)) {
      case QChar::Other_Control:
      case QChar::Other_Surrogate:
      case QChar::Other_NotAssigned:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        return true;
      default:
        // Joiners, selectors and the like have no glyph of their own and shape what is around them.
        return c >= 0x0250 && !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
               !SomeFontDraws(c);
    }
  };
  QString out;
  qsizetype from = 0;  // what is not yet copied to `out`
  for (qsizetype at = 0; at < text.size();) {
    const char32_t c = CodePointAt(text, at);
    const qsizetype length = CodePointUnits(c);
    if (drawsNothing(c)) {
      if (out.isEmpty()) out.reserve(text.size());
      out += QStringView(text).sliced(from, at - from);
      out += QChar::ReplacementCharacter;
      from = at + length;
    }
    at += length;
  }
  if (from == 0) return text;
  out += QStringView(text).sliced(from);
  return out;
}

QFont PrintingFont(double points, QPaintDevice& device) { return QFont(TextFont(points), &device); }

PrintedRow::PrintedRow(const QString& text, const QFont& font, QPaintDevice& device, Qt::LayoutDirection direction)
    : layout_(PrintedForm(text), font, &device),
      pointsPerUnit_(72.0 / device.logicalDpiX()),
      reach_(2 * font.pointSizeF() / pointsPerUnit_),
      direction_(direction) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);  // drawn from the glyphs it was measured by, not shaped again
  layout_.beginLayout();
  line_ = layout_.createLine();
  if (line_.isValid()) line_.setLineWidth(std::numeric_limits<int>::max() / 128.0);
  layout_.endLayout();
}

double PrintedRow::Advance() const { return line_.isValid() ? line_.naturalTextWidth() : 0; }

namespace {

// Whether every code point of `text` is drawn in `direction` or takes the direction of what surrounds
// it (no letter or number of the other way, no embedding or isolate): the row is then drawn in the
// order of its text, or in that order reversed, and the characters at either end of it in that order
// are the ones drawn at its ends.
bool DrawnOneWay(const QString& text, Qt::LayoutDirection direction) {
  const bool rightToLeft = direction == Qt::RightToLeft;
  for (qsizetype at = 0; at < text.size();) {
    const char32_t c = CodePointAt(text, at);
    at += CodePointUnits(c);
    switch (QChar::direction(c)) {
      case QChar::DirNSM:
      case QChar::DirBN:
      case QChar::DirB:
      case QChar::DirS:
      case QChar::DirWS:
      case QChar::DirON:
      case QChar::DirCS:
      case QChar::DirES:
      case QChar::DirET:
        break;
      case QChar::DirL:
      case QChar::DirEN:
        if (rightToLeft) return false;
        break;
      case QChar::DirR:
      case QChar::DirAL:
        if (!rightToLeft) return false;
        break;
      default:
        return false;
    }
  }
  return true;
}

// Whether a text holds a code point that a colour emoji font may be chosen for: an emoji, a regional
// indicator, a keycap or an emoji presentation selector. Other rows are never looked at for fonts of
// pictures only, which would cost their glyph runs.
bool MayHoldEmoji(const QString& text) {
  for (qsizetype at = 0; at < text.size();) {
    const char32_t c = CodePointAt(text, at);
    at += CodePointUnits(c);
    if (c < 0xA9) continue;
    if (c == 0x20E3 || c == 0xFE0F || u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI) ||
        u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_COMPONENT)) {
      return true;
    }
  }
  return false;
}

// Whether a run's font has pictures for its glyphs and no outlines. Each table asked for is copied
// whole, so only the small ones are: the bitmaps' index (an ordinary font has none, which is told at
// once), then the outlines' index.
bool PicturesOnly(const QGlyphRun& run) {
  const QRawFont font = run.rawFont();
  if (!font.isValid()) return false;
  if (font.fontTable("CBLC").isEmpty() && font.fontTable("EBLC").isEmpty() && font.fontTable("sbix").isEmpty()) {
    return false;
  }
  return font.fontTable("loca").isEmpty() && font.fontTable("CFF ").isEmpty() && font.fontTable("CFF2").isEmpty();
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
  // least a window from the end: first guessed as though every unit were as wide, twice the window in,
  // which most rows bear out at once; else searched for.
  const double share = 2 * window / advance;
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
  // algorithm's, ICU's as Qt's. Each run is drawn whole beside the one before it.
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
  // that a job would be planned by what was printed before it. On a PDF such glyphs are left out, and
  // the rest of the row is drawn glyph run by glyph run where the layout placed them.
  if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Pdf ||
      !MayHoldEmoji(layout_.text())) {
    layout_.draw(&painter, origin);
    return;
  }
  const QList<QGlyphRun> runs = line_.glyphRuns();
  QList<QGlyphRun> outlined;
  std::copy_if(runs.begin(), runs.end(), std::back_inserter(outlined),
               [](const QGlyphRun& run) { return !PicturesOnly(run); });
  if (outlined.size() == runs.size()) {
    layout_.draw(&painter, origin);
    return;
  }
  for (const QGlyphRun& run : outlined) painter.drawGlyphRun(origin, run);
}

QFont TextFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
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
