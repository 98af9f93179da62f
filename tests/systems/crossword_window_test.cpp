// The crossword window: pad and row selection, sizes and clearing, development, random grid,
// documents, printing, the exports to the checkers, the memorandum's grid dialog and the opener.
#include "systems/crossword_window.h"

#include <gtest/gtest.h>

#include "documents/notepad_window.h"
#include "memorandum/crossword_export_dialog.h"
#include "memorandum/memorandum_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/crossword_scratch_window.h"
#include "systems/reduced_system_window.h"
#include "systems/system_checker_window.h"
#include "tickets/ticket_checker_window.h"
#include "ui/text_file.h"
#include "windowkit/print_buffer_window.h"

namespace {

using crossword::CellIndex;

// Drives the crossword window of a whole application as a user would, through clicks, choices and
// typed text, and checks the cells, colours, totals and messages that result. The fixture loads
// the draws and takes the window from the application, so the checkers, the scratch window and the
// memorandum are there to be inspected after an export. The usual path is to pick a size, fill the
// grid from the pad, press BitBtn2 (Calcola) and then act on the developed lines in Memo1. Answers
// to file dialogs and questions are scripted and must be queued before the click that needs them.
class CrosswordTest : public analysistest::AnalysisFixture {
 protected:
  void SetUp() override {
    std::vector<Draw> draws;
    // The draws are all alike because only their number matters: thirty of them make "30" the
    // value expected wherever a window starts from the last draw.
    for (int d = 0; d < 30; ++d) draws.push_back(analysistest::MakeDraw({1, 2, 3, 4, 5, 6}, 7));
    Load(draws);
    w = app->Form55.get();
  }
  void Click(ui::Control* c) {
    User([&] { c->UserClick(); });
  }
  void Press(int k) { Click(w->PadButton(k)); }
  // Selects by the entry's text, so the box has to list it; a size that is not listed goes through
  // UserType instead.
  void PickSize(ui::ComboBox* box, const std::string& text) {
    User([&] { box->UserSelect(box->Items.IndexOf(text)); });
  }
  // Fills every cell of the grid of `size` with a different number from the pad, row by row.
  void FillBySize(int size) {
    for (int r = 1; r <= size; ++r) {
      Click(w->RowBox(r));
      // Cell (r, c) gets 10 * (r - 1) + c, so (2, 3) holds 13 and (6, 6) holds 56; many
      // expectations below are read off this formula. The pad toggles, so the row must not hold
      // these numbers beforehand. The last row filled stays selected, which some tests rely on.
      for (int c = 1; c <= size; ++c) Press(10 * (r - 1) + c);
    }
  }
  std::string CellText(int r, int c) { return w->Cell(r, c)->Text(); }
  // Messages pile up during a test, so a matching text alone does not prove that the last click
  // produced it; where that matters the tests also compare the count.
  std::string LastMessage() { return Messages().empty() ? std::string() : Messages().back(); }

