// Where a text may be cut without cutting a character as the reader sees it.
#include "qtfront/text_clusters.h"

#include <QTextBoundaryFinder>

namespace qtfront {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsRegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The code point at `at` and its length in units; a lone surrogate is a code point of its own.
char32_t CodePointOf(const QString& text, qsizetype at, qsizetype& length) {
  const QChar c = text[at];
  if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
    length = 2;
    return QChar::surrogateToUcs4(c, text[at + 1]);
  }
  length = 1;
  return c.unicode();
}

// A code point that belongs to the character before it and never begins one.
bool ContinuesCharacter(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:  // accents, and the variation selectors
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:  // the keycap
      return true;
    default:
      break;
  }
  return c == 0x200C || c == kZeroWidthJoiner || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
         (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

}  // namespace

char32_t CodePointAt(const QString& text, qsizetype at) {
  qsizetype length = 0;
  return CodePointOf(text, at, length);
}

bool JoinedToPrevious(char32_t before, char32_t c) { return ContinuesCharacter(c) || before == kZeroWidthJoiner; }

void CharacterStarts(const QString& text, std::vector<qsizetype>& out) {
  out.clear();
  if (text.isEmpty()) return;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype boundary = finder.toNextBoundary();
  qsizetype length = 0;
  char32_t before = CodePointOf(text, 0, length);
  int indicators = IsRegionalIndicator(before) ? 1 : 0;  // regional indicators just before `at`
  out.push_back(0);
  for (qsizetype at = length; at < text.size(); at += length) {
    const char32_t c = CodePointOf(text, at, length);
    while (boundary >= 0 && boundary < at) boundary = finder.toNextBoundary();
    const bool secondOfPair = IsRegionalIndicator(c) && indicators % 2 == 1;
    if (boundary == at && !JoinedToPrevious(before, c) && !secondOfPair) out.push_back(at);
    indicators = IsRegionalIndicator(c) ? indicators + 1 : 0;
    before = c;
  }
}

std::vector<qsizetype> CharacterStarts(const QString& text) {
  std::vector<qsizetype> out;
  CharacterStarts(text, out);
  return out;
}

void CodePointStarts(const QString& text, qsizetype from, qsizetype to, std::vector<qsizetype>& out) {
  out.clear();
  qsizetype length = 0;
  for (qsizetype at = from; at < to; at += length) {
    CodePointOf(text, at, length);
    out.push_back(at);
  }
}

}  // namespace qtfront
