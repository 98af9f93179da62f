// The group window and the cinquine and sestine window: the catalogue on the window, the search,
// the ranking, the best intervals, the marking, the report and the exports.
#include <gtest/gtest.h>

#include <algorithm>

#include "groups/best_cinquine_sestine_window.h"
#include "groups/best_group_intervals_window.h"
#include "groups/cinquine_sestine_results_window.h"
#include "groups/cinquine_sestine_window.h"
#include "groups/group_intervals_window.h"
#include "groups/groups_window.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"

namespace {

using analysistest::MakeDraw;

// Reads the caption of a label whether it is visible or not, so the expected rows also contain the
// "0" of an unused, hidden slot.
std::vector<std::string> Captions(const std::vector<ui::Label*>& labels) {
  std::vector<std::string> out;
  for (const ui::Label* l : labels) out.push_back(l->Caption);
  return out;
}

// Drives the windows through the handlers a user would trigger, on a small archive whose three
// altered draws make each expected count computable by hand.
class GroupWindowTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    // The vector counts from 0 and the archive's draws from 1, so index 2 becomes draw 3. The
    // numbers expected in the tests below depend on these three draws and on the total of 20.
    std::vector<Draw> draws = analysistest::QuietDraws(20);
    draws[2] = MakeDraw({1, 2, 3, 44, 55, 66}, 77);     // draw 3: three of "1-10"
    draws[7] = MakeDraw({1, 2, 3, 4, 55, 66}, 77);      // draw 8: four
    draws[11] = MakeDraw({81, 82, 83, 84, 85, 86}, 9);  // draw 12: six of "81-90", Jolly 9
    Load(draws);
    // Borrowed from the application object, which keeps ownership, so the fixture must not delete
    // it.
    w = app->Form42.get();
    // The tests start with the window already shown through the main window's button, because
    // showing it sets up the range end and the up-down.
    app->Form1->BitBtn34->Click();
  }
  void ChooseGroup(GroupStatsWindow& win, const std::string& name) {
    User([&] { win.ComboBox12->UserSelect(win.ComboBox12->Items.IndexOf(name)); });
  }
  // The interval list is refilled for the chosen group, so a test that needs both must call
  // ChooseGroup first.
  void ChooseInterval(GroupStatsWindow& win, const std::string& name) {
    User([&] { win.ComboBox8->UserSelect(win.ComboBox8->Items.IndexOf(name)); });
  }
  void Search(GroupStatsWindow& win) {
    User([&] { win.button1->UserClick(); });
  }
  TForm42* w = nullptr;
};

