// Tests of the sestine catalogue's designs: the systems fixed by a rule, the Steiner systems,
// the two-set systems and the systems built from others.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue_check.h"
#include "systems/sestine_catalogue.h"

namespace {

using catalogue_check::Mask;
using catalogue_check::PositionsMask;
using catalogue_check::RowMasks;
using systems::SestineRow;
using systems::SestineSystemRows;

// Puts a hand-built list into ascending order, first inside each row and then between rows, so a
// test can build its rows in whatever order suits the rule and still compare whole lists. The
// inner sort has to come first, because the order of the list depends on what the rows hold.
std::vector<SestineRow> SortedRows(std::vector<SestineRow> rows) {
  for (auto& r : rows) std::sort(r.begin(), r.end());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// How many rows hold each subset of `size` positions of 1..v, as a set of distinct counts.
std::set<int> TogetherCounts(int k, int v, int size) {
  const auto rows = RowMasks(k);
  std::set<int> counts;
  catalogue_check::ForEachSubset(v, size, [&](Mask s) {
    // A row holds the subset when masking it with s gives s back. A subset in no row adds 0 to the
    // set, so a result of exactly {1} means that every subset of this size lies in one row and in
    // no second one.
    counts.insert(static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](Mask r) { return (r & s) == s; })));
  });
  return counts;
}

// Counts the rows that use position p. Positions start at 1 and position p is bit p - 1, so p must
// be at least 1.
int RowsHolding(const std::vector<Mask>& rows, int p) {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](Mask r) { return r >> (p - 1) & 1; }));
}

TEST(SestineCatalogueRules, SystemTwentyFiveJoinsThreeTwinsAlongTheLinesOfTheTripleSystem) {
  // Nine points in twelve lines, with every pair of points on exactly one line: 12 lines of 3
  // pairs make the 36 pairs of nine points.
  const int lines[12][3] = {{1, 2, 3}, {1, 4, 7}, {1, 5, 9}, {1, 6, 8}, {2, 4, 9}, {2, 5, 8},
                            {2, 6, 7}, {3, 4, 8}, {3, 5, 7}, {3, 6, 9}, {4, 5, 6}, {7, 8, 9}};
  std::vector<SestineRow> expected;
  // Point q stands for the twin positions 2q - 1 and 2q, so the nine points fill 1..18. The line
  // {1, 4, 7} becomes the row {1, 2, 7, 8, 13, 14}.
  for (const auto& l : lines)
    expected.push_back({2 * l[0] - 1, 2 * l[0], 2 * l[1] - 1, 2 * l[1], 2 * l[2] - 1, 2 * l[2]});
  EXPECT_EQ(SestineSystemRows(25), SortedRows(expected));
}

// Reads the ten positions as the ten pairs of five letters A to E. Twenty rows of six fill 120
// places, which is 12 for each position. The two rows checked by name are one sample of each
// shape: all pairs of four letters, and two diagonals with four spokes.
TEST(SestineCatalogueRules, SystemFortySixIsMadeOfTheLetterPairs) {
  const auto rows = RowMasks(46);
  ASSERT_EQ(rows.size(), 20u);
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(RowsHolding(rows, p), 12) << p;
  // The pairs inside A B C D (E left out): AB 4, AC 6, AD 5, BC 3, BD 10, CD 9.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), PositionsMask({3, 4, 5, 6, 9, 10})), 1);
  // Cycle A B C D: diagonals AC 6 and BD 10, spokes from E: AE 7, BE 8, CE 2, DE 1.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), PositionsMask({1, 2, 6, 7, 8, 10})), 1);
}

