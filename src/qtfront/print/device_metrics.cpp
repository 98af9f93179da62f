// The printing font's metrics on a device: what each character takes alone, kept for the whole process,
// and each row laid out whole as it is printed.
#include "qtfront/print/device_metrics.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRawFont>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "qtfront/print/face_tables.h"
#include "qtfront/print/kept_by_size.h"
#include "qtfront/print/printed_row.h"
#include "qtfront/print/row_ink.h"
#include "qtfront/text_clusters.h"

namespace qtfront {

QFont PrintingFont(double points, QPaintDevice& device) { return QFont(TextFont(points), &device); }

namespace {

// The rows laid out last, so that a text laid out again at the same size in the same direction (a row
// repeated line after line, a line measured again) is not laid out anew; only a few, and no more
// UTF-16 units of them all than the longest row, so that they take little memory (a long row's layout
// and glyph runs take over a megabyte): the last one is always kept.
class RecentRows {
 public:
  // The row of `text` kept, else the one `layOut()` lays out, kept then. The rows kept longest are
  // forgotten, as far as the new row asks, before it is laid out: so the layout of a long row takes the
  // memory of the one it replaces rather than more.
  template <class LayOut>
  std::shared_ptr<const PrintedRow> Of(const QString& text, double points, Qt::LayoutDirection direction,
                                       LayOut&& layOut) {
    for (const Kept& kept : kept_) {
      if (kept.points == points && kept.direction == direction && kept.text == text) return kept.row;
    }
    while (!kept_.empty() && (kept_.size() >= kMostRows || units_ + text.size() > kMostUnits)) {
      units_ -= kept_.back().text.size();
      kept_.pop_back();
    }
    std::shared_ptr<const PrintedRow> row = layOut();
    kept_.insert(kept_.begin(), {text, points, direction, row});
    units_ += text.size();
    return row;
  }

 private:
  static constexpr std::size_t kMostRows = 8;
  static constexpr qsizetype kMostUnits = kLongestRowUnits;
  struct Kept {
    QString text;
    double points = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::shared_ptr<const PrintedRow> row;
  };
  std::vector<Kept> kept_;  // the latest first
  qsizetype units_ = 0;
};

// What a character of one code point or two (a letter and its accent) takes alone in the printing
// font, at each size on a device, kept for the whole process: the fonts make the same of a code point
// whatever was laid out before (FaceTables), so a later plan or print of a text measures its characters
// without laying each out again, and characters printed as one (every one that no font has, as U+FFFD)
// are measured once for all.
class AdvancesAlone {
 public:
  using Size = KeptBySize<std::uint64_t, double>::Size;

  static AdvancesAlone& Get() {
    static AdvancesAlone advances;
    return advances;
  }

  // The advance of `text` at `size`, measured by `measure()` where it is not known (measuring may ask
  // for another text's advance, one printed otherwise).
  template <class Measure>
  double Of(const QString& text, const Size& size, Measure&& measure) {
    const std::uint64_t key = KeyOf(text);
    if (key == 0) return measure();
    return advances_.Of(size, key, std::forward<Measure>(measure));
  }

  void Forget() { advances_.Forget(); }

 private:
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

  KeptBySize<std::uint64_t, double> advances_;
};

// The printing font at each size asked, for a device: the layout measures many texts at few sizes.
class FontsBySize {
 public:
  explicit FontsBySize(QPaintDevice& device) : device_(device) {}
  const QFont& At(double points) {
    auto found = fonts_.find(points);
    if (found == fonts_.end()) found = fonts_.emplace(points, PrintingFont(points, device_)).first;
    return found->second;
  }
  // The font's ascent and the distance from one baseline to the next (never less than its height), in
  // device units.
  std::pair<double, double> Box(double points) {
    auto box = boxes_.find(points);
    if (box == boxes_.end()) {
      const QFontMetricsF m(At(points), &device_);
      box = boxes_.emplace(points, std::pair(m.ascent(), std::max(m.lineSpacing(), m.height()))).first;
    }
    return box->second;
  }
  QPaintDevice& Device() { return device_; }

