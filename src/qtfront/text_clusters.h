// Where a text may be cut without cutting a character as the reader sees it.
#pragma once

#include <QString>
#include <vector>

namespace qtfront {

// True where code point `c` after code point `before` belongs to the same character, whatever else
// surrounds them: `c` is a combining mark, a joiner (ZWJ, ZWNJ), a variation selector, an emoji
// skin-tone modifier or a tag character, or `before` is a ZWJ.
bool JoinedToPrevious(char32_t before, char32_t c);

// The code point that begins at text[at]; a lone surrogate stands for itself.
char32_t CodePointAt(const QString& text, qsizetype at);

// The offsets (in UTF-16 units) at which the characters of `text` begin, in order, into `out`: 0 first,
// nothing for an empty text. A character is a base with its marks, a surrogate pair, an emoji sequence
// (joined by ZWJ, with its selectors and modifiers), a flag's pair of regional indicators. Qt's grapheme
// finder is asked first, but a boundary it reports is kept only where none of those is split: after
// some scripts it reports boundaries inside surrogate pairs, before marks and inside flags.
void CharacterStarts(const QString& text, std::vector<qsizetype>& out);
std::vector<qsizetype> CharacterStarts(const QString& text);

// The offsets at which the code points of text[from, to) begin, in order, into `out`: a surrogate pair
// is one code point. The cuts of last resort, inside a character too wide for anything.
void CodePointStarts(const QString& text, qsizetype from, qsizetype to, std::vector<qsizetype>& out);

}  // namespace qtfront