  TForm55* w = nullptr;
};

TEST_F(CrosswordTest, PadPlacesAndTakesOutNumbersInTheSelectedRow) {
  // With no row selected, a press on the pad selects row 1 by itself and places the number there.
  Press(5);
  EXPECT_TRUE(w->RowBox(1)->Checked());
  EXPECT_EQ(w->RowLabel(1)->Font.Color, ui::clRed);
  EXPECT_EQ(CellText(1, 1), "5");
  EXPECT_EQ(w->PadButton(5)->Font.Color, ui::clLime);
  Press(5);
  EXPECT_EQ(CellText(1, 1), "");
  EXPECT_EQ(w->PadButton(5)->Font.Color, ui::clWhite);
  EXPECT_TRUE(w->RowBox(1)->Checked());

  // The row becomes 3, 17, 40. Taking out 17 leaves a hole in cell 2 instead of moving 40 up, and
  // the next number, 22, goes into that first empty cell.
  for (int n : {3, 17, 40}) Press(n);
  Press(17);
  EXPECT_EQ(CellText(1, 2), "");
  Press(22);
  EXPECT_EQ(CellText(1, 2), "22");
  EXPECT_EQ(CellText(1, 3), "40");

  // Selecting another row repaints the pad for it; clicking the checked box leaves none selected.
  Click(w->RowBox(3));
  EXPECT_FALSE(w->RowBox(1)->Checked());
  EXPECT_EQ(w->RowLabel(1)->Font.Color, ui::clBlue);
  EXPECT_EQ(w->RowLabel(3)->Font.Color, ui::clRed);
  EXPECT_EQ(w->PadButton(22)->Font.Color, ui::clWhite);
  Press(22);  // a number of another row goes into this one too
  EXPECT_EQ(CellText(3, 1), "22");
  Click(w->RowBox(3));
  EXPECT_FALSE(w->RowBox(3)->Checked());
  // Without a selected row the pad keeps the colours of the row just left, so 22 stays lime from
  // row 3.
  EXPECT_EQ(w->PadButton(22)->Font.Color, ui::clLime);
  Press(22);  // row 1 is selected first, and it holds 22: out it goes
  EXPECT_TRUE(w->RowBox(1)->Checked());
  EXPECT_EQ(CellText(1, 2), "");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CrosswordTest, AFullRowHandsTheSelectionOn) {
  for (int n = 1; n <= 8; ++n) Press(n);
  Click(w->RowBox(2));
  // Row 2 gets a number of its own so that, once the selection moves there, the pad's colours show
  // which row it was repainted for.
  Press(9);
  Click(w->RowBox(1));
  Press(12);
  // The messages say "colonna" for what this code calls a row. The ninth number only moves the
  // selection: 12 is dropped, not carried into row 2, and has to be pressed again.
  EXPECT_EQ(LastMessage(), "8 Numeri già inseriti in colonna 1, la colonna 2 verrà selezionata.");
  EXPECT_TRUE(w->RowBox(2)->Checked());
  EXPECT_FALSE(w->RowBox(1)->Checked());
  EXPECT_EQ(w->RowLabel(2)->Font.Color, ui::clRed);
  EXPECT_EQ(w->PadButton(9)->Font.Color, ui::clLime);  // row 2's number
  EXPECT_EQ(w->PadButton(12)->Font.Color, ui::clWhite);
  EXPECT_EQ(CellText(2, 2), "");
  Press(12);
  EXPECT_EQ(CellText(2, 2), "12");

  // The last row of a size-6 grid has no successor: the message comes again at every press.
  PickSize(w->ComboBox2, "6");
  Click(w->RowBox(6));
  for (int n = 51; n <= 56; ++n) Press(n);
  Press(60);
  EXPECT_EQ(LastMessage(), "6 Numeri già inseriti in colonna 6.");
  Press(61);
  EXPECT_EQ(LastMessage(), "6 Numeri già inseriti in colonna 6.");
  EXPECT_TRUE(w->RowBox(6)->Checked());
  EXPECT_EQ(w->PadButton(61)->Font.Color, ui::clWhite);
}

TEST_F(CrosswordTest, RowsOutsideTheGridPlaceNothing) {
  Click(w->RowBox(8));
  Click(w->RowBox(7));
  // Shrinking the grid disables row 7's box but does not uncheck it, so a selected row can lie
  // outside the grid. Such a row counts as full at the grid's size, and with no row to move to the
  // number is refused.
  PickSize(w->ComboBox1, "6");
  EXPECT_TRUE(w->RowBox(7)->Checked());
  EXPECT_FALSE(w->RowBox(7)->Enabled);
  Press(30);
  EXPECT_EQ(LastMessage(), "6 Numeri già inseriti in colonna 7.");
  EXPECT_EQ(w->PadButton(30)->Font.Color, ui::clWhite);
  EXPECT_EQ(CellText(7, 1), "");

  // Row 8 selected while it lies outside: no message, nothing placed, the next row's press unharmed.
  PickSize(w->ComboBox1, "8");
  Click(w->RowBox(8));
  PickSize(w->ComboBox2, "7");
  // Counted before the press because an earlier message is still the last one; only an unchanged
  // count shows that row 8 stays silent.
  const std::size_t shown = Messages().size();
  Press(31);
  EXPECT_EQ(Messages().size(), shown);
  EXPECT_EQ(w->PadButton(31)->Font.Color, ui::clWhite);
  EXPECT_EQ(w->PadAddSkip, 0);
}

TEST_F(CrosswordTest, AfterCalcolaTheGridSizeDecidesTheSuccessorRow) {
  PickSize(w->ComboBox2, "6");
  FillBySize(6);
  Click(w->BitBtn2);
  ASSERT_EQ(w->Memo1->Lines.Count(), 14);
  // Calcola writes "0" into the cells outside the grid. Row 7 must not become the successor of row
  // 6 because of these placeholders.
  EXPECT_EQ(CellText(7, 1), "0");
  ASSERT_TRUE(w->RowBox(6)->Checked());
  Press(90);
  EXPECT_EQ(LastMessage(), "6 Numeri già inseriti in colonna 6.");
  EXPECT_TRUE(w->RowBox(6)->Checked());
  EXPECT_FALSE(w->RowBox(7)->Checked());

  // A number rewritten with two digits is taken out in that form.
  Click(w->RowBox(1));
  // Calcola rewrites one-digit numbers with a leading zero, so the pad has to match "05" with its
  // button 5, both for the colour and for taking the number out.
  EXPECT_EQ(CellText(1, 5), "05");
  EXPECT_EQ(w->PadButton(5)->Font.Color, ui::clLime);
  Press(5);
  EXPECT_EQ(CellText(1, 5), "");
}

TEST_F(CrosswordTest, SizeChangesLayTheGridOut) {
  FillBySize(8);
  PickSize(w->ComboBox2, "7");
  EXPECT_EQ(w->ComboBox1->Text(), "7");
  for (int k = 1; k <= 8; ++k) {
    // The last row and the last column together are what an 8 x 8 grid loses at size 7; the corner
    // (8, 8) is simply checked twice.
    for (ui::Edit* outside : {w->Cell(8, k), w->Cell(k, 8)}) {
      EXPECT_EQ(outside->Text(), "");
      EXPECT_EQ(outside->Color, ui::clSilver);
      EXPECT_FALSE(outside->Enabled);
    }
  }
  EXPECT_EQ(CellText(7, 7), "67");
  EXPECT_FALSE(w->RowBox(8)->Enabled);
  EXPECT_TRUE(w->RowBox(7)->Enabled);

  // Sizes are picked from one box and then the other, because each has to bring its twin along.
  PickSize(w->ComboBox1, "6");
  EXPECT_EQ(CellText(7, 1), "");
  EXPECT_EQ(w->Cell(1, 7)->Color, ui::clSilver);
  EXPECT_FALSE(w->RowBox(7)->Enabled);
  EXPECT_EQ(CellText(6, 6), "56");

  // Growing the grid enables the cells again but does not bring back the numbers that shrinking
  // removed.
  PickSize(w->ComboBox1, "8");
  for (int k = 1; k <= 8; ++k) {
    EXPECT_TRUE(w->Cell(8, k)->Enabled);
    EXPECT_EQ(w->Cell(8, k)->Color, ui::clWindow);
    EXPECT_EQ(CellText(8, k), "");
  }

  // A typed size the grid has no shape for is copied but changes no cell.
  User([&] { w->ComboBox2->UserType("5"); });
  EXPECT_EQ(w->ComboBox1->Text(), "5");
  EXPECT_TRUE(w->Cell(8, 8)->Enabled);
  // The shape is kept apart from the text in the boxes: they now read 5 while the grid is still
  // laid out for 8.
  EXPECT_EQ(w->GridShape(), 8);
}

TEST_F(CrosswordTest, PulisciTuttoReturnsToAnEmptyGrid) {
  PickSize(w->ComboBox2, "6");
  FillBySize(6);
  Click(w->BitBtn2);
  // The grid is left small, developed and with a selected row, so that each thing the clearing
  // resets differs from its empty state beforehand.
  Click(w->RowBox(3));
  // The draw number is not part of the grid and must survive the clearing, so it gets a value that
  // is neither "0" nor the last draw.
  w->Label50->Caption = "25";
  Click(w->BitBtn4);
  EXPECT_EQ(w->ComboBox1->Text(), "8");
  EXPECT_EQ(w->ComboBox2->Text(), "8");
  for (int r = 1; r <= 8; ++r) {
    EXPECT_FALSE(w->RowBox(r)->Checked());
    EXPECT_TRUE(w->RowBox(r)->Enabled);
    EXPECT_EQ(w->RowLabel(r)->Font.Color, ui::clBlue);
    for (int c = 1; c <= 8; ++c) {
      EXPECT_EQ(CellText(r, c), "");
      EXPECT_TRUE(w->Cell(r, c)->Enabled);
      EXPECT_EQ(w->Cell(r, c)->Color, ui::clWindow);
    }
  }
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(w->PadButton(k)->Font.Color, ui::clWhite);
  EXPECT_EQ(w->Memo1->Lines.Count(), 0);
  for (ui::Label* total : {w->spesa, w->colonne, w->numeri, w->spesai, w->riduzione, w->Label5, w->Label58, w->schede})
    EXPECT_EQ(total->Caption, "0");
  EXPECT_EQ(w->Label46->Caption, "Sistema: Nuovo Cruciverba");
  EXPECT_EQ(w->Caption, "Cruciverba Zandoria - Sistema Visualizzato: Nuovo Cruciverba");
  EXPECT_EQ(w->Label50->Caption, "25");
  // Clearing runs no change handling: the save button keeps its state and then refuses.
  EXPECT_TRUE(w->BitBtn6->Enabled);
  Click(w->BitBtn6);
  EXPECT_EQ(LastMessage(), "Attenzione: Prima di salvare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
  Press(5);
  EXPECT_EQ(CellText(1, 1), "5");
}

// What one grid size must produce. The lines number 2 * size + 2, as many as a square has rows,
// columns and diagonals. A line of n numbers stands for C(n, 6) sestine, so size 7 gives 16 * 7 =
// 112. A line's length is 3 * size - 1, two digits per number and a space between them.
struct DevelopCase {
  const char* size;
  int lines;
  const char* sestine;
  const char* schede;
  const char* numbers;
  std::size_t lineLength;
  // GoogleTest finds this by argument lookup and prints the size in a failure instead of the raw
  // bytes of the struct.
  friend void PrintTo(const DevelopCase& c, std::ostream* os) { *os << "size " << c.size; }
};

// The fixture already brings the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class CrosswordDevelopment : public CrosswordTest, public ::testing::WithParamInterface<DevelopCase> {};

TEST_P(CrosswordDevelopment, TotalsLinesAndPlaceholders) {
  const DevelopCase& d = GetParam();
  const int size = std::stoi(d.size);
  PickSize(w->ComboBox2, d.size);
  FillBySize(size);
  Click(w->BitBtn2);
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(w->Memo1->Lines.Count(), d.lines);
  EXPECT_EQ(w->Memo1->Lines[0].size(), d.lineLength);
  // The lines start with the first row of the grid, in two-digit form.
  EXPECT_EQ(w->Memo1->Lines[0].substr(0, 5), "01 02");
  for (ui::Label* sestine : {w->spesa, w->colonne, w->spesai, w->riduzione}) EXPECT_EQ(sestine->Caption, d.sestine);
  EXPECT_EQ(w->schede->Caption, d.schede);
  EXPECT_EQ(w->Label58->Caption, d.schede);
  EXPECT_EQ(w->numeri->Caption, d.numbers);
  EXPECT_EQ(w->Label5->Caption, d.numbers);
  EXPECT_TRUE(w->CrosswordDeveloped());
  EXPECT_TRUE(w->BitBtn6->Enabled);
  EXPECT_TRUE(w->Salva1->Enabled);
  for (int r = 1; r <= 8; ++r) {
    for (int c = 1; c <= 8; ++c) {
      // Calcola paints the outside cells in the window colour too, although the size change had
      // made them silver; they stay disabled and hold the placeholder.
      EXPECT_EQ(w->Cell(r, c)->Color, ui::clWindow);
      if (!crossword::IsInside(r, c, size)) {
        EXPECT_EQ(CellText(r, c), "0");
        EXPECT_FALSE(w->Cell(r, c)->Enabled);
      }
    }
  }
  // Twice in a row gives the same.
  const std::vector<std::string> first = w->Memo1->Lines.Lines();
  // The second run starts from cells that already hold two-digit texts and zeros, and it must
  // replace the list, not add to it.
  Click(w->BitBtn2);
  EXPECT_EQ(w->Memo1->Lines.Lines(), first);
}

// For size 8 the 18 lines are worth C(8, 6) = 28 sestine each, which makes 504; for size 6 a line
// is itself one sestina, so both counts are 14.
INSTANTIATE_TEST_SUITE_P(EachSize, CrosswordDevelopment,
                         ::testing::Values(DevelopCase{"6", 14, "14", "14", "36", 17},
                                           DevelopCase{"7", 16, "112", "16", "49", 20},
                                           DevelopCase{"8", 18, "504", "18", "64", 23}),
                         [](const auto& info) { return std::string("Size") + info.param.size; });

TEST_F(CrosswordTest, CalcolaRefusesAnIncompleteGridAndMarksRepeats) {
  PickSize(w->ComboBox2, "6");
  FillBySize(6);
  Click(w->BitBtn2);
  const std::vector<std::string> developed = w->Memo1->Lines.Lines();
  // The size goes up after a development, so rows 7 and 8 and the last two columns have no
  // numbers. The refusal has to leave the list and the totals of the 6 x 6 grid as they were.
  PickSize(w->ComboBox2, "8");
  Click(w->BitBtn2);
  EXPECT_EQ(LastMessage(),
            "Numeri insufficienti per elaborare il sistema di 8 colonne orizzontali x 8 colonne verticali, completare "
            "le colonne mancanti prima di proseguire.");
  EXPECT_EQ(w->Memo1->Lines.Lines(), developed);
  for (ui::Label* total : {w->Label58, w->schede, w->spesa, w->riduzione}) EXPECT_EQ(total->Caption, "14");
  EXPECT_EQ(w->numeri->Caption, "36");

  Click(w->BitBtn4);
  FillBySize(8);
  // Row 2 held 11 to 18. It becomes 17 12 13 17 15 16 11 18: the 17 of cell 7 is replaced, so that
  // exactly one number repeats, in cells 1 and 4.
  w->Cell(2, 4)->SetText("17");
  w->Cell(2, 1)->SetText("17");
  w->Cell(2, 7)->SetText("11");
  Click(w->BitBtn2);
  EXPECT_EQ(LastMessage(),
            "Attenzione ci sono due o più numeri uguali in una o più colonne del sistema, modifica i numeri doppi. Le "
            "colonne in cui compaiono numeri doppi sono state evidenziate in rosso e i doppioni in giallo.");
  // Repeats only bring a warning, and the grid is developed all the same. The first 17 turns
  // yellow, the rest of the row red, the second 17 included.
  EXPECT_EQ(w->Memo1->Lines.Count(), 18);
  EXPECT_EQ(w->Cell(2, 1)->Color, ui::clYellow);
  EXPECT_EQ(w->Cell(2, 4)->Color, ui::clRed);
  EXPECT_EQ(w->Cell(2, 8)->Color, ui::clRed);
  EXPECT_EQ(w->Cell(1, 1)->Color, ui::clWindow);
  EXPECT_TRUE(w->CrosswordDeveloped());
}

TEST_F(CrosswordTest, RandomGridFillsTheGridInUse) {
  FillBySize(8);
  Click(w->BitBtn2);
  Click(w->RowBox(4));
  PickSize(w->ComboBox2, "6");
  Click(w->BitBtn1);
  // Random numbers make the developed lines obsolete, so the list is emptied and the row selection
  // dropped.
  EXPECT_EQ(w->Memo1->Lines.Count(), 0);
  EXPECT_EQ(w->Label58->Caption, "18");  // the totals stay
  EXPECT_TRUE(w->BitBtn6->Enabled);
  EXPECT_FALSE(w->RowBox(4)->Checked());
  EXPECT_EQ(w->RowLabel(4)->Font.Color, ui::clBlue);
  EXPECT_EQ(w->PadNumber, 0);
  // The scripted generator answers 0 throughout: entry k ends as 64 - k.
  EXPECT_EQ(CellText(1, 1), "64");
  EXPECT_EQ(CellText(1, 6), "59");
  // The entries are counted in rows of eight even when the grid is smaller: (2, 1) is entry 8 and
  // gives 56, (6, 6) is entry 5 * 8 + 5 = 45 and gives 19.
  EXPECT_EQ(CellText(2, 1), "56");
  EXPECT_EQ(CellText(6, 6), "19");
  EXPECT_EQ(CellText(1, 7), "");
  EXPECT_EQ(w->Cell(1, 7)->Color, ui::clSilver);
  Click(w->BitBtn2);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(w->Memo1->Lines.Count(), 14);
}

TEST_F(CrosswordTest, MenuItemsRunTheirButtons) {
  User([&] { w->Stampa1->Click(); });
  EXPECT_EQ(LastMessage(), "Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
  // The two exports word their refusal differently, with single and with double quotes, so the
  // text also tells which of them ran.
  User([&] { w->EsportainControlloVinciteSchede1->Click(); });
  EXPECT_EQ(LastMessage(), "Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'.");
  User([&] { w->EsportaSchedeinControlloVinciteSistema1->Click(); });
  EXPECT_EQ(LastMessage(), "Attenzione: devi prima calcolare dei numeri tramite il pulsante \"Calcola\".");
  EXPECT_FALSE(app->Form22->Visible);
  User([&] { w->GeneraNumeriRandom1->Click(); });
  // The full grid ends with entry 63, and 64 - 63 = 1.
  EXPECT_EQ(CellText(8, 8), "1");
  User([&] { w->Pulisci1->Click(); });
  EXPECT_EQ(CellText(8, 8), "");

  // The window must be visible first, or the checks on what hides it and what leaves it open would
  // mean nothing.
  w->Show();
  User([&] { w->ApriMemoranduM1->Click(); });
  EXPECT_TRUE(app->Form49->Visible);
  EXPECT_TRUE(w->Visible);
  User([&] { w->VaiaCreailTuoSistemaRidotto1->Click(); });
  EXPECT_TRUE(app->sistem->Visible);
  EXPECT_FALSE(w->Visible);
  // Opening the crossword from Form1 also sets the draw number to the last of the thirty draws.
  User([&] { app->Form1->BitBtn52->UserClick(); });
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->Label50->Caption, "30");
  const std::size_t shown = Messages().size();
  Click(w->BitBtn7);
  EXPECT_EQ(Messages().size(), shown + 1);
  EXPECT_EQ(LastMessage().substr(0, 40), "Scegli quante colonne orizzontali e vert");
}

TEST_F(CrosswordTest, SaveAndOpenThroughTheNotepad) {
  PickSize(w->ComboBox2, "6");
  FillBySize(6);
  Click(w->BitBtn2);
  w->Label50->Caption = "27";
  // A cancelled dialog writes nothing and leaves the save controls on.
  Click(w->BitBtn6);
  EXPECT_TRUE(w->BitBtn6->Enabled);
  EXPECT_TRUE(w->Salva1->Enabled);
  EXPECT_EQ(w->Caption, "Cruciverba Zandoria - Sistema Visualizzato: Nuovo Cruciverba");
  EXPECT_FALSE(app->MainForm->Visible);
  const std::string path = (dir.path() / "files" / "prova.cru").string();
  // The first save had no queued answer and so counted as cancelled; this one gets a path.
  services.files.saveAnswers = {path};
  Click(w->BitBtn6);
  // The cancelled request is counted as well, hence two.
  ASSERT_EQ(services.files.saveRequests.size(), 2u);
  EXPECT_EQ(w->Caption, "Cruciverba Brivento - Sistema Visualizzato: prova.cru");
  EXPECT_EQ(w->Label46->Caption, "Sistema: prova.cru");
  EXPECT_FALSE(w->BitBtn6->Enabled);
  EXPECT_FALSE(w->Salva1->Enabled);
  EXPECT_FALSE(w->CrosswordDeveloped());
  EXPECT_FALSE(app->MainForm->Visible);
  const auto saved = ui::ReadTextLines(path);
  ASSERT_TRUE(saved);
  // One header line, 64 cells, seven values and the 14 developed lines make 86. The cells are
  // written in rows of eight whatever the size, so index 7 is cell (1, 7) with its placeholder,
  // and index 71, the last of the seven values, is the draw number.
  ASSERT_EQ(saved->size(), 86u);
  EXPECT_EQ((*saved)[1], "01");
  EXPECT_EQ((*saved)[7], "0");
  EXPECT_EQ((*saved)[71], "27");
  EXPECT_EQ((*saved)[72], w->Memo1->Lines[0]);

  // Edited by hand, it goes back to the same file without a question.
  User([&] { w->Memo1->UserType(w->Memo1->Text() + "x"); });
  EXPECT_TRUE(w->BitBtn6->Enabled);
  Click(w->BitBtn6);
  EXPECT_EQ(services.files.saveRequests.size(), 2u);

  // Empties the window, so that what is checked after the opening can only come from the file.
  Click(w->BitBtn4);
  services.files.openAnswers = {path};
  Click(w->BitBtn8);  // an empty list: no question
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(w->ComboBox2->Text(), "6");
  EXPECT_EQ(w->Memo1->Lines.Count(), 14);
  EXPECT_EQ(w->Label58->Caption, "14");
  EXPECT_EQ(w->schede->Caption, "14");
  EXPECT_EQ(w->Label50->Caption, "27");
  EXPECT_EQ(CellText(1, 7), "0");
  // Opening lays the grid out by its size, so the outside cells are silver here, unlike after
  // Calcola, while still showing the stored "0".
  EXPECT_EQ(w->Cell(1, 7)->Color, ui::clSilver);
  EXPECT_FALSE(w->Cell(7, 1)->Enabled);
  EXPECT_FALSE(w->RowBox(7)->Enabled);
  EXPECT_FALSE(w->BitBtn6->Enabled);
  EXPECT_EQ(w->Caption, "Cruciverba Zandoria - Sistema Visualizzato: prova.cru");
  EXPECT_EQ(w->GridShape(), 6);

  // Another open asks first; No changes nothing.
  services.dialogs.answers = {ui::Answer::No};
  Click(w->BitBtn8);
  EXPECT_EQ(services.dialogs.questions.size(), 1u);
  EXPECT_EQ(w->Memo1->Lines.Count(), 14);
}

TEST_F(CrosswordTest, OpenRefusesAnUnsoundFileAndKeepsTheWindow) {
  FillBySize(8);
  Click(w->BitBtn2);
  const std::vector<std::string> developed = w->Memo1->Lines.Lines();
  const std::string path = (dir.path() / "rotto.cru").string();
  for (const char* header : {"Cruciverba", "cruciverba"}) {
    std::string text = std::string(header) + "\r\n";
    // The fourth cell is not a number. The seven values that follow have the usual layout, and the
    // header is tried in both spellings to show that neither gets past the check.
    for (int i = 0; i < 64; ++i) text += (i == 3 ? "x" : "5") + std::string("\r\n");
    text += "8\r\n8\r\n504\r\n18\r\n504\r\n64\r\n12\r\n";
    dir.Write("rotto.cru", text);
    // The list is not empty, so opening asks first; without a Yes the file would not be read at
    // all.
    services.dialogs.answers = {ui::Answer::Yes};
    services.files.openAnswers = {path};
    Click(w->BitBtn8);
    EXPECT_EQ(LastMessage(), crossword::kInvalidFile);
    // The file has to be checked before anything is written to the window, since after a refusal
    // both the list and the cells must be unchanged.
    EXPECT_EQ(w->Memo1->Lines.Lines(), developed);
    EXPECT_EQ(CellText(1, 1), "01");
  }
}

TEST_F(CrosswordTest, PrintsTheReport) {
  PickSize(w->ComboBox2, "7");
  FillBySize(7);
  Click(w->BitBtn2);
  Click(w->SpeedButton3);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const auto& lines = services.printer.jobs[0].lines;
  ASSERT_EQ(lines.size(), 52u);  // the report's 51 lines and the closing line end
  EXPECT_EQ(app->Form21->Memo1->Lines.Count(), 51);
  EXPECT_EQ(lines[4], "Sistema: Nuovo Cruciverba");
  EXPECT_EQ(lines[23], "RIGA 7: ");
  EXPECT_EQ(lines[24], "61   62   63   64   65   66   67");
  // A sestina costs one euro, so the amount equals the count of 112.
  EXPECT_EQ(lines[27], "Totale Sestine: 112");
  EXPECT_EQ(lines[29], "Totale Spesa: €112");
  EXPECT_EQ(lines[31], w->Memo1->Lines[0]);
}

TEST_F(CrosswordTest, TextTypedBeforeAnyDevelopmentSendsNothing) {
  User([&] { w->Memo1->UserType("01 02 03 04 05 06 07"); });
  // The exports go by the developed grid, not by the text in the list, so a plausible line typed
  // by hand must not open a checker or reach the scratch window.
  Click(w->BitBtn11);
  EXPECT_EQ(LastMessage(), "Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'.");
  EXPECT_FALSE(app->Form22->Visible);
  EXPECT_EQ(app->Form9->RichEdit1->Lines.Count(), 0);
  Click(w->BitBtn9);
  EXPECT_FALSE(app->Form46->Visible);
}

TEST_F(CrosswordTest, ExportsSixNumberLinesToTheTicketChecker) {
  PickSize(w->ComboBox2, "6");
  FillBySize(6);
  Click(w->BitBtn2);
  w->Label50->Caption = "30";
  Click(w->BitBtn11);
  EXPECT_TRUE(Messages().empty());
  TForm22& checker = *app->Form22;
  EXPECT_TRUE(checker.Visible);
  EXPECT_EQ(checker.Edit14->Text(), "14");
  EXPECT_EQ(checker.richedit1->Lines.Count(), 14);
  // The checker's boxes show numbers without the leading zero that the list has.
  EXPECT_EQ(checker.TicketEdit(1, 1)->Text(), "1");
  EXPECT_EQ(checker.TicketEdit(1, 6)->Text(), "6");
  // The last line begins with 51, the number in the bottom left cell of the 6 x 6 grid.
  EXPECT_EQ(checker.TicketEdit(14, 1)->Text(), "51");
  EXPECT_EQ(checker.TicketEdit(15, 1)->Text(), "");
  EXPECT_EQ(checker.Edit7->Text(), "30");  // computed at the last draw: it stays the last
  EXPECT_EQ(w->Memo1->Lines.Count(), 14);
}

TEST_F(CrosswordTest, ExpandsLongerLinesWithoutTouchingTheBuilder) {
  Tsistem& builder = *app->sistem;
  // The builder gets seven numbers of its own, so that any use of it during the expansion would
  // show in its slots.
  for (int n : {12, 5, 33, 47, 60, 71, 88}) User([&] { builder.GridButton(n)->UserClick(); });
  PickSize(w->ComboBox2, "7");
  FillBySize(7);
  Click(w->BitBtn2);
  // Never given a draw number: the checker starts at the last draw.
  Click(w->BitBtn11);
  EXPECT_EQ(LastMessage(),
            "Attenzione: dato che sono presenti schede da più di 6 numeri prima di essere esportate verranno "
            "trasformate in schede da 6 numeri tramite uno sviluppo integrale.");
  TForm9& scratch = *app->Form9;
  // Each of the 16 lines of seven numbers expands to C(7, 6) = 7 lines of six, 112 in all.
  ASSERT_EQ(scratch.RichEdit1->Lines.Count(), 112);
  EXPECT_EQ(scratch.Edit2->Text(), "112");
  EXPECT_EQ(scratch.RichEdit1->Lines[0], "01 02 03 04 05 06");
  EXPECT_EQ(scratch.RichEdit1->Lines[6], "02 03 04 05 06 07");
  EXPECT_EQ(scratch.RichEdit1->Lines[7], "11 12 13 14 15 16");
  TForm22& checker = *app->Form22;
  EXPECT_EQ(checker.Edit14->Text(), "112");
  EXPECT_TRUE(checker.BitBtn13->Enabled);
  // The second ticket is 1 2 3 4 5 7, so its last number is 7.
  EXPECT_EQ(checker.TicketEdit(2, 6)->Text(), "7");
  EXPECT_EQ(checker.Edit7->Text(), "30");
  // The builder keeps its own numbers.
  EXPECT_EQ(builder.Slot(1)->Text(), "12");
  EXPECT_EQ(builder.Slot(7)->Text(), "88");
}

TEST_F(CrosswordTest, ExportsToTheSystemChecker) {
  PickSize(w->ComboBox2, "6");
  FillBySize(6);
  Click(w->BitBtn2);
  w->Label50->Caption = "20";
  Click(w->BitBtn9);
  EXPECT_TRUE(Messages().empty());
  TForm46& checker = *app->Form46;
  EXPECT_TRUE(checker.Visible);
  // The source tells the checker where its lines come from: 3 when the grid's own six-number lines
  // are sent, 5 when they were expanded in the scratch window.
  EXPECT_EQ(checker.SystemCheckSource, 3);
  EXPECT_EQ(checker.Edit14->Text(), "14");
  EXPECT_EQ(checker.richedit1->Lines[0], "01 02 03 04 05 06");
  EXPECT_EQ(checker.n1->Text(), "01");
  EXPECT_EQ(checker.Caption, "Controllo Vincite Sistema: Nuovo Cruciverba");
  // The check starts at the draw after the one the grid was computed at, 20 + 1. With 30 it would
  // stay at 30, as there is no later draw.
  EXPECT_EQ(checker.Edit7->Text(), "21");

  // The longer lines go through the scratch window, which the checker pages from.
  Click(w->BitBtn4);
  FillBySize(8);
  Click(w->BitBtn2);
  Click(w->BitBtn9);
  EXPECT_EQ(LastMessage(),
            "Attenzione: dato che sono presenti schede da più di 6 numeri prima di essere esportate verranno "
            "trasformate in schede da 6 numeri tramite uno sviluppo integrale.");
  EXPECT_EQ(checker.SystemCheckSource, 5);
  EXPECT_EQ(checker.Edit14->Text(), "504");
  EXPECT_EQ(app->Form9->Edit1->Text(), "01 02 03 04 05 06");
  // Changing the second scratch line after the export shows that the checker reads it when paging,
  // not from a copy made earlier. The scratch window's lines must therefore stay in place while
  // the checker is in use.
  app->Form9->RichEdit1->Lines.Put(1, "11 22 33 44 55 66");
  Click(checker.SpeedButton1);
  EXPECT_EQ(checker.n2->Text(), "22");
}

TEST_F(CrosswordTest, GridDialogFillsTheTopLeftBlock) {
  MemoState& memo = app->state.memo;
  TForm56& dialog = *app->Form56;
  // The memorandum's "Esporta a Cruciverba" shows the dialog modally; its OK closes the memorandum.
  app->Form49->Show();
  for (int n = 1; n <= 21; ++n) memo.MemoSelection.Add(n + 10);
  // The handler runs when the dialog is shown modally, so it has to be queued before the click
  // that opens it.
  services.dialogs.QueueModal("Form56", [&](ui::Form&) { dialog.BitBtn1->Click(); });
  // The numbers went straight into the shared state and not through the memorandum's controls, so
  // the test turns the button on itself.
  app->Form49->BitBtn2->Enabled = true;
  Click(app->Form49->BitBtn2);
  EXPECT_FALSE(app->Form49->Visible);
  EXPECT_FALSE(dialog.Visible);
  EXPECT_EQ(CellText(1, 1), "11");
  EXPECT_EQ(CellText(1, 6), "16");
  // Rows of six put the 21st number, 31, into cell (4, 3), and the selection ends on that last row
  // written.
  EXPECT_EQ(CellText(4, 3), "31");
  EXPECT_EQ(CellText(4, 4), "");
  EXPECT_EQ(CellText(1, 7), "");
  EXPECT_TRUE(w->RowBox(4)->Checked());
  EXPECT_EQ(w->PadButton(31)->Font.Color, ui::clLime);
  EXPECT_EQ(w->ComboBox2->Text(), "8");
  EXPECT_EQ(w->Label50->Caption, "30");
  EXPECT_TRUE(w->Visible);

  // Five columns: a 7 x 7 grid; four columns: a 6 x 6 grid taking 16 numbers.
  memo.MemoSelection.Clear();
  for (int n = 1; n <= 21; ++n) memo.MemoSelection.Add(n + 10);
  // The dialog's two boxes are linked as well: entry 1 is five columns in both, entry 0 is four.
  User([&] { dialog.ComboBox1->UserSelect(1); });
  EXPECT_EQ(dialog.ComboBox2->Text(), "5");
  Click(dialog.BitBtn1);
  EXPECT_EQ(w->ComboBox1->Text(), "7");
  EXPECT_EQ(w->GridShape(), 7);
  EXPECT_EQ(w->Cell(8, 1)->Color, ui::clSilver);
  // Four rows of five take 20 numbers, so the 21st opens row 5.
  EXPECT_EQ(CellText(5, 1), "31");
  EXPECT_TRUE(w->RowBox(5)->Checked());

  memo.MemoSelection.Clear();
  for (int n = 1; n <= 20; ++n) memo.MemoSelection.Add(n + 10);
  User([&] { dialog.ComboBox2->UserSelect(0); });
  Click(dialog.BitBtn1);
  EXPECT_EQ(w->GridShape(), 6);
  // Sixteen numbers fill a 4 x 4 block, which ends with 10 + 16 = 26; the other four are left out.
  EXPECT_EQ(CellText(4, 4), "26");
  EXPECT_EQ(CellText(5, 1), "");
  EXPECT_TRUE(w->RowBox(4)->Checked());
  EXPECT_FALSE(w->Cell(1, 7)->Enabled);

  // A size the dialog does not offer clears the crossword and writes nothing.
  User([&] { dialog.ComboBox2->UserType("7"); });
  Click(dialog.BitBtn1);
  EXPECT_EQ(CellText(1, 1), "");
  for (int r = 1; r <= 8; ++r) EXPECT_FALSE(w->RowBox(r)->Checked());
}

// Numbers the grid can't take are counted to the user before the grid is filled; the numbers that
// fit are written all the same.
TEST_F(CrosswordTest, GridDialogTellsHowManyNumbersDoNotFit) {
  struct Case {
    int columns;
    int freeCells;        // free cells at the head of the selection
    int count;            // then this many numbers: 11, 12, ...
    int fit;              // how many of them the grid takes
    std::string message;  // empty: none
  };
  // The limits are 16 numbers for four columns and 21 for five or six. Free cells at the head use
  // up places too: with 14 of them, 21 - 14 = 7 numbers fit. The second case has one number too
  // many, for the singular wording.
  const std::vector<Case> cases = {
      {5, 0, 27, 21,
       "Attenzione: solo 21 dei 27 numeri selezionati entrano nella griglia scelta; 6 numeri non verranno "
       "esportati."},
      {4, 0, 17, 16,
       "Attenzione: solo 16 dei 17 numeri selezionati entrano nella griglia scelta; 1 numero non verrà esportato."},
      {6, 14, 15, 7,
       "Attenzione: solo 7 dei 15 numeri selezionati entrano nella griglia scelta; 8 numeri non verranno "
       "esportati."},
      {6, 0, 21, 21, ""},
  };
  TForm56& dialog = *app->Form56;
  MemoSelectionList& selection = app->state.memo.MemoSelection;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.count) + " numbers");
    selection.Clear();
    // Free cells arise by adding numbers and removing them again once the real ones follow.
    // Counting down from 90 keeps these fillers apart from the numbers counted up from 11.
    for (int k = 0; k < c.freeCells; ++k) selection.Add(90 - k);
    for (int k = 0; k < c.count; ++k) selection.Add(11 + k);
    for (int k = 0; k < c.freeCells; ++k) selection.Remove(90 - k);
    const std::size_t before = Messages().size();
    User([&] { dialog.ComboBox2->UserSelect(dialog.ComboBox2->Items.IndexOf(std::to_string(c.columns))); });
    Click(dialog.BitBtn1);
    const std::vector<std::string> all = Messages();
    // Only the messages of this case are compared; both iterators come from the one copy taken
    // above.
    const std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    const int last = c.fit - 1;
    // The numbers are packed from cell (1, 1) even when the selection starts with free cells: in
    // the third case the seventh, 17, lands in (2, 1) and (2, 2) stays empty.
    EXPECT_EQ(CellText(last / c.columns + 1, last % c.columns + 1), std::to_string(11 + last));
    EXPECT_EQ(CellText((last + 1) / c.columns + 1, (last + 1) % c.columns + 1), "");
  }
}

}  // namespace
