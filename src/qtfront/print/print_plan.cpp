// The plan of printed text: the type size and paper, and the rows each line is cut into, measured by
// the printing font's metrics alone.
#include "qtfront/print/print_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QHash>

#include "qtfront/print/page_rows.h"
#include "qtfront/text_clusters.h"
#include "qtfront/utf8.h"

namespace qtfront {

namespace {

// A line measured whole at the largest size is as wide, in proportion, at another: the font is scaled,
// not hinted, each advance rounded to 1/64 of a printer dot, under a thousandth of a glyph a quarter of
// an em wide at the smallest size on a 1200 dpi printer (lines of Arabic words come out within a ten
// thousandth). A line whose width so scaled is this share or more below the room is taken to fit, one
// this share or more above it not to, without laying it out again; one nearer the edge is laid out at
// the size tried.
constexpr double kScaledMargin = 0.002;

// Letters that join or stack take less room in a row than alone, but never half as much: a line whose
// characters side by side are this many times too wide for a landscape page at the smallest size is
// too wide for any, and is not laid out whole to find it.
constexpr double kSurelyTooWide = 2;
// A line of no more UTF-16 units than this costs little to lay out whole, less than its characters
// measured alone where it holds many different ones (a line of Chinese characters): once what the fonts
// make of its code points is learnt, it is laid out whole without them.
constexpr qsizetype kShortLineUnits = 1024;

// The characters measured alone at one size are remembered up to this many different ones, or this
// many UTF-16 units of them; then the memory starts afresh, so that it never grows with the text.
constexpr qsizetype kMostRemembered = 1 << 16;
constexpr qsizetype kMostRememberedUnits = 1 << 20;

// A row is laid out again with more or fewer characters aimed at its room at most this many times,
// then by halving what is left to try.
constexpr int kProportionalTries = 4;
// A row cut between two characters, neither a blank, is full where the next two that take room would
// not fit even at this share of their advances alone in the row's proportion: characters that join or
// stack take less room in a row than alone, some by far (a vowel sign after a blank, shaped by Lohit
// Devanagari, takes 0.6 of its room alone), so that the room left is tried where that is not sure.
constexpr double kSureShare = 0.5;

constexpr double kTooWide = std::numeric_limits<double>::infinity();

// The widest that a sum of advances may come out and fit `room`: a margin for the rounding of the sum.
double Widest(double room) { return room - 1e-9 * std::abs(room); }
bool Fits(double width, double room) { return width >= 0 && width <= Widest(room); }

// Which Latin characters the printing font has itself and draws with no ink left of their start: the
// characters measured from a table. The font is asked about each character when it is first met, since
// a report uses few of them.
class SimpleCharacters {
 public:
  explicit SimpleCharacters(const TextMetrics& metrics) : metrics_(metrics) { simple_.fill(kUnknown); }
  bool Is(QChar c) const {
    const char16_t u = c.unicode();
    if (u >= kLatinEnd) return false;
    if (simple_[u] == kUnknown) simple_[u] = LatinCharacter(c) && (!metrics_.hasGlyph || metrics_.hasGlyph(c));
    return simple_[u] != 0;
  }
  bool All(const QString& text) const {
    return std::all_of(text.begin(), text.end(), [this](QChar c) { return Is(c); });
  }

