// Where a text may be cut without cutting a character as the reader sees it.
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace qtfront {

// The code point that begins at text[at]; a lone surrogate stands for itself. Inline: every loop over a
// text's code points asks it of each.
inline char32_t CodePointAt(const QString& text, qsizetype at) {
  const QChar c = text[at];
  if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
    return QChar::surrogateToUcs4(c, text[at + 1]);
  }
  return c.unicode();
}

// How many UTF-16 units code point `c` takes: the step from it to the next code point.
constexpr qsizetype CodePointUnits(char32_t c) { return c > 0xFFFF ? 2 : 1; }

// Calls `visit(c, at)` for each code point `c` of text[from, to), in order, `at` the offset where it
// begins, until `visit` answers false; answers whether it never did. A code point that begins before
// `to` is visited whole, also where its low half lies at `to`.
template <class Visit>
bool EveryCodePoint(const QString& text, qsizetype from, qsizetype to, Visit&& visit) {
  for (qsizetype at = from; at < to;) {
    const char32_t c = CodePointAt(text, at);
    if (!visit(c, at)) return false;
    at += CodePointUnits(c);
  }
  return true;
}
template <class Visit>
bool EveryCodePoint(const QString& text, Visit&& visit) {
  return EveryCodePoint(text, 0, text.size(), std::forward<Visit>(visit));
}

// The direction of a line as the Unicode bidirectional algorithm finds it for a paragraph (its rules
// P2 and P3): right to left where its first strong letter (passing over what lies between an isolate
// initiator and its matching PDI) is right to left, else left to right. The characters' directions are
// ICU's (Unicode 15 with ICU 72), as the characters themselves, not Qt's older tables: for Qt 6.4 an
// emoji of Unicode 15 is unassigned, and so a letter left to right.
Qt::LayoutDirection LineDirection(const QString& text);

// True where code point `c` after code point `before` is bound to it by Unicode's rules for
// characters, whatever else surrounds them: `c` extends `before` (a mark, a joiner, a variation
// selector, a skin tone, a spacing vowel sign), or `before` is a prepended sign or a ZWJ. The cuts
// inside a character too wide for a row are better taken elsewhere.
bool JoinedToPrevious(char32_t before, char32_t c);

// The offsets (in UTF-16 units) at which the characters of `text` begin, in order, into `out`: 0 first,
// nothing for an empty text. A character is an extended grapheme cluster as ICU finds it: a base with
// its marks, a surrogate pair, an emoji sequence, a flag's pair of regional indicators, a Hangul
// syllable. The cost grows with the length of the text.
void CharacterStarts(const QString& text, std::vector<qsizetype>& out);
std::vector<qsizetype> CharacterStarts(const QString& text);

// The starts of the characters of `text` up to `end`, one at `end` included, as the whole text has them:
// found from its first units only, however long the text (a character's start depends on what precedes
// it and on the code point there, whole: the low half of a surrogate pair too).
std::vector<qsizetype> CharacterStartsUpTo(const QString& text, qsizetype end);

// The offsets at which the code points of text[from, to) begin, in order, into `out`: a surrogate pair
// is one code point, and so is each pair of regional indicators (a flag) counted from `from`. The cuts
// of last resort, inside a character too wide for anything.
void CodePointStarts(const QString& text, qsizetype from, qsizetype to, std::vector<qsizetype>& out);

}  // namespace qtfront
