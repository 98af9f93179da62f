// Tests of the development of a sestine system into columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "systems/sestine_catalogue.h"

namespace {

using systems::DevelopSestineSystem;

std::vector<std::string> Texts(std::vector<std::string> first) {
  first.resize(32);
  return first;
}

TEST(SestineDevelopment, SystemOneWithTheNumbersOfTheExample) {
  const auto texts = Texts({"05", "12", "23", "34", "45", "56", "67", "78", "89", "90"});
  const auto lines = DevelopSestineSystem(1, texts);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "05 12 23 34 45 56");
  EXPECT_EQ(lines[1], "05 12 23 45 67 90");
  EXPECT_EQ(lines[2], "05 12 67 78 89 90");
  EXPECT_EQ(lines[9], "23 34 45 67 78 89");
}

TEST(SestineDevelopment, NoSystemGivesNoLines) {
  const auto texts = Texts({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"});
  for (int k : {0, -1, 78}) EXPECT_TRUE(DevelopSestineSystem(k, texts).empty()) << k;
}

TEST(SestineDevelopment, TextsGoInUnchanged) {
  // An empty edit leaves an empty field; other texts are copied as they stand.
  const auto texts = Texts({"", "7", " 3", "abc", "0", "05", "123", "8 ", "", ""});
  const auto lines = DevelopSestineSystem(1, texts);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], " 7  3 abc 0 05");
  EXPECT_EQ(lines[2], " 7 123 8   ");
  EXPECT_EQ(DevelopSestineSystem(1, Texts({})).front(), "     ");
}

// Every system, developed with distinct texts, uses each of its v edits and no other,
// one line per row, each line six texts joined by single blanks.
TEST(SestineDevelopment, EverySystemUsesExactlyItsEdits) {
  std::vector<std::string> texts;
  for (int p = 1; p <= 32; ++p) texts.push_back((p < 10 ? "0" : "") + std::to_string(p));
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) {
    const auto info = *systems::FindSestineSystem(k);
    const auto lines = DevelopSestineSystem(k, texts);
    ASSERT_EQ(static_cast<int>(lines.size()), info.r) << k;
    std::vector<bool> seen(33, false);
    for (const auto& line : lines) {
      ASSERT_EQ(line.size(), 17u) << k;
      for (int field = 0; field < 6; ++field) {
        const int number = std::stoi(line.substr(field * 3, 2));
        ASSERT_TRUE(number >= 1 && number <= info.v) << "system " << k << " line " << line;
        seen[number] = true;
        if (field < 5) {
          EXPECT_EQ(line[field * 3 + 2], ' ');
        }
      }
    }
    for (int p = 1; p <= info.v; ++p) EXPECT_TRUE(seen[p]) << "system " << k << " never uses edit " << p;
  }
}

TEST(SestineDevelopment, MissingTextsReadAsEmpty) {
  const std::vector<std::string> three = {"01", "02", "03"};
  const auto lines = DevelopSestineSystem(1, three);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "01 02 03   ");
}

}  // namespace
