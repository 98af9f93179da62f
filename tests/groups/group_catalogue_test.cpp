// The two catalogues of predefined intervals: names, sizes, numbers and slot order.
#include "groups/group_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using groups::Catalogue;
using groups::CinqSestCatalogue;
using groups::FindGroup;
using groups::FindInterval;
using groups::GroupCatalogue;

// An unknown group or interval gives an empty vector instead of a null dereference, so a misspelt
// name in a test row shows up as a failed comparison that prints the names.
std::vector<int> NumbersOf(const Catalogue& c, const std::string& group, const std::string& interval) {
  const auto* g = FindGroup(c, group);
  if (g == nullptr) return {};
  const auto* i = FindInterval(*g, interval);
  return i == nullptr ? std::vector<int>{} : i->numbers;
}

// Every interval has the group's width of distinct numbers in 1..90, zeros after them, and is named
// by its first and last number.
void ExpectWellFormed(const Catalogue& c, int slots) {
  for (const auto& g : c) {
    for (const auto& i : g.intervals) {
      // The size is asserted, not just expected, because the loop below indexes every slot. A
      // failed assertion leaves only this helper, at the first interval of the wrong size; the
      // calling test goes on.
      ASSERT_EQ(static_cast<int>(i.numbers.size()), slots) << g.name << " " << i.name;
      std::set<int> seen;
      for (int s = 0; s < slots; ++s) {
        const int n = i.numbers[static_cast<std::size_t>(s)];
        // The width counts the slots in use. With ten slots and a width of 9, indexes 0 to 8 must
        // hold numbers and index 9 must be 0.
        if (s < g.width) {
          EXPECT_TRUE(n >= 1 && n <= 90) << g.name << " " << i.name;
          // The insert reports false in its second member when the number is already in the set,
          // which is how a repeat within one interval is caught.
          EXPECT_TRUE(seen.insert(n).second) << g.name << " " << i.name << " repeats " << n;
        } else {
          EXPECT_EQ(n, 0) << g.name << " " << i.name;
        }
      }
      // First and last go by slot order, not by size: 90, 3, 6, 30, 33, 36, 60, 63, 66, 0 is named
      // "90-66". Taking index width - 1, here 8, steps over the closing zero.
      EXPECT_EQ(i.name, std::to_string(i.numbers.front()) + "-" +
                            std::to_string(i.numbers[static_cast<std::size_t>(g.width - 1)]));
    }
  }
}

TEST(GroupCatalogue, ElevenGroupsOf102IntervalsInOrder) {
  const Catalogue& c = GroupCatalogue();
  const std::vector<std::pair<std::string, int>> expected = {{"Decine Naturali", 9},
                                                             {"Decine Cabalistiche", 9},
                                                             {"Decine Simmetriche", 9},
                                                             {"Decine Somma 19", 9},
                                                             {"Figure", 9},
                                                             {"Controfigure", 10},
                                                             {"Figura Consecutiva", 10},
                                                             {"Cadenze", 10},
                                                             {"Cifra Pura", 9},
                                                             {"Cifra Impura", 9},
                                                             {"Triploni", 9}};
  // Must stop the test on a mismatch, since the loop below uses the catalogue's index to read the
  // expected list.
  ASSERT_EQ(c.size(), expected.size());
  int total = 0;
  for (std::size_t g = 0; g < c.size(); ++g) {
    EXPECT_EQ(c[g].name, expected[g].first);
    EXPECT_EQ(static_cast<int>(c[g].intervals.size()), expected[g].second) << c[g].name;
    // The first five groups fill all ten slots; the six after them use nine and end in a zero.
    EXPECT_EQ(c[g].width, g < 5 ? 10 : 9) << c[g].name;
    total += static_cast<int>(c[g].intervals.size());
  }
  EXPECT_EQ(total, 102);
  ExpectWellFormed(c, 10);
}

