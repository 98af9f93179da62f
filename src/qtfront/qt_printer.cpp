// Printing: text laid out on pages in readable type, and a form's image.
#include "qtfront/qt_printer.h"

#include <unicode/ubidi.h>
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
// only of them, the common case, are measured from a table without segmenting, and drawn in one piece.
constexpr char16_t kSimpleEnd = 0x300;

// A line summed at the largest size is as wide, in proportion, at another: the font is scaled, not
// hinted. A line whose width so scaled is this share or more above the room is taken not to fit without
// summing it again; any other is summed at the size tried.
constexpr double kScaledMargin = 0.02;

constexpr double kTooWide = std::numeric_limits<double>::infinity();

// Letters of one word in these scripts join or stack into shapes of their own (Arabic joining, Indic
// conjuncts), so such a run is laid out as one piece, up to kMostJoined characters and
// kMostJoinedUnits units; a longer word goes on in another piece.
constexpr int kMostJoined = 16;
constexpr qsizetype kMostJoinedUnits = 64;
bool Joins(QChar::Script script) {
  switch (script) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Thaana:
    case QChar::Script_Nko:
    case QChar::Script_Mongolian:
    case QChar::Script_Mandaic:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
    case QChar::Script_Javanese:
    case QChar::Script_Balinese:
      return true;
    default:
      return false;
  }
}

// The pieces `text` is measured and drawn by, as offsets into `out`: its characters, each run of
// letters of one joining script taken together.
void PiecesOf(const QString& text, std::vector<qsizetype>& out) {
  CharacterStarts(text, out);
  std::size_t kept = 0;
  QChar::Script last = QChar::Script_Common;  // the joining script of the piece before, if any
  int joined = 0;                             // characters in that piece
  for (std::size_t k = 0; k < out.size(); ++k) {
    const QChar::Script script = QChar::script(CodePointAt(text, out[k]));
    const bool joins = Joins(script);
    const qsizetype end = k + 1 < out.size() ? out[k + 1] : text.size();
    if (joins && script == last && joined < kMostJoined && end - out[kept - 1] <= kMostJoinedUnits) {
      ++joined;
      continue;
    }
    out[kept++] = out[k];
    last = joins ? script : QChar::Script_Common;
    joined = 1;
  }
  out.resize(kept);
}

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

// The printing font at one size: simple characters from a table, each other piece of text measured
// once.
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
  // The width of `text` drawn piece by piece, the pieces beginning at `starts`, up to its last
  // non-blank; too wide once past `limit`, or when that is more than a row may hold.
  double Pieces(const QString& text, const std::vector<qsizetype>& starts, double limit = kTooWide) {
    double run = 0;
    double inked = 0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
      const qsizetype to = k + 1 < starts.size() ? starts[k + 1] : text.size();
      run += Piece(text, starts[k], to - starts[k]);
      if (to - starts[k] != 1 || text[starts[k]] != QLatin1Char(' ')) {
        if (to > kLongestRowUnits) return kTooWide;
        inked = run;
      }
      if (inked > limit) return kTooWide;
    }
    return inked;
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
  // Where pieces k .. j-1 begin in the text they make.
  std::vector<qsizetype> Offsets(std::size_t k, std::size_t j) const {
    std::vector<qsizetype> offsets;
    offsets.reserve(j - k);
    for (std::size_t i = k; i < j; ++i) offsets.push_back(starts[i] - starts[k]);
    return offsets;
  }
};

// One row of a continued line: the pieces k .. j-1, and whether they fit the room.
struct Row {
  std::size_t end = 0;
  bool fits = false;
};

