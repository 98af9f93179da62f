// Printing: text laid out on pages in readable type, and a form's image.
#include "qtfront/qt_printer.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "qtfront/front_end.h"
#include "qtfront/qt_style.h"
#include "qtfront/text_clusters.h"
#include "ui/form.h"

namespace qtfront {

namespace {

// The length of `line` without the blanks at its end.
qsizetype InkedLength(const QString& line) {
  qsizetype n = line.size();
  while (n > 0 && line[n - 1] == QLatin1Char(' ')) --n;
  return n;
}

// Printable ASCII and the Latin letters, accented ones included, up to the combining accents (U+0300),
// where the printing font has them itself: each such character is a character of its own unless an
// accent follows it, which takes it out of this range, and it is as wide alone as in a row. Texts made
// only of them, the common case, are measured from a table without segmenting.
constexpr char16_t kSimpleEnd = 0x300;
bool LatinCharacter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < kSimpleEnd);
}

// A line measured whole at the largest size is as wide, in proportion, at another: the font is scaled,
// not hinted. A line whose width so scaled is this share or more below the room is taken to fit, one
// this share or more above it not to, without laying it out again; one nearer the edge is laid out at
// the size tried.
constexpr double kScaledMargin = 0.005;

// Letters that join or stack take less room in a row than alone, but never half as much: a line whose
// characters side by side are this many times too wide for a landscape page at the smallest size is
// too wide for any, and is not laid out whole to find it.
constexpr double kSurelyTooWide = 2;

// The characters measured alone at one size are remembered up to this many different ones, or this
// many UTF-16 units of them; then the memory starts afresh, so that it never grows with the text.
constexpr qsizetype kMostRemembered = 1 << 16;
constexpr qsizetype kMostRememberedUnits = 1 << 20;

// A row is laid out again with more or fewer characters in proportion to its shortfall or excess at
// most this many times, then by halving what is left to try; a row that fits is not tried longer more
// than kMostLongerTries times.
constexpr int kProportionalTries = 4;
constexpr int kMostLongerTries = 2;
// A row that fits with no more than this share of its room left is full enough: it is not tried longer.
constexpr double kFullEnough = 0.03;

constexpr double kTooWide = std::numeric_limits<double>::infinity();

// A sum of advances fits `room` when it is not over it, with a margin for the rounding of the sum.
bool Fits(double width, double room) { return width >= 0 && width <= room - 1e-9 * std::abs(room); }

QSize PageSize(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).size(); }

// Which simple characters the printing font has itself.
class SimpleCharacters {
 public:
  explicit SimpleCharacters(const TextMetrics& metrics) {
    for (char16_t u = 0; u < kSimpleEnd; ++u) {
      simple_[u] = LatinCharacter(QChar(u)) && (!metrics.hasGlyph || metrics.hasGlyph(QChar(u)));
    }
  }
  bool Is(QChar c) const { return c.unicode() < kSimpleEnd && simple_[c.unicode()]; }
  bool All(const QString& text) const {
    return std::all_of(text.begin(), text.end(), [this](QChar c) { return Is(c); });
  }

 private:
  std::array<bool, kSimpleEnd> simple_{};
};

// A text measured as it is drawn: the sum of its advances (points) and the layout that measured it,
// when it was laid out whole.
struct Measured {
  double advance = 0;
  std::shared_ptr<const PrintedRow> row;
  // Its width, its ink included; and as far as known without looking at the ink again.
  double Width() const { return row != nullptr ? row->Width() * row->PointsPerUnit() : advance; }
  double KnownWidth() const { return row != nullptr ? row->KnownWidth() * row->PointsPerUnit() : advance; }
  bool FitsIn(double room) const {
    if (row == nullptr || !std::isfinite(room)) return Fits(advance, room);
    return row->Fits(room / row->PointsPerUnit() * (1 - 1e-9));
  }
};

