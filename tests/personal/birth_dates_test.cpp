// The saved birth dates: the file's round trip and the list operations behind the two menus.
#include "personal/birth_dates.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// A missing file reads as an empty list, and an empty string from the write means success. Lines
// are written with CRLF, but a bare LF and a last line without an ending are read too, with
// leading blanks kept.
TEST(BirthDates, RoundTripThroughTheFile) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "files" / "biorit.brt";
  EXPECT_EQ(ReadBirthDates(file), Lines{});
  ASSERT_EQ(WriteBirthDates(file, {"01/01/1970", "23/04/1975"}), "");
  EXPECT_EQ(dir.Read("files/biorit.brt"), "01/01/1970\r\n23/04/1975\r\n");
  EXPECT_EQ(ReadBirthDates(file), (Lines{"01/01/1970", "23/04/1975"}));
  dir.Write("files/biorit.brt", "01/01/1970\n 2/02/1980");
  EXPECT_EQ(ReadBirthDates(file), (Lines{"01/01/1970", " 2/02/1980"}));
}

// The limit counts lines read, not entries shown: d0 to d50 are 51 lines, and the empty one leaves
// 50.
TEST(BirthDates, MenusListTheNonEmptyLinesAmongTheFirst51) {
  Lines dates;
  for (int k = 0; k < 60; ++k) dates.push_back("d" + std::to_string(k));
  dates[3] = "";
  const Lines shown = MenuBirthDates(dates);
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_EQ(shown[3], "d4");
  EXPECT_EQ(shown.back(), "d50");
}

TEST(BirthDates, RepeatsAreExactTextAndRemovalTakesEveryCopy) {
  const Lines dates = {"01/01/1970", " 1/01/1970", "02/02/1980", "01/01/1970"};
  EXPECT_TRUE(HasBirthDate(dates, " 1/01/1970"));
  EXPECT_FALSE(HasBirthDate(dates, "1/01/1970"));
  bool removed = false;
  EXPECT_EQ(WithoutBirthDate(dates, "01/01/1970", removed), (Lines{" 1/01/1970", "02/02/1980"}));
  EXPECT_TRUE(removed);
  // The flag still holds true from the call before, so this proves it is also set back when
  // nothing matches.
  WithoutBirthDate(dates, "03/03/1990", removed);
  EXPECT_FALSE(removed);
}

}  // namespace
