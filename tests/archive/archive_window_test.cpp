// Loading, parsing and saving the archive through the hidden archive window.
#include "archive/archive_window.h"

#include <gtest/gtest.h>

#include "demo_archive/demo_archive.h"
#include "support/app_fixture.h"
#include "ui/text_file.h"

namespace {

// The first numbers 5, 1 and 90 differ, so N[0] alone tells which of these lines a table row came
// from.
const std::string kLine1 = "05 12 33 45 67 88 09 045 2017 04 13 04 2017";
const std::string kLine2 = "01 02 03 04 05 06 07 046 2017 06 15 04 2017";
const std::string kLine3 = "90 80 70 60 50 40 30 047 2017 02 18 04 2017";
// The contest number lacks its leading zero, so columns 22-24 read "48 " and the conversion fails
// there.
const std::string kBad = "11 12 13 14 15 16 17 48 2017 04 20 04 2017";

class ArchiveWindowTest : public testsupport::AppFixture {
 protected:
  void WriteArchive(const std::string& text) { dir.Write("estrazioni.dat", text); }
  bool Parse() { return app->Formestra->ParseArchive(); }
  const std::vector<std::string>& ArchiveLines() { return app->Formestra->RichEdit1->Lines.Lines(); }
  // Loads a good archive of three draws, the state every failure below must leave alone.
  void LoadThreeDraws() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    WriteArchive(kLine1 + "\r\n" + kLine2 + "\r\n" + kLine3 + "\r\n");
    ASSERT_TRUE(Parse());
  }
  // Checks the count, both positions and the last row; 90 is the first number of kLine3. Row 2 is
  // not looked at, so a test that could disturb it has to check it itself.
  void ExpectThreeDrawsLoaded() {
    EXPECT_EQ(app->state.DrawCount(), 3);
    EXPECT_EQ(app->state.main.DrawPos, 3);
    EXPECT_EQ(app->state.main.ShownDraw, 3);
    EXPECT_EQ(app->state.table.At(3).N[0], 90);
  }
};

TEST_F(ArchiveWindowTest, ParsesCrLfAndLfAlikeAndStandsOnTheLastDraw) {
  // The second round loads over the first, so a count of 3 and not 6 also shows that a parse
  // replaces the table.
  for (const std::string eol : {"\r\n", "\n"}) {
    WriteArchive(kLine1 + eol + kLine2 + eol + kLine3 + eol);
    ASSERT_TRUE(Parse());
    ExpectThreeDrawsLoaded();
    EXPECT_EQ(ArchiveLines(), (std::vector<std::string>{kLine1, kLine2, kLine3}));
    EXPECT_EQ(app->state.table.At(1).ContestNo, 45);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ArchiveWindowTest, EmptyLinesAfterTheLastDrawAreHarmless) {
  WriteArchive(kLine1 + "\r\n" + kLine2 + "\r\n" + kLine3 + "\r\n\r\n\r\n");
  ASSERT_TRUE(Parse());
  ExpectThreeDrawsLoaded();
}

TEST_F(ArchiveWindowTest, BadLineShowsItsFieldAndLineAndChangesNoDraw) {
  LoadThreeDraws();
  WriteArchive(kLine1 + "\r\n" + kBad + "\r\n" + kLine2 + "\r\n" + kLine3 + "\r\n");
  EXPECT_FALSE(Parse());
  ExpectThreeDrawsLoaded();
  // Row 2 still comes from kLine2. The refused file has kBad in that place, which would have given
  // 11.
  EXPECT_EQ(app->state.table.At(2).N[0], 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"'48 ' is not a valid integer value (riga 2 di estrazioni.dat)"});
  // The lines stand as the file does, so a later save writes every line of it back.
  EXPECT_EQ(ArchiveLines().size(), 4u);
}

TEST_F(ArchiveWindowTest, FieldWithANulByteIsShownWhole) {
  // The explicit length 9 keeps the NUL after "1", where a plain literal would end. It also takes
  // in the literal's closing NUL, which lands on the separator column 9, so the rest of kLine1
  // from index 9 keeps its columns.
  WriteArchive(kLine1 + "\r\n" + std::string("1\0 02 03", 9) + kLine1.substr(9) + "\r\n");
  EXPECT_FALSE(Parse());
  // 33 is the length of the message with its inner NUL and without the closing one.
  EXPECT_EQ(Messages(), std::vector<std::string>{std::string("'1\0' is not a valid integer value", 33) +
                                                 " (riga 2 di estrazioni.dat)"});
}

TEST_F(ArchiveWindowTest, EmptyLineBetweenDrawsStopsTheParse) {
  LoadThreeDraws();
  WriteArchive(kLine1 + "\r\n\r\n" + kLine2 + "\r\n" + kLine3 + "\r\n");
  EXPECT_FALSE(Parse());
  ExpectThreeDrawsLoaded();
  EXPECT_EQ(Messages(), std::vector<std::string>{"'' is not a valid integer value (riga 2 di estrazioni.dat)"});
}