TEST(SestineCatalogueRules, SystemFortyEightFollowsThePartners) {
  // x and y split 1..12 into two halves, and partner[i] is the member of y that belongs to x[i].
  // The three rules below give 6, 20 and 15 rows, 41 in all.
  const int x[6] = {1, 2, 7, 10, 11, 12}, partner[6] = {5, 6, 3, 9, 4, 8}, y[6] = {3, 4, 5, 6, 8, 9};
  std::vector<SestineRow> expected;
  for (int i = 0; i < 6; ++i) {
    SestineRow r;
    std::copy(x, x + 6, r.begin());
    // The row is the whole of x with one member swapped for its partner: i = 0 gives {5, 2, 7, 10,
    // 11, 12}. SortedRows puts it in order later.
    r[i] = partner[i];
    expected.push_back(r);
  }
  for (int a = 0; a < 6; ++a)
    for (int b = a + 1; b < 6; ++b) {
      // Three members of x together with their own three partners, for each of the 20 ways to
      // choose three of six.
      for (int c = b + 1; c < 6; ++c) expected.push_back({x[a], x[b], x[c], partner[a], partner[b], partner[c]});
      // Two members of x with the four members of y that are not their partners. For a = 0 and b =
      // 1, y loses 5 and 6 and the row is {1, 2, 3, 4, 8, 9}. Exactly four are left over, so r has
      // the six entries read below.
      std::vector<int> r = {x[a], x[b]};
      for (int q : y)
        if (q != partner[a] && q != partner[b]) r.push_back(q);
      expected.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
    }
  EXPECT_EQ(SestineSystemRows(48), SortedRows(expected));
}

TEST(SestineCatalogueRules, SystemSixtyThreeUnitesGroupsAndCrossesThem) {
  // The 18 positions form six groups of three, 1..3 up to 16..18. Joining two whole groups gives
  // 15 rows, and the loops below add 27 rows with one position from each group, 42 in all.
  std::vector<SestineRow> expected;
  for (int g = 0; g < 6; ++g)
    for (int h = g + 1; h < 6; ++h)
      expected.push_back({3 * g + 1, 3 * g + 2, 3 * g + 3, 3 * h + 1, 3 * h + 2, 3 * h + 3});
  // The choices in the first three groups are free and fix those in the other three. For x = 1, y
  // = 0, z = 2 the row is {2, 4, 9, 11, 15, 17}.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        expected.push_back(
            {1 + x, 4 + y, 7 + z, 10 + (2 * x + y + z) % 3, 13 + (y + z) % 3, 16 + (2 * x + 2 * y + z) % 3});
  EXPECT_EQ(SestineSystemRows(63), SortedRows(expected));
  // The last entry of the ordered set is the largest count. It may not exceed 1, while a count of
  // 0 for fours that lie in no row is allowed.
  EXPECT_EQ(*TogetherCounts(63, 18, 4).rbegin(), 1) << "four positions lie together in two rows";
}

TEST(SestineCatalogueRules, SystemSixtyEightLeavesOutTheWholeGroups) {
  // A row of six out of nine positions is named more briefly by the three it leaves out, so the
  // checks build a row as the complement of a triple. Leaving out {1, 2, 7} gives the row {3, 4,
  // 5, 6, 8, 9}.
  const auto rows = RowMasks(68);
  const Mask all = catalogue_check::FirstPositions(9);
  for (const auto& group : std::vector<std::vector<int>>{{1, 2, 7}, {3, 5, 6}, {4, 8, 9}})
    EXPECT_EQ(std::count(rows.begin(), rows.end(), all & ~PositionsMask(group)), 1);
  // A left-out triple with the two non-centre positions of A and the centre of B.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), all & ~PositionsMask({1, 7, 5})), 1);
}

TEST(SestineCatalogueRules, SystemSixtyNineJoinsPairs) {
  const int pairs[5][2] = {{1, 2}, {3, 9}, {4, 6}, {5, 10}, {7, 8}};
  // Holds one member of each pair. Swapping the choice in one pair therefore changes the count of
  // chosen members by one, which makes exactly half of the 16 choices even.
  const std::set<int> even_set = {1, 3, 5, 6, 8};
  std::vector<SestineRow> expected;
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      for (int c = b + 1; c < 5; ++c)
        expected.push_back({pairs[a][0], pairs[a][1], pairs[b][0], pairs[b][1], pairs[c][0], pairs[c][1]});
  // One pair goes in whole and the other four give one member each. Five whole pairs with 8 even
  // choices make 40 rows, which join the 10 unions of three pairs above.
  for (int whole = 0; whole < 5; ++whole)
    for (int choice = 0; choice < 16; ++choice) {
      SestineRow r{pairs[whole][0], pairs[whole][1]};
      int n = 2, in_set = 0;
      for (int i = 0; i < 5; ++i)
        if (i != whole) {
          // n is the next free place in the row, and bit n - 2 of choice picks the member for it.
          // With the first pair whole, choice 0 takes 3, 4, 5 and 7; two of them, 3 and 5, are in
          // even_set, so the row is kept. Choice 1 takes 9 instead of 3, leaves one, and is
          // dropped.
          r[n] = pairs[i][choice >> (n - 2) & 1];
          in_set += static_cast<int>(even_set.count(r[n]));
          ++n;
        }
      if (in_set % 2 == 0) expected.push_back(r);
    }
  EXPECT_EQ(SestineSystemRows(69), SortedRows(expected));
}