// Form64 is checked without having been opened, so its first interval must be in place before it
// is shown.
TEST_F(GroupWindowTest, StartsOnTheFirstIntervalOfEachCatalogue) {
  EXPECT_EQ(w->ComboBox12->Text(), "Decine Naturali");
  EXPECT_EQ(w->ComboBox8->Items.Count(), 9);
  EXPECT_EQ(Captions(w->i), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(w->IntervalCount, 9);
  EXPECT_EQ(w->Label54->Caption, "1 - 10");
  EXPECT_EQ(w->ComboBox7->Text(), "Ultima Estrazione");  // the opener's showing
  EXPECT_EQ(w->UpDown1->Position, 20);
  TForm64& c = *app->Form64;
  EXPECT_EQ(c.ComboBox8->Text(), "1-2");
  EXPECT_EQ(c.Label54->Caption, "1 - 2");
  EXPECT_EQ(c.ComboBox8->Items.Count(), 22);
  // The interval named "1-2" holds five numbers in six slots. The sixth slot carries "0", which
  // means unused: its label is hidden but its stored text is still "0".
  EXPECT_EQ(Captions(c.i), (std::vector<std::string>{"1", "45", "46", "90", "2", "0"}));
  EXPECT_FALSE(c.i[5]->Visible);
  EXPECT_EQ(c.hidden[5]->Text(), "0");
}

// Controfigure has ten intervals of nine numbers, against nine intervals of ten in the starting
// group, so both the interval count and the hidden tenth slot show whether the change of group
// went through.
TEST_F(GroupWindowTest, ChoosingAGroupShowsItsFirstIntervalAndAnUnknownNameKeepsTheLast) {
  ChooseGroup(*w, "Controfigure");
  EXPECT_EQ(w->ComboBox8->Items.Count(), 10);
  EXPECT_EQ(w->IntervalCount, 10);
  EXPECT_FALSE(w->i[9]->Visible);
  EXPECT_EQ(Captions(w->i), (std::vector<std::string>{"1", "12", "23", "34", "45", "56", "67", "78", "89", "0"}));
  EXPECT_EQ(w->hidden[1]->Text(), "12");
  EXPECT_EQ(w->Label50->Caption, "Controfigure");
  ChooseInterval(*w, "3-80");
  // The second number tells the two intervals apart: 12 in the first interval, 11 in this one.
  EXPECT_EQ(w->i[1]->Caption, "11");
  EXPECT_EQ(w->Label54->Caption, "3-80");
  // Typed in lower case, the name matches no group. The label follows the typed text, while the
  // numbers and the interval count stay those of the last group found.
  User([&] { w->ComboBox12->UserType("controfigure"); });
  EXPECT_EQ(w->Label58->Caption, "controfigure");
  EXPECT_EQ(w->IntervalCount, 10);
  EXPECT_EQ(w->i[1]->Caption, "11");
  // Closing and opening again keeps the count of the group shown.
  User([&] { w->Close(); });
  User([&] { app->Form1->BitBtn34->Click(); });
  // A reopening that went back to the starting group's count would give 9 here.
  EXPECT_EQ(w->IntervalCount, 10);
}

// Shown again with a word as range end (after a search): the platform's error box, and the window shows
// with its up-down where it was.
TEST_F(GroupWindowTest, ShownAgainWithAWordAsRangeEndGivesTheConversionErrorBox) {
  Search(*w);
  // Remembered so the end of the test can show that the failed conversion left the up-down
  // untouched instead of resetting it.
  const int position = w->UpDown1->Position;
  User([&] { w->ComboBox7->UserType("fine"); });
  User([&] { w->Close(); });
  User([&] { app->Form1->BitBtn34->Click(); });
  // The whole list is compared, so a second box raised by the same showing would fail the test as
  // well.
  ASSERT_EQ(Messages(), std::vector<std::string>{"'fine' is not a valid integer value"});
  EXPECT_EQ(services.dialogs.messages[0].icon, ui::MsgIcon::Error);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->UpDown1->Position, position);
}

// Draw 3 holds three numbers of 1-10 and gives one terno. Draw 8 holds four, which contain 4 terni
// and 1 quaterna, hence 5 and 1. The last hit is in draw 8, so the delay is 20 - 8 = 12, and the
// frequency is 20 draws / 5 terni = 4.
TEST_F(GroupWindowTest, SearchCountsEveryClassOverTheRange) {
  Search(*w);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(w->ComboBox6->Text(), "1");
  EXPECT_EQ(w->ComboBox7->Text(), "20");
  EXPECT_EQ(w->trea->Caption, "5");  // 1 + 4
  EXPECT_EQ(w->quattroa->Caption, "1");
  EXPECT_EQ(w->rit->Caption, "12");
  EXPECT_EQ(w->rit2->Caption, "12");
  // With no sestina in the range the delay is the full 20 draws, and the frequency is 0 because
  // there is no count to divide by.
  EXPECT_EQ(w->rit4->Caption, "20");
  EXPECT_EQ(w->freq->Caption, "4");
  EXPECT_EQ(w->freq4->Caption, "0");
  // The list holds draws, not combinations: draw 8 appears once although it contributes four
  // terni.
  EXPECT_EQ(w->ComboBox1->Items.Lines(), (std::vector<std::string>{"3", "8"}));
  EXPECT_EQ(w->ComboBox1->Text(), "Estrazioni");
  EXPECT_TRUE(w->ComboBox1->Enabled);
  // No draw reached six hits, so the list for that class has nothing to choose and stays disabled.
  EXPECT_FALSE(w->ComboBox4->Enabled);
  EXPECT_EQ(w->Label2->Caption, "Decine Naturali 1-10");
  EXPECT_EQ(w->Label19->Caption, "Calcolati dall'Estrazione 1");
  EXPECT_EQ(w->Label21->Caption, "all'Estrazione: 20");
  EXPECT_TRUE(w->SpeedButton3->Enabled);
  EXPECT_TRUE(w->UpDown1->Enabled);
  // The up-down steps the range end and searches again; at its bound it runs nothing.
  User([&] { w->UpDown1->UserArrow(ui::UpDownButton::Down); });
  EXPECT_EQ(w->ComboBox7->Text(), "19");
  // With the range ending at draw 19 the last hit is still draw 8, so the delay falls to 19 - 8 =
  // 11.
  EXPECT_EQ(w->rit->Caption, "11");
  User([&] { w->UpDown1->UserArrow(ui::UpDownButton::Up); });
  // The up-down is back at 20, its upper bound. The 7 is written into the box as a marker: a step
  // that ran would overwrite it with the position, so finding it unchanged proves that nothing
  // happened.
  User([&] { w->ComboBox7->SetText("7"); });
  User([&] { w->UpDown1->UserArrow(ui::UpDownButton::Up); });
  EXPECT_EQ(w->ComboBox7->Text(), "7");
  // A list's draw moves the panel there.
  User([&] { w->ComboBox1->UserSelect(1); });
  EXPECT_EQ(w->tot->Caption, "8");
}

