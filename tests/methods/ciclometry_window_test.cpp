// The ciclometry window: the search and its marks, the hits while browsing, the choice and export
// of the six numbers and the report.
#include "methods/ciclometry_window.h"

#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "method_window_fixture.h"

namespace {

using methodstest::MakeDraw;
using Texts = std::vector<std::string>;

// Works on twelve quiet draws of which four are replaced, so that a test knows which draw holds a
// figure, which holds hits and which holds neither. The window belongs to the app, and w merely
// points to it.
class CiclometryWindowTest : public methodstest::MethodWindowFixture {
 protected:
  // The vector counts from 0 and the windows count draws from 1, so draws[4] is draw 5. Draws 6
  // and 7 are built against the figure of draw 5, whose ambi are 65 50, 65 80, 20 5 and 20 35;
  // changing one of these draws shifts the expected hits of the browsing test.
  void SetUp() override {
    std::vector<Draw> draws = analysistest::QuietDraws(12);
    draws[4] = MakeDraw({20, 50, 80, 7, 33, 61}, 9);  // draw 5: the figure 50 80 (20)
    draws[5] = MakeDraw({1, 65, 3, 50, 4, 6}, 20);    // draw 6: the first ambata and 50; 20 only as Jolly
    draws[6] = MakeDraw({2, 8, 5, 9, 10, 20}, 1);     // draw 7: the second ambata and 5
    draws[7] = MakeDraw({10, 40, 1, 2, 3, 4}, 70);    // draw 8: 10 40 closed by the Jolly 70
    Load(draws);
    w = app->Form67.get();
  }
  // Shows draw d on the main window and opens the window from there.
  void OpenAt(int d) { MethodWindowFixture::OpenAt(d, *app->Form1->BitBtn70); }
  // The eight captions come in the order of the ambi: 1a, 1b, 2a, 2b and so on up to 4b.
  Texts AmboCaptions() const { return Captions(w->AmboLabels()); }
  // The ambo labels shown as hits, by name.
  Texts Hits() const {
    Texts out;
    for (const ui::Label* l : w->AmboLabels()) {
      if (l->Font.Color == ui::clYellow) out.push_back(l->Name);
    }
    return out;
  }
  // Finds the frames by the start of their name, so a new control called "quadro..." would join
  // the expected lists as soon as it is visible.
  Texts Frames() const {
    Texts out;
    for (const ui::Control* c : w->AllControls()) {
      if (c->Name.rfind("quadro", 0) == 0 && c->Visible) out.push_back(c->Name);
    }
    return out;
  }
  // The circle labels are indexed by their number from 1 to 90, hence the loop from 1 and no look
  // at index 0.
  Texts Yellow() const {
    Texts out;
    for (int n = 1; n <= 90; ++n) {
      if (w->r[static_cast<std::size_t>(n)]->Color == ui::clYellow) out.push_back(std::to_string(n));
    }
    return out;
  }
  // Gives one flag per box in viewer order, the six numbers first and the Jolly last.
  std::vector<bool> Lime() const {
    std::vector<bool> out;
    for (const ui::Edit* e : w->ViewerNumbers()) out.push_back(e->Color == ui::clLime);
    return out;
  }

  TForm67* w = nullptr;
};

// A zero in c1 with the nocic1 notice hidden means that no search has run yet, which differs from
// a search that found nothing, where the notice shows. Export and print stay closed until there is
// a figure.
TEST_F(CiclometryWindowTest, OpeningCopiesTheDrawAndSearchesNothing) {
  OpenAt(5);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->tot->Caption, "5");
  EXPECT_EQ(w->numer2->Text(), "50");
  EXPECT_EQ(w->c1->Caption, "0");
  EXPECT_FALSE(w->nocic1->Visible);
  EXPECT_FALSE(w->BitBtn10->Enabled);
  EXPECT_FALSE(w->SpeedButton3->Enabled);
}

