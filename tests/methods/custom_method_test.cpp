// The custom method: positions, signs, the wrap into 1..90 and the rivolti.
#include "methods/custom_method.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(CustomMethod, RivoltiSwapTheDigits) {
  const std::array<std::array<int, 2>, 10> cases = {
      {{1, 10}, {12, 21}, {19, 1}, {33, 33}, {58, 85}, {80, 8}, {89, 8}, {90, 9}, {7, 70}, {10, 1}}};
  for (const auto& [q, r] : cases) EXPECT_EQ(Rivolto(q), r) << q;
}

TEST(CustomMethod, WrapBringsResultsInto1To90) {
  EXPECT_EQ(WrapTo90(0), 90);    // a difference of two equal numbers
  EXPECT_EQ(WrapTo90(180), 90);  // twice 90
  EXPECT_EQ(WrapTo90(-89), 1);
  EXPECT_EQ(WrapTo90(91), 1);
  EXPECT_EQ(WrapTo90(45), 45);
  EXPECT_EQ(WrapTo90(-1000), 80);  // typed numbers far outside are folded all the way
}

TEST(CustomMethod, AllPositionsOnOneBoxWithPlusSigns) {
  CustomMethod m;  // every sign "+", every position the first number
  const auto n45 = ComputeCustom(m, {45, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(n45.q, (std::array<int, 4>{90, 90, 90, 90}));  // r = 90, q = 180 wrapped
  EXPECT_EQ(n45.rivolti, (std::array<int, 4>{9, 9, 9, 9}));
  const auto n46 = ComputeCustom(m, {46, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(n46.q[0], 4);  // r = 92 wraps to 2, q = 4
  EXPECT_EQ(n46.rivolti[0], 40);
}

TEST(CustomMethod, SignsAndPositionsFollowTheScreenOrder) {
  CustomMethod m;
  // Group 1: r1 = N1 - N2, r2 = N3 + Jolly, q1 = r1 - r2.
  m.PositionCodes = {1, 2, 3, 7, 4, 4, 5, 6, 6, 6, 6, 6, 1, 1, 2, 2};
  m.signs = {"-", "+", "-", "+", "-", "+", "-", "-", "+", "+ ", "", "+"};
  const SevenNumbers draw = {12, 35, 47, 3, 81, 66, 20};
  const CustomNumbers n = ComputeCustom(m, draw);
  // q1: r1 = 12-35 = -23 -> 67, r2 = 47+20 = 67, 67-67 = 0 -> 90.
  // q2: r3 = 3+3 = 6, r4 = 81-66 = 15, 6+15 = 21.
  // q3: r5 = 66-66 = 0 -> 90, r6 = 66-66 -> 90, 90+90 = 180 -> 90.
  // q4: "+ " and "" subtract: r7 = 12-12 -> 90, r8 = 35-35 -> 90, 90+90 -> 90.
  EXPECT_EQ(n.q, (std::array<int, 4>{90, 21, 90, 90}));
  EXPECT_EQ(n.Proposal(), (std::array<int, 8>{90, 21, 90, 90, 9, 12, 9, 9}));
}

TEST(CustomMethod, OwnRivoltoStandsTwice) {
  CustomMethod m;
  m.PositionCodes = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
  // r1 = 5+6 = 11, r2 = 90+90 wraps to 90, q1 = 11+90 wraps to 11.
  const auto n = ComputeCustom(m, {5, 6, 90, 90, 1, 1, 1});
  EXPECT_EQ(n.q[0], 11);
  EXPECT_EQ(n.rivolti[0], 11);
}

TEST(CustomMethod, PositionNames) {
  EXPECT_STREQ(PositionName(1), "1° Numero");
  EXPECT_STREQ(PositionName(6), "6° Numero");
  EXPECT_STREQ(PositionName(7), "Numero Jolly");
  EXPECT_STREQ(PositionName(8), "");
}

}  // namespace