 private:
  static constexpr std::int8_t kUnknown = -1;
  const TextMetrics& metrics_;
  mutable std::array<std::int8_t, kLatinEnd> simple_{};
};

// A text measured as it is drawn: the sum of its advances (points) and the layout that measured it,
// when it was laid out whole.
struct Measured {
  double advance = 0;
  std::shared_ptr<const LaidOutRow> row;
  // Its width, its ink included; and as far as known without looking at the ink again.
  double Width() const { return row != nullptr ? row->Width() * row->PointsPerUnit() : advance; }
  double KnownWidth() const { return row != nullptr ? row->KnownWidth() * row->PointsPerUnit() : advance; }
  bool FitsIn(double room) const {
    if (row == nullptr || !std::isfinite(room)) return Fits(advance, room);
    return row->Fits(Widest(room) / row->PointsPerUnit());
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
    if (length == 1 && text[from].unicode() < kLatinEnd) return Simple(text[from]);
    if (length > kLongestRowUnits) return kTooWide;
    const char32_t c = CodePointAt(text, from);
    const qsizetype firstUnits = CodePointUnits(c);
    const char32_t second = length > firstUnits ? CodePointAt(text, from + firstUnits) : 0;
    if (length == firstUnits || length == firstUnits + CodePointUnits(second)) {
      // One code point, or two (a letter and its accent): the common cases, found without making a text
      // of them, most often among the last few found.
      const std::uint64_t key = length == firstUnits ? c : (std::uint64_t{1} << 42 | std::uint64_t{second} << 21 | c);
      Recent& recent = recent_[(key * 0x9E3779B97F4A7C15U) >> (64 - kRecentBits)];
      if (recent.key == key) return recent.advance;
      auto found = codePoints_.constFind(key);
      if (found == codePoints_.constEnd()) {
        if (codePoints_.size() >= kMostRemembered) codePoints_.clear();
        found = codePoints_.insert(key, metrics_.advance(text.mid(from, length), points_));
      }
      recent = {key, found.value()};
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
    std::shared_ptr<const LaidOutRow> laidOut = metrics_.layOut(row, points_, direction);
    return {laidOut->Advance() * laidOut->PointsPerUnit(), std::move(laidOut)};
  }

 private:
  const TextMetrics& metrics_;
  double points_;
  std::array<double, kLatinEnd> simple_{};
  std::array<double, kLatinEnd> inkPast_{};
  QHash<QString, double> characters_;
  qsizetype charactersUnits_ = 0;
  // Characters of one code point or two, by their code points (the second above the first's 21 bits).
  QHash<std::uint64_t, double> codePoints_;
  struct Recent {
    std::uint64_t key = ~std::uint64_t{0};
    double advance = 0;
  };
  static constexpr int kRecentBits = 6;
  std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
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

// What the rows before tell of the next one: the units the last row held for each point of its width,
// and the rows' width for each point of their pieces' advances alone, the later rows weighing more
// (none known: 0).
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
// whole and aimed at the room again by the pieces' advances in the proportion of the rows measured (or
// by their units, where the pieces alone tell little) a few times at most, then halves what is left to
// try, until it is full (see Full): each row is laid out a few times, so the cost grows with the length
// of the line. `alone(j)` is the advance of piece j alone, `measure(k, j)` pieces k .. j-1 laid out
// whole, `goodCut(j)` whether a row may well end before piece j.
template <typename Alone, typename Measure, typename GoodCut>
class RowFiller {
 public:
  RowFiller(const Pieces& p, std::size_t k, double room, Guess& guess, Alone alone, Measure measure, GoodCut goodCut)
      : p_(p),
        k_(k),
        room_(room),
        guess_(guess),
        alone_(alone),
        measure_(measure),
        goodCut_(goodCut),
        hi_(p.count() + 1) {}

  Row Fill() {
    std::size_t j = FirstGuess();
    for (int tries = 0;; ++tries) {
      Measured m = measure_(k_, j);
      measured_[0] = measured_[1];
      const bool fits = m.FitsIn(room_);
      measured_[1] = {static_cast<double>(Units(j)), m.KnownWidth()};
      ++known_;
      last_ = {j, m.advance};
      if (fits) {
        lo_ = j;
        best_ = std::move(m);
      } else {
        hi_ = j;
        hiAdvance_ = m.advance;
        if (j == k_ + 1) single_ = std::move(m);
        // Blanks at a row's end take no room: without them it does not fit either.
        while (hi_ > lo_ + 1 && hi_ > k_ + 2 && p_.Blank(hi_ - 1)) --hi_;
      }
      if (hi_ <= lo_ + 1 || (lo_ > k_ && Full())) break;
      const std::optional<std::size_t> next = NextTry(tries);
      if (!next || *next <= lo_ || *next >= hi_) break;
      j = *next;
    }
    return FinalCut();
  }

 private:
  // The advances of pieces k .. j-1 alone, side by side; and up to the last of them that is no blank,
  // as far as the row up to j is measured.
  double SumTo(std::size_t j) {
    while (k_ + sums_.size() - 1 < j) sums_.push_back(sums_.back() + alone_(k_ + sums_.size() - 1));
    return sums_[j - k_];
  }
  double InkedSumTo(std::size_t j) {
    while (j > k_ && p_.Blank(j - 1)) --j;
    return SumTo(j);
  }
  // The units of pieces k .. j-1, and whether a row may hold them.
  qsizetype Units(std::size_t j) const { return j > k_ ? p_.To(j - 1) - p_.From(k_) : 0; }
  bool Held(std::size_t j) const { return j == k_ + 1 || Units(j) <= kLongestRowUnits; }

  // The last end below `hi` (and past `lo`) that holds no more than `most` units and up to which the
  // pieces alone, side by side, take no more than `target` (none: any): blanks at the end take no room.
  std::size_t EndFor(double target, double most, std::size_t lo, std::size_t hi) {
    const std::size_t held = LastHeld(most);
    std::size_t j = lo + 1;
    while (j + 1 < hi && j + 1 <= held && (p_.Blank(j) || !std::isfinite(target) || Fits(SumTo(j + 1), target))) {
      ++j;
    }
    return j;
  }
  // The last end past k whose row a row may hold and that holds no more than `most` units (k where
  // none): found at once, the pieces' starts being in order.
  std::size_t LastHeld(double most) const {
    if (std::isnan(most)) return k_;
    const double cap = static_cast<double>(p_.From(k_)) + std::min(most, static_cast<double>(kLongestRowUnits));
    if (static_cast<double>(p_.end) <= cap) return p_.count();
    const auto past = std::upper_bound(p_.starts.begin() + static_cast<std::ptrdiff_t>(k_) + 1, p_.starts.end(), cap,
                                       [](double c, qsizetype start) { return c < static_cast<double>(start); });
    return static_cast<std::size_t>(past - p_.starts.begin()) - 1;
  }
  // An end at a bad cut moved back to a good one in the second half of the row, where there is one.
  std::size_t GoodEnd(std::size_t j) {
    if (j >= p_.count() || goodCut_(j)) return j;
    const qsizetype half = p_.From(k_) + (p_.From(j) - p_.From(k_)) / 2;
    for (std::size_t b = j - 1; b > k_ && p_.From(b) >= half; --b) {
      if (goodCut_(b)) return b;
    }
    return j;
  }
  // The row to try next, near `guess`: at a good cut where there is one past the longest known to fit;
  // none (lo) where that one is already at a good cut and no better is left to try.
  std::size_t Next(std::size_t guess) {
    const std::size_t good = GoodEnd(guess);
    if (good > lo_) return good;
    return lo_ > k_ && goodCut_(lo_) ? lo_ : guess;
  }
  // The end past `n` more pieces from `j` that take room alone (and those between that take none).
  std::size_t PastTaking(std::size_t j, int n) {
    for (; j < p_.count() && n > 0; ++j) n -= alone_(j) > 0 ? 1 : 0;
    return j;
  }

  // Whether the row that fits, up to lo, is full: no longer row that would be taken fits, as the rows
  // measured tell (the shortest that does not fit is no longer) or the pieces' advances alone in the
  // row's proportion. At a good cut, the row up to the next good cut past a piece that is no blank
  // would not fit; elsewhere, two pieces more that take room would not fit at kSureShare of that.
  bool Full() {
    if (lo_ >= p_.count() || !Held(lo_ + 1)) return true;
    const bool good = goodCut_(lo_);
    const double alones = InkedSumTo(lo_);
    const double ratio = alones > 0 && best_.advance > 0 && std::isfinite(best_.advance) ? best_.advance / alones : 1;
    const double share = good ? ratio : ratio * kSureShare;
    bool inked = false;
    int taking = 0;
    for (std::size_t j = lo_ + 1;; ++j) {
      if (j >= hi_ || !Held(j) || !Fits(best_.advance + (InkedSumTo(j) - alones) * share, room_)) return true;
      if (j >= p_.count()) return false;
      if (!good) {
        taking += alone_(j - 1) > 0 ? 1 : 0;
        if (taking == 2) return false;
        continue;
      }
      inked = inked || !p_.Blank(j - 1);
      if (inked && goodCut_(j)) {
        while (j < p_.count() && p_.Blank(j)) ++j;
        return j >= hi_;
      }
    }
  }

  // The first guess by the pieces alone: the whole room, in the proportion of the rows before where they
  // did not measure the pieces exactly; where the pieces alone were far from the rows before, by the
  // units of the row before alone.
  std::size_t FirstGuess() {
    const bool exact = guess_.ratio <= 0 || std::abs(guess_.ratio - 1) < 1e-9;
    const bool byPieces = exact || (guess_.ratio > 0.5 && guess_.ratio < 2);
    const double target = exact ? room_ : byPieces ? room_ / guess_.ratio : kTooWide;
    const double most = guess_.unitsPerPoint > 0 && !byPieces ? guess_.unitsPerPoint * room_ * 0.995 : kTooWide;
    return Next(EndFor(target, most, k_, hi_));
  }

  // The pieces' advances alone at which the row would fill the room: on the straight line through the
  // longest row known to fit and the shortest known not to, where both were measured, else in the
  // proportion of the row measured last; none where that is far from the pieces alone.
  double FillingAlone() {
    if (lo_ > k_ && hi_ <= p_.count() && std::isfinite(hiAdvance_) && hiAdvance_ > best_.advance) {
      const double from = InkedSumTo(lo_);
      return from + (room_ - best_.advance) * (InkedSumTo(hi_) - from) / (hiAdvance_ - best_.advance);
    }
    const auto [end, advance] = last_;
    const double alones = InkedSumTo(end);
    const double ratio = alones > 0 && std::isfinite(advance) ? advance / alones : 0;
    if (ratio <= 0.5 || ratio >= 2) return kTooWide;
    return alones + (room_ - advance) / ratio;
  }

  // The units at which the row would fill the room: on the straight line through the two rows measured
  // last, or in proportion to the one; longer than that one at most twice.
  double FillingUnits() const {
    const auto [units1, advance1] = measured_[1];
    double most = 2 * units1 + 16;
    if (known_ > 1 && std::isfinite(advance1) && std::isfinite(measured_[0].second) &&
        measured_[0].second != advance1 && measured_[0].first != units1) {
      most = units1 + (room_ - advance1) * (units1 - measured_[0].first) / (advance1 - measured_[0].second);
    } else if (advance1 > 0 && std::isfinite(advance1)) {
      most = units1 * room_ / advance1;
    }
    return std::min(most, 2 * units1 + 16);
  }

  // The row to try after the one just measured: aimed at the room by the pieces' advances alone (or by
  // the units, where those tell little) a few times, then halving what is left to try. A row that fits
  // at a bad cut is tried two pieces longer at least, so that where that does not fit, it is full.
  std::optional<std::size_t> NextTry(int tries) {
    if (tries >= kProportionalTries) return Next(lo_ + (hi_ - lo_) / 2);
    const double alones = FillingAlone();
    std::size_t j =
        std::isfinite(alones) ? EndFor(alones, kTooWide, lo_, hi_) : EndFor(kTooWide, FillingUnits(), lo_, hi_);
    if (lo_ > k_ && !goodCut_(lo_)) j = std::max(j, std::min(PastTaking(lo_, 2), hi_ - 1));
    return Next(j);
  }

  // The row found: cut at a good place after all where one is near and the shorter row fits too; the
  // first piece alone, not fitting, where none fits. What it tells of the next row goes to the guess.
  Row FinalCut() {
    const std::size_t count = p_.count();
    if (lo_ > k_ && lo_ < count && !goodCut_(lo_)) {
      const std::size_t good = GoodEnd(lo_);
      if (good < lo_) {
        Measured m = measure_(k_, good);
        if (m.FitsIn(room_)) return {good, std::move(m), true};
      }
    }
    if (lo_ == k_) return {k_ + 1, std::move(single_), false};
    if (lo_ < count && best_.advance > 0 && std::isfinite(best_.advance)) {
      guess_.unitsPerPoint = static_cast<double>(Units(lo_)) / best_.advance;
      // The proportion of the rows before, halved at each row: steadier than the last row's alone.
      const double alones = InkedSumTo(lo_);
      const double ratio = alones > 0 ? best_.advance / alones : 0;
      if (ratio > 0) guess_.ratio = guess_.ratio > 0 ? (guess_.ratio + ratio) / 2 : ratio;
    }
    return {lo_, std::move(best_), true};
  }

  const Pieces& p_;
  const std::size_t k_;
  const double room_;
  Guess& guess_;
  Alone alone_;
  Measure measure_;
  GoodCut goodCut_;
  std::vector<double> sums_{0};  // sums_[i]: the advances of pieces k .. k+i-1 alone, side by side
  std::size_t lo_ = k_;          // the longest row known to fit
  std::size_t hi_;               // the shortest known not to, and its advance where measured
  double hiAdvance_ = kTooWide;
  Measured best_;    // the row up to lo_, where that fits
  Measured single_;  // piece k alone, when it was measured and does not fit
  // The row measured last: its end and advance; and the two measured last: their units and widths as
  // far as known, the later second.
  std::pair<std::size_t, double> last_{k_, 0};
  std::array<std::pair<double, double>, 2> measured_{};
  int known_ = 0;
};

template <typename Alone, typename Measure, typename GoodCut>
Row FillRow(const Pieces& p, std::size_t k, double room, Guess& guess, Alone alone, Measure measure, GoodCut goodCut) {
  return RowFiller<Alone, Measure, GoodCut>(p, k, room, guess, alone, measure, goodCut).Fill();
}

// The end of the row of simple characters that begins at `from` in `room`: as many as fit side by side,
// the last one's ink included (at least one; blanks at the end take no room), moved back to a cut next
// to a blank in the second half of the row where it falls between two other characters.
qsizetype SimpleRowEnd(SizeMetrics& at, const QString& text, qsizetype from, double room) {
  const auto blank = [&text](qsizetype j) { return text[j] == QLatin1Char(' '); };
  const double limit = Widest(room);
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

// A text line as the layout sees it.
struct Text {
  QString text;  // tabs expanded
  bool ruler = false;
  bool simple = false;  // only characters measured from the table
  Qt::LayoutDirection direction = Qt::LeftToRight;
  double atLargest = 0;  // laid out whole at the largest size, for a line that is not simple
  std::optional<RowInk> inkAtLargest = std::nullopt;  // how far its ink then reaches past its line box
  int measuredAt = 0;  // the last other size it was laid out at, in dots, and whether it fitted there
  bool fitted = false;
};

// The lines as the layout sees them, and the columns of the widest that is no ruler.
std::vector<Text> ReadLines(const std::vector<std::string>& lines, const SimpleCharacters& simple,
                            qsizetype& widestColumns) {
  std::vector<Text> texts;
  texts.reserve(lines.size());
  widestColumns = 0;
  for (const std::string& line : lines) {
    Text t{ExpandTabs(Q(line))};
    t.ruler = IsRuler(t.text);
    t.simple = simple.All(t.text);
    if (!t.simple && LineDirection(t.text) == Qt::RightToLeft) t.direction = Qt::RightToLeft;
    if (!t.ruler) widestColumns = std::max(widestColumns, InkedLength(t.text));
    texts.push_back(std::move(t));
  }
  return texts;
}

// The type size and paper: the sizes allowed in whole printer dots, the font's metrics at each size
// tried, and how wide each line is drawn whole at a size.
class TypeSizes {
 public:
  TypeSizes(std::vector<Text>& texts, const TextMetrics& metrics, const SimpleCharacters& simple)
      : texts_(texts), metrics_(metrics), simple_(simple) {
    // Sizes go by whole printer dots, so that the type is printed at the size chosen.
    dpi_ = metrics.dotsPerInch > 0 ? metrics.dotsPerInch : 720;
    largest_ = static_cast<int>(std::floor(kLargestTextPoints * dpi_ / 72 + 1e-9));
    smallest_ = static_cast<int>(std::ceil(kSmallestTextPoints * dpi_ / 72 - 1e-9));
  }
  int Smallest() const { return smallest_; }
  double PointsOf(int dots) const { return dots * 72.0 / dpi_; }
  SizeMetrics& At(int dots) {
    auto found = sizes_.find(dots);
    if (found == sizes_.end()) found = sizes_.emplace(dots, SizeMetrics(metrics_, PointsOf(dots))).first;
    return found->second;
  }

  // A line that is not simple is laid out whole once, at the largest size, its ink counted where it
  // ends near the narrower page; at the other sizes its width is that in proportion, and the lines near
  // the edge at a size tried are laid out again there. A line whose characters alone, side by side, are
  // far too wide for a landscape page at the smallest size is too wide for any, and is not laid out.
  // Lines are laid out widest first, by their characters alone: once one is too wide for any page the
  // type is the smallest, on landscape, and the lines not yet laid out are only laid out row by row.
  void MeasureAtLargest(const QSizeF& portrait, const QSizeF& landscape) {
    SizeMetrics& atLargest = At(largest_);
    const double tooWideForAny = landscape.width() * largest_ / smallest_ * (1 + kScaledMargin);
    const double surelyTooWide = kSurelyTooWide * (tooWideForAny + 2 * atLargest.Simple(QLatin1Char('M')));
    const double nearestRoom = std::min(portrait.width(), landscape.width());
    std::vector<qsizetype>& starts = lastStarts_;
    std::vector<std::pair<double, std::size_t>> widestFirst;  // lines by their characters alone
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      Text& t = texts_[i];
      if (t.ruler || t.simple) continue;
      t.atLargest = kTooWide;
      if (!widestFirst.empty() && widestFirst.back().first > surelyTooWide) continue;
      CharacterStarts(t.text, starts);
      lastStartsLine_ = i;
      const Pieces characters{t.text, starts, t.text.size()};
      if (Least(characters, atLargest) > tooWideForAny) {
        widestFirst.emplace_back(kTooWide, i);
        continue;
      }
      widestFirst.emplace_back(WidthAlone(t, characters, atLargest, surelyTooWide), i);
    }
    if (!widestFirst.empty() && widestFirst.back().first > surelyTooWide) return;
    std::stable_sort(widestFirst.begin(), widestFirst.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [alone, i] : widestFirst) {
      Text& t = texts_[i];
      const Measured whole = atLargest.Whole(t.text, 0, t.text.size(), t.direction);
      if (whole.advance > tooWideForAny) {
        // Too wide for any page by its advances alone: its ink, which only widens it, is not looked at.
        t.atLargest = whole.advance;
        break;
      }
      t.atLargest = whole.FitsIn(nearestRoom * (1 - kScaledMargin)) ? whole.advance : whole.Width();
      if (t.atLargest > tooWideForAny) break;
      if (whole.row != nullptr && metrics_.rowInk) {
        t.inkAtLargest = metrics_.rowInk(t.text, PointsOf(largest_), t.direction, whole.row.get());
      }
    }
  }

  // How wide a line's characters are alone, side by side, at the largest size, as far as `most` (the
  // order lines are laid out in at the largest size, widest first): a short line, which costs little to
  // lay out whole, as if each character were an M wide (never more than `most`) rather than each
  // measured alone, once what the fonts make of its code points is learnt. A long line's characters are
  // measured at the smallest size, in proportion: so a line too wide for any page, printed at the
  // smallest size, has the faces of its characters loaded at that size only.
  double WidthAlone(const Text& t, const Pieces& characters, SizeMetrics& atLargest, double most) {
    if (t.text.size() > kShortLineUnits) {
      return AloneSideBySide(t, characters, At(smallest_), static_cast<double>(largest_) / smallest_, most);
    }
    if (!metrics_.learnt || metrics_.learnt(t.text)) {
      return std::min(most, static_cast<double>(characters.count()) * atLargest.Simple(QLatin1Char('M')));
    }
    return AloneSideBySide(t, characters, atLargest, 1, most);
  }
  // The advances of a line's characters alone at `at`, side by side, times `scale`, as far as `most`.
  static double AloneSideBySide(const Text& t, const Pieces& characters, SizeMetrics& at, double scale, double most) {
    double alone = 0;
    for (std::size_t k = 0; k < characters.count() && alone * scale <= most; ++k) {
      alone += at.Alone(t.text, characters.From(k), characters.To(k) - characters.From(k));
    }
    return alone * scale;
  }

  // The starts of line i's characters where they were the last found while measuring the lines, handed
  // over once (else none), so that a long line continued is not segmented twice.
  std::vector<qsizetype> TakeStarts(std::size_t i) {
    if (i != lastStartsLine_) return {};
    lastStartsLine_ = kNoLine;
    return std::move(lastStarts_);
  }

  // Less than a line is drawn whole: the advances of its characters that are a simple one, blanks aside,
  // alone or with accents the printing font has itself (U+0300 to U+036F), which the font draws at its
  // own advance wherever they stand (a blank after a character from another font is drawn in that one).
  double Least(const Pieces& characters, SizeMetrics& at) const {
    double least = 0;
    for (std::size_t k = 0; k < characters.count(); ++k) {
      const QChar c = characters.text[characters.From(k)];
      if (!simple_.Is(c) || c == QLatin1Char(' ') || c == QChar(0xA0)) continue;
      bool own = true;
      for (qsizetype m = characters.From(k) + 1; own && m < characters.To(k); ++m) {
        const char16_t u = characters.text[m].unicode();
        own = u >= kLatinEnd && u < 0x370 && (!metrics_.hasMark || metrics_.hasMark(QChar(u)));
      }
      if (own) least += at.Simple(c);
    }
    return least;
  }

  // Whether a line fits `room` at `dots` drawn whole: laid out there when its width is near the edge.
  bool FitsWhole(Text& t, int dots, double room) {
    const double scaled = WidthAt(t, dots);
    if (t.simple || dots == largest_ || !std::isfinite(scaled)) return Fits(scaled, room);
    if (scaled <= room * (1 - kScaledMargin)) return true;
    if (scaled >= room * (1 + kScaledMargin)) return false;
    if (t.measuredAt != dots) {
      t.fitted = At(dots).Whole(t.text, 0, t.text.size(), t.direction).FitsIn(room);
      t.measuredAt = dots;
    }
    return t.fitted;
  }

  // How far a line's ink reaches past its line box at `dots`, drawn whole, where that is known without
  // laying it out there: at the largest size, as it was laid out; at another, that ink in proportion to
  // the type (the outlines and where they are placed scale with it; the line box, which its ascent's
  // rounding to whole device units may not, is the box at that size).
  std::optional<RowInk> InkAt(const Text& t, int dots) const {
    if (!t.inkAtLargest || dots == largest_) return t.inkAtLargest;
    if (!metrics_.ascent) return std::nullopt;
    const double points = PointsOf(dots);
    const double largest = PointsOf(largest_);
    const double scale = points / largest;
    const auto boxAt = [this](double at) { return std::pair(metrics_.ascent(at), metrics_.lineSpacing(at)); };
    const auto [ascentAtLargest, spacingAtLargest] = boxAt(largest);
    const auto [ascent, spacing] = boxAt(points);
    return RowInk{(t.inkAtLargest->above + ascentAtLargest) * scale - ascent,
                  (t.inkAtLargest->below + spacingAtLargest - ascentAtLargest) * scale - (spacing - ascent)};
  }

  // The largest size in dots, up to the largest allowed, at which every line fits `room`; below the
  // smallest allowed when none does.
  int LargestFitting(double room) {
    int dots = largest_;
    const double atLargestWidth = WidestAt(largest_);
    if (!Fits(atLargestWidth, room)) {
      // Widths grow in proportion to the size, near enough to start from there; never from below the
      // smallest allowed, where nothing is looked at.
      dots = std::isfinite(atLargestWidth)
                 ? std::clamp(static_cast<int>(std::floor(largest_ * room / atLargestWidth)), smallest_ - 1, largest_)
                 : smallest_ - 1;
      while (dots >= smallest_ && !Fits(WidestAt(dots), room)) --dots;
      while (dots + 1 <= largest_ && Fits(WidestAt(dots + 1), room)) ++dots;
    }
    // The lines near the edge, laid out at that size as they will be drawn.
    const auto allFit = [&](int at) {
      return std::all_of(texts_.begin(), texts_.end(), [&](Text& t) { return t.ruler || FitsWhole(t, at, room); });
    };
    while (dots >= smallest_ && !allFit(dots)) --dots;
    return dots;
  }

 private:
  // How wide a line is drawn whole at `dots`: from the table, or in proportion to the largest size.
  double WidthAt(const Text& t, int dots) {
    if (t.simple) return At(dots).SimpleRun(t.text, 0, t.text.size());
    return dots == largest_ ? t.atLargest : t.atLargest * dots / largest_;
  }
  // The widest line that is no ruler at a size, remembered for each size tried.
  double WidestAt(int dots) {
    auto found = widest_.find(dots);
    if (found != widest_.end()) return found->second;
    double w = 0;
    for (const Text& t : texts_) {
      if (!t.ruler) w = std::max(w, WidthAt(t, dots));
    }
    widest_.emplace(dots, w);
    return w;
  }

  std::vector<Text>& texts_;
  const TextMetrics& metrics_;
  const SimpleCharacters& simple_;
  double dpi_ = 720;
  int largest_ = 0;
  int smallest_ = 0;
  std::map<int, SizeMetrics> sizes_;
  std::map<int, double> widest_;
  static constexpr std::size_t kNoLine = std::numeric_limits<std::size_t>::max();
  std::vector<qsizetype> lastStarts_;
  std::size_t lastStartsLine_ = kNoLine;
};

// The type size and paper chosen: the largest size at which every line fits a portrait page, else a
// landscape one; else landscape at the smallest size, the lines too wide continued.
struct TypeChoice {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QSizeF page;
  int dots = 0;
  bool wrap = false;
};
TypeChoice ChooseType(TypeSizes& sizes, const QSizeF& portrait, const QSizeF& landscape) {
  sizes.MeasureAtLargest(portrait, landscape);
  TypeChoice choice{QPageLayout::Portrait, portrait, sizes.LargestFitting(portrait.width())};
  if (choice.dots < sizes.Smallest()) {
    choice.orientation = QPageLayout::Landscape;
    choice.page = landscape;
    choice.dots = sizes.LargestFitting(landscape.width());
    if (choice.dots < sizes.Smallest()) {
      choice.dots = sizes.Smallest();
      choice.wrap = true;
    }
  }
  return choice;
}

// The rows of each line at the chosen size, handed on as they are made.
class LineRows {
 public:
  LineRows(SizeMetrics& at, double width, qsizetype widestColumns, const PlannedRow& take)
      : at_(at),
        width_(width),
        widestColumns_(widestColumns),
        indent_(kContinuationColumns * at.Simple(QLatin1Char(' '))),
        dash_(at.Simple(QLatin1Char('-'))),
        take_(take) {}

  // A ruler is cut to the report's widest other line and to the page, never below one dash.
  bool Ruler(std::size_t i, const QString& text) {
    qsizetype n = widestColumns_ > 0 ? std::min(text.size(), widestColumns_) : text.size();
    if (dash_ > 0) n = std::min<qsizetype>(n, static_cast<qsizetype>(std::floor(width_ / dash_)));
    while (n > 1 && !Fits(static_cast<double>(n) * dash_, width_)) --n;
    return take_({i, QString(std::max<qsizetype>(n, 1), QLatin1Char('-')), 0}, nullptr);
  }

  // A line that fits the page whole, its ink as far as known.
  bool Whole(std::size_t i, const Text& t, std::optional<RowInk> ink) {
    return take_({i, t.text, 0, t.direction, 0, ink}, nullptr);
  }

  // Latin letters, continued: each as wide in a row as alone, so the rows are filled from the table.
  bool LatinRows(std::size_t i, const Text& t) {
    double left = 0;
    for (qsizetype k = 0; k < t.text.size();) {
      const qsizetype end = SimpleRowEnd(at_, t.text, k, width_ - left);
      if (!take_({i, t.text.mid(k, end - k), left, t.direction}, nullptr)) return false;
      k = end;
      left = indent_;
    }
    return true;
  }

  // Any other line, continued: each row takes the characters that fit beside its indent as the row is
  // drawn, cut after a blank where one is near; every row of the line takes the line's direction.
  // `knownStarts`, unless empty, are the starts of its characters, found already.
  bool ContinuedRows(std::size_t i, const Text& t, std::vector<qsizetype>&& knownStarts) {
    if (knownStarts.empty()) {
      CharacterStarts(t.text, starts_);
    } else {
      starts_ = std::move(knownStarts);
    }
    const Pieces characters{t.text, starts_, t.text.size()};
    const bool blanks = t.text.contains(QLatin1Char(' '));
    const auto afterBlank = [&](std::size_t j) { return blanks && (characters.Blank(j - 1) || characters.Blank(j)); };
    // The first guess at a row's length goes by the row before; at a line's first, by the line before.
    Guess guess{0, lastRatio_};
    double left = 0;
    std::size_t k = 0;
    while (k < characters.count()) {
      const Row row = FillRow(
          characters, k, width_ - left, guess, [&](std::size_t j) { return Alone(t, characters, j); },
          [&](std::size_t from, std::size_t to) { return Measure(t, characters, from, to); }, afterBlank);
      lastRatio_ = guess.ratio;
      if (row.fits) {
        if (!TakeRow(i, t, characters, k, row.end, row.measured, left)) return false;
        k = row.end;
        left = indent_;
        continue;
      }
      if (!CutCharacter(i, t, k, left)) return false;
    }
    return true;
  }

 private:
  double Alone(const Text& t, const Pieces& p, std::size_t j) {
    return at_.Alone(t.text, p.From(j), p.To(j) - p.From(j));
  }
  Measured Measure(const Text& t, const Pieces& p, std::size_t k, std::size_t j) {
    return at_.Whole(t.text, p.From(k), p.To(j - 1), t.direction);
  }
  bool TakeRow(std::size_t i, const Text& t, const Pieces& p, std::size_t k, std::size_t end, const Measured& measured,
               double left) {
    return take_({i, t.text.mid(p.From(k), p.To(end - 1) - p.From(k)), left, t.direction}, measured.row);
  }

  // Character k, wider than the row beside `left` whatever follows it, as a last resort: rows of its
  // code points, cut where one does not join the one before it if it can, until what is left of it fits,
  // which then goes on as a character of its own (from starts_[k]); or, all its code points taken, the
  // next character (k + 1). A single code point wider than the row is drawn narrowed to it.
  bool CutCharacter(std::size_t i, const Text& t, std::size_t& k, double& left) {
    const QString& text = t.text;
    const qsizetype characterEnd = k + 1 < starts_.size() ? starts_[k + 1] : text.size();
    CodePointStarts(text, starts_[k], characterEnd, points_);
    const Pieces codePoints{text, points_, characterEnd};
    const auto softCut = [&](std::size_t j) {
      return !JoinedToPrevious(CodePointAt(text, points_[j - 1]), CodePointAt(text, points_[j]));
    };
    const auto pointAlone = [&](std::size_t j) { return Alone(t, codePoints, j); };
    Guess pointGuess;
    double rest = 0;  // what is left of the character, by the advances of its code points
    for (std::size_t j = 0; j < points_.size(); ++j) rest += pointAlone(j);
    std::size_t q = 0;
    for (;;) {
      const bool restMayFit = Fits(rest, width_ - left) &&
                              (pointGuess.unitsPerPoint <= 0 || static_cast<double>(characterEnd - points_[q]) <=
                                                                    pointGuess.unitsPerPoint * (width_ - left));
      if (q > 0 && restMayFit && at_.Whole(text, points_[q], characterEnd, t.direction).FitsIn(width_ - left)) {
        starts_[k] = points_[q];
        return true;
      }
      const Row piece = FillRow(
          codePoints, q, width_ - left, pointGuess, pointAlone,
          [&](std::size_t from, std::size_t to) { return Measure(t, codePoints, from, to); }, softCut);
      if (!TakeRow(i, t, codePoints, q, piece.end, piece.measured, left)) return false;
      left = indent_;
      for (; q < piece.end; ++q) rest -= pointAlone(q);
      if (q == points_.size()) {
        ++k;
        return true;
      }
    }
  }

  SizeMetrics& at_;
  const double width_;
  const qsizetype widestColumns_;
  const double indent_;
  const double dash_;
  const PlannedRow& take_;
  std::vector<qsizetype> starts_;  // the characters of the line in hand
  std::vector<qsizetype> points_;  // the code points of the character in hand, when one is cut
  double lastRatio_ = 0;           // what the last row told of the next, across lines
};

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
  qsizetype widestColumns = 0;
  const SimpleCharacters simple(metrics);
  std::vector<Text> texts = ReadLines(lines, simple, widestColumns);
  TypeSizes sizes(texts, metrics, simple);
  const TypeChoice choice = ChooseType(sizes, portrait, landscape);

  TextPagePlan plan;
  plan.orientation = choice.orientation;
  plan.points = sizes.PointsOf(choice.dots);
  plan.lineSpacing = metrics.lineSpacing(plan.points);
  plan.linesPerPage = std::max(1, static_cast<int>(std::floor(choice.page.height() / plan.lineSpacing)));
  if (!start(plan)) return;

  const double width = choice.page.width();
  LineRows rows(sizes.At(choice.dots), width, widestColumns, take);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Text& t = texts[i];
    bool more = true;
    if (t.ruler) {
      more = rows.Ruler(i, t.text);
    } else if (!choice.wrap || sizes.FitsWhole(t, choice.dots, width)) {
      more = rows.Whole(i, t, sizes.InkAt(t, choice.dots));
    } else if (t.simple) {
      more = rows.LatinRows(i, t);
    } else {
      more = rows.ContinuedRows(i, t, sizes.TakeStarts(i));
    }
    if (!more) return;
  }
}

TextPagePlan PlanTextPages(const std::vector<std::string>& lines, const QSizeF& portrait, const QSizeF& landscape,
                           const TextMetrics& metrics) {
  TextPagePlan plan;
  std::optional<PageRows> pages;
  LayOutTextRows(
      lines, portrait, landscape, metrics,
      [&](const TextPagePlan& frame) {
        plan = frame;
        plan.pages.emplace_back().reserve(static_cast<std::size_t>(plan.linesPerPage));
        pages.emplace(plan, (plan.orientation == QPageLayout::Portrait ? portrait : landscape).height(), metrics);
        return true;
      },
      [&](TextPagePlan::Line&& row, const std::shared_ptr<const LaidOutRow>& laidOut) {
        const PageRows::Place place = pages->Next(row, laidOut.get());
        if (place.newPage) plan.pages.emplace_back().reserve(static_cast<std::size_t>(plan.linesPerPage));
        row.drop = place.drop;
        plan.pages.back().push_back(std::move(row));
        return true;
      });
  return plan;
}

}  // namespace qtfront
