// The twelve-number search window: its search, its panel, its selection for export and its report.
#include "statistics/twelve_number_search.h"

#include "analysis_fixture.h"
#include "app/web_addresses.h"

namespace {

using analysistest::MakeDraw;

class TwelveWindowTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    // Draw numbers start at 1 and the vector at 0, so draws[3] is draw 4. The expected counts rely
    // on the quiet draws adding no hits for the numbers searched here.
    std::vector<Draw> draws = analysistest::QuietDraws(20);
    draws[3] = MakeDraw({5, 17, 33, 40, 62, 80}, 11);  // draw 4
    draws[9] = MakeDraw({5, 17, 33, 1, 2, 3}, 40);     // draw 10
    // Only 5 is among this draw's six numbers. The Jolly 17 must not raise it towards a hit.
    draws[14] = MakeDraw({5, 8, 9, 1, 2, 3}, 17);      // draw 15: only one of the numbers
    Load(draws);
    // The window belongs to the App; this pointer only borrows it.
    w = app->Form4.get();
  }
  // Fills the boxes in the order of Entries(), so the first number goes to Edit9 and a twelfth to
  // Edit20. Boxes beyond the given list keep their text.
  void Type(const std::vector<std::string>& numbers) {
    auto entries = w->Entries();
    for (std::size_t i = 0; i < numbers.size(); ++i) User([&] { entries[i]->UserType(numbers[i]); });
  }
  void Search() {
    User([&] { w->button1->UserClick(); });
  }
  TForm4* w = nullptr;
};

// The two range captions and their boxes share a narrow panel: each keeps its own room inside it.
TEST_F(TwelveWindowTest, RangeCaptionsAndBoxesStayApartInsideTheirPanel) {
  ui::Control* panel = w->ComboBox6->Parent;
  std::vector<ui::Control*> parts;
  for (ui::Control* c : w->AllControls())
    if (c->Parent == panel) parts.push_back(c);
  // Two captions and two boxes. A control added to this panel changes the count and has to be
  // placed apart from the others as well.
  ASSERT_EQ(parts.size(), 4u);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ui::Control& a = *parts[i];
    EXPECT_GE(a.Left, 0) << a.Name;
    EXPECT_LE(a.Left + a.Width, panel->Width) << a.Name;
    EXPECT_LE(a.Top + a.Height, panel->Height) << a.Name;
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const ui::Control& b = *parts[j];
      // Two rectangles are apart when one ends at or before the start of the other on either axis,
      // so touching edges are allowed. Starting j at i + 1 checks each pair once.
      const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
                         b.Top + b.Height <= a.Top;
      EXPECT_TRUE(apart) << a.Name << " covers " << b.Name;
    }
  }
}

TEST_F(TwelveWindowTest, FewerThanThreeNumbersAreRefusedAndNothingIsReset) {
  Type({"5", "17", "33"});
  Search();
  // Emptying the third box leaves two numbers. The refusal has to come before results are cleared,
  // so the 2 threes from draws 4 and 10 stay on show and the focus goes to the first box.
  User([&] { w->Edit11->UserType(""); });
  Search();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione, devi inserire almeno 3 numeri"});
  EXPECT_EQ(w->ActiveControl, w->Edit9);
  EXPECT_EQ(w->trea->Caption, "2");
  EXPECT_EQ(w->ComboBox1->Items.Count(), 2);
}

