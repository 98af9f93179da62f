// Printing: text laid out on pages in readable type, and a form's image.
#include "qtfront/qt_printer.h"

#include <QFontMetricsF>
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
#include <numeric>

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

// A line measured whole at one size is as wide, in proportion, at another: the font is scaled, not
// hinted. A line whose width so scaled is this share or more below the room is taken to fit, one this
// share or more above it not to, without measuring it again; one nearer the edge is measured at the
// size chosen.
constexpr double kScaledMargin = 0.02;

constexpr double kTooWide = std::numeric_limits<double>::infinity();

// A sum of advances fits `room` when it is not over it, with a margin for the rounding of the sum.
bool Fits(double width, double room) { return width >= 0 && width <= room - 1e-9 * std::abs(room); }

QSize PageSize(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()).size(); }

// Which simple characters the printing font has itself.
class SimpleCharacters {
 public:
  explicit SimpleCharacters(const TextMetrics& metrics) {
    for (char16_t u = 0; u < kSimpleEnd; ++u) {
      simple_[u] = ((u >= 0x20 && u < 0x7F) || u >= 0xA0) && (!metrics.hasGlyph || metrics.hasGlyph(QChar(u)));
    }
  }
  bool Is(QChar c) const { return c.unicode() < kSimpleEnd && simple_[c.unicode()]; }
  bool All(const QString& text) const {
    return std::all_of(text.begin(), text.end(), [this](QChar c) { return Is(c); });
  }

 private:
  std::array<bool, kSimpleEnd> simple_{};
};

// The printing font at one size: simple characters from a table, each other character (or code
// point of a character cut as a last resort) measured once, texts measured whole as the painter
// draws them.
class SizeMetrics {
 public:
  SizeMetrics(const TextMetrics& metrics, double points) : metrics_(metrics), points_(points) { simple_.fill(-1); }
  double Simple(QChar c) {
    double& advance = simple_[c.unicode()];
    if (advance < 0) advance = metrics_.advance(QString(c), points_);
    return advance;
  }
  // The width of text[from, to) of simple characters up to its last non-blank.
  double SimpleRun(const QString& text, qsizetype from, qsizetype to) {
    double run = 0;
    double inked = 0;
    for (qsizetype i = from; i < to; ++i) {
      run += Simple(text[i]);
      if (text[i] != QLatin1Char(' ')) inked = run;
    }
    return inked;
  }
  // The advance of one piece of a text, alone; measured once.
  double Piece(const QString& text, qsizetype from, qsizetype length) {
    if (length == 1 && text[from].unicode() < kSimpleEnd) return Simple(text[from]);
    if (length > kLongestRowUnits) return kTooWide;
    const char32_t c = CodePointAt(text, from);
    if (length == (c > 0xFFFF ? 2 : 1)) {
      // One code point, the common case: found without making a text of it.
      auto found = codePoints_.constFind(c);
      if (found == codePoints_.constEnd())
        found = codePoints_.insert(c, metrics_.advance(text.mid(from, length), points_));
      return found.value();
    }
    const QString key = text.mid(from, length);
    auto found = pieces_.constFind(key);
    if (found == pieces_.constEnd()) found = pieces_.insert(key, metrics_.advance(key, points_));
    return found.value();
  }
  // The width of text[from, to) drawn in one piece, up to its last non-blank.
  double Whole(const QString& text, qsizetype from, qsizetype to) {
    while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
    if (to - from > kLongestRowUnits) return kTooWide;
    return to > from ? metrics_.advance(text.mid(from, to - from), points_) : 0;
  }