// The printing font at one size: simple characters from a table, each other character (or code
// point of a character cut as a last resort) measured alone once while remembered, rows laid out whole.
class SizeMetrics {
 public:
  SizeMetrics(const TextMetrics& metrics, double points) : metrics_(metrics), points_(points) {
    simple_.fill(-1);
    inkPast_.fill(-1);
  }
  double Simple(QChar c) {
    double& advance = simple_[c.unicode()];
    if (advance < 0) advance = metrics_.advance(QString(c), points_);
    return advance;
  }
  // How far the ink of a simple character reaches right of its advance.
  double InkPast(QChar c) {
    double& past = inkPast_[c.unicode()];
    if (past < 0) past = metrics_.inkPast ? std::max(0.0, metrics_.inkPast(c, points_)) : 0;
    return past;
  }
  // The width of text[from, to) of simple characters up to its last non-blank, its ink included.
  double SimpleRun(const QString& text, qsizetype from, qsizetype to) {
    double run = 0;
    double inked = 0;
    qsizetype last = -1;
    for (qsizetype i = from; i < to; ++i) {
      run += Simple(text[i]);
      if (text[i] != QLatin1Char(' ')) {
        inked = run;
        last = i;
      }
    }
    return last < 0 ? 0 : inked + InkPast(text[last]);
  }
  // The advance of text[from, from + length) alone: a character, or a code point of one.
  double Alone(const QString& text, qsizetype from, qsizetype length) {
    if (length == 1 && text[from].unicode() < kSimpleEnd) return Simple(text[from]);
    if (length > kLongestRowUnits) return kTooWide;
    const char32_t c = CodePointAt(text, from);
    if (length == (c > 0xFFFF ? 2 : 1)) {
      // One code point, the common case: found without making a text of it.
      auto found = codePoints_.constFind(c);
      if (found == codePoints_.constEnd()) {
        if (codePoints_.size() >= kMostRemembered) codePoints_.clear();
        found = codePoints_.insert(c, metrics_.advance(text.mid(from, length), points_));
      }
      return found.value();
    }
    const QString key = text.mid(from, length);
    auto found = characters_.constFind(key);
    if (found == characters_.constEnd()) {
      if (characters_.size() >= kMostRemembered || charactersUnits_ + length > kMostRememberedUnits) {
        characters_.clear();
        charactersUnits_ = 0;
      }
      charactersUnits_ += length;
      found = characters_.insert(key, metrics_.advance(key, points_));
    }
    return found.value();
  }
  // text[from, to) laid out whole as it is drawn, in `direction`, blanks at its end aside; too wide
  // when that is more than a row may hold.
  Measured Whole(const QString& text, qsizetype from, qsizetype to, Qt::LayoutDirection direction) {
    while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
    if (to == from) return {};
    if (to - from > kLongestRowUnits) return {kTooWide, nullptr};
    const QString row = text.mid(from, to - from);
    if (!metrics_.layOut) return {metrics_.advance(row, points_), nullptr};
    std::shared_ptr<const PrintedRow> laidOut = metrics_.layOut(row, points_, direction);
    return {laidOut->Advance() * laidOut->PointsPerUnit(), std::move(laidOut)};
  }

 private:
  const TextMetrics& metrics_;
  double points_;
  std::array<double, kSimpleEnd> simple_{};
  std::array<double, kSimpleEnd> inkPast_{};
  QHash<QString, double> characters_;
  qsizetype charactersUnits_ = 0;
  QHash<char32_t, double> codePoints_;
};

// The pieces a continued line is cut into, each `starts[k]` up to the next start (the last up to
// `end`): whole characters, or the code points of a character too wide for a row.
struct Pieces {
  const QString& text;
  std::vector<qsizetype>& starts;
  qsizetype end = 0;
  std::size_t count() const { return starts.size(); }
  qsizetype From(std::size_t k) const { return starts[k]; }
  qsizetype To(std::size_t k) const { return k + 1 < starts.size() ? starts[k + 1] : end; }
  bool Blank(std::size_t k) const { return To(k) - From(k) == 1 && text[From(k)] == QLatin1Char(' '); }
};

// What the rows before tell of the next one: the units a row held for each point of its width, and its
// width for each point of its pieces' advances alone (none known: 0).
struct Guess {
  double unitsPerPoint = 0;
  double ratio = 0;
};

// One row of a continued line: the pieces k .. end-1, the layout that measured them, and whether they
// fit the room.
struct Row {
  std::size_t end = 0;
  Measured measured;
  bool fits = false;
};