// Six hits contain 20 terni, 15 quaterne, 6 cinquine and 1 sestina, and all of them come from draw
// 12. The delay is therefore 20 - 12 = 8 for the sestina too.
TEST_F(GroupWindowTest, ASixNumberHitIsListedInEveryClassAndTheRangeIsCutToTheArchive) {
  ChooseInterval(*w, "81-90");
  // Both ends lie outside the archive. The search brings them to 1 and 20 and writes the corrected
  // values back into the boxes.
  User([&] { w->ComboBox6->SetText("-4"); });
  User([&] { w->ComboBox7->SetText("9999"); });
  Search(*w);
  EXPECT_EQ(w->ComboBox6->Text(), "1");
  EXPECT_EQ(w->ComboBox7->Text(), "20");
  EXPECT_EQ(w->trea->Caption + " " + w->quattroa->Caption + " " + w->cinquea->Caption + " " + w->seia->Caption,
            "20 15 6 1");
  EXPECT_EQ(w->rit4->Caption, "8");
  EXPECT_EQ(w->ComboBox4->Items.Lines(), (std::vector<std::string>{"12"}));
}

// Draw 12 holds 81 to 86 with Jolly 9, so interval 1-10 meets it only through the Jolly and
// interval 81-90 only through the six numbers. Each half of the test therefore sees one kind of
// mark alone.
TEST_F(GroupWindowTest, BrowsingMarksTheIntervalsNumbersAndTheJolly) {
  User([&] { w->Edit7->UserType("12"); });
  EXPECT_EQ(w->tot->Caption, "12");
  EXPECT_EQ(w->i[8]->Font.Color, ui::clRed);  // 9, the Jolly
  EXPECT_EQ(w->numer7->Color, ui::clFuchsia);
  // The first drawn number is 81, outside 1-10, so its box keeps the plain colour.
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
  ChooseInterval(*w, "81-90");
  EXPECT_EQ(w->numer7->Color, ui::clWindow);  // choosing clears the marks
  User([&] { w->BitBtn4->Click(); });
  // Going to draw 1 and back to 12 makes the window mark the draw against the new interval, since
  // choosing the interval only cleared the old marks.
  User([&] { w->Edit7->UserType("1"); });
  User([&] { w->Edit7->UserType("12"); });
  EXPECT_EQ(w->numer1->Color, ui::clYellow);
  EXPECT_EQ(w->i[0]->Font.Color, ui::clRed);
  EXPECT_EQ(w->i[9]->Font.Color, ui::clAqua);  // 90 was not drawn
}