TEST_F(TwelveWindowTest, SearchFillsEveryRowAndShowsTheLastDrawFoundMarked) {
  Type({"5", "17", "33", "40", "62", "11"});
  Search();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(w->ComboBox6->Text(), "1");
  EXPECT_EQ(w->ComboBox7->Text(), "20");
  // draw 4: five numbers and the Jolly; draw 10: three numbers (40 as Jolly does not count)
  EXPECT_EQ(w->trea->Caption, "11");
  EXPECT_EQ(w->rit->Caption, "10");
  // The frequency divides the range by the draws with a hit and not by the combinations: 20 / 2 =
  // 10, although 11 threes were found.
  EXPECT_EQ(w->freq->Caption, "10");
  // Five numbers in draw 4 contain 5 different fours. The delay below is 20 - 4 = 16, and with a
  // single draw found the frequency is 20 / 1 = 20.
  EXPECT_EQ(w->quattroa->Caption, "5");
  EXPECT_EQ(w->rit2->Caption, "16");
  EXPECT_EQ(w->freq2->Caption, "20");
  EXPECT_EQ(w->cinquea->Caption, "1");
  EXPECT_EQ(w->cinqueab->Caption, "1");
  EXPECT_EQ(w->rit3b->Caption, "16");
  EXPECT_EQ(w->seia->Caption, "0");
  // With no six found, the delay is the full length of the range and the frequency is 0.
  EXPECT_EQ(w->rit4->Caption, "20");
  EXPECT_EQ(w->freq4->Caption, "0");
  EXPECT_EQ(w->ComboBox1->Items.Lines(), (std::vector<std::string>{"4", "10"}));
  EXPECT_EQ(w->ComboBox2->Items.Lines(), std::vector<std::string>{"4"});
  EXPECT_EQ(w->ComboBox5->Items.Lines(), std::vector<std::string>{"4"});
  EXPECT_EQ(w->ComboBox4->Items.Count(), 0);
  EXPECT_EQ(w->ComboBox1->Text(), "10");  // the last draw found
  EXPECT_EQ(w->ComboBox2->Text(), "Estrazioni");
  EXPECT_EQ(w->ComboBox4->Text(), "");
  EXPECT_TRUE(w->BitBtn8->Enabled);
  EXPECT_FALSE(w->Animate1->Visible);

  // Showing the last draw found moves the main window's panel too, not just this one.
  EXPECT_EQ(app->Form1->tot->Caption, "10");
  EXPECT_EQ(w->tot->Caption, "10");
  EXPECT_EQ(w->numer1->Color, ui::clRed);     // 5
  EXPECT_EQ(w->numer4->Color, ui::clWindow);  // 1
  // Marking and counting treat the Jolly differently: 40 is marked here although it added nothing
  // to the threes of draw 10.
  EXPECT_EQ(w->numer7->Color, ui::clRed);     // the Jolly 40, typed in Edit12
  EXPECT_EQ(w->Edit9->Color, ui::clYellow);
  EXPECT_EQ(w->Edit12->Color, ui::clYellow);
  EXPECT_EQ(w->Edit13->Color, ui::clWindow);  // 62
}

TEST_F(TwelveWindowTest, OpeningFromTheMainWindowCopiesTheShownDrawWithoutMarking) {
  Type({"5", "17", "33"});
  Search();
  // Draw 4 is chosen in the main window first, and the button then opens this window with that
  // draw. Its sixth number 80 and Jolly 11 show that the values were copied.
  User([&] { app->Form1->Edit7->UserType("4"); });
  User([&] { app->Form1->BitBtn9->UserClick(); });
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->tot->Caption, "4");
  EXPECT_EQ(w->numer6->Text(), "80");
  EXPECT_EQ(w->numer7->Text(), "11");
  EXPECT_EQ(w->concorso->Caption, "4");
  EXPECT_EQ(w->numer1->Color, ui::clRed);  // the marks of draw 10 stay until the panel moves
  EXPECT_EQ(w->numer2->Color, ui::clRed);
  EXPECT_EQ(w->numer4->Color, ui::clWindow);
  EXPECT_EQ(w->ActiveControl, w->Edit9);
}

// The search reads the entries as numbers, while the marking compares their texts. "05" therefore
// finds the draws with 5 but marks neither the 5 in the panel nor its own box.
TEST_F(TwelveWindowTest, PanelMovesReMarkAndTextsDecideTheMarks) {
  Type({"05", "17", "33"});
  Search();
  EXPECT_EQ(w->trea->Caption, "2");  // "05" is searched as 5
  User([&] { w->BitBtn1->UserClick(); });
  EXPECT_EQ(w->tot->Caption, "9");
  EXPECT_EQ(w->numer1->Color, ui::clWindow);
  // Index 0 of the list is the first draw found, draw 4, and selecting it moves the panel there.
  User([&] { w->ComboBox1->UserSelect(0); });
  EXPECT_EQ(w->tot->Caption, "4");
  EXPECT_EQ(w->numer1->Color, ui::clWindow);  // "5" is not "05"
  EXPECT_EQ(w->numer2->Color, ui::clRed);
  EXPECT_EQ(w->Edit9->Color, ui::clWindow);
  EXPECT_EQ(w->Edit10->Color, ui::clYellow);
}