// Fills a row of `room` from piece `k` on: the most pieces that fit it as the row is drawn, measured
// whole (at least one; blanks at the end take no room), no more than kLongestRowUnits units, cut at a
// good place in the second half of the row where there is one. The first guess is the pieces' own
// advances side by side, in the proportion the rows before were to theirs; then the row is measured
// whole and takes more or fewer units as the rows measured so far tell, in proportion, a few times at
// most, then halves what is left to try: each row is laid out a few times, so the cost grows with the
// length of the line.
template <typename Alone, typename Measure, typename GoodCut>
Row FillRow(const Pieces& p, std::size_t k, double room, Guess& guess, Alone alone, Measure measure, GoodCut goodCut) {
  const std::size_t count = p.count();
  // sums[i]: the advances of pieces k .. k+i-1 alone, side by side.
  std::vector<double> sums{0};
  const auto sumTo = [&](std::size_t j) {
    while (k + sums.size() - 1 < j) sums.push_back(sums.back() + alone(k + sums.size() - 1));
    return sums[j - k];
  };
  const auto units = [&](std::size_t j) { return j > k ? p.To(j - 1) - p.From(k) : 0; };
  const auto held = [&](std::size_t j) { return j == k + 1 || units(j) <= kLongestRowUnits; };
  // The last end below `hi` (and past `lo`) that holds no more than `most` units and up to which the
  // pieces alone, side by side, take no more than `target` (none: any): blanks at the end take no room.
  const auto endFor = [&](double target, double most, std::size_t lo, std::size_t hi) {
    std::size_t j = lo + 1;
    while (j + 1 < hi && j + 1 <= count && held(j + 1) && static_cast<double>(units(j + 1)) <= most &&
           (p.Blank(j) || !std::isfinite(target) || Fits(sumTo(j + 1), target))) {
      ++j;
    }
    return j;
  };
  // An end at a bad cut moved back to a good one in the second half of the row, where there is one.
  const auto goodEnd = [&](std::size_t j) {
    if (j >= count || goodCut(j)) return j;
    const qsizetype half = p.From(k) + (p.From(j) - p.From(k)) / 2;
    for (std::size_t b = j - 1; b > k && p.From(b) >= half; --b) {
      if (goodCut(b)) return b;
    }
    return j;
  };
  std::size_t lo = k;          // the longest row known to fit
  std::size_t hi = count + 1;  // the shortest known not to
  // The row to try next, near `guess`: at a good cut where there is one past the longest known to fit;
  // none (lo) where that one is already at a good cut and no better is left to try.
  const auto next = [&](std::size_t guess) {
    const std::size_t good = goodEnd(guess);
    if (good > lo) return good;
    return lo > k && goodCut(lo) ? lo : guess;
  };
  Measured best;
  Measured single;  // piece k alone, when it was measured and does not fit
  // The first guess by the pieces alone: the whole room where they measured the rows before exactly
  // (or none was), else in the proportion of the rows before, a little short of it; where the pieces
  // alone were far from the row before, by its units alone.
  const bool exact = guess.ratio <= 0 || std::abs(guess.ratio - 1) < 1e-9;
  const bool byPieces = exact || (guess.ratio > 0.5 && guess.ratio < 2);
  std::size_t j =
      next(endFor(exact      ? room
                  : byPieces ? room / guess.ratio * 0.985
                             : kTooWide,
                  guess.unitsPerPoint > 0 ? guess.unitsPerPoint * room * (exact ? 1 : 0.995) : kTooWide, k, hi));
  int longer = 0;
  // The two rows measured last: their units and advances, the later second.
  std::array<std::pair<double, double>, 2> measured{};
  int known = 0;
  for (int tries = 0;; ++tries) {
    Measured m = measure(k, j);
    measured[0] = measured[1];
    const bool fits = m.FitsIn(room);
    measured[1] = {static_cast<double>(units(j)), m.KnownWidth()};
    ++known;
    if (fits) {
      lo = j;
      best = std::move(m);
      if (++longer > kMostLongerTries || best.advance > room * (1 - kFullEnough)) break;
    } else {
      hi = j;
      if (j == k + 1) single = std::move(m);
    }
    if (hi <= lo + 1) break;
    // The units at which the row would fill the room: on the straight line through the two rows
    // measured last, or in proportion to the one; longer than that one at most twice.
    const auto [units1, advance1] = measured[1];
    double most = 2 * units1 + 16;
    if (known > 1 && std::isfinite(advance1) && std::isfinite(measured[0].second) && measured[0].second != advance1 &&
        measured[0].first != units1) {
      most = units1 + (room - advance1) * (units1 - measured[0].first) / (advance1 - measured[0].second);
    } else if (advance1 > 0 && std::isfinite(advance1)) {
      most = units1 * room / advance1;
    }
    most = std::min(most, 2 * units1 + 16);
    if (tries >= kProportionalTries) {
      j = next(lo + (hi - lo) / 2);
    } else if (fits) {
      // Longer only where the room left would take the next piece, by the units and by the pieces alone
      // in proportion.
      const double alones = sumTo(lo);
      const double ratio = alones > 0 && best.advance > 0 ? best.advance / alones : 1;
      if (!p.Blank(lo) && (static_cast<double>(units(lo + 1)) > most || !Fits(sumTo(lo + 1) * ratio, room))) break;
      j = next(endFor(kTooWide, most, lo, hi));
    } else {
      j = next(endFor(kTooWide, most, lo, hi));
    }
    if (j <= lo || j >= hi) break;
  }
  if (lo > k && lo < count && !goodCut(lo)) {
    // Cut at a good place after all where one is near, if the shorter row fits too.
    const std::size_t good = goodEnd(lo);
    if (good < lo) {
      Measured m = measure(k, good);
      if (m.FitsIn(room)) return {good, std::move(m), true};
    }
  }
  if (lo == k) return {k + 1, std::move(single), false};
  if (lo < count && best.advance > 0 && std::isfinite(best.advance)) {
    guess.unitsPerPoint = static_cast<double>(units(lo)) / best.advance;
    if (sumTo(lo) > 0) guess.ratio = best.advance / sumTo(lo);
  }
  return {lo, std::move(best), true};
}