TEST(SestineCatalogueRules, SystemSeventyOneIsTheSmallWittDesign) {
  // Every five of the twelve positions lies in exactly one row. There are 792 fives and a row
  // holds 6 of them, so this also fixes the number of rows at 132.
  EXPECT_EQ(TogetherCounts(71, 12, 5), std::set<int>{1});
  const auto rows = RowMasks(71);
  // The complement of a row is again a row, found once. The mask 0xfff keeps it within the twelve
  // positions.
  for (Mask r : rows) EXPECT_EQ(std::count(rows.begin(), rows.end(), 0xfffu & ~r), 1);
  // The base block: infinity, 1, 3, 4, 5 and 9 are the positions 7, 2, 4, 5, 6 and 8.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), PositionsMask({2, 4, 5, 6, 7, 8})), 1);
}

TEST(SestineCatalogueRules, SystemSeventyFourShiftsTwoBaseSets) {
  // The shifts work on the residues 0..10, and this table turns a residue into its position. It
  // has to be applied after the shift, since the positions themselves do not follow the cycle.
  const int position_of[11] = {1, 2, 8, 4, 7, 9, 11, 3, 5, 6, 10};
  const int bases[2][6] = {{0, 1, 3, 4, 5, 9}, {0, 2, 6, 7, 8, 10}};
  std::vector<SestineRow> expected;
  for (const auto& base : bases)
    for (int s = 0; s < 11; ++s) {
      SestineRow r;
      // For the first base and s = 1 the residues are 1, 2, 4, 5, 6 and 10, which are the
      // positions 2, 8, 7, 9, 11 and 10.
      for (int i = 0; i < 6; ++i) r[i] = position_of[(base[i] + s) % 11];
      expected.push_back(r);
    }
  EXPECT_EQ(SestineSystemRows(74), SortedRows(expected));
  // Two bases with 11 shifts give 22 rows, and 22 rows of 15 pairs spread over 55 pairs come to 6
  // rows a pair.
  EXPECT_EQ(TogetherCounts(74, 11, 2), std::set<int>{6});
}

// Every three positions lie together in exactly one row. A row holds 20 triples, so the 1540
// triples of 22 positions need 77 rows and the 2600 triples of 26 positions need 130.
TEST(SestineCatalogueDesigns, ThirteenAndSeventeenAreSteinerSystems) {
  EXPECT_EQ(TogetherCounts(13, 22, 3), std::set<int>{1});
  EXPECT_EQ(TogetherCounts(17, 26, 3), std::set<int>{1});
}

TEST(SestineCatalogueDesigns, SixteenIsSeventeenWithoutItsLastPosition) {
  const auto sixteen = RowMasks(16), seventeen = RowMasks(17);
  const Mask p26 = Mask{1} << 25;
  // Rows of system 16 are struck off as they are matched with rows of system 17, so none can serve
  // twice. First go the rows without position 26, which must appear unchanged.
  std::multiset<Mask> rest(sixteen.begin(), sixteen.end());
  for (Mask r : seventeen)
    if (!(r & p26)) {
      ASSERT_EQ(rest.count(r), 1u);
      rest.erase(rest.find(r));
    }
  // In system 17 each position lies in 30 rows (130 rows of six over 26 positions). Those holding
  // position 26 are the ones still to be matched.
  ASSERT_EQ(rest.size(), 30u);
  for (Mask r : seventeen)
    if (r & p26) {
      // Without position 26 the row keeps five positions, and its counterpart must hold all five
      // plus some filler. Taking the first match is enough: two rows of system 17 share at most
      // two positions, so one row of six cannot contain the fives of both.
      const auto it = std::find_if(rest.begin(), rest.end(), [&](Mask s) { return (s & (r & ~p26)) == (r & ~p26); });
      ASSERT_NE(it, rest.end());
      rest.erase(it);
    }
}

