// The decade analysis window and its all-decades results window.
#include "statistics/decade_analysis_window.h"

#include "analysis_fixture.h"
#include "app/web_addresses.h"
#include "statistics/all_decades_window.h"

namespace {

using analysistest::MakeDraw;

// 40 draws; decade 10-19 reaches three at draws 5, 12, 18 and 35, decade 90-09 at draw 30 only.
class DecadeWindowTest : public analysistest::AnalysisFixture {
 protected:
  // Draw numbers in the tests start at 1 while the vector starts at 0, so draws[4] is draw 5 and
  // draws[34] is draw 35. The seventh number passed to MakeDraw is the Jolly. Draw 12 has four
  // numbers of 10-19 and draw 35 has six, which is what the tests with the threshold "quattro"
  // rely on; changing a row here shifts the expected delays, hits and rankings throughout the
  // fixture.
  void SetUp() override {
    std::vector<Draw> draws = analysistest::QuietDraws(40);
    draws[4] = MakeDraw({10, 12, 13, 44, 55, 66}, 77);
    draws[11] = MakeDraw({15, 16, 17, 18, 55, 66}, 77);
    draws[17] = MakeDraw({19, 11, 14, 44, 90, 1}, 77);
    draws[29] = MakeDraw({3, 7, 90, 33, 47, 61}, 2);
    draws[34] = MakeDraw({10, 11, 12, 13, 14, 15}, 16);
    Load(draws);
    // Both windows belong to app, and w and r only borrow them, so nothing here may delete them.
    w = app->Form5.get();
    r = app->Form18.get();
  }
  // Selects by index, so the text must be one of the combo's own items. Texts outside the list are
  // entered with SetText or UserType instead.
  void Choose(ui::ComboBox* combo, const std::string& text) {
    User([&] { combo->UserSelect(combo->Items.IndexOf(text)); });
  }
  void Compute() {
    User([&] { w->BitBtn5->UserClick(); });
  }
  // Captions from the top row down, so the returned order is the ranking the window shows.
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (const SetResultRow& row : r->Rows) names.push_back(row.name->Caption);
    return names;
  }
  TForm5* w = nullptr;
  TForm18* r = nullptr;
};

// The figures follow from hits at draws 5, 12, 18 and 35 among 40 draws: the delay is 40 - 35 = 5,
// the frequency 40 / 4 = 10, and the next hit is expected after 10 - 5 = 5 draws.
TEST_F(DecadeWindowTest, OneDecadeOverTheWholeArchive) {
  Choose(w->ComboBox2, "10-19");
  EXPECT_EQ(w->BitBtn5->Caption, "Calcola la decina 10-19");
  Compute();
  EXPECT_EQ(w->ComboBox7->Text(), "1");
  EXPECT_EQ(w->ComboBox8->Text(), "40");
  EXPECT_EQ(app->state.statistics.numbers.RangeFrom, 1);
  EXPECT_EQ(app->state.statistics.numbers.RangeTo, 40);
  // A draw with more than three numbers of the decade counts too: draw 12 has four and draw 35
  // six.
  EXPECT_EQ(w->ComboBox3->Items.Lines(), (std::vector<std::string>{"5", "12", "18", "35"}));
  EXPECT_EQ(w->ComboBox3->Text(), "Estrazioni");
  EXPECT_EQ(w->Label4->Caption, "5");
  EXPECT_EQ(w->risultato->Caption, "dei tre");
  EXPECT_EQ(w->risultato2->Caption, "tre");
  EXPECT_EQ(w->decina->Caption, "10-19");
  EXPECT_EQ(w->volte->Caption, "4");
  EXPECT_EQ(w->freq->Caption, "10");
  EXPECT_EQ(w->prossima->Caption, "5");
  EXPECT_EQ(w->BitBtn13->Caption, "Esporta la Decina 10-19 a \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(w->BitBtn9->Caption, "Esporta la Decina 10-19 a \"Sistemi in Sestine\"");
  EXPECT_EQ(w->BitBtn10->Caption, "Esporta la Decina 10-19 a \"MemoranduM\"");
  // The exports and the print button become usable once there is a result; after a run that fails,
  // BitBtn10 is still disabled.
  EXPECT_TRUE(w->BitBtn13->Enabled && w->BitBtn9->Enabled && w->BitBtn10->Enabled && w->SpeedButton1->Enabled);
  EXPECT_EQ(w->Label34->Caption, "Stampa i Risultati per la Decina");
  EXPECT_EQ(w->Label37->Caption, "10-19");
  EXPECT_EQ(w->Label35->Font.Color, ui::clWhite);
  EXPECT_FALSE(w->Animate1->Visible);
}