// The end of the row of simple characters that begins at `from` in `room`: as many as fit side by side,
// the last one's ink included (at least one; blanks at the end take no room), moved back to a cut next
// to a blank in the second half of the row where it falls between two other characters.
qsizetype SimpleRowEnd(SizeMetrics& at, const QString& text, qsizetype from, double room) {
  const auto blank = [&text](qsizetype j) { return text[j] == QLatin1Char(' '); };
  const double limit = room - 1e-9 * std::abs(room);  // as Fits() has it
  double run = 0;
  qsizetype end = from;
  for (; end < text.size(); ++end) {
    const QChar c = text[end];
    const double advance = at.Simple(c);
    if (end > from && c != QLatin1Char(' ')) {
      const double reach = run + advance;
      if (reach > limit || reach + at.InkPast(c) > limit) break;
    }
    run += advance;
  }
  if (end < text.size() && !blank(end - 1) && !blank(end)) {
    const qsizetype half = from + (end - from) / 2;
    for (qsizetype b = end - 1; b > from && b >= half; --b) {
      if (blank(b - 1) || blank(b)) return b;
    }
  }
  return end;
}

}  // namespace

QString ExpandTabs(const QString& line) {
  if (!line.contains(QLatin1Char('\t'))) return line;
  // A tab goes to the next multiple of 8 columns, counting characters as the reader sees them.
  QString out;
  qsizetype columns = 0;
  std::vector<qsizetype> starts;
  bool first = true;
  for (const QStringView part : QStringView(line).split(QLatin1Char('\t'))) {
    if (!first) {
      const qsizetype blanks = 8 - columns % 8;
      out += QString(blanks, QLatin1Char(' '));
      columns += blanks;
    }
    first = false;
    const QString text = part.toString();
    CharacterStarts(text, starts);
    columns += static_cast<qsizetype>(starts.size());
    out += text;
  }
  return out;
}

bool IsRuler(const QString& line) {
  return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) { return c == QLatin1Char('-'); });
}

