// A printed row as Qt lays it out and draws it, every glyph drawn from a face.
#include "qtfront/print/printed_row.h"

#include <QChar>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <QSet>
#include <QStringView>
#include <QTextCharFormat>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "qtfront/print/face_tables.h"
#include "qtfront/print/kept_rows.h"
#include "qtfront/text_clusters.h"

namespace qtfront {

namespace {

// A row whose own layout draws some character from no face is set otherwise and laid out again at most
// this many times: its characters set in the faces they are drawn from alone, those still missing
// printed as U+FFFD, and then nothing more can be done.
constexpr int kMostSettlings = 3;

// What a kept row's own text and its parts cost, in bytes, beside their characters: a text's header,
// and a part with its format.
constexpr std::size_t kTextBytes = 64;
constexpr std::size_t kPartBytes = 160;

// A row drawn as its characters are alone is measured from them only where none holds more code points
// than this (a letter and its accents); a pile of marks is measured in the row itself.
constexpr int kLongestCharacterAlone = 8;

// What the code points of a printed text tell of how its row is laid out, found as its printed form is
// made: whether some code point is set in a face of its own; whether every one is drawn from a face
// wherever it stands (the printing font's own, in a script Qt takes that font for, or an invisible one),
// so that the row's glyphs need not be looked at for one drawn from none; and whether the row is drawn
// as its characters are alone, side by side, so that its ink is theirs.
struct TextFacts {
  bool ownFaces = false;
  bool plain = true;
  bool alike = true;
  int characters = 0;
  int length = 0;  // the code points of the character in hand, none after an invisible one
  // The code point noted last, where noting it again tells nothing more but, where `counts`, that it
  // begins a character of its own.
  char32_t last = 0;
  bool counts = false;