TEST_F(TwelveWindowTest, RangeIsKeptInsideTheArchive) {
  Type({"5", "17", "33"});
  // Both ends are cut to the archive of 20 draws and the corrected values are written back into
  // the boxes. The delay and frequency are then computed from the corrected range.
  w->ComboBox6->SetText("-3");
  w->ComboBox7->SetText("4000");
  Search();
  EXPECT_EQ(w->ComboBox6->Text(), "1");
  EXPECT_EQ(w->ComboBox7->Text(), "20");
  EXPECT_EQ(w->rit->Caption, "10");
  EXPECT_EQ(w->freq->Caption, "10");

  // Draws 11 to 20 contain no three, so the delay is the length of the range, 10, and the list's
  // text is emptied.
  w->ComboBox6->SetText("11");
  w->ComboBox7->SetText("20");
  Search();
  EXPECT_EQ(w->trea->Caption, "0");
  EXPECT_EQ(w->rit->Caption, "10");
  EXPECT_EQ(w->freq->Caption, "0");
  EXPECT_EQ(w->ComboBox1->Text(), "");
  EXPECT_EQ(w->tot->Caption, "10");  // nothing found: the panel stays where the last search left it
  EXPECT_TRUE(Messages().empty());

  // A start after the end is an empty range: delay and frequency are both 0, and not a negative
  // length.
  w->ComboBox6->SetText("15");
  w->ComboBox7->SetText("12");
  Search();
  EXPECT_EQ(w->rit->Caption, "0");
  EXPECT_EQ(w->freq->Caption, "0");
}

// The conversion error ends the search early and is shown as a message. The animation has to be
// hidden and stopped on this path as well, and the print button stays disabled.
TEST_F(TwelveWindowTest, ARangeThatIsNoNumberStopsTheSearchAndTheAnimation) {
  Type({"5", "17", "33"});
  w->ComboBox7->SetText("ultima");
  Search();
  EXPECT_EQ(Messages(), std::vector<std::string>{"'ultima' is not a valid integer value"});
  EXPECT_EQ(w->trea->Caption, "0");
  EXPECT_FALSE(w->Animate1->Visible);
  EXPECT_FALSE(w->Animate1->Active);
  EXPECT_FALSE(w->BitBtn8->Enabled);
}