void LayOutTextRows(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                    const TextMetrics& metrics, const std::function<bool(const TextPagePlan& frame)>& start,
                    const PlannedRow& take) {
  const SimpleCharacters simple(metrics);
  struct Text {
    QString text;
    bool ruler = false;
    bool simple = false;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    double atLargest = 0;  // laid out whole at the largest size, for a line that is not simple
    int measuredAt = 0;    // the last other size it was laid out at, in dots, and whether it fitted there
    bool fitted = false;
  };
  std::vector<Text> texts;
  texts.reserve(lines.size());
  qsizetype widestColumns = 0;
  for (const std::string& line : lines) {
    Text t{ExpandTabs(Q(line))};
    t.ruler = IsRuler(t.text);
    t.simple = simple.All(t.text);
    if (!t.simple && t.text.isRightToLeft()) t.direction = Qt::RightToLeft;
    if (!t.ruler) widestColumns = std::max(widestColumns, InkedLength(t.text));
    texts.push_back(std::move(t));
  }

  // Sizes go by whole printer dots, so that the type is printed at the size chosen.
  const double dpi = metrics.dotsPerInch > 0 ? metrics.dotsPerInch : 720;
  const auto pointsOf = [dpi](int dots) { return dots * 72.0 / dpi; };
  const int largest = static_cast<int>(std::floor(kLargestTextPoints * dpi / 72 + 1e-9));
  const int smallest = static_cast<int>(std::ceil(kSmallestTextPoints * dpi / 72 - 1e-9));
  std::map<int, SizeMetrics> sizes;
  const auto sizeAt = [&](int dots) -> SizeMetrics& {
    auto found = sizes.find(dots);
    if (found == sizes.end()) found = sizes.emplace(dots, SizeMetrics(metrics, pointsOf(dots))).first;
    return found->second;
  };
  // A line that is not simple is laid out whole once, at the largest size, its ink counted where it
  // ends near the narrower page; at the other sizes its width is that in proportion, and the lines near
  // the edge at a size tried are laid out again there. A line whose characters alone, side by side, are
  // far too wide for a landscape page at the smallest size is too wide for any, and is not laid out.
  // Lines are laid out widest first, by their characters alone: once one is too wide for any page the
  // type is the smallest, on landscape, and the lines not yet laid out are only laid out row by row.
  SizeMetrics& atLargest = sizeAt(largest);
  const double tooWideForAny = landscape.width() * largest / smallest * (1 + kScaledMargin);
  const double surelyTooWide = kSurelyTooWide * (tooWideForAny + 2 * atLargest.Simple(QLatin1Char('M')));
  const double nearestRoom = std::min(portrait.width(), landscape.width());
  std::vector<qsizetype> starts;
  std::vector<std::pair<double, std::size_t>> widestFirst;  // lines by their characters alone
  bool anyTooWide = false;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Text& t = texts[i];
    if (t.ruler || t.simple) continue;
    t.atLargest = kTooWide;
    if (anyTooWide) continue;
    CharacterStarts(t.text, starts);
    const Pieces characters{t.text, starts, t.text.size()};
    double alone = 0;
    for (std::size_t k = 0; k < characters.count() && alone <= surelyTooWide; ++k) {
      alone += atLargest.Alone(t.text, characters.From(k), characters.To(k) - characters.From(k));
    }
    anyTooWide = alone > surelyTooWide;
    widestFirst.emplace_back(alone, i);
  }
  if (!anyTooWide) {
    std::stable_sort(widestFirst.begin(), widestFirst.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [alone, i] : widestFirst) {
      Text& t = texts[i];
      const Measured whole = atLargest.Whole(t.text, 0, t.text.size(), t.direction);
      t.atLargest = whole.FitsIn(nearestRoom * (1 - kScaledMargin)) ? whole.advance : whole.Width();
      if (t.atLargest > tooWideForAny) break;
    }
  }
  const auto widthAt = [&](Text& t, int dots) {
    if (t.simple) return sizeAt(dots).SimpleRun(t.text, 0, t.text.size());
    return dots == largest ? t.atLargest : t.atLargest * dots / largest;
  };
  // Whether a line fits `room` at `dots` drawn whole: laid out there when its width is near the edge.
  const auto fitsWhole = [&](Text& t, int dots, double room) {
    const double scaled = widthAt(t, dots);
    if (t.simple || dots == largest || !std::isfinite(scaled)) return Fits(scaled, room);
    if (scaled <= room * (1 - kScaledMargin)) return true;
    if (scaled >= room * (1 + kScaledMargin)) return false;
    if (t.measuredAt != dots) {
      t.fitted = sizeAt(dots).Whole(t.text, 0, t.text.size(), t.direction).FitsIn(room);
      t.measuredAt = dots;
    }
    return t.fitted;
  };
  // The widest line that is no ruler at each size tried.
  std::map<int, double> widest;
  const auto widestAt = [&](int dots) {
    auto found = widest.find(dots);
    if (found != widest.end()) return found->second;
    double w = 0;
    for (Text& t : texts) {
      if (!t.ruler) w = std::max(w, widthAt(t, dots));
    }
    widest.emplace(dots, w);
    return w;
  };
  // The largest size in dots, up to the largest allowed, at which every line fits `room`; below the
  // smallest allowed when none does.
  const auto largestFitting = [&](double room) {
    int dots = largest;
    const double atLargestWidth = widestAt(largest);
    if (!Fits(atLargestWidth, room)) {
      // Widths grow in proportion to the size, near enough to start from there; never from below the
      // smallest allowed, where nothing is looked at.
      dots = std::isfinite(atLargestWidth)
                 ? std::clamp(static_cast<int>(std::floor(largest * room / atLargestWidth)), smallest - 1, largest)
                 : smallest - 1;
      while (dots >= smallest && !Fits(widestAt(dots), room)) --dots;
      while (dots + 1 <= largest && Fits(widestAt(dots + 1), room)) ++dots;
    }
    // The lines near the edge, laid out at that size as they will be drawn.
    const auto allFit = [&](int at) {
      return std::all_of(texts.begin(), texts.end(), [&](Text& t) { return t.ruler || fitsWhole(t, at, room); });
    };
    while (dots >= smallest && !allFit(dots)) --dots;
    return dots;
  };

  TextPagePlan plan;
  QSizeF page = portrait;
  int dots = largestFitting(portrait.width());
  bool wrap = false;
  if (dots < smallest) {
    plan.orientation = QPageLayout::Landscape;
    page = landscape;
    dots = largestFitting(landscape.width());
    if (dots < smallest) {
      dots = smallest;
      wrap = true;
    }
  }
  plan.points = pointsOf(dots);
  plan.lineSpacing = metrics.lineSpacing(plan.points);
  plan.linesPerPage = std::max(1, static_cast<int>(std::floor(page.height() / plan.lineSpacing)));
  if (!start(plan)) return;

  SizeMetrics& at = sizeAt(dots);
  const double width = page.width();
  const double indent = kContinuationColumns * at.Simple(QLatin1Char(' '));
  const double dash = at.Simple(QLatin1Char('-'));

  std::vector<qsizetype> points;
  double lastRatio = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i].text;
    const Qt::LayoutDirection direction = texts[i].direction;
    if (texts[i].ruler) {
      // A ruler is cut to the report's widest other line and to the page, never below one dash.
      qsizetype n = widestColumns > 0 ? std::min(text.size(), widestColumns) : text.size();
      if (dash > 0) n = std::min<qsizetype>(n, static_cast<qsizetype>(std::floor(width / dash)));
      while (n > 1 && !Fits(static_cast<double>(n) * dash, width)) --n;
      if (!take({i, QString(std::max<qsizetype>(n, 1), QLatin1Char('-')), 0}, nullptr)) return;
      continue;
    }
    if (!wrap || fitsWhole(texts[i], dots, width)) {
      if (!take({i, text, 0, direction}, nullptr)) return;
      continue;
    }
    // Continued: each row takes the characters that fit beside its indent as the row is drawn, cut
    // after a blank where one is near. A character too wide for a row on its own is cut, as a last
    // resort, between its code points, where one does not join the one before it if it can; every row
    // of the line takes the line's direction.
    if (texts[i].simple) {
      // Latin letters: each as wide in a row as alone, so the rows are filled from the table.
      double left = 0;
      for (qsizetype k = 0; k < text.size();) {
        const qsizetype end = SimpleRowEnd(at, text, k, width - left);
        if (!take({i, text.mid(k, end - k), left, direction}, nullptr)) return;
        k = end;
        left = indent;
      }
      continue;
    }
    CharacterStarts(text, starts);
    const Pieces characters{text, starts, text.size()};
    const auto measure = [&](const Pieces& p, std::size_t k, std::size_t j) {
      return at.Whole(text, p.From(k), p.To(j - 1), direction);
    };
    const auto afterBlank = [&](std::size_t j) { return characters.Blank(j - 1) || characters.Blank(j); };
    const auto alone = [&](const Pieces& p, std::size_t j) { return at.Alone(text, p.From(j), p.To(j) - p.From(j)); };
    // The first guess at a row's length goes by the row before; at a line's first, by the line before.
    Guess guess{0, lastRatio};
    const auto takeRow = [&](const Pieces& p, std::size_t k, std::size_t end, const Measured& measured, double left) {
      return take({i, text.mid(p.From(k), p.To(end - 1) - p.From(k)), left, direction}, measured.row);
    };
    double left = 0;
    std::size_t k = 0;
    while (k < characters.count()) {
      const Row row = FillRow(
          characters, k, width - left, guess, [&](std::size_t j) { return alone(characters, j); },
          [&](std::size_t from, std::size_t to) { return measure(characters, from, to); }, afterBlank);
      lastRatio = guess.ratio;
      if (row.fits) {
        if (!takeRow(characters, k, row.end, row.measured, left)) return;
        k = row.end;
        left = indent;
        continue;
      }
      // One character wider than the row, whatever follows it: rows of its code points until what is
      // left of it fits, which then goes on as a character of its own.
      const qsizetype characterEnd = characters.To(k);
      CodePointStarts(text, starts[k], characterEnd, points);
      const Pieces codePoints{text, points, characterEnd};
      const auto softCut = [&](std::size_t j) {
        return !JoinedToPrevious(CodePointAt(text, points[j - 1]), CodePointAt(text, points[j]));
      };
      const auto pointAlone = [&](std::size_t j) { return alone(codePoints, j); };
      Guess pointGuess;
      double rest = 0;  // what is left of the character, by the advances of its code points
      for (std::size_t j = 0; j < points.size(); ++j) rest += pointAlone(j);
      std::size_t q = 0;
      for (;;) {
        const bool restMayFit = Fits(rest, width - left) &&
                                (pointGuess.unitsPerPoint <= 0 || static_cast<double>(characterEnd - points[q]) <=
                                                                      pointGuess.unitsPerPoint * (width - left));
        if (q > 0 && restMayFit && at.Whole(text, points[q], characterEnd, direction).FitsIn(width - left)) {
          starts[k] = points[q];
          break;
        }
        const Row piece = FillRow(
            codePoints, q, width - left, pointGuess, pointAlone,
            [&](std::size_t from, std::size_t to) { return measure(codePoints, from, to); }, softCut);
        // A single code point wider than the row, the very last resort, is drawn narrowed to it.
        if (!takeRow(codePoints, q, piece.end, piece.measured, left)) return;
        left = indent;
        for (; q < piece.end; ++q) rest -= pointAlone(q);
        if (q == points.size()) {
          ++k;
          break;
        }
      }
    }
  }
}