// Fills a row of `room` from piece `k` on: the pieces that fit side by side (at least one; blanks at
// the end take no room), and no more than kLongestRowUnits units, moved back to a good cut in the
// second half of the row where the cut falls at a bad one. The advances are those the pieces are drawn
// with, so the row is as wide as their sum.
template <typename Advance, typename GoodCut>
Row FillRow(const Pieces& p, std::size_t k, double room, Advance advance, GoodCut goodCut) {
  const std::size_t count = p.count();
  double run = 0;
  std::size_t j = k;
  for (; j < count; ++j) {
    if (j > k && p.To(j) - p.From(k) > kLongestRowUnits) break;
    const double a = advance(j);
    if (j > k && !p.Blank(j) && !Fits(run + a, room)) break;
    run += a;
  }
  if (j < count && !goodCut(j)) {
    // A cut at a bad place moved back to a good one in the second half of the row, where there is one.
    const qsizetype half = p.From(k) + (p.From(j) - p.From(k)) / 2;
    for (std::size_t b = j - 1; b > k && p.From(b) >= half; --b) {
      if (goodCut(b)) {
        j = b;
        break;
      }
    }
  }
  return {j, j > k + 1 || Fits(advance(k), room)};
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
  // A line that is not simple is summed once at the largest size, piece by piece; at the other sizes
  // its width is that in proportion to find the size, then it is summed again at the size tried. A
  // line too wide at the largest size for a landscape page at the smallest, with room to spare for the
  // rounding of the proportion, is too wide for any: its sum stops there.
  SizeMetrics& atLargest = sizeAt(largest);
  const double tooWideAtLargest =
      landscape.width() * largest / smallest * (1 + kScaledMargin) + 2 * atLargest.Simple(QLatin1Char('M'));
  std::vector<qsizetype> starts;
  for (Text& t : texts) {
    if (t.ruler || t.simple) continue;
    PiecesOf(t.text, starts);
    t.atLargest = atLargest.Pieces(t.text, starts, tooWideAtLargest);
  }
  const auto widthAt = [&](Text& t, int dots) {
    if (t.simple) return sizeAt(dots).SimpleRun(t.text, 0, t.text.size());
    return dots == largest ? t.atLargest : t.atLargest * dots / largest;
  };
  // Whether a line fits `room` at `dots` side by side as it is drawn: summed at that size unless it is
  // far too wide by proportion.
  const auto fitsWhole = [&](Text& t, int dots, double room) {
    const double scaled = widthAt(t, dots);
    if (t.simple || dots == largest || !std::isfinite(scaled)) return Fits(scaled, room);
    if (scaled >= room * (1 + kScaledMargin)) return false;
    if (t.measuredAt != dots) {
      PiecesOf(t.text, starts);
      t.measured = sizeAt(dots).Pieces(t.text, starts);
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
    // Every line summed at that size as it will be drawn.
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
  std::vector<qsizetype> points;
  std::vector<qsizetype> inside;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i].text;
    if (texts[i].ruler) {
      // A ruler is cut to the report's widest other line and to the page, never below one dash.
      qsizetype n = widestColumns > 0 ? std::min(text.size(), widestColumns) : text.size();
      if (dash > 0) n = std::min<qsizetype>(n, static_cast<qsizetype>(std::floor(width / dash)));
      while (n > 1 && !Fits(static_cast<double>(n) * dash, width)) --n;
      rows.push_back({i, QString(std::max<qsizetype>(n, 1), QLatin1Char('-')), 0, {}});
      continue;
    }
    const bool simpleText = texts[i].simple;
    if (!wrap || fitsWhole(texts[i], dots, width)) {
      std::vector<qsizetype> offsets;
      if (!simpleText) PiecesOf(text, offsets);
      rows.push_back({i, text, 0, std::move(offsets)});
      continue;
    }
    if (simpleText) {
      starts.resize(static_cast<std::size_t>(text.size()));
      std::iota(starts.begin(), starts.end(), qsizetype{0});
    } else {
      PiecesOf(text, starts);
    }
    const Pieces pieces{text, starts, text.size()};
    // Continued: each row takes the pieces that fit beside its indent, cut after a blank where one is
    // near. A run of joined letters too wide for what is left of a row goes on letter by letter; a
    // character too wide for a row on its own is cut, as a last resort, between its code points, where
    // one does not join the one before it if it can.
    const auto afterBlank = [&](std::size_t j) { return pieces.Blank(j - 1) || pieces.Blank(j); };
    const auto advance = [&](std::size_t j) { return at.Piece(text, starts[j], pieces.To(j) - starts[j]); };
    double left = 0;
    std::size_t k = 0;
    while (k < pieces.count()) {
      const Row row = FillRow(pieces, k, width - left, advance, afterBlank);
      if (row.fits) {
        rows.push_back({i, text.mid(starts[k], pieces.To(row.end - 1) - starts[k]), left,
                        simpleText ? std::vector<qsizetype>{} : pieces.Offsets(k, row.end)});
        k = row.end;
        left = indent;
        continue;
      }
      const qsizetype pieceEnd = pieces.To(k);
      CharacterStarts(text.mid(starts[k], pieceEnd - starts[k]), inside);
      if (inside.size() > 1) {
        // Joined letters taken one by one.
        for (qsizetype& start : inside) start += starts[k];
        starts.insert(starts.begin() + static_cast<std::ptrdiff_t>(k) + 1, inside.begin() + 1, inside.end());
        continue;
      }
      // One character wider than the row: rows of its code points until what is left of it fits.
      CodePointStarts(text, starts[k], pieceEnd, points);
      const Pieces codePoints{text, points, pieceEnd};
      const auto softCut = [&](std::size_t j) {
        return !JoinedToPrevious(CodePointAt(text, points[j - 1]), CodePointAt(text, points[j]));
      };
      const auto pointAdvance = [&](std::size_t j) { return at.Piece(text, points[j], codePoints.To(j) - points[j]); };
      double rest = 0;  // what is left of the character, by the advances of its code points
      for (std::size_t j = 0; j < points.size(); ++j) rest += pointAdvance(j);
      std::size_t q = 0;
      for (;;) {
        // What is left goes on as a character of its own once it fits, laid out in one piece; it is laid
        // out only once its code points side by side fit.
        if (q > 0 && Fits(rest, width - left) && Fits(at.Piece(text, points[q], pieceEnd - points[q]), width - left)) {
          starts[k] = points[q];
          break;
        }
        const Row piece = FillRow(codePoints, q, width - left, pointAdvance, softCut);
        rows.push_back(
            {i, text.mid(points[q], codePoints.To(piece.end - 1) - points[q]), left, codePoints.Offsets(q, piece.end)});
        left = indent;
        for (; q < piece.end; ++q) rest -= pointAdvance(q);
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

double PrintedRow::Ascent() const { return line_.isValid() ? line_.ascent() : 0; }

QList<QGlyphRun> PrintedRow::GlyphRuns() const { return line_.isValid() ? layout_.glyphRuns() : QList<QGlyphRun>{}; }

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

PrintedPieces::PrintedPieces(QPaintDevice& device) : device_(device), toPoints_(72.0 / device.logicalDpiX()) {}

const QFont& PrintedPieces::Font(double points) {
  auto found = fonts_.find(points);
  if (found == fonts_.end()) found = fonts_.emplace(points, PrintingFont(points, device_)).first;
  return found->second;
}

PrintedPieces::Shape PrintedPieces::At(const QString& text, double points) {
  QHash<QString, Shape>& shapes = shapes_[points];
  const auto found = shapes.constFind(text);
  if (found != shapes.constEnd()) return found.value();
  const PrintedRow row(text, Font(points), device_);
  const Shape shape{row.Width(), row.Ascent(), row.GlyphRuns()};
  shapes.insert(text, shape);
  return shape;
}

double PrintedPieces::Advance(const QString& text, double points) { return At(text, points).width * toPoints_; }

namespace {

// The order, left to right, in which the pieces of text[0, end) that begin at `starts` are drawn: their
// own, but where the text holds right-to-left letters, the order Unicode's bidirectional rules give
// (the direction taken from the first letter that has one, as the painter takes it for a whole row).
std::vector<std::size_t> VisualOrder(const QString& text, const std::vector<qsizetype>& starts, std::size_t count,
                                     qsizetype end) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), ubidi_close);
  UErrorCode status = U_ZERO_ERROR;
  if (bidi == nullptr || count < 2) return order;
  ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(end), UBIDI_DEFAULT_LTR,
                nullptr, &status);
  if (U_FAILURE(status) || ubidi_getDirection(bidi.get()) == UBIDI_LTR) return order;
  std::vector<UBiDiLevel> levels(count);
  for (std::size_t k = 0; k < count; ++k) levels[k] = ubidi_getLevelAt(bidi.get(), static_cast<int32_t>(starts[k]));
  std::vector<int32_t> logical(count);
  ubidi_reorderVisual(levels.data(), static_cast<int32_t>(count), logical.data());
  for (std::size_t k = 0; k < count; ++k) order[k] = static_cast<std::size_t>(logical[k]);
  return order;
}

}  // namespace