// Ranked by hits, 81-90 leads with 20 terni and 1-10 follows with 5, while the other seven have
// none. The third place goes to 21-30 and not to 11-20 because of the exchange sort: moving 1-10
// up into second place sends 11-20 down to the place 1-10 had taken at the end.
TEST_F(GroupWindowTest, RankingListsTheGroupsIntervalsByKeyInTheResultWindow) {
  User([&] { w->ComboBox10->SetText("Sortite"); });
  User([&] { w->BitBtn6->UserClick(); });
  TForm43& out = *app->Form43;
  ASSERT_TRUE(out.Visible);
  EXPECT_EQ(out.Caption, "Decine Naturali - Sortite di Tre");
  const auto& lines = out.Memo1->Lines.Lines();
  // Five heading lines come first, then one line for each of the group's nine intervals, so rank 1
  // is at index 5.
  ASSERT_EQ(lines.size(), 5u + 9u);
  EXPECT_EQ(lines[3], "Decine Naturali");
  EXPECT_EQ(lines[5], "1            81-90 - Tre Sortito: 20 Volte - Ritardo: 8");
  EXPECT_EQ(lines[6], "2            1-10 - Tre Sortito: 5 Volte - Ritardo: 12");
  EXPECT_EQ(lines[7], "3            21-30 - Tre Sortito: 0 Volte - Ritardo: 20");
  // The interval's name stands out in red, as its figures do.
  for (const char* name : {"81-90", "1-10"}) {
    const auto& runs = out.Memo1->Runs();
    // The run's text must equal the name exactly, which also proves that the name is written as a
    // run of its own with its own font.
    const auto run = std::find_if(runs.begin(), runs.end(), [&](const ui::TextRun& r) { return r.text == name; });
    ASSERT_NE(run, runs.end()) << name;
    EXPECT_EQ(run->font.Color, ui::clRed) << name;
  }
  EXPECT_EQ(w->Ranking.front().label, "81-90");
  EXPECT_EQ(out.ComboBox10->Text(), "Sortite");
  EXPECT_EQ(out.ComboBox12->Text(), "Decine Naturali");
  // The window stays on the group ranked, on its first interval, with nothing to print.
  EXPECT_EQ(w->ComboBox8->Text(), "1-10");
  // A search on 1-10 would show 5 here. The 0 shows that the ranking leaves no search results
  // behind, which is why printing is disabled too.
  EXPECT_EQ(w->trea->Caption, "0");
  EXPECT_FALSE(w->SpeedButton3->Enabled);
  EXPECT_EQ(w->tot->Caption, "20");
  // The result window's group selector ranks another group.
  User([&] { out.ComboBox12->UserSelect(5); });
  EXPECT_EQ(w->ComboBox12->Text(), "Controfigure");
  EXPECT_EQ(out.Memo1->Lines.Count(), 5 + 10);
  EXPECT_EQ(out.Caption, "Controfigure - Sortite di Tre");
  // A key that is not one of the four pairs ranks nothing and shows nothing.
  User([&] { out.Close(); });
  // The key is matched with its case, so "sortite" is refused. The result window's caption is
  // still rewritten with the text as typed, even though the window stays closed.
  User([&] { w->ComboBox10->SetText("sortite"); });
  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_FALSE(out.Visible);
  EXPECT_EQ(out.Caption, "Controfigure - sortite di Tre");
}

