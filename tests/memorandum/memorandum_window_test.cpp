// The memorandum window: slot bookkeeping, selection for export, 'Elimina' and 'Cancella Tutti',
// the random fill and its *.MEM documents through the notepad.
#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "app/app.h"
#include "documents/notepad_window.h"
#include "mainwindow/hint_window.h"
#include "memorandum/memorandum_window.h"
#include "support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInvalid = "Attenzione: il file che stai cercando di aprire non è valido";
constexpr const char* kAskOpen =
    "Attenzione: aprendo dei numeri salvati perderai i dati attualmente visualizzati. Vuoi Continuare?";

// The tests act on Form49 and read the selection it shares through app->state.memo. UserType and
// UserClick stand for the player, while direct SetText and Click calls stand for other code
// driving the window, so the choice between them is part of what a test checks.
class MemorandumWindowTest : public testsupport::AppFixture {
 protected:
  TForm49& memo() { return *app->Form49; }
  MemoState& state() { return app->state.memo; }
  void Type(int k, const std::string& text) {
    User([&] { memo().Slot(k)->UserType(text); });
  }
  void Click(ui::Control& control) {
    User([&] { control.UserClick(); });
  }
  void ClickSlot(int k) { Click(*memo().Slot(k)); }
  // Slots 1.. hold the texts given, typed by the user.
  void Fill(std::initializer_list<const char*> texts) {
    // Slots count from 1, and an empty text still uses up its slot: {"12", "7", "12", "", "30"}
    // leaves slot 4 empty and puts 30 in slot 5.
    int k = 1;
    for (const char* t : texts) Type(k++, t);
  }
  // The button is a toggle, so a second call switches the mode off again.
  void SelectionOn() { Click(*memo().BitBtn13); }
  std::string FilePath(const std::string& name) const { return (dir.path() / "files" / name).string(); }
};

TEST_F(MemorandumWindowTest, EverySlotRecordsItsOriginAndMarksTheMemorandumChanged) {
  Type(25, "12");
  EXPECT_EQ(memo().Slot(25)->Hint, "Numero Importato da ");  // no sender yet in this run
  EXPECT_TRUE(memo().BitBtn3->Enabled);
  EXPECT_TRUE(memo().Salva1->Enabled);
  EXPECT_TRUE(memo().Image2->Visible);
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));

  // Writing the text a slot holds is no change: origin and hint stay.
  state().MemoImportSource = "Analisi Cadenze";
  // Cleared by hand, so that a false flag after the rewrite proves the rewrite did not set it.
  app->state.documents.Developed(DocumentKind::Memorandum) = false;
  User([&] { memo().Slot(25)->SetText("12"); });
  EXPECT_EQ(memo().Slot(25)->Hint, "Numero Importato da ");
  EXPECT_FALSE(app->state.documents.Developed(DocumentKind::Memorandum));

  // A number typed later takes the name of the last sender; emptying the only slot hides the tip.
  Type(5, "3");
  EXPECT_EQ(memo().Slot(5)->Hint, "Numero Importato da Analisi Cadenze");
  // Slot 25 still holds 12 here. Both slots must be empty before the tip hides and saving goes
  // off.
  Type(5, "");
  Type(25, "");
  EXPECT_FALSE(memo().Image2->Visible);
  EXPECT_FALSE(memo().BitBtn3->Enabled);
  // This hint named no sender at the earlier checks, so emptying the slot by typing recorded the
  // current source like any other change. 'Elimina' differs: it clears the hint along with the
  // text.
  EXPECT_EQ(memo().Slot(25)->Hint, "Numero Importato da Analisi Cadenze");  // emptied by typing: hint kept
}

TEST_F(MemorandumWindowTest, SelectionModeShowsTheHintAndMakesEverySlotSelectable) {
  app->state.main.ShowHints = true;
  Fill({"7"});
  std::string hint;
  // The text is copied while the hint window is up, because the queued function runs during the
  // modal show and the click returns only after it.
  services.dialogs.QueueModal("Form48", [&](ui::Form&) { hint = app->Form48->RichEdit1->Text(); });
  SelectionOn();
  EXPECT_EQ(services.dialogs.modalForms, std::vector<std::string>{"Form48"});
  EXPECT_NE(hint.find("da 4 a 32 numeri"), std::string::npos);
  EXPECT_TRUE(memo().SelectionMode());
  EXPECT_EQ(memo().BitBtn13->Font.Color, ui::clRed);
  EXPECT_TRUE(memo().BitBtn13->Down());
  // Slot 1 is filled and slot 32 is empty, so the first and last slots also show that empty slots
  // take the selectable look.
  for (int k : {1, 32}) {
    EXPECT_EQ(memo().Slot(k)->Color, ui::clRed);
    EXPECT_EQ(memo().Slot(k)->Font.Color, ui::clWhite);
    EXPECT_EQ(memo().Slot(k)->Cursor, ui::Cursor::HandPoint);
  }
  EXPECT_TRUE(memo().BitBtn1->Enabled);

  app->state.main.ShowHints = false;
  SelectionOn();  // off
  SelectionOn();  // on again, without the hint
  // Still one modal form after the mode went off and on again: with ShowHints false, the second
  // start opens nothing.
  EXPECT_EQ(services.dialogs.modalForms.size(), 1u);
}