TEST(SestineCatalogueDesigns, EighteenAddsAPointToAnInversivePlane) {
  const auto rows = RowMasks(18);
  std::vector<Mask> plane, with_one;
  // Bit 0 is position 1, the added point. The two parts prove the guarantee for triples
  // separately: those without position 1 in plane, those with it in with_one.
  for (Mask r : rows) (r & 1 ? with_one : plane).push_back(r);
  ASSERT_EQ(plane.size(), 130u);
  ASSERT_EQ(with_one.size(), 37u);
  // Subsets are made on 1..26 and shifted up by one bit to the positions 2..27. Each such triple
  // must lie in exactly one row.
  catalogue_check::ForEachSubset(26, 3,
                                 [&](Mask s) { EXPECT_EQ(catalogue_check::RowsMeeting(plane, s << 1, 3, 2), 1); });
  // A triple with position 1 is covered when its other two positions share a row that holds 1. All
  // 325 pairs are tried; overlaps are allowed here.
  catalogue_check::ForEachSubset(26, 2,
                                 [&](Mask s) { EXPECT_GE(catalogue_check::RowsMeeting(with_one, s << 1, 2, 1), 1); });
}

TEST(SestineCatalogueDesigns, SeventyTwoAddsAPointToAnotherWittDesign) {
  const auto rows = RowMasks(72);
  std::vector<Mask> witt, with_13;
  // Bit 12 is position 13, the added point. Fives within 1..12 are left to the 132 rows without
  // it, and a five with 13 needs its other four in one of the 113 rows that hold it.
  for (Mask r : rows) (r >> 12 & 1 ? with_13 : witt).push_back(r);
  ASSERT_EQ(witt.size(), 132u);
  ASSERT_EQ(with_13.size(), 113u);
  catalogue_check::ForEachSubset(12, 5, [&](Mask s) { EXPECT_EQ(catalogue_check::RowsMeeting(witt, s, 5, 2), 1); });
  catalogue_check::ForEachSubset(12, 4, [&](Mask s) { EXPECT_GE(catalogue_check::RowsMeeting(with_13, s, 4, 1), 1); });
  const auto w71 = RowMasks(71);
  // The comparison is of rows as numbered, so it shows that the two lists of 132 rows differ, not
  // that relabelling could not turn one into the other.
  EXPECT_NE(std::set<Mask>(witt.begin(), witt.end()), std::set<Mask>(w71.begin(), w71.end()));
}

TEST(SestineCatalogueDesigns, SeventyFiveIsClosedUnderComplements) {
  const auto rows = RowMasks(75);
  ASSERT_EQ(rows.size(), 38u);
  for (int i = 0; i < 38; ++i) {
    EXPECT_EQ((rows[i] & 1) != 0, i < 19) << i + 1;
    // Row 1 pairs with row 38, row 2 with row 37, and so on. Taking complements reverses the
    // ascending order of the rows, which is why the partner sits at the mirrored place and why the
    // first 19 rows are those with position 1.
    EXPECT_EQ(rows[37 - i], 0xfffu & ~rows[i]) << i + 1;
  }
}

TEST(SestineCatalogueDesigns, FifteenUsesPositionsSevenAndEightMost) {
  const auto rows = RowMasks(15);
  // Positions 7 and 8 are in 39 rows, 1 and 2 in 29, the other twenty in 28. That adds up to 696
  // places, or 116 rows of six.
  for (int p = 1; p <= 24; ++p) EXPECT_EQ(RowsHolding(rows, p), p == 7 || p == 8 ? 39 : p <= 2 ? 29 : 28) << p;
}

TEST(SestineCatalogueDesigns, OnlySystemFortyFourUsesPositionThirtyTwo) {
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) {
    const auto rows = RowMasks(k);
    EXPECT_EQ(RowsHolding(rows, 32) > 0, k == 44) << k;
  }
}

// A design's fingerprint under relabelling: its point degrees and its block meetings.
std::pair<std::vector<int>, std::vector<int>> Fingerprint(const std::vector<Mask>& rows, Mask points) {
  // Both lists are sorted, so neither the numbering of positions nor the order of rows matters.
  // Different fingerprints prove different designs; equal ones are strong evidence but no proof,
  // as distinct designs can agree in both lists.
  std::vector<int> degrees, meetings;
  // Degrees are taken just for the positions in points. Without this, positions outside the set
  // would add zeros and spoil a comparison between sets.
  for (int p = 0; p < 32; ++p)
    if (points >> p & 1) degrees.push_back(RowsHolding(rows, p + 1));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j) meetings.push_back(__builtin_popcount(rows[i] & rows[j]));
  std::sort(degrees.begin(), degrees.end());
  std::sort(meetings.begin(), meetings.end());
  return {degrees, meetings};
}