 private:
  const TextMetrics& metrics_;
  double points_;
  std::array<double, kSimpleEnd> simple_{};
  QHash<QString, double> pieces_;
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

// One row of a continued line: the pieces k .. j-1, and whether they fit the room drawn whole.
struct Row {
  std::size_t end = 0;
  bool fits = false;
};

// A row measured whole this share or more short of its room is tried longer.
constexpr double kFillMargin = 0.1;
// Measures of a row after which the longest row found to fit is taken.
constexpr int kMostMeasures = 12;

// What the rows of a line so far tell of the next: how many UTF-16 units the last one took for each
// point of its width (none before the first), and how much wider its pieces were by their own advances
// than drawn whole.
struct RowGuess {
  double unitsPerPoint = 0;
  double scale = 1;
};

// Fills a row of `room` from piece `k` on: the pieces that fit by their own advances (at least one;
// blanks at the end take no room), moved back to a good cut in the second half of the row where the
// cut falls at a bad one, then measured whole as the painter draws them, shortened until they fit and
// lengthened while they fit well short of the room. The first measure is taken near where the row
// before suggests: the advances in the proportion it found them to its width (a piece may be wider or
// narrower alone than in a row), and no more units than it took for as much width, so that text that
// draws next to nothing is not measured far beyond the row it makes; each measure after it at most
// doubles the row. Each row is measured whole a few times over its own length at most, so the cost
// grows with the length of the line. Where the advances are exact (characters the printing font has,
// which it draws alone as in a row), `width` is null and nothing is measured again.
template <typename Advance, typename Width, typename GoodCut>
Row FillRow(const Pieces& p, std::size_t k, double room, Advance advance, const Width* width, GoodCut goodCut,
            RowGuess& guess, bool toTheLastPiece = false) {
  const std::size_t count = p.count();
  const double scaledRoom = width != nullptr ? room * guess.scale : room;
  // The pieces from k on that fit by their advances and together take at most `units`.
  const auto gather = [&](qsizetype units) {
    double run = 0;
    std::size_t j = k;
    for (; j < count; ++j) {
      if (j > k && p.To(j) - p.From(k) > units) break;
      const double a = advance(j);
      if (j > k && !p.Blank(j) && !Fits(run + a, scaledRoom)) break;
      run += a;
    }
    return j;
  };
  // A cut at a bad place moved back to a good one in the second half of the row, where there is one.
  const auto backOff = [&](std::size_t j) {
    if (j >= count || goodCut(j)) return j;
    const qsizetype half = p.From(k) + (p.From(j) - p.From(k)) / 2;
    for (std::size_t b = j - 1; b > k && p.From(b) >= half; --b) {
      if (goodCut(b)) return b;
    }
    return j;
  };
  if (width == nullptr) {
    const std::size_t j = backOff(gather(kLongestRowUnits));
    return {j, j > k + 1 || Fits(advance(k), room)};
  }
  // The last piece a row from k may end with and stay within kLongestRowUnits, as an end index.
  const auto longestEnd = [&] {
    const auto first = p.starts.begin() + static_cast<std::ptrdiff_t>(k);
    const auto beyond = std::upper_bound(first, p.starts.end(), p.From(k) + kLongestRowUnits);
    auto e = static_cast<std::size_t>(beyond - p.starts.begin());
    if (e == count && p.end - p.From(k) > kLongestRowUnits) --e;
    return std::max(e, k + 1);
  }();
  // The row taken, and what it tells of the next.
  const auto take = [&](std::size_t j, bool fits, double w) {
    if (w > 0 && std::isfinite(w)) {
      guess.unitsPerPoint = static_cast<double>(p.To(j - 1) - p.From(k)) / w;
      double sum = 0;
      for (std::size_t i = k; i < j; ++i) sum += advance(i);
      if (fits && sum > 0) guess.scale = std::clamp(sum / w, 0.125, 8.0);
    }
    return Row{j, fits};
  };
  const double expected = guess.unitsPerPoint * room * (toTheLastPiece ? 1 : 1 - kFillMargin / 4);
  const qsizetype units =
      guess.unitsPerPoint > 0 ? static_cast<qsizetype>(std::min(expected, double(kLongestRowUnits))) : 256;
  std::size_t cut = gather(units);  // where the row would end but for a better cut before it
  std::size_t j = backOff(cut);
  std::size_t fitting = k;  // the longest row measured to fit (k: none yet)
  double fittingWidth = 0;
  std::size_t tooWide = count + 1;  // the shortest row measured too wide
  for (int measures = 1;; ++measures) {
    const double w = (*width)(p.From(k), p.To(j - 1));
    const std::size_t n = j - k;
    if (Fits(w, room)) {
      fitting = j;
      fittingWidth = w;
      // A row cut back to a good place is short by choice; one of pieces that are all alike (the code
      // points of one character) is filled while the room left holds one more of them.
      const double each = w / static_cast<double>(n);
      const bool full = toTheLastPiece ? room - w < each : w >= room * (1 - kFillMargin);
      if (j == count || j + 1 >= tooWide || j >= longestEnd || measures >= kMostMeasures || j != cut || full) {
        return take(j, true, w);
      }
      // Short of the room: longer in proportion to the room left, at most twice as long.
      double grown = w > 0 ? static_cast<double>(n) * room / w * (1 - kFillMargin / 4) : 2.0 * n;
      if (toTheLastPiece && w >= room * (1 - kFillMargin)) {
        grown = std::floor(static_cast<double>(n) + (room - w) / each);
      }
      const auto m = static_cast<std::size_t>(std::min(grown, 2.0 * n));
      cut = std::min({k + std::max(m, n + 1), tooWide - 1, longestEnd});
      const std::size_t next = backOff(cut);
      if (next <= j) return take(j, true, w);
      j = next;
      continue;
    }
    tooWide = j;
    if (j == k + 1) return take(j, false, w);
    if (fitting > k && (fitting + 1 >= tooWide || measures >= kMostMeasures)) return take(fitting, true, fittingWidth);
    // Shorter in proportion to the excess, a little more; halved when that does not settle it.
    std::size_t m = n / 2;
    if (measures <= 3 && std::isfinite(w) && w > 0) {
      m = static_cast<std::size_t>(static_cast<double>(n) * room / w * 0.97);
    }
    cut = k + std::clamp<std::size_t>(m, 1, n - 1);
    j = backOff(cut);
    if (fitting > k && j <= fitting) return take(fitting, true, fittingWidth);
  }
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

TextPagePlan PlanTextPages(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                           const TextMetrics& metrics) {
  const SimpleCharacters simple(metrics);
  struct Text {
    QString text;
    bool ruler = false;
    bool simple = false;
    double atLargest = 0;  // drawn whole at the largest size, for a line that is not simple
    int measuredAt = 0;    // the last other size it was measured at, in dots, and its width there
    double measured = 0;
  };
  std::vector<Text> texts;
  texts.reserve(lines.size());
  qsizetype widestColumns = 0;
  for (const std::string& line : lines) {
    Text t{ExpandTabs(Q(line))};
    t.ruler = IsRuler(t.text);
    t.simple = simple.All(t.text);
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
  // A line that is not simple is measured whole once, at the largest size; at the other sizes its
  // width is that in proportion, and the lines near the edge at the size chosen are measured again.
  // The painter draws every character the printing font has in that font, blanks aside (a blank
  // after a character from another font is drawn in that font): a line whose such characters alone are
  // too wide for a landscape page at the smallest size is too wide for any, and is not measured.
  // A longer line is measured by its beginnings, each twice as long as the one before, the first
  // twice as long as a landscape row at the smallest size holds columns: as soon as one of them is too
  // wide for that row, with room to spare for a character cut at its end, so is the line.
  SizeMetrics& atSmallest = sizeAt(smallest);
  SizeMetrics& atLargest = sizeAt(largest);
  const double column = atSmallest.Simple(QLatin1Char(' '));
  const qsizetype firstBeginning =
      column > 0 ? std::max<qsizetype>(64, 2 * static_cast<qsizetype>(landscape.width() / column)) : 1024;
  const double tooWideAtLargest =
      landscape.width() * largest / smallest * (1 + kScaledMargin) + 2 * atLargest.Simple(QLatin1Char('M'));
  for (Text& t : texts) {
    if (t.ruler || t.simple) continue;
    double least = 0;
    for (const QChar c : t.text) {
      if (simple.Is(c) && c != QLatin1Char(' ') && c != QChar(0xA0)) least += atSmallest.Simple(c);
    }
    if (!Fits(least, landscape.width())) {
      t.atLargest = kTooWide;
      continue;
    }
    for (qsizetype beginning = firstBeginning;; beginning *= 2) {
      if (beginning >= t.text.size()) {
        t.atLargest = atLargest.Whole(t.text, 0, t.text.size());
        break;
      }
      const qsizetype cut = t.text[beginning].isLowSurrogate() ? beginning + 1 : beginning;
      if (atLargest.Whole(t.text, 0, cut) > tooWideAtLargest) {
        t.atLargest = kTooWide;
        break;
      }
    }
  }
  const auto widthAt = [&](Text& t, int dots) {
    if (t.simple) return sizeAt(dots).SimpleRun(t.text, 0, t.text.size());
    return dots == largest ? t.atLargest : t.atLargest * dots / largest;
  };
  // Whether a line fits `room` at `dots` drawn whole: measured when its width is near the edge.
  const auto fitsWhole = [&](Text& t, int dots, double room) {
    const double scaled = widthAt(t, dots);
    if (t.simple || dots == largest || !std::isfinite(scaled)) return Fits(scaled, room);
    if (scaled <= room * (1 - kScaledMargin)) return true;
    if (scaled >= room * (1 + kScaledMargin)) return false;
    if (t.measuredAt != dots) {
      t.measured = sizeAt(dots).Whole(t.text, 0, t.text.size());
      t.measuredAt = dots;
    }
    return Fits(t.measured, room);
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
    const double atLargest = widestAt(largest);
    if (!Fits(atLargest, room)) {
      // Widths grow in proportion to the size, near enough to start from there; never from below the
      // smallest allowed, where nothing is looked at.
      dots = std::isfinite(atLargest)
                 ? std::clamp(static_cast<int>(std::floor(largest * room / atLargest)), smallest - 1, largest)
                 : smallest - 1;
      while (dots >= smallest && !Fits(widestAt(dots), room)) --dots;
      while (dots + 1 <= largest && Fits(widestAt(dots + 1), room)) ++dots;
    }
    // The lines near the edge, measured at that size as they will be drawn.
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

  SizeMetrics& at = sizeAt(dots);
  const double width = page.width();
  const double indent = kContinuationColumns * at.Simple(QLatin1Char(' '));
  const double dash = at.Simple(QLatin1Char('-'));

  std::vector<TextPagePlan::Line> rows;
  std::vector<qsizetype> starts;
  std::vector<qsizetype> points;
  RowGuess guess;  // what the last continued row tells of the next
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i].text;
    if (texts[i].ruler) {
      // A ruler is cut to the report's widest other line and to the page, never below one dash.
      qsizetype n = widestColumns > 0 ? std::min(text.size(), widestColumns) : text.size();
      if (dash > 0) n = std::min<qsizetype>(n, static_cast<qsizetype>(std::floor(width / dash)));
      while (n > 1 && !Fits(static_cast<double>(n) * dash, width)) --n;
      rows.push_back({i, QString(std::max<qsizetype>(n, 1), QLatin1Char('-')), 0});
      continue;
    }
    if (!wrap || fitsWhole(texts[i], dots, width)) {
      rows.push_back({i, text, 0});
      continue;
    }
    // Continued: each row takes the characters that fit beside its indent, cut after a blank where one
    // is near, and is shortened until it fits drawn whole. A character too wide for a row on its own
    // is cut, as a last resort, between its code points, where one does not join the one before it if it can.
    const bool simpleText = texts[i].simple;
    if (simpleText) {
      starts.resize(static_cast<std::size_t>(text.size()));
      std::iota(starts.begin(), starts.end(), qsizetype{0});
    } else {
      CharacterStarts(text, starts);
    }
    const Pieces characters{text, starts, text.size()};
    const auto drawn = [&](qsizetype from, qsizetype to) { return at.Whole(text, from, to); };
    const auto afterBlank = [&](std::size_t j) { return characters.Blank(j - 1) || characters.Blank(j); };
    double left = 0;
    std::size_t k = 0;
    while (k < characters.count()) {
      const double room = width - left;
      const Row row = FillRow(
          characters, k, room, [&](std::size_t j) { return at.Piece(text, starts[j], characters.To(j) - starts[j]); },
          simpleText ? nullptr : &drawn, afterBlank, guess);
      if (row.fits) {
        rows.push_back({i, text.mid(starts[k], characters.To(row.end - 1) - starts[k]), left});
        k = row.end;
        left = indent;
        continue;
      }
      // One character wider than the row: rows of its code points until what is left of it fits.
      const qsizetype characterEnd = characters.To(k);
      CodePointStarts(text, starts[k], characterEnd, points);
      const Pieces codePoints{text, points, characterEnd};
      const auto softCut = [&](std::size_t j) {
        return !JoinedToPrevious(CodePointAt(text, points[j - 1]), CodePointAt(text, points[j]));
      };
      const auto advance = [&](std::size_t j) { return at.Piece(text, points[j], codePoints.To(j) - points[j]); };
      double rest = 0;  // what is left of the character, by the advances of its code points
      for (std::size_t j = 0; j < points.size(); ++j) rest += advance(j);
      std::size_t q = 0;
      for (;;) {
        if (q > 0 && Fits(rest, width - left) && Fits(at.Whole(text, points[q], characterEnd), width - left)) {
          starts[k] = points[q];  // what is left goes on as a character of its own
          break;
        }
        const Row piece = FillRow(codePoints, q, width - left, advance, &drawn, softCut, guess, true);
        rows.push_back({i, text.mid(points[q], codePoints.To(piece.end - 1) - points[q]), left});
        left = indent;
        for (; q < piece.end; ++q) rest -= advance(q);
        if (q == points.size()) {
          ++k;
          break;
        }
      }
    }
  }

  plan.pages.emplace_back();
  for (TextPagePlan::Line& row : rows) {
    if (static_cast<int>(plan.pages.back().size()) == plan.linesPerPage) plan.pages.emplace_back();
    plan.pages.back().push_back(std::move(row));
  }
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

PrintedRow::PrintedRow(const QString& text, const QFont& font, QPaintDevice& device)
    : layout_(PrintedForm(text), font, &device) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);  // drawn from the glyphs it was measured by, not shaped again
  layout_.beginLayout();
  line_ = layout_.createLine();
  if (line_.isValid()) line_.setLineWidth(std::numeric_limits<int>::max() / 128.0);
  layout_.endLayout();
}

double PrintedRow::Width() const { return line_.isValid() ? line_.naturalTextWidth() : 0; }

void PrintedRow::Draw(QPainter& painter, const QPointF& baseline, double room) const {
  if (!line_.isValid()) return;
  const double width = Width();
  if (width <= room || room <= 0) {
    layout_.draw(&painter, baseline - QPointF(0, line_.ascent()));
    return;
  }
  // Wider than measured in the plan (a font measured it otherwise there): narrowed to the room.
  painter.save();
  painter.translate(baseline);
  painter.scale(room / width, 1);
  layout_.draw(&painter, QPointF(0, -line_.ascent()));
  painter.restore();
}

QFont TextFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(points);
  return font;
}

