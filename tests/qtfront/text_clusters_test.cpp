// Characters as Unicode's rules find them (extended grapheme clusters, as ICU finds them, in any
// mixture), the cuts of last resort between code points, and a line's direction.
#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <QChar>
#include <QString>
#include <Qt>
#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "qtfront/text_clusters.h"

namespace {

// Characters as Unicode's rules find them, whatever the script or the characters before them.
TEST(TextClusters, CharactersAreExtendedGraphemeClusters) {
  struct Case {
    const char* name;
    QString text;
    std::vector<qsizetype> starts;
  };
  const Case cases[] = {
      {"an emoji and two flags", QStringLiteral("\U0001F600\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9"), {0, 2, 6}},
      {"a letter, a blank and an emoji", QStringLiteral("\u0915 \U0001F600"), {0, 1, 2}},
      {"thai sara am", QStringLiteral("\u0E01\u0E33"), {0}},
      {"lao sara am after a blank", QStringLiteral("x \u0EB3"), {0, 1}},
      {"a halfwidth voiced mark", QStringLiteral("\uFF76\uFF9E"), {0}},
      {"a prepended sign", QStringLiteral("\u0600\u0661"), {0}},
      {"a family", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466x"), {0, 11}},
      {"a lone surrogate", QString(QChar(0xD800)) + QStringLiteral("a\u0301"), {0, 1}},
      {"a halfwidth voiced mark after a latin letter", QStringLiteral("x\uFF9E"), {0}},
      {"sara am after a latin letter", QStringLiteral("a\u0E33"), {0}},
      {"a prepended sign before a latin letter", QStringLiteral("\u0600x"), {0}},
      {"pictographs below U+0900 joined", QStringLiteral("\u00AE\u200D\u00A9x"), {0, 3}},
      {"a conjunct", QStringLiteral("\u0915\u094D\u0937\u0301x"), {0, 4}},
      {"a line end of two units", QStringLiteral("a\r\nb\n\r"), {0, 1, 3, 4, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(qtfront::CharacterStarts(c.text), c.starts) << c.name;
  // The cuts of last resort: between code points, never inside a surrogate pair or a flag.
  std::vector<qsizetype> points;
  const QString flags = QStringLiteral("\U0001F600\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9\u0301");
  qtfront::CodePointStarts(flags, 0, flags.size(), points);
  EXPECT_EQ(points, (std::vector<qsizetype>{0, 2, 6, 10}));
}

// The starts found from a text's first units are the whole text's, wherever the part ends: also before
// the low half of a skin tone, inside a flag, or within a family.
TEST(TextClusters, StartsUpToAnyPlaceAreThoseOfTheWholeText) {
  const QString text = QStringLiteral(
      "\U0001F44D\U0001F3FD\U0001F1EE\U0001F1F9\U0001F1EE\U0001F1F9a\u0301\U0001F468\u200D\U0001F469\u200D"
      "\U0001F467 \u0915\u094D\u0937\U0001F3FD");
  const std::vector<qsizetype> whole = qtfront::CharacterStarts(text);
  for (qsizetype end = 0; end <= text.size(); ++end) {
    std::vector<qsizetype> expected;
    std::copy_if(whole.begin(), whole.end(), std::back_inserter(expected), [end](qsizetype s) { return s <= end; });
    EXPECT_EQ(qtfront::CharacterStartsUpTo(text, end), expected) << "up to " << end;
  }
}

// Characters are ICU's in any mixture of code points: of plain letters, marks, controls and line ends,
// which are found without ICU's finder, and of emoji, flags, Hangul and Indic conjuncts beside them.
TEST(TextClusters, CharactersAreIcusInAnyMixture) {
  const char32_t pool[] = {'a',     'Z',     ' ',     '\r',    '\n',    '\t',    0x7F,    0x85,    0xAD,
                           0xA9,    0xE8,    0x0301,  0x0345,  0x05D0,  0x05B8,  0x0627,  0x064B,  0x0600,
                           0x06DD,  0x0915,  0x0937,  0x094D,  0x093F,  0x093C,  0x0903,  0x0995,  0x09CD,
                           0x0D15,  0x0D4D,  0x0E01,  0x0E33,  0x1100,  0x1161,  0x11A8,  0xAC00,  0xAC01,
                           0x200B,  0x200C,  0x200D,  0x2028,  0x2194,  0x2764,  0xFE0F,  0x20E3,  0xFF9E,
                           0xD800,  0xDC00,  0x6F22,  0x1F1EE, 0x1F1F9, 0x1F44D, 0x1F3FD, 0x1F600, 0x1FAE8,
                           0x11000, 0x110BD, 0x1D165, 0xE0001, 0xE0061, 0xE007F, 0x0378,  0xAE};
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> finder(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  ASSERT_TRUE(U_SUCCESS(status));
  std::mt19937 random(29);
  std::vector<qsizetype> starts;
  for (int k = 0; k < 200000; ++k) {
    QString text;
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) {
      const char32_t c = pool[random() % std::size(pool)];
      text += c > 0xFFFF ? QString::fromUcs4(&c, 1) : QString(QChar(static_cast<char16_t>(c)));
    }
    const icu::UnicodeString unicode(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                     static_cast<int32_t>(text.size()));
    finder->setText(unicode);
    std::vector<qsizetype> expected;
    for (int32_t at = finder->first(); at != icu::BreakIterator::DONE && at < text.size(); at = finder->next()) {
      expected.push_back(at);
    }
    qtfront::CharacterStarts(text, starts);
    if (starts != expected) {
      std::string units;
      for (const QChar unit : text) units += QString::number(unit.unicode(), 16).toStdString() + " ";
      ADD_FAILURE() << "the characters of " << units << "are not ICU's";
      return;
    }
  }
}

// A line's direction is its first strong letter's, as Unicode 15 has the characters; what an isolate
// holds is passed over.
TEST(TextClusters, ALinesDirectionIsItsFirstStrongLetterAsUnicode15HasIt) {
  struct Case {
    const char* name;
    QString line;
    Qt::LayoutDirection direction;
  };
  const Case cases[] = {
      {"latin", QStringLiteral("Numero 12"), Qt::LeftToRight},
      {"arabic", QStringLiteral("\u0645\u0631\u062D\u0628\u0627"), Qt::RightToLeft},
      {"hebrew after digits and brackets", QStringLiteral("12 (\u05E9\u05DC\u05D5\u05DD) x"), Qt::RightToLeft},
      {"latin before arabic", QStringLiteral("(ciao) \u0645\u0631\u062D\u0628\u0627"), Qt::LeftToRight},
      {"a unicode 15 emoji before arabic", QStringLiteral("\U0001FAE8 \u0645\u0631\u062D\u0628\u0627 123 (ciao)"),
       Qt::RightToLeft},
      {"unicode 15 emoji before hebrew", QStringLiteral("\U0001FA77\U0001FACE\u05E9"), Qt::RightToLeft},
      {"latin isolated before arabic", QStringLiteral("\u2067abc\u2069 \u0645\u0631\u062D\u0628\u0627"),
       Qt::RightToLeft},
      {"arabic isolated before latin", QStringLiteral("\u2068\u0645\u0631\u2069 abc"), Qt::LeftToRight},
      {"no strong letter", QStringLiteral("\U0001FAE8 123 ()"), Qt::LeftToRight},
      {"empty", QString(), Qt::LeftToRight},
  };
  for (const Case& c : cases) EXPECT_EQ(qtfront::LineDirection(c.line), c.direction) << c.name;
}

}  // namespace