TEST(GroupCatalogue, IntervalsFollowTheirGroupsRules) {
  const Catalogue& c = GroupCatalogue();
  struct Row {
    const char* group;
    const char* interval;
    std::vector<int> numbers;
  };
  // The rows are samples in exact slot order, zeros included. In "Decine Simmetriche" the numbers
  // pair up to 91: for "31-58" these are 31+60, 76+15, 7+84, 52+39 and 33+58. "Controfigure"
  // climbs by 11, with 11 itself put in as the second number of "3-80". "Triploni" takes three
  // numbers 3 apart and repeats them 30 and 60 higher; in "90-66" the 90 stands where 0 would be,
  // so 3 and 6 follow it.
  const Row rows[] = {
      {"Decine Cabalistiche", "1-90", {1, 2, 3, 4, 5, 6, 7, 8, 9, 90}},
      {"Decine Simmetriche", "1-88", {1, 46, 67, 22, 90, 45, 24, 69, 3, 88}},
      {"Decine Simmetriche", "31-58", {31, 76, 7, 52, 60, 15, 84, 39, 33, 58}},
      {"Decine Simmetriche", "81-8", {81, 36, 57, 12, 10, 55, 34, 79, 83, 8}},
      {"Decine Somma 19", "9-82", {9, 10, 27, 28, 45, 46, 63, 64, 81, 82}},
      {"Controfigure", "1-89", {1, 12, 23, 34, 45, 56, 67, 78, 89, 0}},
      {"Controfigure", "3-80", {3, 11, 14, 25, 36, 47, 58, 69, 80, 0}},
      {"Figura Consecutiva", "1-81", {1, 20, 21, 40, 41, 60, 61, 80, 81, 0}},
      {"Figura Consecutiva", "10-90", {10, 11, 30, 31, 50, 51, 70, 71, 90, 0}},
      {"Cadenze", "2-82", {2, 12, 22, 32, 42, 52, 62, 72, 82, 0}},
      {"Cifra Pura", "2-82", {2, 20, 22, 24, 26, 28, 42, 62, 82, 0}},
      {"Cifra Pura", "9-80", {9, 19, 20, 39, 40, 59, 60, 79, 80, 0}},
      {"Cifra Impura", "10-81", {10, 12, 14, 16, 18, 21, 41, 61, 81, 0}},
      {"Cifra Impura", "10-90", {10, 29, 30, 49, 50, 69, 70, 89, 90, 0}},
      {"Triploni", "1-67", {1, 4, 7, 31, 34, 37, 61, 64, 67, 0}},
      {"Triploni", "90-66", {90, 3, 6, 30, 33, 36, 60, 63, 66, 0}},
      {"Triploni", "23-89", {23, 26, 29, 53, 56, 59, 83, 86, 89, 0}},
  };
  for (const Row& r : rows) EXPECT_EQ(NumbersOf(c, r.group, r.interval), r.numbers) << r.group << " " << r.interval;
  std::vector<std::string> names;
  for (const auto& i : FindGroup(c, "Controfigure")->intervals) names.push_back(i.name);
  EXPECT_EQ(names, (std::vector<std::string>{"1-89", "2-90", "3-80", "4-81", "5-82", "6-83", "7-84", "8-85", "9-86",
                                             "10-88"}));
  names.clear();
  for (const auto& i : FindGroup(c, "Cifra Impura")->intervals) names.push_back(i.name);
  // Two names begin with 10, the first and the last, so an interval cannot be told by its first
  // number alone.
  EXPECT_EQ(names, (std::vector<std::string>{"10-81", "12-72", "23-83", "14-74", "25-85", "16-76", "27-87", "18-89",
                                             "10-90"}));
}

TEST(CinqSestCatalogue, FifteenGroupsOf215IntervalsInOrder) {
  const Catalogue& c = CinqSestCatalogue();
  const std::vector<std::pair<std::string, int>> expected = {{"Cinquine A Coesione", 22},
                                                             {"Cinquine Classiche", 28},
                                                             {"Cinquine Consecutive", 22},
                                                             {"Cinquine Dispari", 9},
                                                             {"Cinquine Pari", 9},
                                                             {"Cinquine Pentagonali", 18},
                                                             {"Cinquine Radicali Correlative", 8},
                                                             {"Sestine Cifra Composta", 6},
                                                             {"Sestine Circolari", 15},
                                                             {"Sestine Consecutive", 18},
                                                             {"Sestine Distanza 45", 9},
                                                             {"Sestine Esagonali", 15},
                                                             {"Sestine Passo Multiplo", 15},
                                                             {"Sestine Somma 273", 15},
                                                             {"Sestine Tricifriche", 6}};
  ASSERT_EQ(c.size(), expected.size());
  int total = 0;
  for (std::size_t g = 0; g < c.size(); ++g) {
    EXPECT_EQ(c[g].name, expected[g].first);
    EXPECT_EQ(static_cast<int>(c[g].intervals.size()), expected[g].second) << c[g].name;
    // The seven groups of five come before the eight groups of six. All share six slots, so an
    // interval of five ends in one zero.
    EXPECT_EQ(c[g].width, g < 7 ? 5 : 6) << c[g].name;
    total += static_cast<int>(c[g].intervals.size());
  }
  EXPECT_EQ(total, 215);
  ExpectWellFormed(c, 6);
}