TextPagePlan PlanTextPages(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                           const TextMetrics& metrics) {
  TextPagePlan plan;
  LayOutTextRows(
      lines, portrait, landscape, metrics,
      [&plan](const TextPagePlan& frame) {
        plan = frame;
        plan.pages.emplace_back().reserve(static_cast<std::size_t>(plan.linesPerPage));
        return true;
      },
      [&plan](TextPagePlan::Line&& row, const std::shared_ptr<const PrintedRow>&) {
        if (static_cast<int>(plan.pages.back().size()) == plan.linesPerPage) {
          plan.pages.emplace_back().reserve(static_cast<std::size_t>(plan.linesPerPage));
        }
        plan.pages.back().push_back(std::move(row));
        return true;
      });
  return plan;
}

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
        return false;
    }
  };
  QString out;
  qsizetype from = 0;  // what is not yet copied to `out`
  for (qsizetype at = 0; at < text.size();) {
    const char32_t c = CodePointAt(text, at);
    const qsizetype length = c > 0xFFFF ? 2 : 1;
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
      reach_(2 * font.pointSizeF() / pointsPerUnit_) {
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

double PrintedRow::Width() const {
  if (ink_ >= 0) return ink_;
  const double start = line_.isValid() ? line_.naturalTextRect().left() : 0;
  const double advance = Advance();
  double left = 0;
  double right = advance;
  if (line_.isValid()) {
    for (const QGlyphRun& run : layout_.glyphRuns()) {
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
    layout_.draw(&painter, baseline + origin);
    return;
  }
  // Wider than its room (never so planned): narrowed to it.
  painter.save();
  painter.translate(baseline);
  painter.scale(room / width, 1);
  layout_.draw(&painter, origin);
  painter.restore();
}

QFont TextFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
  return font;
}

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
  metrics.inkPast = [font](QChar c, double points) {
    // In ems of the font, so at any size.
    const QList<quint32> glyphs = font->glyphIndexesForString(QString(c));
    if (glyphs.size() != 1 || font->pixelSize() <= 0) return 0.0;
    const QList<QPointF> advances = font->advancesForGlyphIndexes(glyphs);
    const double past = font->boundingRect(glyphs[0]).right() - advances.value(0).x();
    return std::max(0.0, past) / font->pixelSize() * points;
  };
  metrics.layOut = [fontAt, &device](const QString& text, double points, Qt::LayoutDirection direction) {
    return std::make_shared<const PrintedRow>(text, fontAt(points), device, direction);
  };
  return metrics;
}

QPageLayout TextPageLayout(const QPrinter& printer, QPageLayout::Orientation orientation) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  layout.setOrientation(orientation);
  const QMarginsF least = layout.minimumMargins();
  layout.setMargins(QMarginsF(std::max(kTextMarginMm, least.left()), std::max(kTextMarginMm, least.top()),
                              std::max(kTextMarginMm, least.right()), std::max(kTextMarginMm, least.bottom())));
  return layout;
}