// Follows one search through everything it fills. Draw 5 has the matches 20-50 and 50-80; the
// later one wins, so the pair is 50 80 and the third number is 80 + 30 - 90 = 20.
TEST_F(CiclometryWindowTest, AFigureIsMarkedAndOpensExportAndPrint) {
  OpenAt(5);
  Click(*w->BitBtn6);
  EXPECT_EQ(Captions({w->c1, w->c2, w->c3}), (Texts{"50", "80", "20"}));
  EXPECT_EQ(Captions({w->ambata1, w->ambata2}), (Texts{"65", "20"}));
  EXPECT_EQ(AmboCaptions(), (Texts{"65", "50", "65", "80", "20", "5", "20", "35"}));
  // The espo labels and the Check boxes are counted from 1, and their order is that of the
  // exported six and not that of the ambi.
  EXPECT_EQ(Captions({w->espo[1], w->espo[2], w->espo[3], w->espo[4], w->espo[5], w->espo[6]}),
            (Texts{"65", "20", "50", "80", "5", "35"}));
  EXPECT_EQ(Yellow(), (Texts{"20", "50", "80"}));
  EXPECT_EQ(w->r[50]->Font.Color, ui::clBlack);
  // The third number is marked in the draw as well when it was drawn: 20 stands in the first box
  // although it is no part of the winning pair.
  EXPECT_EQ(Lime(), (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(w->Label12->Caption, "Ciclometria calcolata all'estrazione 5");
  EXPECT_EQ(w->Label47->Caption, w->Label12->Caption);
  EXPECT_FALSE(w->nocic1->Visible);
  // Box, label colour, cursor and hint must agree, since a click on the label works the box and
  // the hint tells what the next click will do.
  for (int k = 1; k <= 6; ++k) {
    const auto i = static_cast<std::size_t>(k);
    EXPECT_TRUE(w->Check[i]->Checked() && w->Check[i]->Enabled) << k;
    EXPECT_EQ(w->espo[i]->Font.Color, ui::clWhite) << k;
    EXPECT_EQ(w->espo[i]->Cursor, ui::Cursor::HandPoint) << k;
    EXPECT_EQ(w->espo[i]->Hint, "Clicca per NON esportare il numero " + w->espo[i]->Caption) << k;
  }
  EXPECT_TRUE(w->BitBtn10->Enabled);
  EXPECT_TRUE(w->SpeedButton3->Enabled);
  EXPECT_TRUE(w->Image31->Visible);
  EXPECT_EQ(Captions({w->Label53, w->Label19}), (Texts{"Stampa la Ciclometria", "Calcolata all'estrazione 5"}));
  EXPECT_EQ(w->Label19->Font.Color, ui::clWhite);
  EXPECT_TRUE(Messages().empty());
}

// An earlier figure comes first on purpose: on a fresh window the zeros, grey labels and closed
// buttons could be mere starting values, whereas here the second search has to take back what the
// first one set.
TEST_F(CiclometryWindowTest, ADrawWithoutFigureClosesEverythingAfterAnEarlierFigure) {
  OpenAt(5);
  Click(*w->BitBtn6);
  Click(*w->BitBtn4);  // the last draw, quiet
  Click(*w->BitBtn6);
  EXPECT_EQ(Captions({w->c1, w->c2, w->c3, w->ambata1, w->ambata2}), (Texts{"0", "0", "0", "0", "0"}));
  EXPECT_EQ(AmboCaptions(), Texts(8, "0"));
  EXPECT_TRUE(w->nocic1->Visible && w->nocic2->Visible);
  EXPECT_EQ(w->Label12->Caption, "Ciclometria calcolata all'estrazione 12");
  EXPECT_TRUE(Yellow().empty());
  // Without a figure the boxes are both unticked and disabled, and the labels lose the hand cursor
  // and the hint, so nothing invites a click that would choose a 0.
  for (int k = 1; k <= 6; ++k) {
    const auto i = static_cast<std::size_t>(k);
    EXPECT_EQ(w->espo[i]->Caption, "0");
    EXPECT_FALSE(w->Check[i]->Checked() || w->Check[i]->Enabled) << k;
    EXPECT_EQ(w->espo[i]->Font.Color, ui::clGray) << k;
    EXPECT_EQ(w->espo[i]->Cursor, ui::Cursor::Default) << k;
    EXPECT_EQ(w->espo[i]->Hint, "") << k;
  }
  EXPECT_FALSE(w->BitBtn10->Enabled || w->SpeedButton3->Enabled || w->Image31->Visible);
  EXPECT_EQ(Captions({w->Label53, w->Label19}), (Texts{"Stampa non", "Disponibile al Momento"}));
  EXPECT_EQ(w->Label53->Font.Color, ui::clSilver);
  // Inert labels: a click changes nothing.
  Click(*w->espo[1]);
  EXPECT_FALSE(w->Check[1]->Checked());
}

// In draw 8 the Jolly 70 is 30 away from 40, so counting it would make 40 70 the later and winning
// pair. Left out, it can still be marked as the third number of 10 40, since 40 + 30 = 70.
TEST_F(CiclometryWindowTest, TheJollyMakesAPairOnlyWhenIncludedButIsMarkedAsThirdNumber) {
  OpenAt(8);
  Click(*w->BitBtn6);
  EXPECT_EQ(Captions({w->c1, w->c2, w->c3}), (Texts{"10", "40", "70"}));
  EXPECT_EQ(Lime(), (std::vector<bool>{true, true, false, false, false, false, true}));
  OpenAt(6);  // 20 Jolly, 50: no pair among the six
  Click(*w->BitBtn6);
  EXPECT_EQ(w->c1->Caption, "0");
  // With the box ticked, 50 in the fourth place and the Jolly 20 make a pair. It keeps the order
  // of the draw, 50 before 20, while the third number comes from the larger: 50 + 30 = 80.
  Click(*w->CheckBox1);
  Click(*w->BitBtn6);
  EXPECT_EQ(Captions({w->c1, w->c2, w->c3}), (Texts{"50", "20", "80"}));
}

// The typed box held the 7, which is no part of the figure, so the three marks must still come
// out. Text that is no number may neither raise a message nor stop the marking of the other boxes.
TEST_F(CiclometryWindowTest, AnEditTheUserTypedIntoIsNotMarkedAndTheSearchEnds) {
  OpenAt(5);
  User([&] { w->numer4->UserType("x"); });
  Click(*w->BitBtn6);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(w->c1->Caption, "50");
  EXPECT_EQ(Lime(), (std::vector<bool>{true, true, true, false, false, false, false}));
}

// Walks through draws with and without hits against the figure of draw 5, which stays fixed while
// the shown draw changes. The order of the clicks matters, as several steps check what the step
// before left behind.
TEST_F(CiclometryWindowTest, CercaRisultatiMarksTheHitsOfIndietroAndAvantiOnly) {
  OpenAt(5);
  Click(*w->BitBtn6);
  // Ticking the box takes the figure's marks off the circle and the draw, and turns blue just the
  // two buttons that will mark hits. It marks nothing itself, although the shown draw 5 holds hits
  // of its own.
  Click(*w->CheckBox3);
  EXPECT_EQ(w->BitBtn1->Font.Color, ui::clBlue);
  EXPECT_EQ(w->BitBtn2->Font.Color, ui::clBlue);
  EXPECT_EQ(w->BitBtn3->Font.Color, ui::clWindowText);
  EXPECT_TRUE(Yellow().empty());
  EXPECT_EQ(Lime(), std::vector<bool>(7, false));
  EXPECT_TRUE(Hits().empty());

  Click(*w->BitBtn2);  // draw 6: 65 and 50 among the six, 20 only as the Jolly
  EXPECT_EQ(w->tot->Caption, "6");
  // 65 stands in two ambi, so one drawn number lights ambo1a and ambo2a; with 50 the first ambo is
  // complete. 20 would light ambo3a and ambo4a, but as the Jolly it does not count.
  EXPECT_EQ(Hits(), (Texts{"ambo1a", "ambo1b", "ambo2a"}));
  EXPECT_EQ(Frames(), (Texts{"quadroambata1", "quadro1a", "quadro1b", "quadro2a"}));

  Click(*w->BitBtn2);  // draw 7: 20 and 5
  EXPECT_EQ(Hits(), (Texts{"ambo3a", "ambo3b", "ambo4a"}));
  // Besides a frame for every ambo label hit there is one for the ambata: quadroambata2 shows
  // because 20 is drawn, and quadroambata1 is gone with 65.
  EXPECT_EQ(Frames(), (Texts{"quadroambata2", "quadro3a", "quadro3b", "quadro4a"}));

  Click(*w->BitBtn4);  // the last draw: the marks of draw 7 stay
  EXPECT_EQ(w->tot->Caption, "12");
  EXPECT_EQ(Hits(), (Texts{"ambo3a", "ambo3b", "ambo4a"}));

  User([&] { w->Edit7->UserType("4"); });  // the search edit never marks either
  EXPECT_EQ(w->tot->Caption, "4");
  EXPECT_EQ(Hits(), (Texts{"ambo3a", "ambo3b", "ambo4a"}));

  Click(*w->BitBtn1);  // draw 3, quiet: every mark goes
  EXPECT_TRUE(Hits().empty());
  EXPECT_TRUE(Frames().empty());

  // The first click leads from draw 3 to 4 and the second to 5, whose 50, 80 and 20 hit ambo1b,
  // ambo2b, ambo3a and ambo4a.
  Click(*w->BitBtn2);
  Click(*w->BitBtn2);  // back at the draw of the search: the pair is marked
  EXPECT_EQ(w->tot->Caption, "5");
  EXPECT_EQ(Hits(), (Texts{"ambo1b", "ambo2b", "ambo3a", "ambo4a"}));
  Click(*w->CheckBox3);
  EXPECT_TRUE(Hits().empty());
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(w->BitBtn2->Font.Color, ui::clWindowText);
  // Leads to draw 6 again, which gave three hits before, so the empty list shows that unticking
  // stops the marking and does not just clear it once.
  Click(*w->BitBtn2);
  EXPECT_TRUE(Hits().empty());
}

// The marks belong to the draw on show and go with it. The captions belong to the draw of the
// search and must outlast the move, because export and report still use them.
TEST_F(CiclometryWindowTest, EveryMoveClearsTheFigureFromTheCircleButKeepsTheResults) {
  OpenAt(5);
  Click(*w->BitBtn6);
  Click(*w->BitBtn3);
  EXPECT_EQ(w->tot->Caption, "1");
  EXPECT_TRUE(Yellow().empty());
  EXPECT_EQ(Lime(), std::vector<bool>(7, false));
  EXPECT_EQ(w->c1->Caption, "50");
  EXPECT_EQ(w->espo[6]->Caption, "35");
}

// A number can be chosen by its label or by its box, and either way the label has to follow the
// state of the box.
TEST_F(CiclometryWindowTest, ChoosingTheNumbersThroughLabelsAndBoxes) {
  OpenAt(5);
  Click(*w->BitBtn6);
  Click(*w->espo[2]);
  EXPECT_FALSE(w->Check[2]->Checked());
  EXPECT_EQ(w->espo[2]->Font.Color, ui::clGray);
  EXPECT_EQ(w->espo[2]->Hint, "Clicca per ESPORTARE il numero 20");
  // The choice shows in the font alone; the red ground stays, whether the number is ticked or not.
  EXPECT_EQ(w->espo[2]->Color, ui::clRed);
  Click(*w->espo[2]);
  EXPECT_TRUE(w->Check[2]->Checked());
  EXPECT_EQ(w->espo[2]->Font.Color, ui::clWhite);
  EXPECT_EQ(w->espo[2]->Hint, "Clicca per NON esportare il numero 20");
  // Goes through the box itself and not the label, so the label must react to the change of the
  // box and not just to its own click.
  Click(*w->Check[5]);
  EXPECT_EQ(w->espo[5]->Font.Color, ui::clGray);
  // A new search ticks every box again.
  Click(*w->BitBtn6);
  EXPECT_TRUE(w->Check[5]->Checked());
}

// Unticks 20 and 5, which leaves 65, 50, 80 and 35 in label order. The move to draw 6 before the
// export tells the draw of the search apart from the draw on show.
TEST_F(CiclometryWindowTest, TheExportSendsTheTickedNumbersNamingTheDrawOfTheSearch) {
  OpenAt(5);
  Click(*w->BitBtn6);
  Click(*w->espo[2]);
  Click(*w->espo[5]);
  Click(*w->BitBtn2);  // the source names draw 5 all the same
  TForm49& memo = *app->Form49;
  // An occupied first slot makes the export start at the second. It holds 50, which is also
  // exported, so a number already in the memorandum is written again and not skipped.
  memo.Slot(1)->SetText("50");
  Click(*w->BitBtn10);
  EXPECT_EQ((Texts{memo.Slot(2)->Text(), memo.Slot(3)->Text(), memo.Slot(4)->Text(), memo.Slot(5)->Text(),
                   memo.Slot(6)->Text()}),
            (Texts{"65", "50", "80", "35", ""}));
  EXPECT_EQ(memo.Slot(3)->Hint, "Numero Importato da Ciclometria calcolata alla Estrazione N° 5");
  EXPECT_EQ(Messages(), Texts{"Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> "
                              "Memorandum per consultarli."});
  // The export uses nothing up: the button and the ticks stay, so the same numbers can be sent
  // again.
  EXPECT_TRUE(w->BitBtn10->Enabled);
  EXPECT_TRUE(w->Check[1]->Checked());
}

// After a search every box is ticked, so one click on each label empties the choice.
TEST_F(CiclometryWindowTest, AnExportWithNothingTickedSaysSoAndChangesNothing) {
  OpenAt(5);
  Click(*w->BitBtn6);
  // A known text in the source shows whether the export wrote its own name there before noticing
  // that it had nothing to send.
  app->state.memo.MemoImportSource = "Prima";
  for (int k = 1; k <= 6; ++k) Click(*w->espo[static_cast<std::size_t>(k)]);
  Click(*w->BitBtn10);
  EXPECT_EQ(Messages(), Texts{"Nessun numero da esportare"});
  EXPECT_EQ(app->Form49->Slot(1)->Text(), "");
  EXPECT_EQ(app->state.memo.MemoImportSource, "Prima");
}

// Both the unticked 50 and the move to draw 6 must leave the report alone: it prints all six
// numbers and names draw 5.
TEST_F(CiclometryWindowTest, TheReportLineForLineNamesTheDrawOfTheSearch) {
  OpenAt(5);
  Click(*w->BitBtn6);
  Click(*w->espo[3]);  // ticks do not matter to the report
  Click(*w->BitBtn2);
  Click(*w->SpeedButton3);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const std::string ruler(180, '-');
  const std::string indent(56, ' ');
  // Each quartina joins an ambo of the first ambata with one of the second: 65 50 with 20 5, and
  // 65 80 with 20 35. Blank lines count as printed lines, so the comparison fixes the spacing too.
  EXPECT_EQ(services.printer.jobs[0].lines, (Texts{ruler,
                                                   indent + "ZANDORIA: Ciclometria Calcolata",
                                                   indent + "All' Estrazione Numero 5 del 5/3/2007",
                                                   ruler,
                                                   "",
                                                   "",
                                                   "I Numeri della Ciclometria: 50 80 (20)",
                                                   "",
                                                   "I Numeri Calcolati sulla Ciclometria: 65  20",
                                                   "",
                                                   "Le Quartine Consigliate:",
                                                   "65 50 20 5",
                                                   "65 80 20 35",
                                                   "",
                                                   "I Sei Numeri Esportabili:",
                                                   "65 20 50 80 5 35",
                                                   "",
                                                   "",
                                                   "Ciclometria di Zandoria - by " + Site(),
                                                   ""}));
}

TEST_F(CiclometryWindowTest, TheTipHelpAndConceptShowTheirTextsAndTheLogoOpensTheSite) {
  OpenAt(5);
  Click(*w->BitBtn6);
  // The order of the clicks is the order of the messages checked below. Just the start of each
  // text is compared, which leaves the rest free to change.
  for (ui::Control* c : std::initializer_list<ui::Control*>{w->Image31, w->BitBtn5, w->Image1}) Click(*c);
  const Texts messages = Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].rfind("In alcune pagine del programma troverai delle icone come questa", 0), 0u);
  EXPECT_EQ(messages[1].rfind("Scegli una ruota delle 10 e clicca il pulsante \"Cerca Ciclometria\"", 0), 0u);
  EXPECT_EQ(messages[2].rfind("La Ciclometria è una metodologia di gioco", 0), 0u);
  Click(*w->Image21);
  EXPECT_EQ(services.browser.opened, Texts{Site()});
}

}  // namespace
