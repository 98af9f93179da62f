// Custom method files: the 29 lines, the round trip on disk, and the files and names refused.
#include "methods/method_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "ui/text_file.h"

namespace {

using testsupport::TempDir;

// Checks that a custom method survives the trip to its text form and back, and that unsuitable
// files and names are turned away. MethodFileLines and ParseMethodFile convert between a method
// and its lines, while SaveMethodFile and ReadMethodFile do the same through the disk; a save
// answers with an empty string on success and a message otherwise, and a read gives an empty
// optional on refusal. The tests share this sample, with one sign set to "x" to show that such a
// sign is kept too.
CustomMethod SampleMethod() {
  CustomMethod m;
  m.signs = {"+", "-", "+", "-", "-", "+", "+", "+", "-", "x", "+", "-"};
  m.PositionCodes = {1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 1, 7};
  return m;
}

TEST(MethodFile, HoldsSignsCodesAndTrailer) {
  const auto lines = MethodFileLines(SampleMethod());
  // Twelve signs at 0 to 11, sixteen codes at 12 to 27 and the trailer at 28. Fatal, because the
  // lines are indexed next.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "+");
  EXPECT_EQ(lines[9], "x");
  EXPECT_EQ(lines[12], "1");
  EXPECT_EQ(lines[27], "7");
  EXPECT_EQ(lines[28], "tuo metodo");
}

TEST(MethodFile, RoundTripOnDiskGivesTheSameNumbers) {
  TempDir dir;
  const auto folder = dir.path() / "files";  // created by the save
  ASSERT_EQ(SaveMethodFile(folder, "prova", SampleMethod()), "");
  const auto read = ReadMethodFile(folder / "prova.mtd");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, SampleMethod());
  const SevenNumbers draw = {12, 35, 47, 3, 81, 66, 20};
  EXPECT_EQ(ComputeCustom(*read, draw).Proposal(), ComputeCustom(SampleMethod(), draw).Proposal());
  // A typed extension is kept: the file is prova.mtd.mtd.
  ASSERT_EQ(SaveMethodFile(folder, "prova.mtd", SampleMethod()), "");
  EXPECT_TRUE(std::filesystem::exists(folder / "prova.mtd.mtd"));
}

TEST(MethodFile, LinesAfterTheTrailerAreIgnored) {
  auto lines = MethodFileLines(SampleMethod());
  lines.push_back("altro");
  EXPECT_EQ(ParseMethodFile(lines), SampleMethod());
}

TEST(MethodFile, RefusesWhatIsNotAMethodFile) {
  const auto good = MethodFileLines(SampleMethod());
  struct Bad {
    const char* why;
    std::size_t line;  // 0-based line replaced, or 29 to drop the last line
    const char* text;
  };
  // Codes must be whole numbers from 1 to 7, and the trailer must match exactly, including case
  // and spaces.
  const std::vector<Bad> cases = {
      {"short", 29, ""},
      {"trailing blank", 28, "tuo metodo "},
      {"capital", 28, "Tuo metodo"},
      {"code 0", 12, "0"},
      {"code 8", 20, "8"},
      {"not a number", 27, "a"},
      {"empty code", 15, ""},
      {"negative code", 13, "-3"},
  };
  for (const Bad& c : cases) {
    // A fresh copy each time, so that every case carries a single fault.
    auto lines = good;
    if (c.line == 29) {
      lines.pop_back();
    } else {
      lines[c.line] = c.text;
    }
    EXPECT_FALSE(ParseMethodFile(lines)) << c.why;
  }
}

TEST(MethodFile, ARefusedFileLeavesTheOneOnDiskUntouched) {
  TempDir dir;
  ASSERT_EQ(SaveMethodFile(dir.path(), "base", SampleMethod()), "");
  // Both kinds of slash are refused, and so are two dots in a row even inside a name, while the
  // single dot accepted below is fine.
  for (const char* name : {"", "../fuori", "a/b", "a\\b", "..", "x..y"}) {
    EXPECT_FALSE(IsAcceptableMethodName(name)) << name;
    EXPECT_EQ(SaveMethodFile(dir.path() / "docs", name, SampleMethod()), kRefusedMethodName) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "fuori.mtd"));
  // The name is checked before the folder is created, so a refusal leaves nothing behind.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "docs"));
  EXPECT_TRUE(IsAcceptableMethodName("Il mio metodo.1"));
}

TEST(MethodFile, ReadsLfOnlyAndRefusesMissingFiles) {
  TempDir dir;
  std::string text;
  for (const auto& line : MethodFileLines(SampleMethod())) text += line + "\n";
  ASSERT_EQ(ui::WriteFileAtomic(dir.path() / "lf.mtd", text), "");
  EXPECT_EQ(ReadMethodFile(dir.path() / "lf.mtd"), SampleMethod());
  // A missing file gives the same empty result as a malformed one.
  EXPECT_FALSE(ReadMethodFile(dir.path() / "manca.mtd"));
}

}  // namespace