TEST_F(MemorandumWindowTest, ClickingSlotsSelectsAndDeselectsInPlace) {
  // Slots 1 and 2 hold the same number written two ways, slot 3 is empty, slot 4 holds no number,
  // and slots 5 to 10 hold 33 to 88. Each later click relies on this layout.
  Fill({"5", "05", "", "x", "33", "44", "55", "66", "77", "88"});
  ClickSlot(1);  // mode off: a neutral slot does nothing
  EXPECT_EQ(state().MemoSelectedCount(), 0);
  SelectionOn();
  ClickSlot(1);
  // Repeats are found by value, not by text: "05" equals the 5 already selected, yet the message
  // quotes the slot's own text.
  ClickSlot(2);  // the same number as slot 1
  ClickSlot(3);  // empty
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Attenzione: il numero 05 è già presente nella selezione",
                                                  "Nessun numero da selezionare"}));
  // 33, 44 and 55 take cells 2, 3 and 4 behind the 5, which makes four selected numbers.
  for (int k : {5, 6, 7}) ClickSlot(k);
  EXPECT_EQ(memo().Slot(1)->Color, ui::clMaroon);
  EXPECT_EQ(memo().Slot(2)->Color, ui::clRed);
  EXPECT_EQ(memo().Label46->Caption, "Numeri Selezionati: 4");
  EXPECT_EQ(memo().Label7->Caption, "Numeri Selezionati: 4");
  // Four numbers are enough for BitBtn2 but not for BitBtn6, which is on once seven are selected.
  // Dropping to three below turns BitBtn2 off again.
  EXPECT_TRUE(memo().BitBtn2->Enabled);
  EXPECT_FALSE(memo().BitBtn6->Enabled);
  EXPECT_FALSE(memo().BitBtn4->Enabled);

  ClickSlot(5);  // deselect: cell 2 frees where it stands
  EXPECT_EQ(state().MemoSelection.Cell(2), 0);
  // 44 stays in cell 3: a freed cell leaves a gap and the later ones do not move up.
  EXPECT_EQ(state().MemoSelection.Cell(3), 44);
  EXPECT_EQ(memo().Slot(5)->Color, ui::clRed);
  EXPECT_FALSE(memo().BitBtn2->Enabled);
  // New numbers take the first free cell: 66 fills the gap in cell 2, 77 and 88 go to cells 5 and
  // 6, and the reselected 33 lands in cell 7 instead of its old place.
  for (int k : {8, 9, 10, 5}) ClickSlot(k);
  EXPECT_EQ(state().MemoSelection.Numbers(), (std::vector<int>{5, 66, 44, 55, 77, 88, 33}));
  EXPECT_TRUE(memo().BitBtn6->Enabled);

  // A slot that holds no number of the game stops with the conversion error and selects nothing.
  ClickSlot(4);
  EXPECT_EQ(Messages().back(), "'x' is not a valid integer value");
  EXPECT_EQ(state().MemoSelectedCount(), 7);
  // 0 converts without an error but is no number of the game, so it gets the same message as an
  // empty slot.
  Type(4, "0");
  ClickSlot(4);
  EXPECT_EQ(Messages().back(), "Nessun numero da selezionare");
  EXPECT_EQ(state().MemoSelectedCount(), 7);
}