void DrawTextRow(QPainter& painter, QPaintDevice& device, const TextPagePlan::Line& row,
                 const std::shared_ptr<const PrintedRow>& laidOut, const QFont& font, const QPointF& baseline,
                 double room) {
  if (laidOut != nullptr) {
    laidOut->Draw(painter, baseline, room);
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

namespace {

// The room for text on `printer`'s paper in an orientation, in points.
QSizeF TextRoom(const QPrinter& printer, QPageLayout::Orientation orientation) {
  return TextPageLayout(printer, orientation).paintRect(QPageLayout::Point).size();
}

}  // namespace

TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines) {
  return PlanTextPages(lines, TextRoom(printer, QPageLayout::Portrait), TextRoom(printer, QPageLayout::Landscape),
                       DeviceTextMetrics(printer));
}

std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines) {
  // Each row is drawn as soon as it is laid out, from the layout that measured it: nothing is kept but
  // the row in hand, and nothing printed in between can change how it is drawn.
  const double toDevice = printer.logicalDpiX() / 72.0;
  QPainter painter;
  TextPagePlan frame;
  QFont font;
  double ascent = 0;
  double width = 0;
  int row = 0;  // on the page
  bool failed = false;
  LayOutTextRows(
      lines, TextRoom(printer, QPageLayout::Portrait), TextRoom(printer, QPageLayout::Landscape),
      DeviceTextMetrics(printer),
      [&](const TextPagePlan& chosen) {
        frame = chosen;
        printer.setPageLayout(TextPageLayout(printer, frame.orientation));
        failed = !painter.begin(&printer);
        font = PrintingFont(frame.points, printer);
        ascent = QFontMetricsF(font, &printer).ascent();
        width = printer.pageLayout().paintRect(QPageLayout::Point).width();
        return !failed;
      },
      [&](TextPagePlan::Line&& line, const std::shared_ptr<const PrintedRow>& laidOut) {
        if (row == frame.linesPerPage) {
          if (!printer.newPage()) {
            failed = true;
            return false;
          }
          row = 0;
        }
        const QPointF baseline(line.indent * toDevice,
                               static_cast<double>(row) * frame.lineSpacing * toDevice + ascent);
        const double room = (width - line.indent) * toDevice;
        DrawTextRow(painter, printer, line, laidOut, font, baseline, room);
        ++row;
        return true;
      });
  if (failed) {
    if (painter.isActive()) painter.end();
    return kPrintFailed;
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) return kPrintFailed;
  return {};
}

std::string PrintImageOn(QPrinter& printer, const QImage& image, double screenDpi) {
  QPainter painter;
  if (!painter.begin(&printer)) return kPrintFailed;
  const QSize page = PageSize(printer);
  if (!image.isNull() && image.width() > 0 && image.height() > 0) {
    const double scale =
        std::min({printer.resolution() / std::max(1.0, screenDpi), static_cast<double>(page.width()) / image.width(),
                  static_cast<double>(page.height()) / image.height()});
    const QSize size(static_cast<int>(image.width() * scale), static_cast<int>(image.height() * scale));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) return kPrintFailed;
  return {};
}

std::string QtPrinter::PrintText(const std::string& title, const std::vector<std::string>& lines) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return kNoDefaultPrinter;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(Q(title));
  return PrintLinesOn(printer, lines);
}

std::string QtPrinter::PrintForm(ui::Form& form) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return kNoDefaultPrinter;
  if (front_ == nullptr) return kPrintFailed;
  front_->SyncForPrint(form);
  QWidget* content = front_->ContentOf(form);
  const QImage image = content->grab().toImage();
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(Q(form.Caption));
  return PrintImageOn(printer, image, content->logicalDpiX());
}

}  // namespace qtfront
