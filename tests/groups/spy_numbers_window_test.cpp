// The spy numbers window: the search on showing, the choice of position, the jump to a last spy
// draw and its step, the sestine check in results mode, the report and the exports.
#include "groups/spy_numbers_window.h"

#include "app/web_addresses.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/reduced_system_window.h"

namespace {

using analysistest::MakeDraw;

// 50 comes out in draws 3 and 7 and is the first number of the last draw; 17 follows it both times.
class SpyWindowTest : public analysistest::AnalysisFixture {
 protected:
  // Draw 9 repeats the six numbers of draw 1 with another Jolly, so stepping back from draw 10
  // gives a spy number, 1, that already came out before. The Jolly of draw 10, 89, is in no
  // earlier draw, which gives the tests a spy number without any follower.
  void SetUp() override {
    Load({MakeDraw({1, 2, 3, 4, 5, 6}, 7), MakeDraw({11, 12, 13, 14, 15, 16}, 19),
          MakeDraw({50, 21, 22, 23, 24, 25}, 26), MakeDraw({17, 31, 32, 33, 34, 35}, 36),
          MakeDraw({41, 42, 43, 44, 45, 46}, 47), MakeDraw({60, 61, 62, 63, 64, 65}, 66),
          MakeDraw({50, 70, 71, 72, 73, 74}, 75), MakeDraw({17, 80, 81, 82, 83, 84}, 85),
          MakeDraw({1, 2, 3, 4, 5, 6}, 9), MakeDraw({50, 20, 30, 40, 8, 88}, 89)});
    // The form object is there before it is shown, so the pointer can be taken first; the click
    // then shows it and starts its first search on draw 10.
    w = app->Form63.get();
    User([&] { app->Form1->BitBtn66->UserClick(); });
  }
  std::string Shown() const { return app->Form1->tot->Caption; }
  TForm63* w = nullptr;
};

// The spy is 50, the first number of draw 10. Draws 3 and 7 hold it too, and draws 4 and 8 after
// them both bring 17, so 17 leads with a count of 2. The 50 of draw 10 itself adds nothing,
// because no draw follows it.
TEST_F(SpyWindowTest, ShowingSearchesTheFirstNumberOfTheShownDraw) {
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->ComboBox6->Text(), "1");
  EXPECT_EQ(w->ComboBox7->Text(), "10");
  EXPECT_EQ(w->SpyNumber, 50);
  EXPECT_EQ(w->sp[0]->Caption, "50");
  EXPECT_EQ(w->sp[6]->Caption, "89");
  EXPECT_EQ(w->spiato[0]->Caption, "17");
  EXPECT_EQ(w->r[0]->Caption, "2");
  EXPECT_EQ(w->n[9]->Caption, "50");
  EXPECT_EQ(w->Label2->Caption, "I Più spiati dal Numero 50");
  EXPECT_EQ(w->Label62->Caption, "Numeri Spia Estrazione 10");
  EXPECT_EQ(w->Label21->Caption, "all'Estrazione 10");
  // The expected sestine come from the search function over the same range, 1 to 10, so the loop
  // checks that the window shows them in the right cells, not how they are built.
  const auto expected = groups::SearchSpyNumbers(app->state.table, 1, 10, 1, true);
  for (std::size_t s = 0; s < 8; ++s) {
    for (std::size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(w->sestina[s][k]->Caption, std::to_string(expected.Sestine[s][k])) << s << k;
    }
  }
  // Ties the first cell of the label array to a named label, since the loops above work by index
  // alone.
  EXPECT_EQ(w->sestina[0][0]->Name, "terno4a");
  EXPECT_EQ(w->numer1->Color, ui::clLime);
  EXPECT_EQ(w->numer7->Color, ui::clLime);
  EXPECT_FALSE(w->Animate1->Visible);
}