  void Note(char32_t c);
  bool Alike() const { return alike && characters > 1; }
};

// Code points that no face draws (HarfBuzz hides them as nothing) and that change nothing of the
// characters around them in a row of the printing font's own letters: the zero-width space, joiners
// and word joiner. Bidirectional controls and variation selectors are not among them.
bool Invisible(char32_t c) { return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060; }

// Whether `c` of the printing font is drawn as it is alone wherever it stands among the printing font's
// own: a letter, mark, digit or sign of a script whose letters do not join or change with their
// neighbours (its marks are placed on the letter before them, within the character), no formatting
// code point.
bool DrawnAsAlone(char32_t c) {
  switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
      return QChar::category(c) != QChar::Other_Format;
    default:
      return false;
  }
}

void TextFacts::Note(char32_t c) {
  if (c == last && last != 0) {
    if (counts) {
      length = 1;
      ++characters;
    }
    return;
  }
  last = c;
  counts = false;
  FaceTables& fonts = FaceTables::Get();
  if (Invisible(c)) {
    length = 0;
    return;
  }
  if (!plain && !alike && c < 0x80) return;  // nothing more to tell but of faces of their own
  const bool printing = c < 0x80 || fonts.InPrintingFont(c);
  if (!plain && !alike && printing) return;
  if (!printing) {
    alike = false;
    const bool own = fonts.OwnFace(c) >= 0;
    ownFaces = ownFaces || own;
    plain = plain && (own ? !NeedsOpenType(QChar::script(c)) : FaceTables::Ignorable(c));
    return;
  }
  if (c < 0x80) {
    length = 1;
    ++characters;
    counts = true;
    return;
  }
  plain = plain && !NeedsOpenType(QChar::script(c));
  if (!alike) return;
  // A mark goes with the letter before it, or begins a character after an invisible code point, which
  // is drawn apart; marks piled higher than a few are looked at in the row itself.
  if (!DrawnAsAlone(c)) {
    alike = false;
  } else if (QChar::isMark(c) && length > 0) {
    alike = ++length <= kLongestCharacterAlone;
    last = 0;  // each mark more counts
  } else {
    length = 1;
    ++characters;
    counts = !QChar::isMark(c);  // a mark again would go with this one
  }
}

// PrintedForm(text), and into `facts` what its code points tell. A text of one code point whose face is
// not yet known leaves that to be learnt from its own layout: it goes into `lone`, where that is given.
// Any other code point yet to be learnt is learnt laid out alone in `font`, the row's, where that is
// given (so that Qt loads no faces for it at another size), else in the printing font.
QString PrintedForm(const QString& text, TextFacts* facts, char32_t* lone, const QFont* font = nullptr) {
  FaceTables& fonts = FaceTables::Get();
  QString out;
  qsizetype from = 0;  // what is not yet copied to `out`
  // The last two code points kept as they are: met again, each is kept again, and where the facts are
  // those of a row neither plain nor alike, it tells them no more (a letter's marks and zero-width
  // spaces repeated). 0: none.
  std::array<char32_t, 2> kept{};
  std::size_t older = 0;
  EveryCodePoint(text, [&](char32_t c, qsizetype at) {
    if ((c == kept[0] || c == kept[1]) && c != 0 && (facts == nullptr || (!facts->plain && !facts->alike))) {
      return true;
    }
    if (lone != nullptr && at == 0 && CodePointUnits(c) == text.size() && fonts.Unasked(c)) {
      if (fonts.QtMayDraw(c)) {
        *lone = c;
        if (facts != nullptr) facts->plain = false;
        return true;
      }
      fonts.LearnAlone(c, {});
    }
    if (font != nullptr ? fonts.DrawnAsNothing(c, *font) : fonts.DrawnAsNothing(c)) {
      if (out.isEmpty()) out.reserve(text.size());
      out += QStringView(text).sliced(from, at - from);
      const bool leftOut = fonts.LeftOut(c);
      if (!leftOut) out += QChar::ReplacementCharacter;
      if (facts != nullptr && !leftOut) facts->Note(QChar::ReplacementCharacter);
      from = at + CodePointUnits(c);
    } else {
      if (facts != nullptr) facts->Note(c);
      kept[older] = c;
      older ^= 1;
    }
    return true;
  });
  if (from == 0) return text;
  out += QStringView(text).sliced(from);
  return out;
}

// The script Qt lays each code point out in, one for each of `points` (0 from `drawn` for one that is
// not in the text), by Qt's own tables as its layout itemizes a text: a code point of no script of its
// own (common, inherited or unknown) takes the script of those before it, those at the start that of
// the first one after them with a script; a mark never parts from its base, whatever its script.
template <class Point, class Drawn>
std::vector<int> ScriptsLaidOut(const std::vector<Point>& points, Drawn&& drawn) {
  std::vector<int> scripts(points.size(), QChar::Script_Common);
  const auto fill = [&scripts](std::size_t from, std::size_t to, int script) {
    std::fill(scripts.begin() + static_cast<std::ptrdiff_t>(from), scripts.begin() + static_cast<std::ptrdiff_t>(to),
              script);
  };
  std::size_t start = 0;  // where the run of one script in hand begins
  int script = QChar::Script_Common;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const char32_t c = drawn(points[k]);
    if (c == 0) continue;
    const int own = QChar::script(c);
    if (own == script || own <= QChar::Script_Common) continue;
    if (script <= QChar::Script_Common) {
      script = own;
      continue;
    }
    if (QChar::isMark(c)) continue;
    fill(start, k, script);
    start = k;
    script = own;
  }
  fill(start, points.size(), script);
  return scripts;
}

}  // namespace

QString PrintedForm(const QString& text) { return PrintedForm(text, static_cast<TextFacts*>(nullptr), nullptr); }
QString PrintedForm(const QString& text, char32_t* lone) {
  return PrintedForm(text, static_cast<TextFacts*>(nullptr), lone);
}

bool DrawnInOnePiece(const QString& row) {
  FaceTables& fonts = FaceTables::Get();
  const qsizetype n = InkedLength(row);
  for (qsizetype k = 0; k < n; ++k) {
    if (!LatinCharacter(row[k]) || !fonts.PrintingFontHas(row[k].unicode())) return false;
  }
  return true;
}

PrintedRow::PrintedRow(const QString& text, const QFont& font, QPaintDevice& device, Qt::LayoutDirection direction)
    : layout_(QString(), font, &device),
      font_(font),
      device_(&device),
      direction_(direction),
      pointsPerUnit_(72.0 / device.logicalDpiX()),
      reach_(2 * font.pointSizeF() / pointsPerUnit_) {
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);  // drawn from the glyphs it was measured by, not shaped again
  if (Recall(text)) return;
  TextFacts facts;
  char32_t lone = 0;
  const QString printed = PrintedForm(text, &facts, &lone, &font_);
  asItsCharacters_ = facts.Alike();
  layout_.setText(printed);
  // Each part set in a face of its own before the row is laid out: so it is laid out once, and drawn as
  // designed. A row measured by its characters alone needs them; any other is looked at character by
  // character only where its glyphs tell that some is drawn from no face (Settle).
  if (facts.ownFaces || facts.Alike()) SetUp(printed, facts.ownFaces);
  LayOut();
  if (lone != 0) {
    LearnFromItself(lone, text);
    return;
  }
  if (!facts.plain) Settle();
  // Only a row measured by its characters alone needs them once it is laid out.
  if (!asItsCharacters_) std::vector<Setting>().swap(settings_);
  Keep(text);
}