TEST_F(MemorandumWindowTest, SelectAllTakesTheDistinctNumbersInSlotOrder) {
  Fill({"12", "7", "12", "", "30"});
  SelectionOn();
  EXPECT_EQ(memo().BitBtn1->ModalResult, ui::mrNone);  // never ends a modal memorandum
  Click(*memo().BitBtn1);
  // Slot 3 repeats the 12 of slot 1 and slot 4 is empty; both are passed over without a message,
  // unlike single clicks on such slots.
  EXPECT_EQ(state().MemoSelection.Numbers(), (std::vector<int>{12, 7, 30}));
  EXPECT_EQ(memo().BitBtn1->Caption, "Deseleziona Tutti i Numeri");
  EXPECT_EQ(memo().BitBtn1->Font.Color, ui::clRed);
  EXPECT_EQ(memo().Slot(3)->Color, ui::clRed);  // the repeat stays selectable
  Click(*memo().BitBtn1);
  EXPECT_EQ(state().MemoSelectedCount(), 0);
  EXPECT_EQ(memo().BitBtn1->Caption, "Seleziona Tutti i Numeri");
  // Back to red and not to the neutral colour, because deselecting everything leaves the mode on.
  EXPECT_EQ(memo().Slot(1)->Color, ui::clRed);
}

TEST_F(MemorandumWindowTest, EliminaFreesTheSelectedNumberAndLeavesTheSlotNeutral) {
  Fill({"9", "9", "20", "21"});
  SelectionOn();
  // Cell 1 takes the 9 from slot 2, cell 2 the 20 from slot 3 and cell 3 the 21 from slot 4. Slot
  // 1 holds the same 9 but is not the selected one.
  for (int k : {2, 3, 4}) ClickSlot(k);
  // Freeing a cell by value alone would wrongly drop the 9 that was chosen from slot 2.
  Click(*memo().EliminaButton(1));  // the other 9: the selection keeps its cell
  EXPECT_EQ(state().MemoSelection.Cell(1), 9);
  Click(*memo().EliminaButton(3));  // SpeedButton2
  EXPECT_EQ(memo().EliminaButton(3)->Name, "SpeedButton2");
  EXPECT_EQ(state().MemoSelection.Cell(2), 0);
  EXPECT_EQ(state().MemoSelection.Cell(3), 21);
  EXPECT_EQ(memo().Label46->Caption, "Numeri Selezionati: 2");
  EXPECT_EQ(memo().Slot(3)->Text(), "");
  EXPECT_EQ(memo().Slot(3)->Hint, "");
  EXPECT_EQ(memo().Slot(3)->Color, ui::clWindow);
  EXPECT_EQ(memo().Slot(3)->Font.Color, ui::clWindowText);
  // A slot emptied by 'Elimina' has left the selection mode, so the click must not select; the
  // count stays at 2, for 9 and 21.
  ClickSlot(3);  // neutral while the mode stays on
  EXPECT_EQ(state().MemoSelectedCount(), 2);
}

TEST_F(MemorandumWindowTest, CancellaTuttiEndsTheModeAndStartsANewMemorandum) {
  Fill({"1", "2", "3", "4"});
  SelectionOn();
  Click(*memo().BitBtn1);
  Type(2, "due");  // a selected slot that no longer holds a number does not stop the clearing
  // Reset so that the true flag checked at the end can only come from the clearing.
  app->state.documents.Developed(DocumentKind::Memorandum) = false;
  // An old file name in the caption makes the change to the new memorandum's title visible.
  memo().Caption = "Memorandum - Zandoria: vecchio.mem";
  Click(*memo().SpeedButton22);
  EXPECT_TRUE(Messages().empty());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(memo().Slot(k)->Text(), "");
  EXPECT_FALSE(memo().SelectionMode());
  EXPECT_FALSE(memo().BitBtn13->Down());
  EXPECT_FALSE(memo().BitBtn1->Enabled);
  EXPECT_EQ(memo().BitBtn1->Caption, "Seleziona Tutti i Numeri");
  EXPECT_EQ(memo().Label46->Caption, "Numeri Selezionati: 0");
  EXPECT_EQ(state().MemoSelectedCount(), 0);
  for (ui::BitBtn* b : {memo().BitBtn2, memo().BitBtn4, memo().BitBtn6}) EXPECT_FALSE(b->Enabled);
  EXPECT_EQ(memo().Label6->Caption, "Nuovo MemoranduM");
  EXPECT_EQ(memo().Caption, "Memorandum - Zandoria: Nuovo MemoranduM");
  EXPECT_FALSE(memo().BitBtn3->Enabled);
  EXPECT_FALSE(memo().Salva1->Enabled);
  // Clearing counts as a change although no number is left to save, so this flag is set while
  // BitBtn3 and Salva1 are off.
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_FALSE(memo().Image2->Visible);
}

