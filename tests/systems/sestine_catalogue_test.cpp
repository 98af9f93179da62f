// Tests of the sestine catalogue's figures and an exhaustive proof of every present system's guarantee.
#include "systems/sestine_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue_check.h"
#include "systems/sestine_catalogue_data.h"

namespace {

using catalogue_check::Mask;
using systems::FindSestineSystem;
using systems::SestineSystemRows;

TEST(SestineCatalogue, NumbersOutsideOneToSeventySevenNameNoSystem) {
  // Covers both sides of the valid range, next to it and far off. An unknown number gives an empty
  // optional and an empty list of rows.
  for (int k : {0, -1, 78, 1000}) {
    EXPECT_FALSE(FindSestineSystem(k).has_value()) << k;
    EXPECT_TRUE(SestineSystemRows(k).empty()) << k;
  }
}

TEST(SestineCatalogue, FiguresAndCaptions) {
  struct Case {
    int k;
    const char* tab;
    const char* family;
    int t, m, v, r;
    const char* caption;
  };
  // The samples cover the three tabs and include the first and last system numbers. Here t
  // positions are guaranteed in one row when m of the v numbers are drawn, r is the number of
  // rows, and the caption repeats v and r.
  const Case cases[] = {
      {1, "Garanzia Tre", "Garanzia Tre con 3 Numeri Estratti", 3, 3, 10, 10, "10 numeri in 10 sestine"},
      {18, "Garanzia Tre", "Garanzia Tre con 3 Numeri Estratti", 3, 3, 27, 167, "27 numeri in 167 sestine"},
      {20, "Garanzia Tre", "Garanzia Tre con 4 Numeri Estratti", 3, 4, 15, 14, "15 numeri in 14 sestine"},
      {44, "Garanzia Tre", "Garanzia Tre con 6 Numeri Estratti", 3, 6, 32, 50, "32 numeri in 50 sestine"},
      {45, "Garanzia Quattro", "Garanzia Quattro con 4 Numeri Estratti", 4, 4, 9, 12, "9 numeri in 12 sestine"},
      {58, "Garanzia Quattro", "Garanzia Quattro con 6 Numeri Estratti", 4, 6, 13, 10, "13 numeri in 10 sestine"},
      {72, "Garanzia Cinque", "Garanzia Cinque con 5 Numeri Estratti", 5, 5, 13, 245, "13 numeri in 245 sestine"},
      {77, "Garanzia Cinque", "Garanzia Cinque con 6 Numeri Estratti", 5, 6, 14, 98, "14 numeri in 98 sestine"},
  };
  for (const Case& c : cases) {
    const auto info = FindSestineSystem(c.k);
    // Stops the test before info is dereferenced without a value.
    ASSERT_TRUE(info.has_value()) << c.k;
    EXPECT_EQ(info->number, c.k);
    EXPECT_EQ(info->tab, c.tab) << c.k;
    EXPECT_EQ(info->family, c.family) << c.k;
    EXPECT_EQ(info->t, c.t) << c.k;
    EXPECT_EQ(info->m, c.m) << c.k;
    EXPECT_EQ(info->v, c.v) << c.k;
    EXPECT_EQ(info->r, c.r) << c.k;
    EXPECT_EQ(info->Caption(), c.caption) << c.k;
  }
}

TEST(SestineCatalogue, RowTotalsPerTabAndFamilyRules) {
  int total = 0, tre = 0, quattro = 0, cinque = 0;
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) {
    const auto info = FindSestineSystem(k);
    ASSERT_TRUE(info.has_value()) << k;
    EXPECT_LE(info->t, info->m);
    EXPECT_GE(info->v, 8);
    EXPECT_LE(info->v, 32);
    total += info->r;
    (info->tab == "Garanzia Tre" ? tre : info->tab == "Garanzia Quattro" ? quattro : cinque) += info->r;
    if (k > 1) {
      const auto prev = FindSestineSystem(k - 1);
      // Within a family, each system takes one number more than the one before it. The first
      // system of a new family starts afresh, so it is not compared with its neighbour.
      if (prev->family == info->family) {
        EXPECT_EQ(info->v, prev->v + 1) << k;
      }
    }
  }
  // The three tabs add up to the total: 1770 + 884 + 802 = 3456.
  EXPECT_EQ(total, 3456);
  EXPECT_EQ(tre, 1770);
  EXPECT_EQ(quattro, 884);
  EXPECT_EQ(cinque, 802);
}