void PrintedRow::SetUp(const QString& printed, bool ownFaces) {
  FaceTables& fonts = FaceTables::Get();
  settings_.clear();
  settings_.reserve(static_cast<std::size_t>(printed.size()));
  bool own = false;
  EveryCodePoint(printed, [&](char32_t c, qsizetype at) {
    settings_.push_back({c, ownFaces && c >= 0x80 ? fonts.OwnFace(c) : -1, false, false, at});
    own = own || settings_.back().face >= 0;
    return true;
  });
  if (!own) return;
  // Where Qt refuses a code point's own face for the script it stands in, no face draws it there as it
  // is drawn alone: Qt would look for it among the faces it falls back to, and find it or not by what it
  // drew before, or draw it stretched to the printing font's width. Each one printed as U+FFFD may give
  // those after it another script.
  for (bool changed = true; changed;) {
    changed = false;
    const std::vector<int> scripts = Scripts();
    for (std::size_t k = 0; k < settings_.size(); ++k) {
      Setting& s = settings_[k];
      if (s.face < 0 || fonts.Accepts(s.face, scripts[k])) continue;
      s.face = -1;
      (FaceTables::Ignorable(s.c) ? s.leftOut : s.replaced) = true;
      changed = true;
    }
  }
  Apply();
}

std::vector<int> PrintedRow::Scripts() const {
  return ScriptsLaidOut(settings_, [](const Setting& s) -> char32_t {
    return s.leftOut ? 0 : s.replaced ? char32_t{QChar::ReplacementCharacter} : s.c;
  });
}

void PrintedRow::Apply() {
  FaceTables& fonts = FaceTables::Get();
  QString text;
  text.reserve(static_cast<qsizetype>(2 * settings_.size()));
  QList<QTextLayout::FormatRange> parts;
  int open = -1;  // the face of the last part, where that reaches the code point before
  char32_t before = 0;
  for (Setting& s : settings_) {
    s.at = s.leftOut ? -1 : text.size();
    if (s.leftOut) continue;
    const char32_t c = s.replaced ? char32_t{QChar::ReplacementCharacter} : s.c;
    const int units = static_cast<int>(CodePointUnits(c));
    if (units == 2) {
      text += QChar(QChar::highSurrogate(c));
      text += QChar(QChar::lowSurrogate(c));
    } else {
      text += QChar(static_cast<char16_t>(c));
    }
    // What is joined to a character set in a face of its own (a mark, a joiner) is set in that face too.
    if (open >= 0 && (s.face == open || (s.face < 0 && !s.replaced && JoinedToPrevious(before, c)))) {
      parts.back().length += units;
      s.part = open;
    } else if (s.face >= 0) {
      s.part = s.face;
      QFont font = fonts.Face(s.face);
      font.setPointSizeF(font_.pointSizeF());
      QTextLayout::FormatRange part;
      part.start = static_cast<int>(s.at);
      part.length = units;
      part.format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
      parts.append(part);
      open = s.face;
    } else {
      open = -1;
      s.part = -1;
    }
    before = c;
  }
  layout_.setText(text);
  layout_.setFormats(parts);
}

void PrintedRow::LayOut() {
  layout_.clearLayout();
  layout_.beginLayout();
  line_ = layout_.createLine();
  if (line_.isValid()) line_.setLineWidth(std::numeric_limits<int>::max() / 128.0);
  layout_.endLayout();
  runs_.clear();
  runsCopied_ = false;
  extentKnown_ = 0;
  ink_ = -1;
}

void PrintedRow::LearnFromItself(char32_t lone, const QString& text) {
  // A code point alone (as the plan measures each character) tells by its own layout what the fonts
  // make of it, so that it is not laid out alone a second time; where that is a face of its own, or
  // nothing, it is laid out again so.
  const int face = FaceTables::Get().LearnAlone(lone, Runs());
  if (face == -1) return;
  if (face == -2) {
    const QString printed = PrintedForm(text, static_cast<TextFacts*>(nullptr), nullptr);
    layout_.setText(printed);
    SetUp(printed, false);
  } else {
    SetUp(layout_.text(), true);
  }
  LayOut();
}

