// The printed report of the draw shown on the main window.
#include "mainwindow/shown_draw_print.h"

#include <gtest/gtest.h>

#include "mainwindow/main_window.h"
#include "support/app_fixture.h"
#include "windowkit/print_buffer_window.h"

namespace {

using Lines = std::vector<std::string>;

class ShownDrawPrintTest : public testsupport::AppFixture {
 protected:
  // Writes straight into the viewer's controls, so a test can show texts that no real draw would
  // have. The numbers must have at least seven entries, because the loop indexes them unchecked;
  // the seventh is the one printed as the Jolly.
  void ShowOnViewer(const Lines& numbers, const std::string& tot, const std::string& concorso, const std::string& gg,
                    const std::string& mm, const std::string& aa) {
    TForm1& v = *app->Form1;
    ui::Edit* edits[] = {v.numer1, v.numer2, v.numer3, v.numer4, v.numer5, v.numer6, v.numer7};
    for (std::size_t i = 0; i < 7; ++i) edits[i]->SetText(numbers[i]);
    v.tot->Caption = tot;
    v.concorso->Caption = concorso;
    v.annoconcorso->Caption = "2017";
    // The weekday is filled in although the expected report has no place for it, so a report that
    // printed it would fail the comparison.
    v.giornoo->Caption = "giovedì";
    v.gg->Caption = gg;
    v.mm->Caption = mm;
    v.aa->Caption = aa;
  }
};

TEST_F(ShownDrawPrintTest, PrintsTheViewersDrawAsOneJob) {
  services.settings.strings["MakerSiteUrl"] = "https://www.sito.example";
  ShowOnViewer({"5", "12", "33", "45", "67", "88", "9"}, "1500", "45", "13", "4", "2017");

  User([&] { PrintShownDraw(*app); });

  const std::string ruler(142, '-');
  // These eight lines are compared twice: as they stand with the buffer, and with one empty line
  // added for the printer job.
  const Lines report = {
      ruler,
      "                        Estrazione N° 1500 - Concorso N° 45 del 13/4/2017",
      ruler,
      "",
      "5 12 33 45 67 88 Numero Jolly: 9",
      "",
      "",
      "~ Zandoria ~ by https://www.sito.example",
  };
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  Lines printed = report;
  printed.emplace_back();  // the one line end after the text
  EXPECT_EQ(services.printer.jobs[0].lines, printed);
  EXPECT_EQ(app->Form21->Memo1->Lines.Lines(), report);
}

TEST_F(ShownDrawPrintTest, PrintsNumbersAsTypedOverTheViewer) {
  ShowOnViewer({"05", "12", "x", "45", "67", "88", ""}, "3", "1", "1", "1", "1871");
  User([&] { PrintShownDraw(*app); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  // Index 4 is the numbers line, after ruler, title, ruler and blank. The texts are copied without
  // conversion: "05" keeps its zero, "x" passes, and an empty Jolly leaves the line ending in a
  // space.
  EXPECT_EQ(services.printer.jobs[0].lines[4], "05 12 x 45 67 88 Numero Jolly: ");
}

TEST_F(ShownDrawPrintTest, PrinterFailureKeepsTheReportInTheBuffer) {
  services.printer.failWith = "Errore di I/O";
  ShowOnViewer({"1", "2", "3", "4", "5", "6", "7"}, "10", "2", "5", "1", "1900");
  User([&] { PrintShownDraw(*app); });
  EXPECT_EQ(Messages(), Lines{"Errore di I/O"});
  // Eight is the length of the whole report, so nothing was cut when the printer failed.
  EXPECT_EQ(app->Form21->Memo1->Lines.Count(), 8);
}

}  // namespace
