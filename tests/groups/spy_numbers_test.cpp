// The spy number search, its ranking and sestine, and the sestine check.
#include "groups/spy_numbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace groups {
namespace {

constexpr int kFiller = 80;  // numbers from 80 up fill draws that must not touch the numbers under test

Draw MakeDraw(std::array<int, 6> n, int jolly) {
  Draw d;
  d.N = n;
  d.Jolly = jolly;
  return d;
}

// The places of the ranking start at 1, so entry 0 is skipped.
std::vector<int> FirstTen(const SpySearchResult& r) { return {r.SpiedOrder.begin() + 1, r.SpiedOrder.begin() + 11}; }

// An archive where the spy number 44 is followed only by the given successor draws; the filler
// numbers after 44 are kept out of the ranking by making the spy search's last draw a plain 44 draw.
DrawTable SpyArchive(const std::vector<std::vector<int>>& successors) {
  DrawTable t;
  for (const auto& after : successors) {
    t.draws.push_back(MakeDraw({44, 0, 0, 0, 0, 0}, 0));
    Draw next = MakeDraw({0, 0, 0, 0, 0, 0}, 0);
    // A successor list may hold at most six numbers, the size of a draw; the loop does not check
    // it.
    for (std::size_t i = 0; i < after.size(); ++i) next.N[i] = after[i];
    t.draws.push_back(next);
  }
  t.draws.push_back(MakeDraw({44, 0, 0, 0, 0, 0}, 0));
  return t;
}

// The sort swaps whenever a later count is strictly larger, and the number moved away takes the
// winner's old place. With 7 twice and 3 once, 3 first changes places with 1, then 7 with 3, then
// 3 with 2. The result is 7, 3, 1, 4, 5, 6, 2, so 1 and 2 do not return to their natural places.
TEST(SpySearch, RankingTiesKeepTheExchangeSortOrder) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> successors;
    std::vector<int> ranking;
    int firstCount;
  };
  const std::vector<Case> cases = {
      {"nothing spied", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
      {"50 three times", {{50}, {50}, {50}}, {50, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3},
      {"only 5", {{5}}, {5, 2, 3, 4, 1, 6, 7, 8, 9, 10}, 1},
      {"20, 30, 40 twice", {{20, 30, 40}, {20, 30, 40}}, {20, 30, 40, 4, 5, 6, 7, 8, 9, 10}, 2},
      {"7 twice and 3 once", {{7, 3}, {7}}, {7, 3, 1, 4, 5, 6, 2, 8, 9, 10}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawTable t = SpyArchive(c.successors);
    // The last draw both closes the range and supplies the spy number, taken here from its first
    // position. The final argument makes the Jolly count, which adds nothing in this archive
    // because each Jolly is 0.
    const SpySearchResult r = SearchSpyNumbers(t, 1, t.DrawCount(), 1, true);
    EXPECT_EQ(r.SpyNumber, 44);
    EXPECT_EQ(FirstTen(r), c.ranking);
    EXPECT_EQ(r.SpiedCount[1], c.firstCount);
  }
}

// Draw 1 holds 44 only as its Jolly and draw 3 among its six, so ticking the Jolly box decides
// whether draw 2 counts as a successor at all. The Jolly numbers 12 and 36 show that the same
// setting also governs what is counted in the successor draws.
TEST(SpySearch, SuccessorCountsWithAndWithoutTheJolly) {
  DrawTable t;
  t.draws = {
      MakeDraw({17, 1, 2, 3, 4, 5}, 44),      // 1: spy only as the Jolly
      MakeDraw({6, 7, 8, 9, 10, 11}, 12),     // 2
      MakeDraw({44, 21, 22, 23, 24, 25}, 9),  // 3: spy among the six
      MakeDraw({6, 31, 32, 33, 34, 35}, 36),  // 4: 36 only as the Jolly
      MakeDraw({44, 40, 41, 42, 43, 45}, 1),  // 5: the draw the spy number is taken from
  };
  const SpySearchResult with = SearchSpyNumbers(t, 1, 5, 1, true);
  EXPECT_EQ(with.SpyNumber, 44);
  EXPECT_EQ(with.ComputedAtDraw, 5);
  // Counts and last draws are stored by place in the ranking, so the number's place has to be
  // found first. The pair of -1 cannot be mistaken for a real result.
  const auto countOf = [](const SpySearchResult& r, int n) {
    for (int i = 1; i <= 90; ++i)
      if (r.SpiedOrder[std::size_t(i)] == n)
        return std::pair{r.SpiedCount[std::size_t(i)], r.SpiedLastDraw[std::size_t(i)]};
    return std::pair{-1, -1};
  };
  // The last draw recorded is the one that held the spy number, not its successor: 6 came out in
  // draws 2 and 4, after the spy draws 1 and 3, so the value is 3.
  EXPECT_EQ(countOf(with, 6), (std::pair{2, 3}));
  EXPECT_EQ(countOf(with, 12), (std::pair{1, 1}));
  EXPECT_EQ(countOf(with, 36), (std::pair{1, 3}));
  // 40 appears only in draw 5, and draw 4 before it does not hold the spy number.
  EXPECT_EQ(countOf(with, 40), (std::pair{0, 0}));

  const SpySearchResult without = SearchSpyNumbers(t, 1, 5, 1, false);
  // Only draw 3 still counts as a spy draw, so 6 loses the occurrence that came after draw 1.
  EXPECT_EQ(countOf(without, 6), (std::pair{1, 3}));
  EXPECT_EQ(countOf(without, 12), (std::pair{0, 0}));
  EXPECT_EQ(countOf(without, 36), (std::pair{0, 0}));
  EXPECT_EQ(countOf(without, 31), (std::pair{1, 3}));

  // The Jolly position with the box unticked: the Jolly of the last draw, sought among the six.
  const SpySearchResult jolly = SearchSpyNumbers(t, 1, 5, 7, false);
  EXPECT_EQ(jolly.SpyNumber, 1);
  EXPECT_EQ(countOf(jolly, 6), (std::pair{1, 1}));
}

// Each slot holding the spy number counts the following draw once more, so two 44s in draw 1 give
// 60 a count of 2 from a single successor.
TEST(SpySearch, SpyTwiceInADrawCountsItsSuccessorsTwice) {
  DrawTable t;
  t.draws = {MakeDraw({44, 44, 1, 2, 3, 4}, 5), MakeDraw({60, 61, 62, 63, 64, 65}, 66),
             MakeDraw({44, 1, 2, 3, 4, 5}, 6)};
  const SpySearchResult r = SearchSpyNumbers(t, 1, 3, 1, true);
  EXPECT_EQ(r.SpiedOrder[1], 60);
  EXPECT_EQ(r.SpiedCount[1], 2);
}

TEST(SpySearch, ArchiveValuesOutsideOneToNinetyAreIgnored) {
  DrawTable t;
  // Of draw 2's seven values only 7 lies between 1 and 90. Without the range check the others
  // would be used as numbers to count.
  t.draws = {MakeDraw({44, 1, 2, 3, 4, 5}, 6), MakeDraw({0, 91, -4, 300, 32767, 7}, 95),
             MakeDraw({44, 1, 2, 3, 4, 5}, 6)};
  const SpySearchResult r = SearchSpyNumbers(t, 1, 3, 1, true);
  EXPECT_EQ(r.SpiedOrder[1], 7);
  EXPECT_EQ(r.SpiedCount[1], 1);
  EXPECT_EQ(r.SpiedCount[2], 0);
  // A spy position holding a broken value spies nothing.
  const SpySearchResult broken = SearchSpyNumbers(t, 1, 2, 2, true);
  EXPECT_EQ(broken.SpyNumber, 0);
  EXPECT_EQ(broken.SpiedCount[1], 0);
}

TEST(SpySearch, RangeIsCutToTheTable) {
  const DrawTable t = SpyArchive({{50}, {50}});
  // The table has five draws, with 44 in 1, 3 and 5. The limits become 1 and 5, and the last 44
  // that has a successor is in draw 3.
  const SpySearchResult r = SearchSpyNumbers(t, -7, 9000, 1, true);
  EXPECT_EQ(r.FirstDraw, 1);
  EXPECT_EQ(r.ComputedAtDraw, t.DrawCount());
  EXPECT_EQ(r.SpiedCount[1], 2);
  EXPECT_EQ(r.SpiedLastDraw[1], 3);
  // An empty table must give zeros, since there is no last draw to take a spy number from.
  const SpySearchResult empty = SearchSpyNumbers(DrawTable{}, 1, 0, 1, true);
  EXPECT_EQ(empty.SpyNumber, 0);
  EXPECT_EQ(empty.ComputedAtDraw, 0);
}

// With nothing counted, each place holds its own number, so the expected rows can be read directly
// as places in the ranking. The first four rows start with the spy number; the other four use only
// places 1 to 7.
TEST(SpySestine, BuiltFromTheSpyNumberAndTheFirstSevenPlaces) {
  const DrawTable t = SpyArchive({});
  const SpySearchResult r = SearchSpyNumbers(t, 1, 1, 1, true);  // nothing scanned: places 1..10
  const SpySestine expected{{
      {44, 1, 2, 3, 4, 5},
      {44, 1, 3, 4, 5, 6},
      {44, 1, 4, 5, 6, 7},
      {44, 2, 3, 4, 5, 6},
      {1, 2, 3, 4, 5, 6},
      {1, 3, 4, 5, 6, 7},
      {1, 2, 4, 5, 6, 7},
      {2, 3, 4, 5, 6, 7},
  }};
  EXPECT_EQ(r.Sestine, expected);
}

// Fills the other seven sestine with 80 to 85, which the draws checked do not contain, so the
// tally comes from the first one alone.
SpySestine Sestine(std::array<int, 6> first) {
  SpySestine s{};
  for (auto& row : s) row = {kFiller, kFiller + 1, kFiller + 2, kFiller + 3, kFiller + 4, kFiller + 5};
  s[0] = first;
  return s;
}

// Hits add all the combinations they contain: four hits give 4 Tre and 1 Quattro, six give 20, 15,
// 6 and 1. The Jolly adds a Cinque + 1 on top of five hits without removing the Cinque. Hits are
// counted by slot of the sestina, so 1 written twice there hits twice, while 1 drawn twice hits
// once.
TEST(SpyCheck, TallyByHitsAndJolly) {
  struct Case {
    const char* what;
    std::array<int, 6> sestina;
    Draw draw;
    std::array<int, 5> tally;  // Tre, Quattro, Cinque, Cinque + 1, Sei
  };
  const std::vector<Case> cases = {
      {"two hits", {1, 2, 30, 40, 50, 60}, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {0, 0, 0, 0, 0}},
      {"three hits", {1, 2, 3, 40, 50, 60}, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {1, 0, 0, 0, 0}},
      {"four hits", {1, 2, 3, 4, 50, 60}, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {4, 1, 0, 0, 0}},
      {"five hits", {1, 2, 3, 4, 5, 60}, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {10, 5, 1, 0, 0}},
      {"five hits and the Jolly", {1, 2, 3, 4, 5, 7}, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {10, 5, 1, 1, 0}},
      {"six hits", {6, 5, 4, 3, 2, 1}, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {20, 15, 6, 0, 1}},
      {"a drawn number twice in the sestina", {1, 1, 2, 40, 50, 60}, MakeDraw({1, 2, 3, 4, 5, 6}, 7), {1, 0, 0, 0, 0}},
      {"a repeated drawn value hits once", {1, 2, 30, 40, 50, 60}, MakeDraw({1, 1, 2, 4, 5, 6}, 7), {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SpyCheckResult r = CheckSpySestine(Sestine(c.sestina), c.draw);
    EXPECT_EQ((std::array<int, 5>{r.TallyTre, r.TallyQuattro, r.TallyCinque, r.TallyCinqueJolly, r.TallySei}), c.tally);
    // Any higher class contains terni as well, so a Tre tally above 0 is enough to decide whether
    // there is a result to show.
    EXPECT_EQ(r.ShowsResultLine(), c.tally[0] > 0);
  }
}

TEST(SpyCheck, MarksHitsAndJollyAndSumsOverTheEightSestine) {
  SpySestine s = Sestine({1, 2, 3, 4, 50, 60});
  s[7] = {1, 2, 40, 50, 7, 70};
  const SpyCheckResult r = CheckSpySestine(s, MakeDraw({1, 2, 3, 4, 5, 7}, 7));
  // The first sestina has four hits and gives 4 Tre and 1 Quattro; the last one hits with 1, 2 and
  // 7 and adds 1 Tre, which makes 5 and 1.
  EXPECT_EQ(SpyTallyText(r), "5 Tre - 1 Quattro - 0 Cinque - 0 Cinque + 1 - 0 Sei");
  // A number equal to the Jolly and to a drawn number is a hit and a Jolly match.
  EXPECT_TRUE(r.Sestine[7].Hit[4]);
  EXPECT_TRUE(r.Sestine[7].JollyMatch[4]);
  EXPECT_EQ(r.Sestine[7].SestinaHits, 3);
  EXPECT_FALSE(r.Sestine[0].Hit[4]);

  // The 50 matches only the Jolly. It is marked but is not a hit, so two hits plus the Jolly do
  // not become a terno.
  const SpyCheckResult jollyOnly = CheckSpySestine(Sestine({1, 2, 30, 40, 50, 60}), MakeDraw({1, 2, 3, 4, 5, 6}, 50));
  EXPECT_FALSE(jollyOnly.Sestine[0].Hit[4]);
  EXPECT_TRUE(jollyOnly.Sestine[0].JollyMatch[4]);
  EXPECT_EQ(jollyOnly.Sestine[0].SestinaHits, 2);
  EXPECT_EQ(SpyTallyText(jollyOnly), "0 Tre - 0 Quattro - 0 Cinque - 0 Cinque + 1 - 0 Sei");
  EXPECT_FALSE(jollyOnly.ShowsResultLine());
}

TEST(SpyCheck, SestineNotYetComputedMatchNothing) {
  // Sestine and draw are all zeros, so a plain comparison would find six hits and a Jolly match; a
  // zero slot has to be skipped.
  const SpyCheckResult r = CheckSpySestine(SpySestine{}, MakeDraw({0, 0, 0, 0, 0, 0}, 0));
  EXPECT_EQ(r.TallyTre, 0);
  EXPECT_EQ(r.Sestine[0].SestinaHits, 0);
  EXPECT_EQ(r.Sestine[0].SestinaJollyHits, 0);
}

}  // namespace
}  // namespace groups