TEST_F(MemorandumWindowTest, ShowingAndClosingEndAModeLeftOn) {
  Fill({"1", "2", "3", "4", "5"});
  // The sestine window's import drives the window while it is hidden.
  User([&] {
    memo().BitBtn13->Click();
    memo().BitBtn1->Click();
  });
  // Five selected numbers confirm that the mode really was left on, without which the checks after
  // Show would prove nothing.
  EXPECT_EQ(state().MemoSelectedCount(), 5);
  User([&] { memo().Show(); });
  EXPECT_FALSE(memo().SelectionMode());
  EXPECT_EQ(state().MemoSelectedCount(), 0);
  EXPECT_EQ(memo().Slot(1)->Color, ui::clWindow);
  EXPECT_EQ(memo().Label46->Caption, "Numeri Selezionati: 0");
  EXPECT_FALSE(memo().BitBtn2->Enabled);

  // Second half: the same clean-up must happen on closing, starting again from a mode switched on
  // and one selected slot.
  SelectionOn();
  ClickSlot(1);
  User([&] { memo().Chiudi1->Click(); });
  EXPECT_FALSE(memo().Visible);
  EXPECT_FALSE(memo().SelectionMode());
  EXPECT_EQ(state().MemoSelectedCount(), 0);
}

TEST_F(MemorandumWindowTest, CountForTheSestineImportEndsTheModeAndCountsEight) {
  // Seven filled slots are one short of the eight that MemoAtLeastEight reports.
  Fill({"1", "2", "3", "4", "5", "6", "7"});
  SelectionOn();
  ClickSlot(1);
  User([&] { memo().MemoCountSlotsUpdateSave(); });
  EXPECT_FALSE(memo().SelectionMode());
  EXPECT_EQ(state().MemoSelectedCount(), 0);
  EXPECT_EQ(state().MemoAtLeastEight, 0);
  // The counter reads 0 after the call even with seven slots filled; the result to rely on is
  // MemoAtLeastEight.
  EXPECT_EQ(state().MemoSlotCount, 0);
  // A single blank counts as a filled slot, so this is the eighth and the flag turns to 1.
  Type(20, " ");
  User([&] { memo().MemoCountSlotsUpdateSave(); });
  EXPECT_EQ(state().MemoAtLeastEight, 1);
}

TEST_F(MemorandumWindowTest, RandomFillWrites32DifferentNumbersWithTheirOrigin) {
  Fill({"1", "2"});
  // A mode left on with one selected number, which the fill has to end.
  SelectionOn();
  ClickSlot(1);
  // The second draw repeats the first, and once the queue is spent every draw repeats. Slot 3
  // still gets 89, so a repeat is replaced without using another draw; drawing again until a new
  // number came would never finish here.
  services.clock.randoms = {0, 0, 89};  // 1, 1, 89, then 0s read as 1
  User([&] { memo().GeneraNumeriRandom1->Click(); });
  EXPECT_EQ(services.clock.randomizeCalls, 1);
  std::set<int> numbers;
  for (int k = 1; k <= 32; ++k) {
    const std::string text = memo().Slot(k)->Text();
    ASSERT_FALSE(text.empty());
    // Numbers below ten are written without a leading zero.
    EXPECT_NE(text[0], '0');
    numbers.insert(std::stoi(text));
    EXPECT_EQ(memo().Slot(k)->Hint, "Numero Importato da Genera Numeri Casuali");
  }
  // The set drops repeats, so a size of 32 proves that all slots differ. Being sorted, its first
  // and last elements give the range check.
  EXPECT_EQ(numbers.size(), 32u);
  EXPECT_GE(*numbers.begin(), 1);
  EXPECT_LE(*numbers.rbegin(), 90);
  EXPECT_EQ(memo().Slot(3)->Text(), "89");
  EXPECT_FALSE(memo().SelectionMode());
  EXPECT_EQ(memo().Label46->Caption, "Numeri Selezionati: 0");
  EXPECT_EQ(memo().Label6->Caption, "Nuovo MemoranduM");
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_TRUE(memo().BitBtn3->Enabled);
}

