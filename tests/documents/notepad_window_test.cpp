// The notepad as an editor: document state, caret, clipboard, font and printing.
#include "documents/notepad_window.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace {

class NotepadTest : public testsupport::AppFixture {
 protected:
  TMainForm& pad() { return *app->MainForm; }
  // Panel 0 shows the caret, panel 1 the modified mark and panel 2 the file name.
  const std::string& Panel(int i) { return pad().StatusBar1->Panels[static_cast<std::size_t>(i)].Text; }
};

TEST_F(NotepadTest, StartsEmptyWithoutNameAndUnmodified) {
  EXPECT_EQ(pad().Caption, "Blocco Notes - Senza Nome");
  // The text before any caret move: zeros and four blanks. Later updates count from 1 and use
  // three blanks.
  EXPECT_EQ(Panel(0), "Ri: 0    Col: 0");
  EXPECT_EQ(Panel(1), "");
  EXPECT_EQ(Panel(2), "File: ");
  EXPECT_EQ(pad().Memo1->Lines.Count(), 0);
  EXPECT_FALSE(pad().Salva1->Enabled);
  EXPECT_FALSE(pad().BtnSalva->Enabled);
  EXPECT_FALSE(pad().Visible);
  EXPECT_EQ(pad().Memo2->Lines[3], "WWW.ZANDORIA.EXAMPLE");
  EXPECT_EQ(pad().Memo2->Lines[4], "salva il tuo sistema");
}

TEST_F(NotepadTest, ALineAddedByProgramMarksTheDocumentModified) {
  pad().Memo1->Lines.Add("memorandum");
  EXPECT_TRUE(pad().DocModified);
  EXPECT_EQ(Panel(1), "Modificato");
  EXPECT_TRUE(pad().Salva1->Enabled);
  EXPECT_TRUE(pad().BtnSalva->Enabled);
}

TEST_F(NotepadTest, ClearingTheTextByProgramMarksTheDocumentModified) {
  pad().Memo1->Lines.Add("memorandum");
  // Takes off the mark left by Add, so the checks below can only pass through Clear.
  pad().SetModified(false);
  pad().Memo1->Lines.Clear();
  EXPECT_TRUE(pad().DocModified);
  EXPECT_EQ(Panel(1), "Modificato");
  EXPECT_TRUE(pad().BtnSalva->Enabled);
}

TEST_F(NotepadTest, NuovoDropsOnlyTheName) {
  // Only sets the name shown; no file is read, so the path need not exist.
  pad().SetFileName("/tmp/cartella/prova.mem");
  EXPECT_EQ(pad().Caption, "Blocco Notes - prova.mem");
  EXPECT_EQ(Panel(2), "File: /tmp/cartella/prova.mem");
  pad().Memo1->UserType("testo\r\n");

  User([&] { pad().Nuovo1->Click(); });

  EXPECT_EQ(pad().Caption, "Blocco Notes - Senza Nome");
  EXPECT_FALSE(pad().DocHasName);
  // Nuovo keeps the text and the modified mark, so nothing typed is lost by pressing it.
  EXPECT_EQ(pad().Memo1->Text(), "testo\r\n");
  EXPECT_EQ(Panel(1), "Modificato");
}

TEST_F(NotepadTest, StatusBarFollowsTheCaret) {
  pad().Memo1->SetText("uno\r\ndue\r\ntre\r\n");
  pad().Memo1->UserMoveCaret(0, 0);
  EXPECT_EQ(Panel(0), "Ri: 1   Col: 1");
  // Each line takes five bytes with its line end, so the third starts at 10; position 12 is two
  // characters further and shows as column 3.
  pad().Memo1->UserMoveCaret(10, 0);
  EXPECT_EQ(Panel(0), "Ri: 3   Col: 1");
  pad().Memo1->UserMoveCaret(12, 0);
  EXPECT_EQ(Panel(0), "Ri: 3   Col: 3");
}

