// The print buffer, the report helpers and their printing.
#include "windowkit/report.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"
#include "windowkit/print_buffer_window.h"

namespace {

using Lines = std::vector<std::string>;

class PrintTest : public testsupport::AppFixture {
 protected:
  // Form21 is the application's own print window, so what a test appends here is the same text
  // report::Print replaces.
  TForm21& buffer() { return *app->Form21; }
};

TEST(Report, RulerAndFooter) {
  EXPECT_EQ(report::Ruler(3), "---");
  EXPECT_EQ(report::Ruler(report::kRulerWide).size(), 180u);
  // A length of zero gives an empty string, not a shortest ruler of one dash.
  EXPECT_EQ(report::Ruler(0), "");
  EXPECT_EQ(report::Footer("~ Zandoria ~ by ", "https://sito.example"), "~ Zandoria ~ by https://sito.example");
}

TEST_F(PrintTest, FooterTakesTheMakersSiteFromTheSettings) {
  services.settings.strings["MakerSiteUrl"] = "https://altro.example";
  EXPECT_EQ(report::Footer(*app, "Calcolato con Zandoria - by "), "Calcolato con Zandoria - by https://altro.example");
}

TEST_F(PrintTest, AppendSplitsLineBreaksAndKeepsEmptyLines) {
  buffer().Append("uno");
  buffer().Append("");
  // Three calls give four lines: the CR LF inside this text splits it in two, while the empty
  // string before it stays a line of its own.
  buffer().Append("due\r\ntre");
  EXPECT_EQ(buffer().Memo1->Lines.Lines(), (Lines{"uno", "", "due", "tre"}));
}

TEST_F(PrintTest, ReportReplacesWhatTheBufferHeldAndPrintsOneJob) {
  buffer().Append("riga di un metodo aperto");
  report::Print(*app, {"a", "", "b"});
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  EXPECT_EQ(services.printer.jobs[0].title, "Zandoria");
  // The job has one line more than the memo because the printed text ends with a line end, which
  // leaves an empty last line.
  EXPECT_EQ(services.printer.jobs[0].lines, (Lines{"a", "", "b", ""}));
  EXPECT_EQ(buffer().Memo1->Lines.Lines(), (Lines{"a", "", "b"}));
}

TEST_F(PrintTest, PrinterFailureRaisesAndTheBufferKeepsTheReport) {
  services.printer.failWith = "Nessuna stampante predefinita";
  User([&] { report::Print(*app, {"a", "b"}); });
  EXPECT_EQ(Messages(), Lines{"Nessuna stampante predefinita"});
  EXPECT_TRUE(services.printer.jobs.empty());
  // The memo holds the new report even though no job was made, so the text has to be in the buffer
  // before the printer can fail.
  EXPECT_EQ(buffer().Memo1->Lines.Lines(), (Lines{"a", "b"}));
}

TEST_F(PrintTest, BufferSavesAndLoadsFilesAsScratch) {
  buffer().Append("schedine");
  buffer().Append("città");
  buffer().SaveToFile(dir.path() / "files" / "s.sch");
  // The accented letter is stored as the single byte E0, as in Windows-1252, and the last line is
  // closed with CR LF too.
  EXPECT_EQ(dir.Read("files/s.sch"), "schedine\r\ncitt\xE0\r\n");

  buffer().Clear();
  buffer().LoadFromFile(dir.path() / "files" / "s.sch");
  EXPECT_EQ(buffer().Memo1->Lines.Lines(), (Lines{"schedine", "città"}));
  EXPECT_THROW(buffer().LoadFromFile(dir.path() / "manca.txt"), ui::Error);
  EXPECT_THROW(buffer().SaveToFile(dir.path() / "manca" / "x.txt"), ui::Error);
  // The failed load must leave the two lines loaded before it untouched.
  EXPECT_EQ(buffer().Memo1->Lines.Count(), 2);
}

}  // namespace
