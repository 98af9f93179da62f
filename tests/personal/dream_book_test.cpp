// The dream book's lookup, shown text, number extraction and keyword search over small books.
#include "personal/dream_book.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "ui/text_file.h"

namespace {

using Lines = std::vector<std::string>;

// Only the first character changes, and only if it is a to z: the rest of "aCQUA" stays as typed,
// and a digit or an accented letter is left alone.
TEST(DreamBook, CapitalisesOnlyAPlainLowerCaseFirstLetter) {
  EXPECT_EQ(CapitaliseDreamWord("acqua"), "Acqua");
  EXPECT_EQ(CapitaliseDreamWord("aCQUA"), "ACQUA");
  EXPECT_EQ(CapitaliseDreamWord("3gatti"), "3gatti");
  EXPECT_EQ(CapitaliseDreamWord("àncora"), "àncora");
  EXPECT_EQ(CapitaliseDreamWord(""), "");
}

// The character after the word must be a bar or a blank. "Acqu" fails because "a" follows it, and
// a line holding the bare word fails because nothing does. Case must match, so callers capitalise
// the word first.
TEST(DreamBook, EntryLineNeedsTheWholeWordThenABarOrABlank) {
  EXPECT_TRUE(IsDreamEntryLine("Acqua| limpida 12", "Acqua"));
  EXPECT_TRUE(IsDreamEntryLine("Acqua |limpida", "Acqua"));
  EXPECT_TRUE(IsDreamEntryLine("Gatto nero| 45", "Gatto"));
  EXPECT_FALSE(IsDreamEntryLine("Acqua| limpida 12", "ACQUA"));
  EXPECT_FALSE(IsDreamEntryLine("Acqua| limpida 12", "Acqu"));
  EXPECT_FALSE(IsDreamEntryLine("Acqua", "Acqua"));
  EXPECT_FALSE(IsDreamEntryLine("", "Acqua"));
}

struct ShownCase {
  const char* name;
  const char* line;
  std::size_t from;
  const char* shown;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name on failure
  // instead of the struct's raw bytes.
  friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class DreamShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(DreamShown, FollowsTheCharacterRules) {
  EXPECT_EQ(DreamShownText(GetParam().line, GetParam().from), GetParam().shown);
}

// A comma turns into a blank, so ", " shows as two. A bar vanishes before a digit, or before a
// blank and a digit, and otherwise becomes ": ". Text starts at a fixed offset past the word and
// its delimiter, so "Gatto nero" from 7 loses its "n". The case names become test names, so they
// must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Rules, DreamShown,
    ::testing::Values(ShownCase{"CommaBecomesBlank", "Acqua| limpida 12, torbida 45", 7, "limpida 12  torbida 45"},
                      ShownCase{"BarBeforeBlankAndDigitDrops", "Acqua| sporca| 33", 7, "sporca 33"},
                      ShownCase{"BarBeforeTwoDigitsDrops", "Acqua| sporca|33", 7, "sporca33"},
                      ShownCase{"BarBeforeLetterIsColon", "Acqua| sporca|e", 7, "sporca: e"},
                      ShownCase{"BarAtTheEndIsColon", "Acqua| sporca|", 7, "sporca: "},
                      ShownCase{"BlankDelimiter", "Gatto nero| 45", 7, "ero 45"},
                      ShownCase{"Continuation", "-- bevuta| 7, versata| 69", 3, "bevuta 7  versata 69"},
                      ShownCase{"AccentsKept", "Città| grande| 70", 7, "grande 70"}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is the word, the entry's text, then one line per continuation. The second "Acqua"
// line isn't a continuation, so it ends the first entry and is not shown. With no match the list
// is empty, without even the word.
TEST(DreamBook, LookUpShowsTheFirstEntryWithItsContinuations) {
  const Lines book = {"Abete| verde| 51",   "Acqua| limpida| 12, torbida| 45",
                      "-- santa| 84",       "-- gelata| 83",
                      "-- del mare| 76",    "Acqua| seconda| 9",
                      "Acquario| vuoto| 40"};
  EXPECT_EQ(LookUpDream(book, "Acqua"),
            (Lines{"Acqua", "limpida 12  torbida 45", "santa 84", "gelata 83", "del mare 76"}));
  EXPECT_EQ(LookUpDream(book, "Gatto"), Lines{});
  EXPECT_EQ(LookUpDream({}, "Acqua"), Lines{});
}

TEST(DreamBook, LookUpEndsAtAnEmptyLineAndAtTheEndOfTheBook) {
  EXPECT_EQ(LookUpDream({"Acqua| uno| 1", "", "-- due| 2"}, "Acqua"), (Lines{"Acqua", "uno 1"}));
  EXPECT_EQ(LookUpDream({"Vino| rosso| 45"}, "Vino"), (Lines{"Vino", "rosso 45"}));
}

// The limit of 50 doesn't end the search: the ten continuations left over are passed by, and the
// next entry for the same word is shown in full.
TEST(DreamBook, AnEntryWithSixtyContinuationsShowsFiftyThenTheNextEntry) {
  Lines book = {"Acqua| prima| 1"};
  for (int k = 1; k <= 60; ++k) book.push_back("-- riga " + std::to_string(k));
  book.push_back("Acqua| dopo| 2");
  book.push_back("-- fine");
  const Lines shown = LookUpDream(book, "Acqua");
  // Word and first line make 2, the continuations 50, and the second entry adds its word, its text
  // and one continuation.
  ASSERT_EQ(shown.size(), 2u + 50u + 3u);
  EXPECT_EQ(shown[51], "riga 50");
  EXPECT_EQ(shown[52], "Acqua");
  EXPECT_EQ(shown[53], "dopo 2");
  EXPECT_EQ(shown[54], "fine");
}

// A token is at most two characters, so "1990" yields "19" and "7x" comes through whole. In "x7"
// the digit follows a letter and starts nothing. Weeding out non-numbers is left to DreamNumbers.
TEST(DreamBook, TokensStartAtADigitAfterABlankOrAtTheLineStart) {
  const Lines results = {"Acqua 12", "limpida 12  torbida 45", "x7 7x 1990 05", "3"};
  EXPECT_EQ(DreamTokens(results), (Lines{"12", "45", "7x", "19", "05", "3"}));
}

TEST(DreamBook, OnlyLinesTwoToFiftyOneAreScanned) {
  Lines results(60, "");
  results[0] = "22";
  results[50] = "33";
  results[51] = "44";
  EXPECT_EQ(DreamTokens(results), Lines{"33"});
}

// A repeated number moves to its last place: 12, 45, 12, 7 gives 45, 12, 7. Tokens with a
// non-digit and values outside 1 to 90 are dropped, and "05" counts as 5. The list stops at 50
// numbers.
TEST(DreamBook, NumbersKeepTheLastOccurrenceAndSkipWhatIsNotADreamNumber) {
  EXPECT_EQ(DreamNumbers({"12", "45", "12", "7"}), (std::vector<int>{45, 12, 7}));
  EXPECT_EQ(DreamNumbers({"05", "0", "00", "95", "7x", "5.", "19"}), (std::vector<int>{5, 19}));
  Lines many;
  for (int k = 1; k <= 60; ++k) many.push_back(std::to_string(k));
  const std::vector<int> first50 = DreamNumbers(many);
  ASSERT_EQ(first50.size(), 50u);
  EXPECT_EQ(first50.back(), 50);
}

// Offsets count the CR and LF characters, which puts the second line at 7. After a hit the search
// goes on behind it, so "aa" is found twice in "aaaa" and not three times.
TEST(DreamBook, KeywordOccurrencesAreFoundInTextOrderCaseSensitively) {
  const std::string text = "Acqua\r\nacqua limpida, acqua torbida\r\ncasa";
  EXPECT_EQ(KeywordOccurrences(text, "acqua"), (std::vector<std::size_t>{7, 22}));
  EXPECT_EQ(KeywordOccurrences(text, "ca"), (std::vector<std::size_t>{37}));
  EXPECT_EQ(KeywordOccurrences("aaaa", "aa"), (std::vector<std::size_t>{0, 2}));
  EXPECT_TRUE(KeywordOccurrences(text, "vino").empty());
}

// An empty keyword isn't a blank one. Two blanks do occur in "a   b", yet a keyword of blanks
// alone finds nothing, while blanks beside a letter are matched like other characters.
TEST(DreamBook, AKeywordOfBlanksIsRefusedAndAKeywordWithBlanksEnds) {
  EXPECT_TRUE(IsBlankKeyword("   "));
  EXPECT_FALSE(IsBlankKeyword(""));
  EXPECT_FALSE(IsBlankKeyword(" a "));
  EXPECT_TRUE(KeywordOccurrences("a   b", "  ").empty());
  EXPECT_EQ(KeywordOccurrences("a a a", " a"), (std::vector<std::size_t>{1, 3}));
}

// The shipped dream book: every headword capitalised, every number 1..90, every entry's numbers
// clean, and a common word found with its continuation lines.
TEST(DreamBook, TheShippedBookIsWellFormed) {
  const auto lines = ui::ReadTextLines(std::filesystem::path(ZANDORIA_SOURCE_DIR) / "data" / "cabala.dat");
  ASSERT_TRUE(lines.has_value());
  int headwords = 0;
  for (const std::string& line : *lines) {
    // An empty line would end an entry early and cut off its continuations.
    ASSERT_FALSE(line.empty());
    if (IsDreamContinuationLine(line)) continue;
    ++headwords;
    const std::string word = line.substr(0, line.find('|'));
    ASSERT_EQ(CapitaliseDreamWord(word), word) << line;
    const Lines shown = LookUpDream(*lines, word);
    ASSERT_GE(shown.size(), 2u) << word;
    const Lines tokens = DreamTokens(shown);
    ASSERT_FALSE(tokens.empty()) << word;
    for (const std::string& token : tokens) {
      // This check must come before std::stoi, which would read "7x" as 7 and let the bad token
      // through.
      ASSERT_EQ(token.find_first_not_of("0123456789"), std::string::npos) << word << ": " << token;
      const int n = std::stoi(token);
      ASSERT_TRUE(n >= 1 && n <= 90) << word << ": " << token;
    }
  }
  EXPECT_GE(headwords, 400);
  const Lines acqua = LookUpDream(*lines, "Acqua");
  EXPECT_GT(acqua.size(), 2u);
  EXPECT_EQ(acqua[1].substr(0, 10), "limpida 12");
}

}  // namespace