namespace {

// A code point as it stands in a row: the code point, the script it stands in and the part it is drawn
// in; each occurrence of one is drawn alike.
std::uint64_t Standing(char32_t c, int script, int part) {
  return std::uint64_t{c} | std::uint64_t(static_cast<std::uint8_t>(script)) << 21 |
         std::uint64_t(static_cast<std::uint16_t>(part + 1)) << 29;
}

}  // namespace

struct PrintedRow::Kept {
  bool ready = false;  // laid out and kept; a row not yet has only its place
  QString text;        // the layout's
  QList<QTextLayout::FormatRange> parts;
  bool asItsCharacters = false;
  InkExtent extent;
  int extentKnown = 0;
  std::size_t keptBytes = 0;  // what it keeps beside the text it is kept by (KeptRows)
};

bool PrintedRow::Recall(const QString& text) {
  // A code point alone that is yet to be learnt is learnt from its own layout, and not kept.
  if (!text.isEmpty() && text.size() == CodePointUnits(CodePointAt(text, 0)) &&
      FaceTables::Get().Unasked(CodePointAt(text, 0))) {
    return false;
  }
  kept_ = KeptRows<Kept>::Get().Place(
      {device_->devType(), device_->logicalDpiX(), device_->logicalDpiY(), font_.pointSizeF(), direction_}, text);
  if (kept_ == nullptr || !kept_->ready) return false;
  asItsCharacters_ = kept_->asItsCharacters;
  layout_.setText(kept_->text);
  layout_.setFormats(kept_->parts);
  // A row measured by its characters alone needs them where its ink is yet to be read.
  if (asItsCharacters_ && kept_->extentKnown < 2) SetUp(kept_->text, false);
  LayOut();
  return true;
}

void PrintedRow::Keep(const QString& text) {
  if (kept_ == nullptr) return;  // a code point alone, learnt as it was laid out, or no room
  *kept_ = Kept{true, layout_.text(), layout_.formats(), asItsCharacters_, {}, 0, 0};
  // The layout's text where it is not the one it is kept by, and its parts' formats.
  const bool ownText = kept_->text.constData() != text.constData();
  KeptRows<Kept>::Get().Count(
      *kept_,
      (ownText ? kTextBytes + sizeof(QChar) * static_cast<std::size_t>(kept_->text.size()) : 0) +
          (kept_->parts.isEmpty() ? 0 : kTextBytes + kPartBytes * static_cast<std::size_t>(kept_->parts.size())));
}

void ForgetKeptRows() { KeptRows<PrintedRow::Kept>::Get().Forget(); }

void BeginPrintJob() { KeptRows<PrintedRow::Kept>::Get().NewJob(); }

std::int64_t KeptRowsFound() { return KeptRows<PrintedRow::Kept>::Get().Found(); }

void PrintedRow::Settle() {
  for (int round = 0; round < kMostSettlings; ++round) {
    // The row's own glyph runs, which its ink and its drawing are taken from too, tell at once that no
    // glyph of it is amiss, as they do of most rows; only where some is are its characters looked at.
    if (!SomeGlyphAmiss(Runs())) return;
    if (settings_.empty()) SetUp(layout_.text(), false);
    const std::vector<int> scripts = Scripts();
    const std::vector<std::size_t> unsure = Unsure(scripts);
    if (unsure.empty()) return;
    std::vector<std::size_t> missing;
    FindMissing(unsure, 0, unsure.size(), missing);
    if (missing.empty()) return;
    // Every occurrence of a code point missing where it stands is set otherwise alike.
    std::vector<std::uint64_t> amiss;
    for (const std::size_t k : missing) amiss.push_back(Standing(settings_[k].c, scripts[k], settings_[k].part));
    std::sort(amiss.begin(), amiss.end());
    bool changed = false;
    for (std::size_t k = 0; k < settings_.size(); ++k) {
      const Setting& s = settings_[k];
      if (s.leftOut || s.replaced ||
          !std::binary_search(amiss.begin(), amiss.end(), Standing(s.c, scripts[k], s.part))) {
        continue;
      }
      changed = SetOtherwise(k, scripts[k]) || changed;
    }
    if (!changed) return;
    Apply();
    LayOut();
  }
}