void PrintedPieces::Draw(QPainter& painter, const QPointF& baseline, const QString& text,
                         const std::vector<qsizetype>& starts, qsizetype end, double points, double room) {
  std::vector<Shape> shapes;
  double width = 0;
  for (std::size_t k = 0; k < starts.size() && starts[k] < end; ++k) {
    const qsizetype to = k + 1 < starts.size() ? std::min(starts[k + 1], end) : end;
    shapes.push_back(At(text.mid(starts[k], to - starts[k]), points));
    width += shapes.back().width;
  }
  // The glyphs of the pieces side by side, one run for each stretch of glyphs in one font.
  std::vector<QGlyphRun> runs;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  const auto flush = [&] {
    if (runs.empty() || glyphs.isEmpty()) return;
    runs.back().setGlyphIndexes(glyphs);
    runs.back().setPositions(positions);
    glyphs.clear();
    positions.clear();
  };
  double x = 0;
  for (const std::size_t k : VisualOrder(text, starts, shapes.size(), end)) {
    const Shape& shape = shapes[k];
    for (const QGlyphRun& run : shape.runs) {
      if (runs.empty() || runs.back().rawFont() != run.rawFont() || runs.back().flags() != run.flags()) {
        flush();
        QGlyphRun into;
        into.setRawFont(run.rawFont());
        into.setFlags(run.flags());
        runs.push_back(into);
      }
      glyphs += run.glyphIndexes();
      for (const QPointF& at : run.positions()) positions.push_back(at + QPointF(x, -shape.ascent));
    }
    x += shape.width;
  }
  flush();
  painter.save();
  painter.translate(baseline);
  // Wider than its room only if measured otherwise in the plan: narrowed to the room.
  if (width > room && room > 0) painter.scale(room / width, 1);
  for (const QGlyphRun& run : runs) {
    if (!run.glyphIndexes().isEmpty()) painter.drawGlyphRun(QPointF(0, 0), run);
  }
  painter.restore();
}