TEST_F(MemorandumWindowTest, SavesAndReopensTextsAndHints) {
  User([&] { memo().SalvaConNome1->Click(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Attenzione: Non ci sono numeri da salvare."});
  // With every slot empty the save stops at the message and never gets as far as asking for a
  // name.
  EXPECT_TRUE(services.files.saveRequests.empty());

  // The blank at the end is part of the source and must survive saving and reopening, as the hint
  // check after the reopen shows.
  state().MemoImportSource = "Analisi Decine ";
  User([&] {
    memo().Slot(3)->SetText("07");
    memo().Slot(32)->SetText("90");
  });
  services.files.saveAnswers.push_back(FilePath("prova.mem"));
  Click(*memo().BitBtn3);
  ASSERT_EQ(services.files.saveRequests.size(), 1u);
  EXPECT_EQ(services.files.saveRequests[0].filter, "File MemoranduM (*.MEM)|*.mem|Tutti i file|*.*");
  const std::string bytes = dir.Read("files/prova.mem");
  // Sixteen characters: the ten of the first line, its line end, and the line ends of slots 1 and
  // 2, which are empty.
  EXPECT_EQ(bytes.substr(0, 16), "memorandum\r\n\r\n\r\n");
  // 65 lines: the heading, 32 texts and 32 hints.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 65);
  // The line after slot 32's text is empty although that slot has a hint. All the texts come
  // first, and what follows the 90 is the empty hint of slot 1.
  EXPECT_NE(bytes.find("90\r\n\r\n"), std::string::npos);
  EXPECT_EQ(memo().Caption, "MemoranduM - Zandoria: prova.mem");
  EXPECT_EQ(memo().Label6->Caption, "prova.mem");
  EXPECT_FALSE(memo().BitBtn3->Enabled);
  EXPECT_FALSE(app->state.documents.Developed(DocumentKind::Memorandum));
  // The document goes through MainForm, which must stay hidden during the save.
  EXPECT_FALSE(app->MainForm->Visible);

  // A change, then a save without a dialog is not possible: the changed flag asks for a name.
  Type(1, "44");
  // No value stands for a dialog the player cancelled.
  services.files.saveAnswers.push_back(std::nullopt);
  Click(*memo().BitBtn3);
  EXPECT_EQ(services.files.saveRequests.size(), 2u);
  EXPECT_TRUE(memo().BitBtn3->Enabled);  // cancelled: save on again
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));

  // Reopen: a confirmation first, then every slot as saved, hints included.
  SelectionOn();
  // Leaves a number selected, so that the reopen has to end the mode and empty the selection as
  // well.
  ClickSlot(1);
  services.dialogs.answers.push_back(ui::Answer::Yes);
  services.files.openAnswers.push_back(FilePath("prova.mem"));
  Click(*memo().BitBtn8);
  EXPECT_EQ(services.dialogs.questions, std::vector<std::string>{kAskOpen});
  // The file was saved before 44 was typed. Its empty text and hint replace what the slot holds
  // now, so opening does not merge.
  EXPECT_EQ(memo().Slot(1)->Text(), "");
  EXPECT_EQ(memo().Slot(3)->Text(), "07");
  EXPECT_EQ(memo().Slot(32)->Text(), "90");
  EXPECT_EQ(memo().Slot(32)->Hint, "Numero Importato da Analisi Decine ");
  EXPECT_EQ(memo().Slot(1)->Hint, "");
  EXPECT_EQ(memo().Caption, "Memorandum - Zandoria: prova.mem");
  EXPECT_EQ(memo().Label6->Caption, "prova.mem");
  EXPECT_FALSE(memo().BitBtn3->Enabled);
  EXPECT_FALSE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_FALSE(memo().SelectionMode());
  EXPECT_EQ(state().MemoSelectedCount(), 0);
}

TEST_F(MemorandumWindowTest, OpenAsksFirstAndRefusesAFileItCannotRead) {
  // Nothing on view: no question.
  dir.Write("files/vuoto.mem", "memorandum\r\n");
  services.files.openAnswers.push_back(FilePath("vuoto.mem"));
  Click(*memo().BitBtn8);
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(Messages(), std::vector<std::string>{kInvalid});  // 1 line of 65

  Fill({"8"});
  services.dialogs.answers.push_back(ui::Answer::No);
  User([&] { memo().Apri1->UserClick(); });
  // The one request is from the first attempt: answering No stops before a file dialog is shown.
  EXPECT_TRUE(services.files.openRequests.size() == 1u);

  std::string capital = "Memorandum\r\n";
  // 64 empty lines bring the file to the right length of 65, so only the capital letter of its
  // first line can cause the refusal.
  for (int i = 0; i < 64; ++i) capital += "\r\n";
  dir.Write("files/capitale.mem", capital);
  services.dialogs.answers.push_back(ui::Answer::Yes);
  services.files.openAnswers.push_back(FilePath("capitale.mem"));
  Click(*memo().BitBtn8);
  EXPECT_EQ(Messages().back(), kInvalid);
  // A refused file changes nothing on view: slot text, title and changed flag stay, and no file
  // name is kept for the memorandum.
  EXPECT_EQ(memo().Slot(1)->Text(), "8");
  EXPECT_EQ(memo().Label6->Caption, "Nuovo MemoranduM");
  EXPECT_TRUE(app->state.documents.Developed(DocumentKind::Memorandum));
  EXPECT_EQ(app->MainForm->KindFileName(DocumentKind::Memorandum), "");
}

}  // namespace