TEST_F(TwelveWindowTest, SelectedNumbersTakeTheFirstFreeSlot) {
  Type({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
  EXPECT_TRUE(w->BitBtn13->Enabled);
  User([&] { w->BitBtn13->UserClick(); });
  // Switching the mode on turns the filled boxes into clickable ones, red with white text and a
  // hand cursor; a selected box becomes maroon.
  EXPECT_EQ(w->Edit15->Color, ui::clRed);
  EXPECT_EQ(w->Edit15->Font.Color, ui::clWhite);
  EXPECT_EQ(w->Edit15->Cursor, ui::Cursor::HandPoint);
  for (ui::Edit* e : {w->Edit12, w->Edit9, w->Edit20}) User([&] { e->UserClick(); });
  EXPECT_EQ(w->Label46->Caption, "Esporta 3 Numeri");
  // The slots follow the order of the clicks and not that of the boxes: Edit12 holds 4, Edit9
  // holds 1 and Edit20 holds 12.
  EXPECT_EQ(w->TwelveSelection, (std::array<int, 12>{4, 1, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(w->BitBtn6->Enabled && w->BitBtn7->Enabled && w->BitBtn17->Enabled);
  EXPECT_EQ(w->Edit9->Color, ui::clMaroon);

  // Deselecting writes 0 into the slot without moving the later ones up, so the array can have a
  // gap. The 8 clicked next fills slot 2, ahead of the 12 in slot 3. Code that reads the selection
  // must therefore skip zeros instead of stopping at the count.
  User([&] { w->Edit9->UserClick(); });  // deselect: slot 2 frees
  EXPECT_EQ(w->TwelveSelectedCount, 2);
  EXPECT_EQ(w->Edit9->Color, ui::clRed);
  User([&] { w->Edit16->UserClick(); });
  EXPECT_EQ(w->TwelveSelection[1], 8);
  User([&] { w->Edit16->UserClick(); });
  User([&] { w->Edit12->UserClick(); });
  User([&] { w->Edit20->UserClick(); });
  EXPECT_EQ(w->TwelveSelectedCount, 0);
  EXPECT_EQ(w->Label46->Caption, "Esporta 0 Numeri");
  // The three export buttons follow the count and go off with the last number.
  EXPECT_FALSE(w->BitBtn6->Enabled || w->BitBtn7->Enabled || w->BitBtn17->Enabled);
}

TEST_F(TwelveWindowTest, TheSameNumberTwiceIsSelectedTwiceAndDeselectedFromItsFirstSlot) {
  Type({"7", "7", "9"});
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->Edit11->UserClick(); });
  User([&] { w->Edit9->UserClick(); });
  User([&] { w->Edit10->UserClick(); });
  EXPECT_EQ(w->TwelveSelection[0], 9);
  // The slot is looked up by value, not by box. After 9, 7, 7 a click on Edit10 clears the first
  // 7, in slot 2, although Edit10 itself had filled slot 3.
  User([&] { w->Edit10->UserClick(); });
  EXPECT_EQ(w->TwelveSelection[1], 0);
  EXPECT_EQ(w->TwelveSelection[2], 7);
}

TEST_F(TwelveWindowTest, EmptyOrBadEntriesCannotBeSelectedAndClicksOutsideTheModeDoNothing) {
  Type({"4", "x"});
  // The selection mode is still off, so this click changes neither the count nor the colour.
  User([&] { w->Edit9->UserClick(); });
  EXPECT_EQ(w->TwelveSelectedCount, 0);
  EXPECT_EQ(w->Edit9->Color, ui::clWindow);
  User([&] { w->BitBtn13->UserClick(); });
  // Edit11 is empty and Edit10 holds "x", so each click produces its own message. Neither takes a
  // slot, and Edit10 keeps the red of an unselected box, so the text has to be converted before
  // anything is changed.
  User([&] { w->Edit11->UserClick(); });
  User([&] { w->Edit10->UserClick(); });
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Nessun numero da selezionare", "'x' is not a valid integer value"}));
  EXPECT_EQ(w->Edit10->Color, ui::clRed);
  EXPECT_EQ(w->TwelveSelectedCount, 0);
}

TEST_F(TwelveWindowTest, ChangingAnEntryOrSwitchingOffEndsTheModeAndEmptiesTheSelection) {
  Type({"1", "2", "3"});
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->Edit9->UserClick(); });
  User([&] { w->Edit10->UserClick(); });
  // Typing in a box that is not selected is enough to end the mode. A selection that outlived the
  // change could hold numbers that are no longer in the boxes.
  User([&] { w->Edit20->UserType("4"); });
  EXPECT_EQ(w->BitBtn13->Font.Color, ui::clBlue);
  EXPECT_EQ(w->TwelveSelectedCount, 0);
  EXPECT_EQ(w->TwelveSelection, (std::array<int, 12>{}));
  EXPECT_EQ(w->Label46->Caption, "Esporta 0 Numeri");
  EXPECT_FALSE(w->BitBtn17->Enabled);
  EXPECT_EQ(w->Edit9->Color, ui::clWindow);
  EXPECT_EQ(w->Edit9->Font.Color, ui::clWindowText);
  EXPECT_EQ(w->Edit9->Cursor, ui::Cursor::Default);

  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->Edit10->UserClick(); });
  // One click switches the mode off and the next one on again. Only the 3 clicked afterwards
  // remains, so switching off has emptied the slot of 2.
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->Edit11->UserClick(); });
  // The braces set the first slot to 3 and the other eleven to 0.
  EXPECT_EQ(w->TwelveSelection, (std::array<int, 12>{3}));
  EXPECT_EQ(w->TwelveSelectedCount, 1);

  // Without any number left there is nothing to select, so the mode button is disabled.
  for (ui::Edit* e : w->Entries()) User([&] { e->UserType(""); });
  EXPECT_FALSE(w->BitBtn13->Enabled);
}

TEST_F(TwelveWindowTest, OpeningTheWindowAgainStartsWithoutSelection) {
  Type({"1", "2", "3"});
  w->Show();
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->Edit9->UserClick(); });
  EXPECT_TRUE(w->BitBtn17->Enabled);
  // Closing and showing again must reset the mode, the slots, the caption and the export buttons
  // together; otherwise the buttons would offer a selection that is gone.
  w->Close();
  w->Show();
  EXPECT_EQ(w->BitBtn13->Font.Color, ui::clBlue);
  EXPECT_EQ(w->TwelveSelectedCount, 0);
  EXPECT_EQ(w->Label46->Caption, "Esporta 0 Numeri");
  EXPECT_FALSE(w->BitBtn6->Enabled || w->BitBtn7->Enabled || w->BitBtn17->Enabled);
  EXPECT_EQ(w->Edit9->Color, ui::clWindow);
}