// With the end at 20, draw 35 falls outside, so three hits remain and the last is draw 18: delay
// 20 - 18 = 2. The frequency is a whole-number division that drops the remainder, and the forecast
// is 6 - 2 = 4.
TEST_F(DecadeWindowTest, FrequencyOfAPartOfTheArchiveDividesThatPart) {
  Choose(w->ComboBox2, "10-19");
  w->ComboBox8->SetText("20");
  Compute();
  EXPECT_EQ(w->volte->Caption, "3");
  EXPECT_EQ(w->Label4->Caption, "2");
  EXPECT_EQ(w->freq->Caption, "6");  // 20 draws / 3
  EXPECT_EQ(w->prossima->Caption, "4");
}

// Three ranges run in the same window, each starting from the boxes the previous run left behind:
// first limits outside the archive, then a range without hits, then an empty one.
TEST_F(DecadeWindowTest, RangesAreKeptInsideTheArchive) {
  Choose(w->ComboBox2, "10-19");
  w->ComboBox7->SetText("0");
  w->ComboBox8->SetText("4000");
  Compute();
  EXPECT_EQ(w->ComboBox7->Text(), "1");
  EXPECT_EQ(w->ComboBox8->Text(), "40");
  EXPECT_EQ(w->Label4->Caption, "5");

  // The end box already reads 40, so this is the range 36 to 40: five draws, all after the last
  // hit. The delay is then the length of the range, the frequency is 0 rather than a division by
  // zero hits, and the forecast 0 - 5 goes negative.
  w->ComboBox7->SetText("36");
  Compute();
  EXPECT_EQ(w->Label4->Caption, "5");
  EXPECT_EQ(w->volte->Caption, "0");
  EXPECT_EQ(w->freq->Caption, "0");
  EXPECT_EQ(w->prossima->Caption, "-5");
  EXPECT_EQ(w->ComboBox3->Text(), "");

  // A start after the end is accepted as a range of no draws: no message appears, and each figure
  // is 0.
  w->ComboBox7->SetText("30");
  w->ComboBox8->SetText("29");
  Compute();
  EXPECT_EQ(w->Label4->Caption, "0");
  EXPECT_EQ(w->volte->Caption, "0");
  EXPECT_EQ(w->freq->Caption, "0");
  EXPECT_EQ(w->prossima->Caption, "0");
  EXPECT_EQ(w->ComboBox3->Items.Count(), 0);
}

// Draw 30 holds 3, 7 and 90 among its six numbers, so it counts for the decade written 90-09. Draw
// 18 has just 90 and 1 of that decade and is not listed.
TEST_F(DecadeWindowTest, NinetyBelongsToTheFirstDecadeAndOtherThresholdsCount) {
  Compute();  // "90-09", "tre"
  EXPECT_EQ(w->ComboBox3->Items.Lines(), std::vector<std::string>{"30"});
  Choose(w->ComboBox2, "10-19");
  // At four numbers, draws 5 and 18 drop out because they have exactly three of 10-19.
  Choose(w->ComboBox1, "quattro");
  Compute();
  EXPECT_EQ(w->ComboBox3->Items.Lines(), (std::vector<std::string>{"12", "35"}));
  EXPECT_EQ(w->risultato->Caption, "dei quattro");
  User([&] { w->ComboBox1->UserType("3"); });  // not a threshold: the last one stays
  Compute();
  EXPECT_EQ(w->ComboBox3->Items.Lines(), (std::vector<std::string>{"12", "35"}));
  EXPECT_EQ(w->risultato->Caption, "dei quattro");
}