TextMetrics DeviceTextMetrics(QPaintDevice& device, std::shared_ptr<PrintedPieces> pieces) {
  if (pieces == nullptr) pieces = std::make_shared<PrintedPieces>(device);
  const double toPoints = 72.0 / device.logicalDpiX();
  const auto font = std::make_shared<QRawFont>(QRawFont::fromFont(TextFont(kLargestTextPoints)));
  return {[pieces](const QString& text, double points) { return pieces->Advance(text, points); },
          [pieces, toPoints](double points) {
            const QFontMetricsF m(pieces->Font(points), &pieces->Device());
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

TextPagePlan PlanTextPagesFor(QPrinter& printer, const std::vector<std::string>& lines,
                              std::shared_ptr<PrintedPieces> pieces) {
  return PlanTextPages(lines, TextPageLayout(printer, QPageLayout::Portrait).paintRect(QPageLayout::Point).size(),
                       TextPageLayout(printer, QPageLayout::Landscape).paintRect(QPageLayout::Point).size(),
                       DeviceTextMetrics(printer, std::move(pieces)));
}

std::string PrintLinesOn(QPrinter& printer, const std::vector<std::string>& lines) {
  // The rows are drawn from the very glyphs the plan measured.
  const auto pieces = std::make_shared<PrintedPieces>(printer);
  const TextPagePlan plan = PlanTextPagesFor(printer, lines, pieces);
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
      const TextPagePlan::Line& line = page[row];
      const qsizetype inked = InkedLength(line.text);
      const QPointF baseline(line.indent * toDevice, static_cast<double>(row) * plan.lineSpacing * toDevice + ascent);
      const double room = (width - line.indent) * toDevice;
      if (line.pieces.empty()) {
        PrintedRow(line.text.first(inked), font, printer).Draw(painter, baseline, room);
      } else {
        pieces->Draw(painter, baseline, line.text, line.pieces, inked, plan.points, room);
      }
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