TEST_F(NotepadTest, ContextMenuOffersOnlyWhatCanBeDone) {
  pad().Memo1->SetText("uno due\r\n");
  pad().Memo1->UserMoveCaret(2, 0);
  services.clipboard.text.clear();
  // The menu items are enabled or disabled when the menu pops up, so it is opened again after each
  // change of selection or clipboard.
  pad().PopupMenu1->UserPopup();
  EXPECT_FALSE(pad().Copia1->Enabled);
  EXPECT_FALSE(pad().Incolla1->Enabled);

  // Start 4 and length 3 select "due"; copying needs a selection, pasting needs text on the
  // clipboard.
  pad().Memo1->UserMoveCaret(4, 3);
  services.clipboard.text = "x";
  pad().PopupMenu1->UserPopup();
  EXPECT_TRUE(pad().Copia1->Enabled);
  EXPECT_TRUE(pad().Incolla1->Enabled);
}

TEST_F(NotepadTest, CopiesTheSelectionAndPastesOverIt) {
  pad().Memo1->SetText("uno due\r\ntre\r\n");
  pad().SetModified(false);
  pad().Memo1->UserMoveCaret(4, 3);
  services.clipboard.text = "vuoto";
  // Popping up first brings Copia1 up to date with the selection, as a user's right click would.
  pad().PopupMenu1->UserPopup();
  User([&] { pad().Copia1->Click(); });
  EXPECT_EQ(services.clipboard.text, "due");

  services.clipboard.text = "quattro\ncinque";
  pad().Memo1->UserMoveCaret(0, 3);
  pad().PopupMenu1->UserPopup();
  User([&] { pad().Incolla1->Click(); });
  // The paste replaces "uno" and its bare line feed becomes CR LF, which gives 7 + 2 + 6 = 15
  // bytes before the caret.
  EXPECT_EQ(pad().Memo1->Text(), "quattro\r\ncinque due\r\ntre\r\n");
  EXPECT_EQ(pad().Memo1->SelStart, 15);
  EXPECT_EQ(pad().Memo1->SelLength, 0);
  EXPECT_TRUE(pad().DocModified);
}

TEST_F(NotepadTest, FontDialogChoiceReachesTheTextAndIsRemembered) {
  const ui::Font courier{"Courier New", 12};
  services.files.fontAnswers.push_back(courier);
  User([&] { pad().BtnFont->Click(); });
  EXPECT_EQ(pad().Memo1->Font, courier);

  // An empty answer stands for a cancelled dialog, which must leave both the text's font and the
  // remembered one alone.
  services.files.fontAnswers.push_back(std::nullopt);
  User([&] { pad().BtnFont->Click(); });
  EXPECT_EQ(pad().Memo1->Font, courier);
  EXPECT_EQ(pad().FontDialog1, courier);
}

TEST_F(NotepadTest, PrintsTheWholeTextThenOneLineEnd) {
  User([&] { pad().ToolButton3->Click(); });
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  // Even an empty text makes a print job, with a single blank line.
  EXPECT_EQ(services.printer.jobs[0].lines, std::vector<std::string>{""});

  pad().Memo1->SetText("riga 1\r\nriga 2\r\n");
  User([&] { pad().ToolButton3->Click(); });
  ASSERT_EQ(services.printer.jobs.size(), 2u);
  // The line end after "riga 2" does not add a blank line of its own; the one at the end is the
  // closing one.
  EXPECT_EQ(services.printer.jobs[1].lines, (std::vector<std::string>{"riga 1", "riga 2", ""}));
}

TEST_F(NotepadTest, PrinterFailureIsShownAndChangesNothing) {
  pad().Memo1->SetText("riga\r\n");
  pad().SetModified(false);
  // Makes the print service fail with this text, which has to reach the user unchanged.
  services.printer.failWith = "Stampante non pronta";
  User([&] { pad().ToolButton3->Click(); });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Stampante non pronta"});
  EXPECT_EQ(pad().Memo1->Text(), "riga\r\n");
  EXPECT_FALSE(pad().DocModified);
}

TEST_F(NotepadTest, EsciAndUscitaHideTheWindowWithoutAsking) {
  pad().Show();
  // The document is modified, so a question about saving would have its reason here; none may
  // appear.
  pad().Memo1->Lines.Add("non salvato");
  User([&] { pad().Esci1->Click(); });
  EXPECT_FALSE(pad().Visible);
  pad().Show();
  User([&] { pad().BtnUscita->Click(); });
  EXPECT_FALSE(pad().Visible);
  EXPECT_TRUE(services.dialogs.questions.empty());
  // Closing the notepad ends only its window, not the program.
  EXPECT_FALSE(app->ctx.Terminated());
}

}  // namespace