TEST_F(SpyWindowTest, AJumpShowsTheLastSpyDrawAndAvantiTheDrawWithTheSpiedNumber) {
  // Draw 10 holds 50 as well, but the jump goes to draw 7, the last one whose next draw brought
  // 17.
  User([&] { w->spiato[0]->UserClick(); });
  EXPECT_EQ(Shown(), "7");
  EXPECT_EQ(w->tot->Caption, "7");
  EXPECT_EQ(w->numer1->Color, ui::clLime);  // the spy number 50
  EXPECT_EQ(w->numer2->Color, ui::clWindow);
  // Red marks step mode: the next forward click shows the following draw but leaves the spy panel
  // and the ranking alone.
  EXPECT_EQ(w->BitBtn2->Font.Color, ui::clRed);
  EXPECT_TRUE(w->verde[0]->Visible);
  EXPECT_EQ(w->sp[0]->Caption, "50");  // the spy panel keeps the draw of the last sync
  EXPECT_EQ(w->ComboBox7->Text(), "10");

  User([&] { w->BitBtn2->UserClick(); });
  EXPECT_EQ(Shown(), "8");
  EXPECT_EQ(w->numer1->Color, ui::clLime);  // 17
  EXPECT_EQ(w->BitBtn2->Font.Color, ui::clWindowText);
  EXPECT_TRUE(w->verde[0]->Visible);
  EXPECT_EQ(w->spiato[0]->Caption, "17");  // no sync and no search in step mode

  User([&] { w->BitBtn2->UserClick(); });  // normal mode again: sync and search on draw 9
  // Draw 9 begins with 1, so the sync makes 1 the new spy number and the mark left by the jump
  // goes away.
  EXPECT_EQ(w->sp[0]->Caption, "1");
  EXPECT_EQ(w->SpyNumber, 1);
  EXPECT_FALSE(w->verde[0]->Visible);
}