struct SetOf {
  // One half of a two-set system. Its count rows lie somewhere between first_row and last_row,
  // counted from 1, and any x of its positions must include three that share a row. The ranges of
  // the two halves may overlap, as in system 27 with 1..15 and 10..18.
  std::vector<int> positions;
  int first_row, last_row, count, x;
};

struct TwoSet {
  int k;
  SetOf first, second;
  int first_like = 0, second_like = 0;  // a system whose design the set repeats (0: none)
};

// Both ends are included.
std::vector<int> Range(int a, int b) {
  std::vector<int> out;
  for (int p = a; p <= b; ++p) out.push_back(p);
  return out;
}

// GoogleTest finds this by argument type and uses it to name the parameter in its messages.
void PrintTo(const TwoSet& two_set, std::ostream* os) { *os << "system " << two_set.k; }

std::vector<TwoSet> TwoSets() {
  return {
      {24, {{1, 2, 4, 7, 12, 14, 15, 17}, 1, 4, 4, 3}, {{3, 5, 6, 8, 9, 10, 11, 13, 16}, 5, 11, 7, 3}},
      {27,
       {{1, 2, 4, 5, 7, 10, 11, 14, 15, 19, 20}, 1, 15, 11, 3},
       {{3, 6, 8, 9, 12, 13, 16, 17, 18}, 10, 18, 7, 3},
       2},
      {28, {Range(1, 11), 1, 11, 11, 3}, {Range(12, 21), 12, 21, 10, 3}, 2, 1},
      {29, {Range(1, 11), 1, 11, 11, 3}, {Range(12, 22), 12, 22, 11, 3}, 2, 2},
      {30, {Range(1, 11), 1, 11, 11, 3}, {Range(12, 23), 12, 26, 15, 3}, 2},
      {31, {Range(1, 12), 1, 15, 15, 3}, {Range(13, 24), 16, 30, 15, 3}},
      {32, {Range(1, 12), 1, 6, 6, 4}, {Range(13, 20), 7, 10, 4, 3}},
      {33, {Range(1, 12), 1, 6, 6, 4}, {Range(13, 21), 7, 13, 7, 3}},
      {34, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22}, 1, 11, 11, 4}, {Range(14, 21), 12, 15, 4, 3}},
      {35, {Range(1, 11), 1, 11, 11, 3}, {Range(12, 23), 12, 17, 6, 4}, 2},
      {37,
       {{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 16, 19, 20, 22}, 1, 20, 11, 4},
       {{7, 8, 13, 14, 15, 17, 18, 21, 23, 24, 25}, 11, 22, 11, 3},
       0,
       2},
      {38, {Range(1, 11), 1, 11, 11, 3}, {Range(12, 26), 12, 25, 14, 4}, 2, 20},
      {39, {Range(1, 16), 1, 16, 16, 4}, {Range(17, 27), 17, 27, 11, 3}, 21, 2},
      {40, {Range(1, 16), 1, 16, 16, 4}, {Range(17, 28), 17, 31, 15, 3}, 21},
      {41, {Range(1, 12), 1, 15, 15, 3}, {Range(13, 29), 16, 35, 20, 4}, 0, 22},
      {42, {Range(1, 18), 1, 25, 25, 4}, {Range(19, 30), 26, 40, 15, 3}, 23},
      {43, {Range(1, 14), 1, 25, 25, 3}, {Range(15, 31), 26, 45, 20, 4}, 5, 22},
      {44, {Range(1, 18), 1, 25, 25, 4}, {Range(19, 32), 26, 50, 25, 3}, 23, 5},
  };
}

class TwoSetSystems : public testing::TestWithParam<TwoSet> {};

