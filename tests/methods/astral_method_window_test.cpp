// The astral method window: its search, panel, hit check, reports, numerology panels and export.
#include "methods/astral_method_window.h"

#include <chrono>
#include <ctime>

#include "magic_method_window_fixture.h"
#include "mainwindow/main_window.h"
#include "methods/astral_method.h"
#include "statistics/delays_window.h"

namespace {

using methodwindowtest::MakeDraw;

// Adds to the shared fixture what is particular to this method: the main window's button that
// opens it and the three date fields. The tests go from Load or LoadMoving to Open where needed,
// then Inputs and Search, before using the panel, the prints or the export.
class AstralWindowTest : public methodwindowtest::MethodWindowTest<TForm35> {
 protected:
  void Open() override {
    w = app->Form35.get();
    User([&] { app->Form1->BitBtn32->UserClick(); });
  }
  void Inputs(const std::string& a, const std::string& b, const std::string& c) {
    User([&] { w->Edit2->UserType(a); });
    User([&] { w->Edit3->UserType(b); });
    User([&] { w->Edit4->UserType(c); });
  }
};

TEST_F(AstralWindowTest, SearchRanksTheCompanionsOfTheThreeNumbers) {
  // 5 and 17 drawn together: the other four numbers gain 2, 5 and 17 gain 1 each.
  Load(
      {MakeDraw({40, 5, 41, 17, 42, 43}, 60), MakeDraw({1, 2, 3, 4, 6, 7}, 17), MakeDraw({80, 81, 82, 83, 84, 12}, 5)});
  Open();
  Inputs("05", "17", "12");
  Search();
  EXPECT_EQ(w->best1->Caption, "40");
  EXPECT_EQ(w->best4->Caption, "43");
  // The same count over draws 1 to 3, which is the whole archive, gives the expected order of all
  // seven captions.
  NumberColumn counts = CountCompanions(app->state.table, {5, 17, 12}, 1, 3);
  const NumberColumn order = RankByCount(counts);
  // The captions count from 0 and the ranking from 1.
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(w->Proposal().best[k]->Caption, std::to_string(order[k + 1]));
  EXPECT_EQ(w->ComboBox2->Text(), "1");
  EXPECT_EQ(w->ComboBox3->Text(), "3");
  // The main window's range must show its standard texts after the search, and further down the
  // delays window must still be hidden with SilentCompute off, although the delayed numbers are
  // taken from it.
  EXPECT_EQ(app->Form1->ComboBox3->Text(), "Prima Estrazione");
  EXPECT_EQ(app->Form1->ComboBox4->Text(), "Ultima Estrazione");
  EXPECT_EQ(w->rit1->Caption, app->Form2->NumberLabel(1)->Caption);
  EXPECT_FALSE(app->Form2->Visible);
  EXPECT_FALSE(app->state.main.SilentCompute);
  EXPECT_TRUE(w->BitBtn17->Enabled);
  // The wheel's own line count: seven with ten different numbers, six when the repeat warning
  // stands in for the empty lines.
  EXPECT_EQ(w->Memo1->Lines.Count(), w->AstralDuplicate ? 6 : 7);
}

TEST_F(AstralWindowTest, EmptyInputIsRefusedAndABadOneStopsWithTheFlagsBack) {
  LoadMoving(10);
  Inputs("12", "", "3");
  Search();
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Uno o più campi della data sono vuoti, inserire una data prima di cominciare"});
  // The focus goes to the first date field, even though the empty one is the second.
  EXPECT_EQ(w->ActiveControl, w->Edit2);
  // "x" passes the check for empty fields and fails only on conversion, so the search stops after
  // it has begun and must still put the flag and the range back.
  Inputs("12", "x", "3");
  Search();
  EXPECT_EQ(Messages().back(), "'x' is not a valid integer value");
  EXPECT_FALSE(app->state.main.SilentCompute);
  EXPECT_EQ(app->Form1->ComboBox4->Text(), "Ultima Estrazione");
  // The starting caption, so no partial result was written.
  EXPECT_EQ(w->best1->Caption, "xx");
  EXPECT_FALSE(w->BitBtn17->Enabled);
}

TEST_F(AstralWindowTest, PanelMarksAllTenAndTheJolly) {
  LoadMoving(20);
  Inputs("1", "2", "3");
  // Ends the search at draw 10 of 20, leaving later draws on which the forecast can be checked.
  w->ComboBox3->SetText("10");
  Search();
  EXPECT_EQ(w->tot->Caption, "10");
  // One number from each group, the seventh best and the third delayed, so a check that covered
  // only the first six would miss both.
  StepToDrawHolding(*w->best7, *w->rit3);
  EXPECT_EQ(w->ComboBox3->Text(), "11");
  EXPECT_EQ(w->best7->Font.Color, ui::clRed);
  EXPECT_EQ(w->rit3->Font.Color, ui::clRed);
  // The marks must also reach the seventh box, not just the six before it.
  EXPECT_EQ(w->numer7->Color, ui::clYellow);
  EXPECT_EQ(w->numer1->Color, ui::clYellow);
  User([&] { w->BitBtn3->UserClick(); });
  EXPECT_EQ(w->ComboBox3->Text(), "11");
  User([&] { w->Edit1->UserType("5"); });
  EXPECT_EQ(w->ComboBox3->Text(), "5");
  EXPECT_TRUE(w->SpeedButton1->Visible);
}

TEST_F(AstralWindowTest, PrintOfTheNumbersLineForLine) {
  LoadMoving(10);
  User([&] { w->SpeedButton2->UserClick(); });
  // Refused before any search. The single job counted further down confirms that nothing was
  // printed here.
  EXPECT_EQ(Messages().size(), 1u);
  Inputs("15", "8", "75");
  Search();
  User([&] { w->SpeedButton2->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  std::vector<std::string> expected = ReportHead(24, "Zandoria: Il Metodo Astrale ~ " + Site(), 1, 10);
  expected.insert(expected.end(), {"Calcoli eseguiti con la data: 15/8/75", "", "I migliori sei: " + BestSeven(),
                                   "I tre ritardatari: " + Delayed(), "", "", "",
                                   "I Numeri del Sistema Astrale forniti da Zandoria - by " + Site(), ""});
  EXPECT_EQ(services.printer.jobs[0].lines, expected);
  User([&] { w->BitBtn18->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 2u);
  const std::vector<std::string>& system = services.printer.jobs[1].lines;
  EXPECT_EQ(system[1], std::string(24, ' ') + "Zandoria: Sistema Calcolato con Il Metodo Astrale ~ " + Site());
  EXPECT_EQ(system[13], "Il Sistema Ridotto:");
  // The closing text is the last line but one, as in the print of the numbers, where an empty line
  // ends the report.
  EXPECT_EQ(system[system.size() - 2],
            "Sistema calcolato con i Numeri del Metodo Astrale fornito da Zandoria - by " + Site());
}

TEST_F(AstralWindowTest, NumerologyOfADateANameAndTodayGoesIntoTheInputs) {
  LoadMoving(5);
  User([&] { w->Label35->UserClick(); });
  // Before a calculation the label has no result to hand over, so the click leaves the field
  // empty.
  EXPECT_EQ(w->Edit2->Text(), "");
  User([&] { w->Edit5->UserType("15"); });
  User([&] { w->Edit6->UserType("08"); });
  User([&] { w->Edit7->UserType("197"); });
  User([&] { w->BitBtn5->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione il campo dell'anno deve essere compilato con 4 cifre"});
  EXPECT_EQ(w->ActiveControl, w->Edit7);
  User([&] { w->Edit7->UserType("1975"); });
  User([&] { w->BitBtn5->UserClick(); });
  // 1+5+0+8+1+9+7+5 makes 36, and 3+6 makes 9.
  EXPECT_EQ(w->Label35->Caption, "9");
  EXPECT_EQ(w->data->Caption, "15 - 08 - 1975");
  User([&] { w->Label35->UserClick(); });
  EXPECT_EQ(w->Edit2->Text(), "9");

  User([&] { w->Edit10->UserType("Mario"); });
  User([&] { w->Edit12->UserType("Rossi"); });
  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_EQ(w->Label39->Caption, "6");
  EXPECT_EQ(w->Label41->Caption, "Mario - Rossi");
  // The date's number goes to the first field and the name's to the second.
  User([&] { w->Label39->UserClick(); });
  EXPECT_EQ(w->Edit3->Text(), "6");

  std::tm day{};
  // std::tm counts years from 1900 and months from 0, so month 8 is September.
  day.tm_year = 2008 - 1900;
  day.tm_mon = 8;
  day.tm_mday = 9;
  day.tm_hour = 12;
  services.clock.now = std::chrono::system_clock::from_time_t(std::mktime(&day));
  // Closed and opened again after the clock is set, so that the button's caption is read for the
  // new day.
  w->Close();
  Open();
  EXPECT_EQ(w->BitBtn9->Caption, "Il numero di oggi: 9/Settembre/2008");
  User([&] { w->BitBtn9->UserClick(); });
  // 9+9+2+0+0+8 makes 28 and 2+8 makes 10, which is not reduced further to 1.
  EXPECT_EQ(w->Label35->Caption, "10");
  EXPECT_EQ(w->data->Caption, "9 - 9 - 2008");
}

TEST_F(AstralWindowTest, ExportRecordsTheDateAsItStandsNow) {
  LoadMoving(10);
  Inputs("1", "2", "3");
  Search();
  // Set by hand, so the export does not depend on whether the ten numbers happen to repeat.
  w->AstralDuplicate = false;
  User([&] { w->Edit4->UserType("99"); });
  User([&] { w->BitBtn17->UserClick(); });
  // The numbers were computed with 3 in the last field, but the origin is built from the fields at
  // the moment of export and so reads 99.
  EXPECT_EQ(app->state.memo.MemoImportSource, "Metodo Astrale calcolato sulla data: 1/2/99");
  // The tenth slot holds the last of the three delayed numbers, after the seven best.
  EXPECT_EQ(MemoSlots(10)[9], w->rit3->Caption);
  EXPECT_FALSE(w->BitBtn17->Enabled);
}

}  // namespace
