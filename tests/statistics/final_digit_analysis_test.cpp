// The final-digit analysis window and its all-final-digits results window.
#include "statistics/final_digit_analysis_window.h"

#include "analysis_fixture.h"
#include "app/web_addresses.h"
#include "statistics/all_final_digits_window.h"

namespace {

using analysistest::MakeDraw;

// 30 draws; digit 0 reaches three at draws 4 and 25, digit 1 six at draw 9, digit 7 three at draw 20.
class FinalDigitWindowTest : public analysistest::AnalysisFixture {
 protected:
  // The indexes are one below the draw numbers. Draw 4 has exactly three numbers ending in 0 (10,
  // 20, 90), while draw 25 has four, so the pair separates "at least three" from "four". The
  // Jollies of draws 4, 9 and 20 end in the same digit as their hits.
  void SetUp() override {
    std::vector<Draw> draws = analysistest::QuietDraws(30);
    draws[3] = MakeDraw({10, 20, 35, 47, 90, 61}, 30);
    draws[8] = MakeDraw({1, 11, 21, 31, 41, 51}, 61);
    draws[19] = MakeDraw({7, 17, 27, 2, 3, 4}, 37);
    draws[24] = MakeDraw({40, 50, 60, 70, 1, 2}, 5);
    Load(draws);
    w = app->Form6.get();
    r = app->Form19.get();
  }
  // Selects by text as a user would, so that the window's change handling runs. The text must be
  // one of the combo's items.
  void Choose(ui::ComboBox* combo, const std::string& text) {
    User([&] { combo->UserSelect(combo->Items.IndexOf(text)); });
  }
  void Compute() {
    User([&] { w->BitBtn5->UserClick(); });
  }
  // Borrowed from the application, which owns both windows; they are set in SetUp.
  TForm6* w = nullptr;
  TForm19* r = nullptr;
};

TEST_F(FinalDigitWindowTest, OneFinalDigitOverTheWholeArchive) {
  EXPECT_EQ(w->BitBtn5->Caption, "Calcola la Cadenza 0");
  EXPECT_EQ(w->BitBtn8->Caption, "Esporta la Cadenza 0 a \"Sistemi in Sestine\"");
  Compute();
  // Draw 25 has four and still counts for "tre". The last hit gives delay 30 - 25 = 5, the
  // frequency is 30 / 2 = 15, and the next one is expected in 15 - 5 = 10.
  EXPECT_EQ(w->ComboBox3->Items.Lines(), (std::vector<std::string>{"4", "25"}));
  EXPECT_EQ(w->Label4->Caption, "5");
  EXPECT_EQ(w->decina->Caption, "0");
  EXPECT_EQ(w->volte->Caption, "2");
  EXPECT_EQ(w->freq->Caption, "15");
  EXPECT_EQ(w->prossima->Caption, "10");
  EXPECT_EQ(w->BitBtn10->Caption, "Esporta la Cadenza 0 a \"MemoranduM\"");
  EXPECT_TRUE(w->BitBtn8->Enabled && w->SpeedButton1->Enabled);
  EXPECT_EQ(w->Label34->Caption, "Stampa i Risultati per la Cadenza");
  EXPECT_EQ(w->Label35->Caption, "0");

  // Changing the digit renames the buttons at once; the list changes only with the next
  // computation.
  Choose(w->ComboBox2, "1");
  Choose(w->ComboBox1, "sei");
  EXPECT_EQ(w->BitBtn5->Caption, "Calcola la Cadenza 1");
  Compute();
  EXPECT_EQ(w->ComboBox3->Items.Lines(), std::vector<std::string>{"9"});
  EXPECT_EQ(w->BitBtn13->Caption, "Esporta la Cadenza 1 a \"Crea il Tuo Sistema Ridotto\"");
}

TEST_F(FinalDigitWindowTest, ATypedDigitKeepsTheNumbersOfTheLastOne) {
  Compute();
  // The typed text is not an item of the list. The label repeats it, but the two hits are still
  // those of digit 0.
  User([&] { w->ComboBox2->UserType("12"); });
  Compute();
  EXPECT_EQ(w->decina->Caption, "12");
  EXPECT_EQ(w->volte->Caption, "2");
}

TEST_F(FinalDigitWindowTest, PanelMarksTheDigitOfTheLastSingleComputation) {
  // Before the first computation there is no digit to mark, so draw 4 appears without colours.
  User([&] { w->Edit7->UserType("4"); });
  for (ui::Edit* e : w->ViewerNumbers()) EXPECT_EQ(e->Color, ui::clWindow);
  Compute();
  User([&] { w->ComboBox3->UserSelect(0); });
  EXPECT_EQ(w->tot->Caption, "4");
  // Draw 4 is 10, 20, 35, 47, 90, 61 with Jolly 30. Numbers ending in 0 are red, and a matching
  // Jolly gets its own colour.
  const std::vector<ui::Color> expected = {ui::clRed, ui::clRed,    ui::clWindow, ui::clWindow,
                                           ui::clRed, ui::clWindow, ui::clFuchsia};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w->ViewerNumbers()[i]->Color, expected[i]) << i;