TEST_P(TwoSetSystems, SplitAsTheTableSays) {
  const TwoSet& ts = GetParam();
  const auto rows = RowMasks(ts.k);
  for (const SetOf* set : {&ts.first, &ts.second}) {
    const Mask m = PositionsMask(set->positions);
    std::vector<Mask> own;
    // A row belongs to the set when it has no position outside it. The row's place in the whole
    // system is checked too, in numbers that start at 1.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
      if ((rows[i] & ~m) == 0) {
        own.push_back(rows[i]);
        EXPECT_GE(i + 1, set->first_row) << "row " << i + 1;
        EXPECT_LE(i + 1, set->last_row) << "row " << i + 1;
      }
    EXPECT_EQ(static_cast<int>(own.size()), set->count);
    // Any x positions of the set include three that lie together in one of its rows.
    catalogue_check::ForEachSubset(static_cast<int>(set->positions.size()), set->x, [&](Mask local) {
      Mask s = 0;
      // The subset is built over indices in the set, then moved to the real positions. In the
      // first set of system 24, index 3 is position 7, so bit 3 becomes bit 6.
      for (std::size_t i = 0; i < set->positions.size(); ++i)
        if (local >> i & 1) s |= Mask{1} << (set->positions[i] - 1);
      EXPECT_GE(catalogue_check::RowsMeeting(own, s, 3, 1), 1);
    });
    const int like = set == &ts.first ? ts.first_like : ts.second_like;
    if (like) {
      const auto other = RowMasks(like);
      const int v = systems::FindSestineSystem(like)->v;
      EXPECT_EQ(Fingerprint(own, m), Fingerprint(other, catalogue_check::FirstPositions(v))) << "system " << like;
    }
  }
  // This sum carries the guarantee from the halves to the whole. If the first set got at most x -
  // 1 of the drawn numbers and the second likewise, they would total m - 1, one too few. In system
  // 24, 3 + 3 = 6 and m is 5: a split of 2 and 2 accounts for four numbers.
  EXPECT_EQ(ts.first.x + ts.second.x, systems::FindSestineSystem(ts.k)->m + 1);
}

INSTANTIATE_TEST_SUITE_P(SestineCatalogueDesigns, TwoSetSystems, testing::ValuesIn(TwoSets()),
                         [](const testing::TestParamInfo<TwoSet>& info) {
                           // Test names must be unique, so a system may appear once in the table.
                           return "System" + std::to_string(info.param.k);
                         });

std::vector<Mask> SetRows(int k, const std::vector<int>& positions) {
  std::vector<Mask> own;
  const Mask m = PositionsMask(positions);
  for (Mask r : RowMasks(k))
    if ((r & ~m) == 0) own.push_back(r);
  return own;
}

TEST(SestineCatalogueDesigns, RepeatedSetsShareTheirDesign) {
  // The first set of system 33 is the first set of system 32, row for row.
  const auto rows32 = RowMasks(32), rows33 = RowMasks(33);
  // The comparison keeps the stored order, unlike the fingerprints below, which ignore it.
  EXPECT_TRUE(std::equal(rows32.begin(), rows32.begin() + 6, rows33.begin()));
  const auto of32 = Fingerprint(SetRows(32, Range(1, 12)), PositionsMask(Range(1, 12)));
  EXPECT_EQ(Fingerprint(SetRows(35, Range(12, 23)), PositionsMask(Range(12, 23))), of32);
  const std::vector<int> first34 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22};
  const std::vector<int> first37 = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 16, 19, 20, 22};
  EXPECT_EQ(Fingerprint(SetRows(37, first37), PositionsMask(first37)),
            Fingerprint(SetRows(34, first34), PositionsMask(first34)));
  // The twelve-position sets of fifteen rows share one design, which is not system 3's.
  const auto shared = Fingerprint(SetRows(31, Range(1, 12)), PositionsMask(Range(1, 12)));
  EXPECT_EQ(Fingerprint(SetRows(31, Range(13, 24)), PositionsMask(Range(13, 24))), shared);
  EXPECT_EQ(Fingerprint(SetRows(40, Range(17, 28)), PositionsMask(Range(17, 28))), shared);
  EXPECT_EQ(Fingerprint(SetRows(41, Range(1, 12)), PositionsMask(Range(1, 12))), shared);
  EXPECT_EQ(Fingerprint(SetRows(42, Range(19, 30)), PositionsMask(Range(19, 30))), shared);
  // One difference in the fingerprints is enough to prove that the designs are not the same.
  EXPECT_NE(Fingerprint(RowMasks(3), PositionsMask(Range(1, 12))), shared);
}

}  // namespace