 private:
  QPaintDevice& device_;
  std::map<double, QFont> fonts_;
  std::map<double, std::pair<double, double>> boxes_;
};

// The advance of a text alone, in points: from what the process measured before where it is a
// character of one code point or two, else laid out.
std::function<double(const QString&, double)> AdvanceMetric(const std::shared_ptr<FontsBySize>& fonts) {
  QPaintDevice& device = fonts->Device();
  const double toPoints = 72.0 / device.logicalDpiX();
  const int kind = device.devType();
  const int dpiX = device.logicalDpiX();
  const int dpiY = device.logicalDpiY();
  return [fonts, toPoints, kind, dpiX, dpiY](const QString& text, double points) {
    const AdvancesAlone::Size size{kind, dpiX, dpiY, points};
    const auto measure = [&](const QString& measured) {
      return PrintedRow(measured, fonts->At(points), fonts->Device()).Advance() * toPoints;
    };
    return AdvancesAlone::Get().Of(text, size, [&] {
      // A character printed otherwise (as U+FFFD, say) takes what it is printed as, measured once for all
      // of them; one whose face is still to be learnt is learnt from its own layout.
      char32_t lone = 0;
      const QString printed = PrintedForm(text, &lone);
      if (lone != 0 || printed == text) return measure(text);
      return AdvancesAlone::Get().Of(printed, size, [&] { return measure(printed); });
    });
  };
}

// What the plan asks of the printing font's own face, which every Latin letter comes from.
void SetFaceMetrics(TextMetrics& metrics) {
  const auto font = std::make_shared<QRawFont>(FaceTables::Get().PrintingFace());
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
}

// How far a row's ink reaches above and below its baseline, in device units, where the type is `size`
// device units: from the layout that measured it; for a row of Latin letters drawn by the painter in the
// printing font itself, from each letter's own ink; else from the row laid out as it is printed.
std::pair<double, double> InkOfRow(const QString& shown, double size, const LaidOutRow* laidOut,
                                   const std::function<const PrintedRow&()>& layOut) {
  if (const auto* printed = dynamic_cast<const PrintedRow*>(laidOut); printed != nullptr) {
    return printed->InkAboveAndBelow();
  }
  if (const std::optional<std::pair<double, double>> latin = InkOfLatinRow(shown, size)) return *latin;
  return layOut().InkAboveAndBelow();
}

}  // namespace

TextMetrics DeviceTextMetrics(QPaintDevice& device) {
  BeginPrintJob();
  const auto fonts = std::make_shared<FontsBySize>(device);
  const double toPoints = 72.0 / device.logicalDpiX();
  TextMetrics metrics;
  metrics.advance = AdvanceMetric(fonts);
  metrics.lineSpacing = [fonts, toPoints](double points) { return fonts->Box(points).second * toPoints; };
  metrics.ascent = [fonts, toPoints](double points) { return fonts->Box(points).first * toPoints; };
  metrics.dotsPerInch = device.logicalDpiY();
  SetFaceMetrics(metrics);
  metrics.learnt = [](const QString& text) { return FaceTables::Get().Learnt(text); };
  const auto recent = std::make_shared<RecentRows>();
  metrics.layOut = [fonts, recent](const QString& text, double points, Qt::LayoutDirection direction) {
    return recent->Of(text, points, direction, [&] {
      return std::make_shared<const PrintedRow>(text, fonts->At(points), fonts->Device(), direction);
    });
  };
  const auto layOut = metrics.layOut;
  metrics.rowInk = [fonts, layOut, toPoints](const QString& text, double points, Qt::LayoutDirection direction,
                                             const LaidOutRow* laidOut) -> RowInk {
    const auto [ascent, spacing] = fonts->Box(points);
    const QString shown = text.first(InkedLength(text));
    std::shared_ptr<const LaidOutRow> kept;
    const auto [above, below] = InkOfRow(shown, points / toPoints, laidOut, [&]() -> const PrintedRow& {
      kept = layOut(shown, points, direction);
      return static_cast<const PrintedRow&>(*kept);
    });
    return {(above - ascent) * toPoints, (below - (spacing - ascent)) * toPoints};
  };
  return metrics;
}

void ForgetCharacterAdvances() {
  AdvancesAlone::Get().Forget();
  ForgetKeptRows();
}

}  // namespace qtfront