TEST(SestineCatalogue, CompiledDataIsOrderedBySystemNumber) {
  const auto entries = systems::CatalogueEntries();
  ASSERT_FALSE(entries.empty());
  // The comparison is strict on the system number alone, so neighbours with the same number would
  // still pass. Because the entries are in order, checking the front and the back below bounds all
  // the others.
  EXPECT_TRUE(
      std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.system < b.system; }));
  EXPECT_GE(entries.front().system, 1);
  EXPECT_LE(entries.back().system, systems::kSestineSystemCount);
}

// Every present system keeps its promises (exact row count, rows of six distinct positions within
// 1..v, no repeated row, every position used, every row needed, every M-subset of 1..v meeting a row
// in at least T positions), proven over every M-subset of its positions.
class EverySystem : public testing::TestWithParam<int> {};

// Checks the shape of the rows first and then runs through every set of m positions. That second
// part does two jobs in one pass: it proves the guarantee and finds out which rows are
// indispensable.
TEST_P(EverySystem, MeetsEveryInvariant) {
  const int k = GetParam();
  const auto info = *FindSestineSystem(k);
  const auto rows = SestineSystemRows(k);

  // A wrong row count ends the test here, before the long run over the subsets.
  ASSERT_EQ(static_cast<int>(rows.size()), info.r);
  Mask used = 0;
  for (const auto& row : rows) {
    // is_sorted accepts equal neighbours, so the next check looks for repeats. In an ascending row
    // equal positions stand side by side, and the bounds can be read off its first and last entry.
    EXPECT_TRUE(std::is_sorted(row.begin(), row.end())) << "row not ascending";
    EXPECT_EQ(std::adjacent_find(row.begin(), row.end()), row.end()) << "repeated position";
    EXPECT_GE(row.front(), 1);
    EXPECT_LE(row.back(), info.v);
    used |= catalogue_check::RowMask(row);
  }
  // Equality works both ways: every position of 1..v is used, and none beyond v.
  EXPECT_EQ(used, catalogue_check::FirstPositions(info.v)) << "a position is in no row";
  EXPECT_EQ(std::set<systems::SestineRow>(rows.begin(), rows.end()).size(), rows.size()) << "repeated row";
  // These three systems are kept in an order of their own. In system 32, for example, the row
  // starting 1, 2, 9 comes after the one starting 3, 4, 7.
  if (k != 32 && k != 33 && k != 55) {
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end())) << "not in order";
  }

  const auto masks = catalogue_check::RowMasks(k);
  // needed[i] becomes true once some set of m positions depends on row i alone.
  std::vector<bool> needed(masks.size(), false);
  // Failures are counted instead of reported one by one, since a single missing row can leave a
  // great many sets uncovered. System 44 alone has 906192 sets of six among its 32 positions.
  long uncovered = 0;
  catalogue_check::ForEachSubset(info.v, info.m, [&](Mask set) {
    // The index is read just when one row was found, so the -1 is not used as an index.
    int owner = -1;
    const int n = catalogue_check::RowsMeeting(masks, set, info.t, 2, &owner);
    if (n == 0) ++uncovered;
    // With a single row meeting the set in t positions, leaving that row out would break the
    // guarantee. Two or more rows prove nothing about any one of them.
    if (n == 1) needed[owner] = true;
  });
  EXPECT_EQ(uncovered, 0) << "sets of " << info.m << " positions without " << info.t << " in a row";
  // Every row must have had a set of its own. This shows that no single row can be dropped; it
  // does not show that no smaller system exists.
  for (std::size_t i = 0; i < needed.size(); ++i) EXPECT_TRUE(needed[i]) << "row " << i + 1 << " can be left out";
}

// The end of testing::Range is excluded, hence the + 1 to include the last system.
INSTANTIATE_TEST_SUITE_P(SestineCatalogue, EverySystem, testing::Range(1, systems::kSestineSystemCount + 1),
                         [](const testing::TestParamInfo<int>& info) { return "System" + std::to_string(info.param); });

// The systems fixed row by row.
struct GivenSystem {
  int k;
  // The rows must be listed in the catalogue's own order, positions included, because they are
  // compared as they stand.
  std::vector<systems::SestineRow> rows;
};

// Without this GoogleTest would print the parameter in a generic form; the system number is enough
// to find it.
void PrintTo(const GivenSystem& given, std::ostream* os) { *os << "system " << given.k; }

class GivenSystems : public testing::TestWithParam<GivenSystem> {};

TEST_P(GivenSystems, MatchRowForRow) {
  const auto& given = GetParam();
  // Compares without sorting, so a change in the order of rows fails as well as a change in their
  // contents. For system 32 this pins the order that the ascending check above leaves out.
  EXPECT_EQ(SestineSystemRows(given.k), given.rows);
}

