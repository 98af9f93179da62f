// The weekly best reports line for line, and the tickets of the weekly check.
#include "groups/weekly_best_reports.h"

#include <gtest/gtest.h>

namespace {

using groups::ResultTexts;

// The four "0" at the end stand for places left empty by a count of six; the reports print them as
// they are.
const ResultTexts kDecade = {"1", "9", "3", "25", "26", "28", "0", "0", "0", "0"};
const ResultTexts kAll = {"10", "11", "12", "13", "4", "5", "6", "1", "2", "3"};
const std::string kSite = "https://site";
// The expected title stands between two of these 180-dash lines.
const std::string kRuler(180, '-');

// The whole report is compared, so any change of spacing shows up. Ten numbers go five to a row
// with two spaces between them, and the draw they are valid for is the computed one plus one: 4100
// gives 4101.
TEST(WeeklyReports, AllNumbersLineForLine) {
  const std::vector<std::string> expected = {
      kRuler,
      std::string(46, ' ') + "Zandoria: I migliori della settimana (tra Tutti i Numeri)  ~  https://site",
      kRuler,
      "",
      "Numeri calcolati all'estrazione numero 4100, validi per l'estrazione numero 4101",
      "",
      "",
      "I Migliori Numeri tra Tutti i Numeri",
      "10  11  12  13  4",
      "5  6  1  2  3",
      "",
      "",
      "",
      "I Migliori della Settimana tra Tutti i Numeri forniti da Zandoria - by https://site"};
  EXPECT_EQ(groups::WeeklyAllReport(kAll, 4100, kSite), expected);
}

// The heading follows the draw line at once, at index 5 instead of 7, which makes this report 12
// lines long against 14 for all numbers.
TEST(WeeklyReports, DecadesHaveNoGapBeforeTheirHeading) {
  const auto lines = groups::WeeklyDecadeReport(kDecade, 7, kSite);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[1], std::string(46, ' ') + "Zandoria: I migliori della settimana (tra le Decine)  ~  https://site");
  EXPECT_EQ(lines[5], "I Migliori Numeri tra le Decine");
  EXPECT_EQ(lines[7], "28  0  0  0  0");
  EXPECT_EQ(lines[11], "I Migliori della Settimana tra le Decine forniti da Zandoria - by https://site");
}

TEST(WeeklyReports, BothListsNameTheirOwnDrawWhenTheyDiffer) {
  const auto same = groups::WeeklyBothReport(kDecade, 50, kAll, 50, kSite);
  ASSERT_EQ(same.size(), 19u);
  EXPECT_EQ(same[4], "Numeri calcolati all'estrazione numero 50, validi per l'estrazione numero 51");
  EXPECT_EQ(same[11], "");
  EXPECT_EQ(same[12], "I Migliori Numeri tra Tutti i Numeri");
  EXPECT_EQ(same[14], "5  6  1  2  3");
  const auto apart = groups::WeeklyBothReport(kDecade, 50, kAll, 60, kSite);
  ASSERT_EQ(apart.size(), 19u);
  EXPECT_EQ(apart[11], "Numeri calcolati all'estrazione numero 60, validi per l'estrazione numero 61");
}

TEST(WeeklyReports, SystemPrintCarriesTheMemoLines) {
  const auto lines = groups::WeeklySystemReport(kAll, 9, {"", "", "a", "b", "c", "d", "e"}, kSite);
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[7], "Numeri Segnalati:");
  EXPECT_EQ(lines[8], "10  11  12  13  4  5  6  1  2  3");
  EXPECT_EQ(lines[10], "Sistema:");
  EXPECT_EQ(lines[13], "a");
  EXPECT_EQ(lines[17], "e");
  EXPECT_EQ(lines[18], "");
}

// Six numbers make 15 pairs. Covering them all means that any two hits among the six places fall
// together in at least one ticket.
TEST(WeeklyTickets, EveryPairOfTheSixLiesInATicketOfRowSix) {
  const auto rows = groups::WeeklyTicketPositions("6");
  ASSERT_EQ(rows.size(), 6u);
  for (int a = 1; a <= 6; ++a) {
    for (int b = a + 1; b <= 6; ++b) {
      bool covered = false;
      for (const auto& row : rows) {
        // The lambda refers to the current row, so it must not outlive this pass of the loop.
        const auto has = [&row](int p) { return std::find(row.begin(), row.end(), p) != row.end(); };
        covered = covered || (has(a) && has(b));
      }
      EXPECT_TRUE(covered) << a << "," << b;
    }
  }
  EXPECT_EQ(groups::WeeklyTicketPositions("4"),
            (std::vector<std::vector<int>>{{1, 2, 5}, {2, 3, 5}, {1, 2, 3}, {1, 3, 5}}));
  EXPECT_EQ(groups::WeeklyTicketPositions("2"), (std::vector<std::vector<int>>{{1, 3}}));
  // A text without a row gives an empty list and no error, so a caller simply writes no tickets.
  EXPECT_TRUE(groups::WeeklyTicketPositions("7").empty());
  EXPECT_TRUE(groups::WeeklyTicketPositions("").empty());
}

}  // namespace