TEST_F(SpyWindowTest, APlaceNeverSpiedDoesNothing) {
  User([&] { w->sp[6]->UserClick(); });  // the Jolly 89 never came out before
  EXPECT_EQ(w->sp[6]->Color, ui::clRed);
  EXPECT_EQ(w->sp[0]->Color, ui::clMaroon);
  EXPECT_EQ(w->SpyNumber, 89);
  // With no follower at all, the counts are level at 0 and the ranking simply starts from number
  // 1.
  EXPECT_EQ(w->r[0]->Caption, "0");
  EXPECT_EQ(w->spiato[0]->Caption, "1");
  // A place with count 0 still shows a number and can be clicked, so the click has to leave the
  // shown draw at 10 without a mark or a message.
  User([&] { w->spiato[0]->UserClick(); });
  EXPECT_EQ(Shown(), "10");
  EXPECT_FALSE(w->verde[0]->Visible);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(SpyWindowTest, WithoutTheJollyOnlyTheSixNumbersCount) {
  User([&] { w->CheckBoxJolly->UserClick(); });
  User([&] { w->button1->UserClick(); });
  // 36 comes out just once, as the Jolly of draw 4, right after a 50. Finding it among the ten
  // places would mean that the Jolly was still counted.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_NE(w->spiato[i]->Caption, "36");
  EXPECT_EQ(w->r[0]->Caption, "2");
}

TEST_F(SpyWindowTest, ResultsModeChecksTheSestineAtEveryMove) {
  User([&] { w->CheckBox3->UserClick(); });
  EXPECT_EQ(w->BitBtn2->Font.Color, ui::clBlue);
  // Known captions replace the first sestina, which works because the check reads the labels.
  // Against draw 9 they give five hits, 1 to 5, and the Jolly 9.
  const std::array<std::string, 6> texts = {"1", "2", "3", "4", "5", "9"};
  for (std::size_t k = 0; k < 6; ++k) w->sestina[0][k]->Caption = texts[k];
  User([&] { w->BitBtn1->UserClick(); });  // draw 9: 1 2 3 4 5 6, Jolly 9
  EXPECT_EQ(Shown(), "9");
  EXPECT_EQ(w->sp[0]->Caption, "50");  // no sync in results mode
  EXPECT_EQ(w->sestina[0][0]->Font.Color, ui::clYellow);
  EXPECT_EQ(w->sestina[0][5]->Font.Color, ui::clLime);
  EXPECT_TRUE(w->frame[0][5]->Visible);
  EXPECT_FALSE(w->frame[1][0]->Visible);
  EXPECT_TRUE(w->Label12->Visible);
  // Five hits contain 10 threes, 5 fours and 1 five; the Jolly in the sixth cell also makes the
  // five a "Cinque + 1". The other sestine add nothing.
  EXPECT_EQ(w->Label12->Caption, "10 Tre - 5 Quattro - 1 Cinque - 1 Cinque + 1 - 0 Sei");
  EXPECT_EQ(w->Label14->Caption, w->Label12->Caption);

  // Leaving the mode has to undo all its marks and catch up on the sync it held back, so the panel
  // now starts with the 1 of draw 9.
  User([&] { w->CheckBox3->UserClick(); });
  EXPECT_EQ(w->BitBtn2->Font.Color, ui::clWindowText);
  EXPECT_FALSE(w->frame[0][5]->Visible);
  EXPECT_EQ(w->sestina[0][0]->Font.Color, ui::clWhite);
  EXPECT_FALSE(w->Label12->Visible);
  EXPECT_EQ(w->sp[0]->Caption, "1");  // the sync on the shown draw
}

TEST_F(SpyWindowTest, ARangeEndBeyondTheArchiveIsTheLastDraw) {
  // Going to the first draw beforehand makes the 10 expected below a result of the typed 999 and
  // not a leftover from opening.
  User([&] { w->BitBtn3->UserClick(); });
  EXPECT_EQ(w->sp[0]->Caption, "50");  // "1° Estrazione" runs no sync
  User([&] { w->ComboBox7->UserType("999"); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Estrazione non esistente"});
  EXPECT_EQ(Shown(), "10");
  EXPECT_EQ(w->ComboBox7->Text(), "10");
}

TEST_F(SpyWindowTest, TheReportNamesTheRangeOfTheLastSearch) {
  User([&] { w->BitBtn1->UserClick(); });  // a new search on draw 9
  // With this box off a move updates the range box but starts no search, so the box, at 8, and the
  // last search, up to 9 with spy 1, drift apart. The report has to describe the search.
  w->CheckBox2->SetChecked(false);
  User([&] { w->BitBtn1->UserClick(); });  // draw 8, no search: the range box moves on
  EXPECT_EQ(w->ComboBox7->Text(), "8");
  User([&] { w->SpeedButton3->UserClick(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const auto& lines = services.printer.jobs[0].lines;
  ASSERT_EQ(lines.size(), 35u + 1);  // the print ends the text with a line end
  EXPECT_EQ(lines[1], std::string(24, ' ') + "Numeri Spia: I Più Spiati dal Numero 1");
  EXPECT_EQ(lines[2], std::string(24, ' ') + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 9");
  EXPECT_EQ(lines[6], "Numero Spia: 1");
  EXPECT_EQ(lines[9], "1 - Numero: " + w->spiato[0]->Caption + " (spiato " + w->r[0]->Caption + " volte)");
  // Joins the six labels with single spaces, the form in which the report prints a sestina.
  std::string first;
  for (ui::Label* l : w->sestina[0]) first += (first.empty() ? "" : " ") + l->Caption;
  EXPECT_EQ(lines[23], first);
  EXPECT_EQ(lines[34], "Numeri Spia Calcolati con Zandoria - by " + ReadWebAddresses(*app).MakerSiteUrl);
}

TEST_F(SpyWindowTest, ExportsSendTheTenPlacesInRankingOrder) {
  User([&] { w->BitBtn8->UserClick(); });
  Tsistem& builder = *app->sistem;
  EXPECT_TRUE(builder.Visible);
  // Slots count from 1 and the places from 0, hence the shift by one.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(builder.Slot(k)->Text(), w->spiato[static_cast<std::size_t>(k - 1)]->Caption);
  EXPECT_EQ(builder.numeri->Caption, "10");
  EXPECT_EQ(builder.ris1->Caption, "Numeri Importati da \"Numeri Spia\"");
  EXPECT_EQ(builder.Label50->Caption, "10");
  EXPECT_EQ(app->state.reduced.ReducedSourceModule, "\"Numeri Spia\"");

  TForm49& memo = *app->Form49;
  // Filling slots 1 to 28 leaves room for just the first four of the ten places, in 29 to 32; the
  // rest are refused with the message checked last.
  for (int k = 1; k <= 28; ++k) memo.Slot(k)->SetText("90");
  User([&] { w->BitBtn10->UserClick(); });
  for (int k = 29; k <= 32; ++k) EXPECT_EQ(memo.Slot(k)->Text(), w->spiato[static_cast<std::size_t>(k - 29)]->Caption);
  EXPECT_EQ(memo.Slot(29)->Hint, "Numero Importato da Numeri Spia: numero spiato dal 50");
  EXPECT_EQ(Messages().back(), "Attenzione: spazio in Memorandum insufficiente");
}

}  // namespace