TEST(CinqSestCatalogue, IntervalsFollowTheirGroupsRules) {
  const Catalogue& c = CinqSestCatalogue();
  struct Row {
    const char* group;
    const char* interval;
    std::vector<int> numbers;
  };
  // Several rows can be checked by hand. "Cinquine Classiche" starts with a number, its digits
  // reversed, then each digit doubled: 12, 21, 11, 22. "Sestine Distanza 45" holds three pairs 45
  // apart, such as 51 and 6, 84 and 39, 85 and 40. "Sestine Somma 273" adds up to its name:
  // 1+30+31+60+61+90 = 273. In "Sestine Consecutive" the run 86 to 90 goes on to 1, which is
  // stored first.
  const Row rows[] = {
      {"Cinquine A Coesione", "2-4", {2, 44, 47, 89, 4, 0}},
      {"Cinquine A Coesione", "22-44", {22, 24, 67, 69, 44, 0}},
      {"Cinquine Classiche", "12-58", {12, 21, 11, 22, 58, 0}},
      {"Cinquine Classiche", "17-3", {17, 71, 11, 77, 3, 0}},
      {"Cinquine Classiche", "18-82", {18, 81, 11, 88, 82, 0}},
      {"Cinquine Classiche", "78-16", {78, 87, 77, 88, 16, 0}},
      {"Cinquine Radicali Correlative", "5-59", {5, 55, 1, 50, 59, 0}},
      {"Sestine Cifra Composta", "12-32", {12, 13, 21, 23, 31, 32}},
      {"Sestine Consecutive", "1-90", {1, 86, 87, 88, 89, 90}},
      {"Sestine Distanza 45", "1-90", {1, 46, 44, 89, 45, 90}},
      {"Sestine Distanza 45", "51-40", {51, 6, 84, 39, 85, 40}},
      {"Sestine Somma 273", "1-90", {1, 30, 31, 60, 61, 90}},
      {"Sestine Tricifriche", "6-88", {6, 7, 8, 66, 77, 88}},
      {"Sestine Passo Multiplo", "15-90", {15, 30, 45, 60, 75, 90}},
  };
  for (const Row& r : rows) EXPECT_EQ(NumbersOf(c, r.group, r.interval), r.numbers) << r.group << " " << r.interval;
  std::vector<std::string> names;
  for (const auto& i : FindGroup(c, "Cinquine Classiche")->intervals) names.push_back(i.name);
  EXPECT_EQ(names.front(), "12-58");
  // The checked positions fit digit pairs in rising order: 1 to 8 give 28 pairs, seven of them
  // starting with 1, so 18 falls on index 6 and 78 comes last.
  EXPECT_EQ(names[6], "18-82");
  EXPECT_EQ(names.back(), "78-16");
}

TEST(Catalogues, NamesAreExactAndPerGroup) {
  EXPECT_EQ(FindGroup(GroupCatalogue(), "decine naturali"), nullptr);
  // The start of a name, shared here by several groups, must find nothing rather than the first
  // group that matches.
  EXPECT_EQ(FindGroup(GroupCatalogue(), "Decine"), nullptr);
  const auto* cadenze = FindGroup(GroupCatalogue(), "Cadenze");
  ASSERT_NE(cadenze, nullptr);
  // The search stays inside the group handed in, and a name that group does not hold gives null.
  EXPECT_EQ(FindInterval(*cadenze, "1-10"), nullptr);
}

}  // namespace
