// Windows-1252 files: conversion both ways, CR LF and LF, atomic writes.
#include "ui/text_file.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace {

TEST(TextFile, ConvertsWindows1252BothWays) {
  const std::string bytes = "perch\xE8 \x80 \x93x\x94";
  const std::string utf8 = ui::Cp1252ToUtf8(bytes);
  EXPECT_EQ(utf8, "perch\xC3\xA8 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
  EXPECT_EQ(ui::Utf8ToCp1252(utf8), bytes);
  EXPECT_EQ(ui::Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // no code for it
}

TEST(TextFile, ReadsCrLfAndLfAndWritesCrLfAtomically) {
  testsupport::TempDir dir;
  dir.Write("a.txt", "uno\r\ndue\nper\xF2\r\n");
  auto lines = ui::ReadTextLines(dir.path() / "a.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"uno", "due", "per\xC3\xB2"}));

  EXPECT_EQ(ui::WriteTextLines(dir.path() / "b.txt", *lines), "");
  EXPECT_EQ(dir.Read("b.txt"), "uno\r\ndue\r\nper\xF2\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.txt.tmp"));

  EXPECT_FALSE(ui::ReadTextLines(dir.path() / "missing.txt"));
  EXPECT_NE(ui::WriteTextLines(dir.path() / "no-such-folder" / "c.txt", *lines), "");
}

}  // namespace