  // Neither choosing 7 nor running all the digits replaces the remembered digit. Stepping on and
  // back makes the panel mark draw 4 again; with digit 7 the 47 would be red instead of the 10.
  Choose(w->ComboBox2, "7");
  User([&] { w->BitBtn6->UserClick(); });
  User([&] { w->BitBtn2->UserClick(); });
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->numer1->Color, ui::clRed);  // still digit 0
}

TEST_F(FinalDigitWindowTest, PrintedReport) {
  // Only draw 25 has four numbers ending in 0, so there is one hit, frequency 30 / 1 = 30, delay 5
  // and next expected 30 - 5 = 25.
  Choose(w->ComboBox1, "quattro");
  Compute();
  User([&] { w->SpeedButton1->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const std::string ruler(180, '-');
  const std::string indent(24, ' ');
  const std::vector<std::string> expected = {
      ruler,
      indent + "Il Ritardo dei quattro nella Cadenza 0",
      indent + "Calcolato dalla Estrazione Numero 1 alla Estrazione Numero 30",
      ruler,
      "",
      "L'attuale ritardo dei quattro nella cadenza 0 e' di: 5 estrazioni. ",
      "In totale sono usciti 1 quattro. La Frequenza e'  30. ",
      "Prossima sortita prevista tra  25 estrazioni. ",
      "",
      "",
      "",
      "Zandoria: Analisi Cadenze - " + ReadWebAddresses(*app).MakerSiteUrl,
      "",
  };
  EXPECT_EQ(services.printer.jobs[0].lines, expected);
}

TEST_F(FinalDigitWindowTest, HelpNamesTheChosenDigit) {
  Choose(w->ComboBox2, "3");
  User([&] { w->BitBtn7->UserClick(); });
  ASSERT_EQ(Messages().size(), 1u);
  const std::string text = Messages()[0];
  // A search from the end limited to position 0 succeeds only if the text starts with this
  // sentence.
  EXPECT_EQ(text.rfind("Indica l'estrazione di partenza e quella di arrivo e clicca \"Calcola tutte le cadenze\"", 0),
            0u);
  EXPECT_NE(text.find("pulsante \"Calcola la cadenza 3\" ti verranno mostrati  i risultati per quella cadenza"),
            std::string::npos);
}

TEST_F(FinalDigitWindowTest, AllFinalDigitsAgreeWithTheSingleComputation) {
  // Digit 0 has two draws with at least three and comes first; digits 1 and 7 have one each.
  Choose(w->ComboBox6, "sortite");
  User([&] { w->BitBtn6->UserClick(); });
  EXPECT_TRUE(r->Visible);
  ASSERT_EQ(r->Rows.size(), 10u);
  // Rows counts from 0 and the component names from 1, so the last row holds ris10.
  EXPECT_EQ(r->Rows[9].name->Name, "ris10");
  EXPECT_EQ(r->Rows[9].delayBar->Name, "Gauge28");
  EXPECT_EQ(r->Rows[9].frequency->Name, "Label51");
  EXPECT_EQ(r->Caption, "Ritardi e frequenze di tre di tutte le cadenze ordinate per sortite");
  EXPECT_EQ(r->Subtitle->Caption, "di tre in tutte le cadenze ordinate per sortite");
  EXPECT_EQ(r->Rows[0].name->Caption, "0");
  EXPECT_EQ(r->Rows[0].name->Hint, "Cadenza 0");
  EXPECT_EQ(r->BitBtn2->Caption, "Esporta i Numeri della Cadenza 0 a \"MemoranduM\"");

  // Same range and same "tre" as the run above, so row one must repeat the single computation's
  // figures.
  Compute();
  EXPECT_EQ(r->Rows[0].hits->Caption, w->volte->Caption);
  EXPECT_EQ(r->Rows[0].delay->Caption, w->Label4->Caption);
  EXPECT_EQ(r->Rows[0].frequency->Caption, w->freq->Caption);
}

TEST_F(FinalDigitWindowTest, EveryRunChoosesRowOneAgain) {
  Choose(w->ComboBox6, "sortite");
  User([&] { w->BitBtn6->UserClick(); });
  // Ticking a row points the export buttons at that row's digit.
  User([&] { r->Rows[1].check->UserClick(); });
  const std::string second = r->Rows[1].name->Caption;
  EXPECT_EQ(r->BitBtn13->Caption, "Esporta i Numeri della Cadenza " + second + " a \"Crea il Tuo Sistema Ridotto\"");
  User([&] { r->Rows[0].check->UserClick(); });
  // Changing the order here runs the ranking again. Frequencies go from low to high and a digit
  // without hits has 0, so row one now holds another digit and the export captions must follow it.
  Choose(r->ComboBox6, "frequenze");  // digits without hits come first
  EXPECT_EQ(r->Rows[0].frequency->Caption, "0");
  EXPECT_TRUE(r->Rows[0].check->Checked());
  EXPECT_FALSE(r->Rows[1].check->Checked());
  EXPECT_EQ(r->BitBtn1->Caption,
            "Esporta i Numeri della Cadenza " + r->Rows[0].name->Caption + " a \"Sistemi in Sestine\"");
  EXPECT_EQ(r->Rows[0].name->Color, ui::clRed);
}

}  // namespace