std::vector<std::size_t> PrintedRow::Unsure(const std::vector<int>& scripts) const {
  FaceTables& fonts = FaceTables::Get();
  const auto printed = [](const Setting& s) { return s.replaced ? char32_t{QChar::ReplacementCharacter} : s.c; };
  const auto printing = [&fonts](char32_t c) { return c < 0x80 || fonts.InPrintingFont(c); };
  // A row of the printing font's own code points in scripts Qt takes it for (and of invisible ones, or
  // in faces of their own in such scripts) is drawn from faces whatever script each stands in.
  const bool plain = std::all_of(settings_.begin(), settings_.end(), [&](const Setting& s) {
    const char32_t c = printed(s);
    if (c < 0x80 || s.leftOut) return true;
    if (s.face >= 0 || printing(c)) return !NeedsOpenType(QChar::script(c));
    return Invisible(c) || FaceTables::Ignorable(c);
  });
  if (plain) return {};
  std::vector<std::size_t> unsure;
  QSet<std::uint64_t> asked;  // the code points standing so
  for (std::size_t k = 0; k < settings_.size(); ++k) {
    const Setting& s = settings_[k];
    const char32_t c = printed(s);
    if (s.leftOut || s.face >= 0 || Invisible(c)) continue;
    // The printing font's own is drawn from it where it stands in a script Qt takes it for; one Qt
    // chooses a face for, from the face it is drawn from alone where it stands in the script it has
    // alone.
    const int alone = std::max<int>(QChar::script(c), QChar::Script_Common);
    if (printing(c) ? !NeedsOpenType(scripts[k]) : scripts[k] == alone) continue;
    if (FaceTables::Ignorable(c)) continue;  // HarfBuzz draws those as nothing, in any face
    const std::uint64_t standing = Standing(s.c, scripts[k], s.part);
    if (asked.contains(standing)) continue;
    asked.insert(standing);
    unsure.push_back(k);
  }
  return unsure;
}

void PrintedRow::FindMissing(const std::vector<std::size_t>& unsure, std::size_t lo, std::size_t hi,
                             std::vector<std::size_t>& missing) const {
  const Setting& last = settings_[unsure[hi - 1]];
  const qsizetype from = settings_[unsure[lo]].at;
  const qsizetype to = last.at + (last.replaced ? 1 : CodePointUnits(last.c));
  if (!SomeGlyphAmiss(line_.glyphRuns(static_cast<int>(from), static_cast<int>(to - from)))) return;
  if (hi - lo == 1) {
    missing.push_back(unsure[lo]);
    return;
  }
  const std::size_t mid = lo + (hi - lo) / 2;
  FindMissing(unsure, lo, mid, missing);
  FindMissing(unsure, mid, hi, missing);
}

bool PrintedRow::SetOtherwise(std::size_t k, int script) {
  Setting& s = settings_[k];
  if (s.replaced || s.leftOut) return false;
  FaceTables& fonts = FaceTables::Get();
  if (s.face < 0) {
    const int face = fonts.FaceAlone(s.c);
    if (face >= 0 && fonts.Accepts(face, script)) {
      s.face = face;
      return true;
    }
  }
  s.face = -1;
  (FaceTables::Ignorable(s.c) ? s.leftOut : s.replaced) = true;
  return true;
}

double PrintedRow::Advance() const { return line_.isValid() ? line_.naturalTextWidth() : 0; }

const QList<QGlyphRun>& PrintedRow::Runs() const {
  if (!runsCopied_) {
    runs_ = line_.isValid() ? line_.glyphRuns() : QList<QGlyphRun>();
    runsCopied_ = true;
  }
  return runs_;
}

InkExtent PrintedRow::InkOfGlyphs(bool nearTheEndsOnly) const {
  if (!line_.isValid()) return {};
  // Glyph runs place each glyph by its baseline, the line's ascent below the layout's top.
  return qtfront::InkOfGlyphs({Runs(), line_.naturalTextRect().left(), Advance(), line_.y() + line_.ascent(), reach_},
                              nearTheEndsOnly);
}

namespace {

// Of a row's settings, those of the character whose first code point is `settings[k]`: that code point
// and the marks after it, up to an invisible one (what is left out of the text is not between them; no
// mark lies below U+0300). Returns the setting after them, and in `tail` the last of them.
template <class Settings>
std::size_t CharacterEnd(const Settings& settings, std::size_t k, std::size_t* tail) {
  *tail = k;
  std::size_t next = k + 1;
  for (; next < settings.size(); ++next) {
    const auto& after = settings[next];
    if (after.leftOut) continue;
    if (after.replaced || after.c < 0x300 || after.c == QChar::ReplacementCharacter || !QChar::isMark(after.c)) break;
    *tail = next;
  }
  return next;
}

}  // namespace