// In system 32 the first six rows stay within positions 1..12 and the last four within 13..20, the
// two independent halves of a two-set system. Its rows are not ascending and must not be tidied
// up.
INSTANTIATE_TEST_SUITE_P(SestineCatalogue, GivenSystems,
                         testing::Values(GivenSystem{1,
                                                     {{1, 2, 3, 4, 5, 6},
                                                      {1, 2, 3, 5, 7, 10},
                                                      {1, 2, 7, 8, 9, 10},
                                                      {1, 3, 4, 6, 7, 10},
                                                      {1, 3, 4, 6, 8, 9},
                                                      {1, 5, 6, 7, 8, 9},
                                                      {2, 3, 4, 8, 9, 10},
                                                      {2, 4, 5, 6, 7, 10},
                                                      {2, 5, 6, 8, 9, 10},
                                                      {3, 4, 5, 7, 8, 9}}},
                                         GivenSystem{32,
                                                     {{1, 2, 3, 4, 5, 6},
                                                      {1, 2, 5, 6, 7, 8},
                                                      {3, 4, 7, 8, 9, 10},
                                                      {1, 2, 9, 10, 11, 12},
                                                      {5, 6, 9, 10, 11, 12},
                                                      {3, 4, 7, 8, 11, 12},
                                                      {13, 14, 15, 16, 17, 18},
                                                      {13, 14, 15, 16, 19, 20},
                                                      {13, 14, 17, 18, 19, 20},
                                                      {15, 16, 17, 18, 19, 20}}},
                                         GivenSystem{45,
                                                     {{1, 2, 3, 4, 5, 9},
                                                      {1, 2, 3, 4, 7, 8},
                                                      {1, 2, 3, 5, 6, 8},
                                                      {1, 2, 4, 6, 8, 9},
                                                      {1, 2, 5, 6, 7, 9},
                                                      {1, 3, 4, 5, 6, 7},
                                                      {1, 3, 6, 7, 8, 9},
                                                      {1, 4, 5, 7, 8, 9},
                                                      {2, 3, 4, 6, 7, 9},
                                                      {2, 3, 5, 7, 8, 9},
                                                      {2, 4, 5, 6, 7, 8},
                                                      {3, 4, 5, 6, 8, 9}}},
                                         GivenSystem{52,
                                                     {{1, 2, 3, 4, 5, 7},
                                                      {1, 2, 4, 6, 8, 9},
                                                      {1, 3, 4, 8, 9, 10},
                                                      {1, 4, 5, 8, 9, 10},
                                                      {1, 4, 6, 7, 10, 11},
                                                      {2, 3, 5, 6, 10, 11},
                                                      {2, 3, 5, 8, 9, 11},
                                                      {2, 7, 8, 9, 10, 11},
                                                      {3, 5, 6, 7, 8, 11},
                                                      {3, 5, 6, 7, 9, 11}}},
                                         GivenSystem{67,
                                                     {{1, 2, 3, 4, 5, 6},
                                                      {1, 2, 3, 4, 5, 7},
                                                      {1, 2, 3, 4, 5, 8},
                                                      {1, 2, 3, 6, 7, 8},
                                                      {1, 2, 4, 6, 7, 8},
                                                      {1, 2, 5, 6, 7, 8},
                                                      {1, 3, 4, 6, 7, 8},
                                                      {1, 3, 5, 6, 7, 8},
                                                      {1, 4, 5, 6, 7, 8},
                                                      {2, 3, 4, 5, 6, 7},
                                                      {2, 3, 4, 5, 6, 8},
                                                      {2, 3, 4, 5, 7, 8}}}),
                         [](const testing::TestParamInfo<GivenSystem>& info) {
                           // The system number serves as the test's suffix, so each given system
                           // must have a different number.
                           return "System" + std::to_string(info.param.k);
                         });

// A worked case of a row that cannot be left out. Positions 1 and 2 stand together in the first
// three rows of system 1, and of these just the first has 4.
TEST(SestineCatalogue, SystemOneNeedsItsFirstRowForPositionsOneTwoFour) {
  auto masks = catalogue_check::RowMasks(1);
  ASSERT_EQ(masks.size(), 10u);
  // The masks follow the order of the rows, so the first mask is the row {1, 2, 3, 4, 5, 6}. Once
  // it is gone, no row holds all three positions and the count falls to 0.
  masks.erase(masks.begin());
  EXPECT_EQ(catalogue_check::RowsMeeting(masks, catalogue_check::PositionsMask({1, 2, 4}), 3, 1), 0);
}

}  // namespace