TEST_F(TwelveWindowTest, MovingThePanelKeepsTheSelectionUsable) {
  Type({"5", "17", "33"});
  Search();
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->Edit9->UserClick(); });
  // One draw back and one forward returns to draw 10, which marks its numbers again. While the
  // mode is on, the boxes keep the selection colours, maroon for selected and red for free,
  // instead of the yellow mark.
  User([&] { w->BitBtn1->UserClick(); });
  User([&] { w->BitBtn2->UserClick(); });  // draw 10 again: its numbers are marked
  EXPECT_EQ(w->numer1->Color, ui::clRed);
  EXPECT_EQ(w->Edit9->Color, ui::clMaroon);
  EXPECT_EQ(w->Edit10->Color, ui::clRed);
  // A new search does not end the mode either: the 5 stays in slot 1 and the next click puts 17 in
  // slot 2.
  Search();
  EXPECT_EQ(w->Edit10->Color, ui::clRed);
  User([&] { w->Edit10->UserClick(); });
  EXPECT_EQ(w->TwelveSelection, (std::array<int, 12>{5, 17}));
}

TEST_F(TwelveWindowTest, HintComesBeforeTheSelectionOnlyWhileHintsAreOn) {
  Type({"1", "2", "3"});
  // These two clicks switch the mode on and off with hints disabled, so no form opens. The mode is
  // off again when hints are enabled, so the third click is another switch-on.
  User([&] { w->BitBtn13->UserClick(); });
  User([&] { w->BitBtn13->UserClick(); });
  EXPECT_TRUE(services.dialogs.modalForms.empty());
  app->state.main.ShowHints = true;
  User([&] { w->BitBtn13->UserClick(); });
  EXPECT_EQ(services.dialogs.modalForms, std::vector<std::string>{"Form48"});
  // The hint does not replace the action: once the form has been shown, the mode is on.
  EXPECT_EQ(w->Edit9->Color, ui::clRed);
}

TEST_F(TwelveWindowTest, HelpExplainsTheWindow) {
  User([&] { w->BitBtn5->UserClick(); });
  ASSERT_EQ(Messages().size(), 1u);
  // Only the opening of the help text is compared, so its remainder can change without touching
  // this test.
  EXPECT_EQ(Messages()[0].substr(0, 41), "Scrivi da 2 a 12 numeri e clicca 'Cerca',");
}

TEST_F(TwelveWindowTest, PrintedReport) {
  Type({"5", "17", "33", "40", "62", "11"});
  // Without 40, draw 4 holds four of the numbers plus the Jolly 11. Its four threes and the one of
  // draw 10 make the 5 in the report. Four numbers and the Jolly count as neither a Cinque nor a
  // Cinque+1.
  User([&] { w->Edit12->UserType(""); });
  Search();
  User([&] { w->BitBtn8->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const std::string ruler(180, '-');
  const std::string indent(46, ' ');
  // The twelve boxes are joined by single spaces whether filled or not. The emptied fourth box
  // therefore leaves two spaces before 62, and the six unused ones leave six spaces at the end of
  // the line.
  const std::vector<std::string> expected = {
      ruler,
      indent + "Zandoria - Ritardi e Frequenze di 12 Numeri",
      indent + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 20",
      ruler,
      "",
      "",
      "Calcoli Eseguiti sui Numeri: ",
      "5 17 33  62 11      ",
      "",
      "I Risultati dei Tre: ",
      "Sono usciti 5 Tre",
      "Il ritardo attuale è 10, la frequenza è 10",
      "",
      "I Risultati delle Quattro: ",
      "Sono usciti 1 Quattro",
      "Il ritardo attuale è 16, la frequenza è 20",
      "",
      "I Risultati dei Cinque: ",
      "Sono usciti 0 Cinque",
      "Il ritardo attuale è 20, la frequenza è 0",
      "",
      "I Risultati dei Cinque+1: ",
      "Sono usciti 0 Cinque+1",
      "Il ritardo attuale è 20, la frequenza è 0",
      "",
      "I Risultati dei Sei: ",
      "Sono usciti 0 Sei",
      "Il ritardo attuale è 20, la frequenza è 0",
      "",
      "",
      "",
      "Ritardi e Frequenze di 12 Numeri calcolati con Zandoria - by " + ReadWebAddresses(*app).MakerSiteUrl,
      "",
  };
  EXPECT_EQ(services.printer.jobs[0].lines, expected);
}

}  // namespace