// Each group contributes its single best interval. With the delay as key, 11-20 wins in Decine
// Naturali: it is the first interval in catalogue order that has the full delay of 20, while 1-10
// has only 12.
TEST_F(GroupWindowTest, BestIntervalsRankEveryGroupsBestAndResetTheWindow) {
  User([&] { w->BitBtn8->UserClick(); });
  EXPECT_TRUE(services.dialogs.questions.empty());
  TForm47& out = *app->Form47;
  ASSERT_TRUE(out.Visible);
  EXPECT_FALSE(app->Form43->Visible);
  EXPECT_EQ(out.Caption, "I Migliori Intervalli fra Tutti - Ordinati per Ritardo di Tre");
  const auto& lines = out.Memo1->Lines.Lines();
  // Six heading lines, then one line for each of the eleven groups, so the last group is at index
  // 16.
  ASSERT_EQ(lines.size(), 6u + 11u);
  EXPECT_EQ(lines[3], "I Migliori Intervalli fra Tutti");
  EXPECT_EQ(lines[4], "Ritardo di Tre");
  // Every group has an interval never reaching Tre (delay 20); the earliest group comes first.
  EXPECT_EQ(lines[6], "1 - Decine Naturali 11-20 - Ritardo Tre: 20 - Sortito: 0 Volte");
  EXPECT_EQ(lines[16].rfind("11 - Triploni ", 0), 0u);
  EXPECT_EQ(w->ComboBox12->Text(), "Decine Naturali");
  EXPECT_EQ(w->ComboBox8->Text(), "1-10");
  EXPECT_EQ(w->Label2->Caption, "I Risultati della Ricerca");
  // The flag must be down again once the run ends, and the second run below starts from that
  // state.
  EXPECT_FALSE(w->BestRunning);
  // The result window's key runs the whole again.
  User([&] { out.ComboBox10->UserSelect(1); });
  // The key chosen in the result window is copied back to the group window, and both the caption
  // and the list are rebuilt from it. By hits the winner becomes 81-90 with its 20 terni.
  EXPECT_EQ(w->ComboBox10->Text(), "Sortite");
  EXPECT_EQ(out.Caption, "I Migliori Intervalli fra Tutti - Ordinati per Sortite di Tre");
  EXPECT_EQ(out.Memo1->Lines[6], "1 - Decine Naturali 81-90 - Tre Sortito: 20 Volte - Ritardo: 8");
}

// The best intervals over a long archive take a fraction of a second here: nothing to ask.
TEST_F(GroupWindowTest, ALongBestRunIsNotAskedAboutWhenItIsQuick) {
  // Takes the place of the 20 draws loaded by SetUp while the window is already open.
  Load(analysistest::QuietDraws(2200));
  User([&] { w->BitBtn8->UserClick(); });
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_TRUE(app->Form47->Visible);
}

