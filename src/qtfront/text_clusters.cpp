// Where a text may be cut without cutting a character as the reader sees it.
#include "qtfront/text_clusters.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace qtfront {

namespace {

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

int BreakKind(char32_t c) { return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK); }

// ICU's finder of characters, made once for each thread that asks (making one reads its rules).
icu::BreakIterator* CharacterFinder() {
  thread_local std::unique_ptr<icu::BreakIterator> finder = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  return finder.get();
}

}  // namespace

Qt::LayoutDirection LineDirection(const QString& text) {
  Qt::LayoutDirection direction = Qt::LeftToRight;
  int isolates = 0;  // isolate initiators not yet matched by a PDI
  EveryCodePoint(text, [&](char32_t c, qsizetype) {
    switch (u_charDirection(static_cast<UChar32>(c))) {
      case U_LEFT_TO_RIGHT:
        return isolates > 0;
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC:
        if (isolates > 0) return true;
        direction = Qt::RightToLeft;
        return false;
      case U_LEFT_TO_RIGHT_ISOLATE:
      case U_RIGHT_TO_LEFT_ISOLATE:
      case U_FIRST_STRONG_ISOLATE:
        ++isolates;
        return true;
      case U_POP_DIRECTIONAL_ISOLATE:
        isolates = std::max(0, isolates - 1);
        return true;
      default:
        return true;
    }
  });
  return direction;
}

bool JoinedToPrevious(char32_t before, char32_t c) {
  const int kind = BreakKind(c);
  const int kindBefore = BreakKind(before);
  return kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK || kindBefore == U_GCB_PREPEND ||
         kindBefore == U_GCB_ZWJ;
}

namespace {

// The kind of `c` for Unicode's rules of characters, ASCII told without asking ICU.
int KindOf(char32_t c) {
  if (c >= 0x80) return BreakKind(c);
  if (c == '\r') return U_GCB_CR;
  if (c == '\n') return U_GCB_LF;
  return c < 0x20 || c == 0x7F ? U_GCB_CONTROL : U_GCB_OTHER;
}

bool BreaksAlways(int kind) { return kind == U_GCB_CONTROL || kind == U_GCB_CR || kind == U_GCB_LF; }

// The starts of the characters of `text` into `out`, where each cut or join between two code points
// follows from rules that ICU applies whatever else it holds: a line end or control stands alone, a
// mark or joiner is bound to what precedes it, so is what follows a prepended sign, and a plain letter
// or sign begins a character unless an Indic conjunct may be joining it (a letter from U+0900 on,
// after such a letter in the same character). False, with `out` to be found by ICU, wherever a cut
// needs more of ICU's rules: emoji sequences, flags, Hangul syllables, conjuncts. Much cheaper than
// ICU's finder, and a text of marks and zero-width spaces holds nothing else.
bool PlainCharacterStarts(const QString& text, std::vector<qsizetype>& out) {
  int before = U_GCB_CONTROL;
  bool mayJoinConjunct = false;  // the character so far holds a code point from U+0900 on
  // The kinds of the last two code points from U+0080 on that ICU was asked about: a text of a few
  // code points repeated (a letter and its marks, zero-width spaces between) asks no more.
  std::array<std::pair<char32_t, int>, 2> known{{{0, 0}, {0, 0}}};
  std::size_t older = 0;  // the one to give way
  const auto knownKind = [&known, &older](char32_t c) {
    if (c < 0x80) return KindOf(c);
    if (known[0].first == c) return known[0].second;
    if (known[1].first == c) return known[1].second;
    known[older] = {c, BreakKind(c)};
    older ^= 1;
    return known[older ^ 1].second;
  };
  return EveryCodePoint(text, [&](char32_t c, qsizetype at) {
    const int kind = knownKind(c);
    bool starts = false;
    if (at == 0) {
      starts = true;
    } else if (before == U_GCB_CR && kind == U_GCB_LF) {
      starts = false;
    } else if (BreaksAlways(before) || BreaksAlways(kind)) {
      starts = true;
    } else if (kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK || before == U_GCB_PREPEND) {
      starts = false;
    } else if (kind == U_GCB_OTHER && !(mayJoinConjunct && c >= 0x900) &&
               !(c >= 0x80 && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EXTENDED_PICTOGRAPHIC))) {
      starts = true;
    } else {
      return false;
    }
    if (starts) {
      out.push_back(at);
      mayJoinConjunct = false;
    }
    mayJoinConjunct = mayJoinConjunct || c >= 0x900;
    before = kind;
    return true;
  });
}

}  // namespace

void CharacterStarts(const QString& text, std::vector<qsizetype>& out) {
  out.clear();
  if (text.isEmpty() || PlainCharacterStarts(text, out)) return;
  out.clear();
  icu::BreakIterator* finder = CharacterFinder();
  UErrorCode status = U_ZERO_ERROR;
  UText source = UTEXT_INITIALIZER;
  utext_openUChars(&source, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
  if (finder != nullptr && U_SUCCESS(status)) finder->setText(&source, status);
  if (finder == nullptr || U_FAILURE(status)) {
    // Without ICU's rules every code point counts as a character: never a surrogate pair cut.
    utext_close(&source);
    CodePointStarts(text, 0, text.size(), out);
    return;
  }
  for (int32_t at = finder->first(); at != icu::BreakIterator::DONE && at < text.size(); at = finder->next()) {
    out.push_back(at);
  }
  // The finder keeps a handle on the text, never read again before the next text is set.
  utext_close(&source);
}

std::vector<qsizetype> CharacterStarts(const QString& text) {
  std::vector<qsizetype> out;
  CharacterStarts(text, out);
  return out;
}

std::vector<qsizetype> CharacterStartsUpTo(const QString& text, qsizetype end) {
  if (end < 0) return {};
  if (end >= text.size()) return CharacterStarts(text);
  std::vector<qsizetype> starts = CharacterStarts(text.first(end + CodePointUnits(CodePointAt(text, end))));
  while (!starts.empty() && starts.back() > end) starts.pop_back();
  return starts;
}

void CodePointStarts(const QString& text, qsizetype from, qsizetype to, std::vector<qsizetype>& out) {
  out.clear();
  int indicators = 0;  // regional indicators in a row just before `at`
  EveryCodePoint(text, from, to, [&](char32_t c, qsizetype at) {
    const bool indicator = IsRegionalIndicator(c);
    // The second indicator of a flag stays with the first.
    if (!(indicator && indicators % 2 == 1)) out.push_back(at);
    indicators = indicator ? indicators + 1 : 0;
    return true;
  });
}

}  // namespace qtfront