// The digit is not read as a threshold, so the starting value of three applies. The four hits are
// draws 5, 12, 18 and 35; a threshold of four would give two.
TEST_F(DecadeWindowTest, TypedThresholdBeforeAnyComputationStillMeansThree) {
  Choose(w->ComboBox2, "10-19");
  User([&] { w->ComboBox1->UserType("3"); });
  Compute();
  EXPECT_EQ(w->volte->Caption, "4");
}

// The conversion fails before RangeTo is stored and before a result is written, so the labels keep
// their starting texts and the export stays disabled.
TEST_F(DecadeWindowTest, ARangeThatIsNoNumberStopsAndLeavesTheResults) {
  w->ComboBox8->SetText("fine");
  Compute();
  EXPECT_EQ(Messages(), std::vector<std::string>{"'fine' is not a valid integer value"});
  EXPECT_EQ(w->volte->Caption, "0");
  EXPECT_EQ(w->decina->Caption, "_______");
  EXPECT_FALSE(w->BitBtn10->Enabled);
  // The animation has to be hidden after a failed run as well, not just after a completed one.
  EXPECT_FALSE(w->Animate1->Visible);
  EXPECT_EQ(app->state.statistics.numbers.RangeTo, 0);
}

// The marks depend on the last computed decade, not on the one currently chosen in the combo, and
// they are applied again when another draw is brought into the panel.
TEST_F(DecadeWindowTest, PanelMarksTheComputedDecadeAndTheJollyInFuchsia) {
  User([&] { w->BitBtn3->UserClick(); });
  // Before any computation there is no decade to mark, so the numbers keep the plain window
  // colour.
  for (ui::Edit* e : w->ViewerNumbers()) EXPECT_EQ(e->Color, ui::clWindow);
  Choose(w->ComboBox2, "10-19");
  Compute();
  // Choosing a hit in the list brings that draw into the panel. Draw 35 is 10 to 15 with Jolly 16,
  // so the six numbers turn red and the seventh gets its own colour.
  Choose(w->ComboBox3, "35");
  EXPECT_EQ(w->tot->Caption, "35");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w->ViewerNumbers()[i]->Color, ui::clRed);
  EXPECT_EQ(w->numer7->Color, ui::clFuchsia);
  Choose(w->ComboBox2, "90-09");  // not computed: the marks stay with 10-19
  // Draw 18 is 19, 11, 14, 44, 90, 1 with Jolly 77. If the marks followed the combo, 90 would be
  // red and 19 plain, the reverse of what is expected.
  User([&] { w->Edit7->UserType("18"); });
  EXPECT_EQ(w->numer1->Color, ui::clRed);     // 19
  EXPECT_EQ(w->numer5->Color, ui::clWindow);  // 90
  EXPECT_EQ(w->numer7->Color, ui::clWindow);  // 77
}

// No computation is run: the help text takes the decade straight from the combo.
TEST_F(DecadeWindowTest, HelpNamesTheChosenDecade) {
  Choose(w->ComboBox2, "20-29");
  User([&] { w->BitBtn7->UserClick(); });
  ASSERT_EQ(Messages().size(), 1u);
  const std::string text = Messages()[0];
  // Searching backwards from position 0 can only match at the very beginning, so this is a test
  // for the prefix.
  EXPECT_EQ(text.rfind("Indica l'estrazione di partenza e quella di arrivo e clicca \"Calcola tutte le decine\"", 0),
            0u);
  EXPECT_NE(text.find("pulsante \"Calcola la decina 20-29\" ti verranno mostrati  i risultati di quella decina"),
            std::string::npos);
  EXPECT_NE(text.find("ti verranno mostrate  le 10 migliori decine"), std::string::npos);
}