TEST_F(ArchiveWindowTest, MissingFileSaysSoAndChangesNothing) {
  EXPECT_FALSE(Parse());  // at start: no draws
  EXPECT_EQ(app->state.DrawCount(), 0);
  EXPECT_EQ(app->state.main.ShownDraw, 0);
  LoadThreeDraws();
  std::filesystem::remove(dir.path() / "estrazioni.dat");
  EXPECT_FALSE(Parse());
  ExpectThreeDrawsLoaded();
  // With no file to read the lines stay as they were, unlike after a bad line, where they are
  // replaced by those of the file.
  EXPECT_EQ(ArchiveLines().size(), 3u);
  const std::string expected =
      "Impossibile aprire il file \"" + (dir.path() / "estrazioni.dat").string() + "\": il file non esiste.";
  EXPECT_EQ(Messages(), (std::vector<std::string>{expected, expected}));
  EXPECT_EQ(services.dialogs.messages.back().icon, ui::MsgIcon::Error);
}

// An empty file is a successful load of zero draws: it clears the table, the positions and the
// lines without a message, while a missing file leaves them all alone.
TEST_F(ArchiveWindowTest, EmptyFileLeavesNoDraws) {
  LoadThreeDraws();
  WriteArchive("");
  EXPECT_TRUE(Parse());
  EXPECT_EQ(app->state.DrawCount(), 0);
  EXPECT_EQ(app->state.main.DrawPos, 0);
  EXPECT_EQ(app->state.main.ShownDraw, 0);
  EXPECT_TRUE(ArchiveLines().empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ArchiveWindowTest, TableGrowsWithTheFile) {
  const auto lines = DemoArchiveLines(GenerateDemoDraws(7, 1950, 12000));
  // WriteTextLines returns an empty string on success and the error text otherwise.
  ASSERT_EQ(ui::WriteTextLines(dir.path() / "estrazioni.dat", lines), "");
  ASSERT_TRUE(Parse());
  EXPECT_EQ(app->state.DrawCount(), 12000);
  EXPECT_EQ(app->state.main.ShownDraw, 12000);
}

// The literal is split after \xE8 because a hex escape takes in every hex digit that follows, and
// "12" would become part of it.
TEST_F(ArchiveWindowTest, ReadsWindows1252Bytes) {
  // 0xE8 is "è" on disk: one character at a separator's column, and trailing text after column 43.
  WriteArchive(
      "05\xE8"
      "12 33 45 67 88 09 045 2017 04 13 04 2017 \xE8\r\n");
  ASSERT_TRUE(Parse());
  EXPECT_EQ(app->state.table.At(1).N[1], 12);
  // The byte 0xE8 is converted on loading: the line holds "è" as this source does, in two bytes.
  EXPECT_EQ(ArchiveLines()[0], "05è12 33 45 67 88 09 045 2017 04 13 04 2017 è");
}

TEST_F(ArchiveWindowTest, SaveWritesTheLinesWholeWithCrLf) {
  LoadThreeDraws();
  // The line is added to the text only. SaveArchive writes these lines and not the table, so the
  // fourth draw is counted only after the next parse.
  app->Formestra->RichEdit1->Lines.Add(kLine1);
  EXPECT_EQ(app->Formestra->SaveArchive(), "");
  EXPECT_EQ(dir.Read("estrazioni.dat"), kLine1 + "\r\n" + kLine2 + "\r\n" + kLine3 + "\r\n" + kLine1 + "\r\n");
  // Saving leaves no temporary file and, unlike a replacement by download, no backup.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"estrazioni.dat", "files"}));
  ASSERT_TRUE(Parse());
  EXPECT_EQ(app->state.DrawCount(), 4);
}

TEST_F(ArchiveWindowTest, FailedSaveLeavesTheOldFileWhole) {
  LoadThreeDraws();
  const std::string before = dir.Read("estrazioni.dat");
  app->Formestra->RichEdit1->Lines.Add(kLine1);
  std::string error;
  {
    // Four lines of 45 bytes make 180, well over the limit of 100, so the write breaks off
    // partway. The inner scope lifts the limit before the files are checked, and the error is
    // declared outside it to outlive it.
    const testsupport::FileSizeLimit fullDisk(100);
    error = app->Formestra->SaveArchive();
  }
  EXPECT_NE(error.find("Impossibile scrivere il file"), std::string::npos) << error;
  EXPECT_EQ(dir.Read("estrazioni.dat"), before);
  // The names show that no partly written file stays behind after the failure.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"estrazioni.dat", "files"}));
}

}  // namespace
