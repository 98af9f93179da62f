// The ticket file's lines, read back, and the names it may be saved under.
#include "tickets/ticket_file.h"

#include <gtest/gtest.h>

namespace tickets {
namespace {

// Every text starts empty: strings need no value-initialisation (which crashes clang 14 here).
TicketTexts Sample() {
  TicketTexts t;
  t[0] = {"05", "12", "33", "47", "61", "90"};
  t[1] = {"5", "", "7", "", "", "88"};
  t[19] = {"1", "2", "3", "4", "5", "6"};
  return t;
}

TEST(TicketFile, HoldsTheHeaderTheFirstFiveThenTheSixthNumbers) {
  const std::vector<std::string> lines = TicketFileLines(Sample());
  ASSERT_EQ(lines.size(), 121u);
  EXPECT_EQ(lines[0], "schedine");
  EXPECT_EQ(lines[1], "05");    // ticket 1, number 1
  EXPECT_EQ(lines[5], "61");    // ticket 1, number 5
  EXPECT_EQ(lines[6], "5");     // ticket 2, number 1
  EXPECT_EQ(lines[7], "");      // ticket 2, number 2
  EXPECT_EQ(lines[96], "1");    // ticket 20, number 1
  EXPECT_EQ(lines[100], "5");   // ticket 20, number 5
  EXPECT_EQ(lines[101], "90");  // sixth numbers from here
  EXPECT_EQ(lines[102], "88");
  EXPECT_EQ(lines[120], "6");
}

TEST(TicketFile, RoundTripKeepsEveryTextAsItStands) {
  const auto back = ReadTicketFile(TicketFileLines(Sample()));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, Sample());
}

TEST(TicketFile, ReadsShortFilesAndIgnoresExtraLines) {
  auto onlyHeader = ReadTicketFile({"schedine"});
  ASSERT_TRUE(onlyHeader.has_value());
  TicketTexts empty;
  EXPECT_EQ(*onlyHeader, empty);

  std::vector<std::string> lines = TicketFileLines(Sample());
  lines.push_back("99");
  EXPECT_EQ(*ReadTicketFile(lines), Sample());
}

TEST(TicketFile, RefusesAnyOtherHeader) {
  for (const char* header : {"Schedine", "schedine ", " schedine", ""}) {
    EXPECT_FALSE(ReadTicketFile({header, "1"}).has_value()) << header;
  }
  EXPECT_FALSE(ReadTicketFile({}).has_value());
}

TEST(IsPlainFileName, RefusesPathsOutOfTheFolder) {
  for (const char* ok : {"prova", "prova.sch", "le mie schede", "a.b"}) EXPECT_TRUE(IsPlainFileName(ok)) << ok;
  for (const char* bad : {"../prova", "..", "sub/prova", "sub\\prova", "/etc/passwd", "a..b"}) {
    EXPECT_FALSE(IsPlainFileName(bad)) << bad;
  }
}

}  // namespace
}  // namespace tickets