InkExtent PrintedRow::InkOfCharacters(bool nearTheEndsOnly) const {
  CharactersInk ink(Advance(), reach_, nearTheEndsOnly);
  const QString& text = layout_.text();
  // The character measured last (a code point alone, or more) and its ink.
  char32_t lastAlone = 0;
  QStringView last;
  CharacterInk character;
  for (std::size_t k = 0; k < settings_.size();) {
    const Setting& s = settings_[k];
    if (s.leftOut || (!s.replaced && Invisible(s.c))) {
      ++k;
      continue;
    }
    const char32_t first = s.replaced ? char32_t{QChar::ReplacementCharacter} : s.c;
    const std::size_t from = k;
    std::size_t tailAt = k;
    k = CharacterEnd(settings_, from, &tailAt);
    const bool alone = tailAt == from;
    const Setting& tail = settings_[tailAt];
    const QStringView view =
        QStringView(text).sliced(s.at, tail.at + (tail.replaced ? 1 : CodePointUnits(tail.c)) - s.at);
    if (alone ? first != lastAlone : view != last) {
      character = InkOfCharacterAlone(view.toString(), font_, *device_, [&] {
        const PrintedRow row(view.toString(), font_, *device_);
        return CharacterInk{row.Advance(), row.InkOfGlyphs(false)};
      });
      lastAlone = alone ? first : 0;
      last = alone ? QStringView() : view;
    }
    ink.Add(character);
  }
  return ink.Ink();
}

const InkExtent& PrintedRow::Ink(bool nearTheEndsOnly) const {
  const int wanted = nearTheEndsOnly ? 1 : 2;
  if (extentKnown_ >= wanted) return extent_;
  if (kept_ != nullptr && kept_->extentKnown >= wanted) {
    extent_ = kept_->extent;
    extentKnown_ = kept_->extentKnown;
    return extent_;
  }
  if (!asItsCharacters_) {
    extent_ = InkOfGlyphs(nearTheEndsOnly);
  } else if (direction_ == Qt::LeftToRight) {
    // All at once: the characters' heights come with their ends at no cost.
    extent_ = InkOfCharacters(false);
    extentKnown_ = 2;
  } else {
    // Right to left, the characters are not drawn in the order of the text: the ends from the glyphs,
    // the height from the characters.
    const InkExtent ends = InkOfGlyphs(true);
    extent_ = InkOfCharacters(false);
    extent_.left = ends.left;
    extent_.right = ends.right;
    extentKnown_ = 2;
  }
  extentKnown_ = std::max(extentKnown_, wanted);
  if (kept_ != nullptr) {
    kept_->extent = extent_;
    kept_->extentKnown = extentKnown_;
  }
  return extent_;
}

double PrintedRow::Width() const {
  if (ink_ >= 0) return ink_;
  const InkExtent& ink = Ink(true);
  const double left = std::min(0.0, ink.left);
  const double right = std::max(Advance(), ink.right);
  inkBefore_ = -left;
  ink_ = right - left;
  return ink_;
}

std::pair<double, double> PrintedRow::InkAboveAndBelow() const {
  const InkExtent& ink = Ink(false);
  return {ink.above, ink.below};
}

bool PrintedRow::Fits(double room) const {
  // Its ink only widens it: a row whose advances pass the room does not fit, whatever its ink.
  const double advance = Advance();
  if (advance > room) return false;
  return advance + reach_ <= room || Width() <= room;
}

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
  // hold what QTextLayout::draw would draw, copied out of the layout once, when it was laid out.
  if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Pdf) {
    layout_.draw(&painter, origin);
    return;
  }
  FaceTables& fonts = FaceTables::Get();
  for (const QGlyphRun& run : Runs()) {
    if (!fonts.Traits(run.rawFont()).picturesOnly) painter.drawGlyphRun(origin, run);
  }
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
  if (DrawnInOnePiece(shown)) {
    // Latin letters of the printing font, left to right and measured as the painter lays them out:
    // drawn in one piece by it, moved right as far as the first one is inked left of its start.
    painter.setFont(font);
    const double before = shown.isEmpty() ? 0 : -QFontMetricsF(font, &device).leftBearing(shown[0]);
    painter.drawText(baseline + QPointF(std::max(0.0, before), 0), shown);
    return;
  }
  PrintedRow(shown, font, device, row.direction).Draw(painter, baseline, room);
}

}  // namespace qtfront