TEST_F(GroupWindowTest, TheReportNamesWhatTheResultsWereSearchedFor) {
  // Without a previous search the button only explains what to do first, and no print job is
  // produced before the search below.
  User([&] { w->SpeedButton3->Click(); });
  EXPECT_EQ(Messages(),
            std::vector<std::string>{
                "Attenzione: Per stampare devi prima impostare il gruppo, l'intervallo e cliccare 'Cerca'."});
  Search(*w);
  ChooseGroup(*w, "Cadenze");  // changed after the search: the report stays with what was searched
  User([&] { w->SpeedButton3->Click(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const auto& l = services.printer.jobs[0].lines;
  ASSERT_EQ(l.size(), 23u);  // and the line end after the text
  EXPECT_EQ(l[0], std::string(180, '-'));
  EXPECT_EQ(l[1], std::string(24, ' ') + "I Dati dell'Intervallo 1-10 del Gruppo Decine Naturali");
  EXPECT_EQ(l[2], std::string(24, ' ') + "Calcolati dall'Estrazione 1 all'Estrazione: 20");
  EXPECT_EQ(l[7], "I 10 Numeri: 1 2 3 4 5 6 7 8 9 10");
  // The figures are those of the search on 1-10: 5 terni with frequency 20 / 5 = 4, and 1 quaterna
  // with frequency 20 / 1 = 20. The comparison is exact, so the double spaces, and the single one
  // in the QUATERNE line, belong to the expected layout.
  EXPECT_EQ(l[10], "SESTINE: Sono usciti  0 Sestine Il ritardo attuale e'  20 la frequenza e'  0");
  EXPECT_EQ(l[12], "TERNI: Sono usciti  5 Terni Il ritardo attuale e'  12 la frequenza e'  4");
  EXPECT_EQ(l[14], "QUATERNE: Sono usciti 1 Quaterne Il ritardo attuale e'  12 la frequenza e'  20");
  // Only the start of the closing line is compared; what follows the dash is left open.
  EXPECT_EQ(l[21].rfind("Zandoria: Ritardi e Frequenze su Vari Gruppi - ", 0), 0u);
}

// Both exports must leave the tenth slot empty, not pass on the "0" that the window keeps for an
// unused number. The target slots count from 1, so Slot(2) receives what the window holds at index
// 1.
TEST_F(GroupWindowTest, ANineNumberIntervalGoesToTheMemorandumAndTheBuilder) {
  ChooseGroup(*w, "Controfigure");
  User([&] { w->BitBtn9->UserClick(); });
  TForm49& memo = *app->Form49;
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(memo.Slot(k)->Text().empty()) << k;
  EXPECT_TRUE(memo.Slot(10)->Text().empty());
  EXPECT_EQ(memo.Slot(2)->Text(), "12");
  EXPECT_EQ(memo.Slot(1)->Hint,
            "Numero Importato da Ritardi e Frequenze su Vari Gruppi - Controfigure - Intervallo: 1-89");
  // Only the last message is compared.
  EXPECT_EQ(Messages().back(),
            "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.");

  User([&] { w->BitBtn13->UserClick(); });
  Tsistem& b = *app->sistem;
  EXPECT_TRUE(b.Visible);
  EXPECT_EQ(b.Slot(1)->Text(), "1");
  EXPECT_EQ(b.Slot(9)->Text(), "89");
  EXPECT_TRUE(b.Slot(10)->Text().empty());
  EXPECT_EQ(b.numeri->Caption, "9");
  EXPECT_EQ(b.ris1->Caption, "Ritardi e Frequenze su vari gruppi: Controfigure 1-89");
  EXPECT_EQ(app->state.reduced.ReducedSourceModule, "\"Ritardi e Frequenze su vari gruppi\"");
  EXPECT_EQ(b.Label50->Caption, "20");
  // The opening text "Ultima Estrazione" has given way to the draw number although this test ran
  // no search.
  EXPECT_EQ(w->ComboBox7->Text(), "20");
  EXPECT_TRUE(w->Visible);
}

// The two windows end differently: the group window stays open after its export, the other one
// closes.
TEST_F(GroupWindowTest, TheSestineExportsLeaveTheBuilderEmpty) {
  User([&] { w->BitBtn7->UserClick(); });
  EXPECT_TRUE(app->Form60->Visible);
  EXPECT_TRUE(app->sistem->Slot(1)->Text().empty());
  EXPECT_EQ(app->state.reduced.SestineRelay, 0);
  EXPECT_TRUE(w->Visible);
  TForm64& c = *app->Form64;
  User([&] { app->Form1->BitBtn68->Click(); });
  User([&] { c.BitBtn13->UserClick(); });
  // The first interval fills five of its six slots, and the unused one is not counted.
  EXPECT_EQ(app->sistem->numeri->Caption, "5");
  EXPECT_EQ(app->sistem->ris1->Caption, "Numeri Importati da: \"Ritardi e Frequenze su Cinquine e Sestine\"");
  EXPECT_FALSE(c.Visible);  // the cinquine and sestine window closes after an export
}

TEST_F(GroupWindowTest, CinquineRankingWalksItsGroupAndKeepsItsBars) {
  TForm64& c = *app->Form64;
  User([&] { app->Form1->BitBtn68->Click(); });
  ChooseGroup(c, "Sestine Tricifriche");
  // Closing and reopening before the ranking checks that the window still knows the six intervals
  // of the chosen group; a count taken from another group would change the number of lines ranked.
  User([&] { c.Close(); });
  User([&] { app->Form1->BitBtn68->Click(); });
  EXPECT_EQ(c.IntervalCount, 6);
  User([&] { c.BitBtn6->UserClick(); });
  EXPECT_EQ(app->Form65->Memo1->Lines.Count(), 5 + 6);
  // The bar's maximum is one less than the six intervals.
  EXPECT_EQ(c.ProgressBar1->Max, 5);
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(c.ComboBox8->Text(), "1-33");
}

}  // namespace