// The report mixes two sources: the figures come from the computation, the range line from the
// boxes at the time of printing.
TEST_F(DecadeWindowTest, PrintedReport) {
  Choose(w->ComboBox2, "10-19");
  Compute();
  w->ComboBox7->SetText("Prima Estrazione");  // the report shows the boxes as they are now
  User([&] { w->SpeedButton1->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const std::string ruler(180, '-');
  const std::string indent(24, ' ');
  // The whole job is compared, so the blank lines and the double spaces inside the sentences are
  // part of the expected layout. The site address is read from the application's settings instead
  // of being written out here.
  const std::vector<std::string> expected = {
      ruler,
      indent + "Il Ritardo dei tre nella Decina 10-19",
      indent + "Calcolato dalla Estrazione Numero Prima Estrazione alla Estrazione Numero 40",
      ruler,
      "",
      "L'attuale ritardo dei tre nella decina  10-19 e' di: 5 estrazioni. ",
      "In totale sono usciti 4 tre. La Frequenza e'  10. ",
      "Prossima sortita prevista tra  5 estrazioni. ",
      "",
      "",
      "",
      "Zandoria: Analisi Decine - " + ReadWebAddresses(*app).MakerSiteUrl,
      "",
  };
  EXPECT_EQ(services.printer.jobs[0].lines, expected);
}

// Ranked by delay, the seven decades without a hit share a delay of 40, then comes 90-09 with 40 -
// 30 = 10 and last 10-19 with 5. The order among the tied seven is not numerical, and the test
// fixes it as it is.
TEST_F(DecadeWindowTest, AllDecadesAreRankedAndShownWithRowOneChosen) {
  User([&] { w->BitBtn6->UserClick(); });  // "tre", "ritardi"
  EXPECT_TRUE(r->Visible);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"40-49", "50-59", "60-69", "70-79", "80-89", "20-29", "30-39",
                                                  "90-09", "10-19"}));
  const SetResultRow& last = r->Rows[8];
  EXPECT_EQ(last.hits->Caption, "4");
  EXPECT_EQ(last.delay->Caption, "5");
  EXPECT_EQ(last.frequency->Caption, "10");  // 40 draws / 4
  EXPECT_EQ(last.name->Hint, "Decina 10-19");
  EXPECT_EQ(last.hitsBar->MaxValue, 4);
  EXPECT_EQ(last.hitsBar->Progress, 4);
  // 90-09 came out once, so its frequency is 40 / 1 = 40.
  EXPECT_EQ(r->Rows[7].frequencyBar->MaxValue, 40);
  EXPECT_EQ(r->Rows[0].delayBar->Progress, 40);
  EXPECT_EQ(r->Caption, "Ritardi e frequenze di tre in tutte le decine ordinate per ritardi");
  EXPECT_EQ(r->Subtitle->Caption, "di tre in tutte le decine ordinate per ritardi");
  EXPECT_EQ(r->SubtitleShadow->Caption, r->Subtitle->Caption);
  EXPECT_EQ(r->Label113->Caption, "40");
  EXPECT_EQ(r->Label114->Caption, "40");
  EXPECT_EQ(r->ComboBox6->Text(), "ritardi");
  EXPECT_TRUE(r->Rows[0].check->Checked());
  EXPECT_EQ(r->Rows[0].name->Color, ui::clRed);
  EXPECT_EQ(r->Rows[1].name->Color, ui::clOlive);
  EXPECT_EQ(r->BitBtn2->Caption, "Esporta i Numeri della Decina 40-49 a \"MemoranduM\"");

  // Clicking the name selects the row: the previous box is cleared, the colours change over and
  // the export captions take the new decade.
  User([&] { r->Rows[8].name->UserClick(); });
  EXPECT_FALSE(r->Rows[0].check->Checked());
  EXPECT_EQ(r->BitBtn13->Caption, "Esporta i Numeri della Decina 10-19 a \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(r->BitBtn1->Caption, "Esporta i Numeri della Decina 10-19 a \"Sistemi in Sestine\"");
  EXPECT_EQ(r->Rows[8].name->Color, ui::clRed);
  EXPECT_EQ(r->Rows[0].name->Color, ui::clOlive);
  User([&] { r->Rows[8].check->UserClick(); });  // clearing changes nothing else
  EXPECT_EQ(r->BitBtn1->Caption, "Esporta i Numeri della Decina 10-19 a \"Sistemi in Sestine\"");

  // A new computation does not keep the user's row; the selection goes back to the first one.
  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_TRUE(r->Rows[0].check->Checked());
  EXPECT_EQ(r->BitBtn2->Caption, "Esporta i Numeri della Decina 40-49 a \"MemoranduM\"");
}