TextMetrics DeviceTextMetrics(QPaintDevice& device) {
  // One font per size tried; the layout measures many lines at few sizes.
  auto fonts = std::make_shared<std::map<double, QFont>>();
  const auto fontAt = [fonts, &device](double points) -> const QFont& {
    auto found = fonts->find(points);
    if (found == fonts->end()) found = fonts->emplace(points, PrintingFont(points, device)).first;
    return found->second;
  };
  const double toPoints = 72.0 / device.logicalDpiX();
  const auto advance = [fontAt, toPoints, &device](const QString& text, double points) {
    return PrintedRow(text, fontAt(points), device).Width() * toPoints;
  };
  const auto font = std::make_shared<QRawFont>(QRawFont::fromFont(TextFont(kLargestTextPoints)));
  return {advance,
          [fontAt, toPoints, &device](double points) {
            const QFontMetricsF m(fontAt(points), &device);
            return std::max(m.lineSpacing(), m.height()) * toPoints;
          },
          static_cast<double>(device.logicalDpiY()), [font](QChar c) { return font->supportsCharacter(c); }};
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

TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines) {
  return PlanTextPages(lines, TextPageLayout(printer, QPageLayout::Portrait).paintRect(QPageLayout::Point).size(),
                       TextPageLayout(printer, QPageLayout::Landscape).paintRect(QPageLayout::Point).size(),
                       DeviceTextMetrics(printer));
}

std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines) {
  const TextPagePlan plan = PlanTextPagesFor(printer, lines);
  printer.setPageLayout(TextPageLayout(printer, plan.orientation));
  QPainter painter;
  if (!painter.begin(&printer)) return kPrintFailed;
  const double toDevice = printer.logicalDpiX() / 72.0;
  const double width = printer.pageLayout().paintRect(QPageLayout::Point).width();
  const QFont font = PrintingFont(plan.points, printer);
  const double ascent = QFontMetricsF(font, &printer).ascent();
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    if (p > 0 && !printer.newPage()) {
      painter.end();
      return kPrintFailed;
    }
    const std::vector<TextPagePlan::Line>& page = plan.pages[p];
    for (std::size_t row = 0; row < page.size(); ++row) {
      // Blanks at a row's end show nothing: they are neither drawn nor measured.
      const PrintedRow printed(page[row].text.first(InkedLength(page[row].text)), font, printer);
      const QPointF baseline(page[row].indent * toDevice,
                             static_cast<double>(row) * plan.lineSpacing * toDevice + ascent);
      printed.Draw(painter, baseline, (width - page[row].indent) * toDevice);
    }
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