// The results window does not compute on its own: its combos and step buttons change the boxes of
// the decade window, which then runs again with them.
TEST_F(DecadeWindowTest, ResultCombosAndStepButtonsRunAgainFromTheDecadeWindow) {
  User([&] { w->BitBtn6->UserClick(); });
  Choose(r->ComboBox6, "sortite");
  EXPECT_EQ(w->ComboBox6->Text(), "sortite");
  // By hits, 10-19 leads with 4 and 90-09 follows with 1; the other decades have none.
  EXPECT_EQ(RowNames()[0], "10-19");
  EXPECT_EQ(RowNames()[1], "90-09");
  Choose(r->ComboBox4, "quattro");
  EXPECT_EQ(w->ComboBox4->Text(), "quattro");
  // Of the four hits of 10-19, draws 12 and 35 reach four numbers.
  EXPECT_EQ(r->Rows[0].hits->Caption, "2");
  EXPECT_EQ(r->Caption, "Ritardi e frequenze di quattro in tutte le decine ordinate per sortite");

  User([&] { r->SpeedButton1->UserClick(); });  // next beyond the last draw: cut back
  EXPECT_EQ(w->ComboBox8->Text(), "40");
  EXPECT_EQ(r->Label113->Caption, "40");
  User([&] { r->SpeedButton2->UserClick(); });
  EXPECT_EQ(w->ComboBox8->Text(), "39");
  EXPECT_EQ(r->Label114->Caption, "39");
  // The last draw with four numbers of 10-19 is 35, and the range now ends at 39, so the delay is
  // 39 - 35 = 4.
  EXPECT_EQ(r->Rows[0].delay->Caption, "4");

  // A step needs a number in the end box; a word there is reported with the conversion message.
  w->ComboBox8->SetText("Ultima Estrazione");
  User([&] { r->SpeedButton2->UserClick(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"'Ultima Estrazione' is not a valid integer value"});
}

// From the range 3 to 3, one step back gives 3 to 2, which holds no draws. The step is not
// refused, and the rows stand in the decades' own order beginning with 90-09.
TEST_F(DecadeWindowTest, StepsBelowTheStartEmptyEveryRow) {
  w->ComboBox7->SetText("3");
  w->ComboBox8->SetText("3");
  User([&] { w->BitBtn6->UserClick(); });
  User([&] { r->SpeedButton2->UserClick(); });
  EXPECT_EQ(w->ComboBox8->Text(), "2");
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"90-09", "10-19", "20-29", "30-39", "40-49", "50-59", "60-69",
                                                  "70-79", "80-89"}));
  for (const SetResultRow& row : r->Rows) {
    // Joining the three captions checks in one comparison that each of them is "0".
    EXPECT_EQ(row.hits->Caption + row.delay->Caption + row.frequency->Caption, "000");
    EXPECT_EQ(row.hitsBar->MaxValue, 0);
  }
}

}  // namespace
