// The sestine window: choice of a system, number entry and automatic development, *.SIS documents,
// printing, imports, the export to the builder and the back link.
#include "systems/sestine_systems_window.h"

#include <gtest/gtest.h>

#include <set>

#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "memorandum/sestine_export_dialog.h"
#include "statistics/delays_window.h"
#include "support/app_fixture.h"
#include "systems/reduced_system_export.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_catalogue.h"
#include "systems/sestine_relay.h"
#include "systems/system_checker_window.h"
#include "systems/track_record_window.h"
#include "tickets/ticket_checker_window.h"
#include "ui/text_file.h"

namespace {

// Ten numbers are what system 1 takes. The lone digit at the front makes the padding visible: "5"
// typed into e1 must come back as "05" in the rows and in the edit.
const std::vector<std::string> kExample = {"5", "12", "23", "34", "45", "56", "67", "78", "89", "90"};

// The helpers drive the window as a user would, and the timer fires only when a test calls Tick. A
// test can therefore look at the window between the typing and the development that the typing
// leads to.
class SestineTest : public testsupport::AppFixture {
 protected:
  // The archive holds 25 draws and the main window says "25". That text is what the sestine window
  // shows in Label12 and writes into a saved file, so changing the number here breaks the
  // expectations of several tests below.
  SestineTest() {
    for (int d = 0; d < 25; ++d) {
      Draw draw;
      draw.N = {1, 2, 3, 4, 5, 6};
      app->state.table.draws.push_back(draw);
    }
    app->Form1->tot->Caption = "25";
  }
  TForm60& S() { return *app->Form60; }
  void Click(ui::Control* c) {
    User([&] { c->UserClick(); });
  }
  void Choose(int k) { Click(S().SystemButton(k)); }
  void Type(int i, const std::string& text) {
    User([&] { S().NumberEdit(i)->UserType(text); });
  }
  // The vector counts from zero and the edits from one, so numbers[0] goes into e1. The edits
  // beyond the end of the vector keep what they hold.
  void TypeAll(const std::vector<std::string>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) Type(static_cast<int>(i) + 1, numbers[i]);
  }
  // Ends the wait that typing has started, without real time passing. It calls the timer's handler
  // straight, which also lets a test send a late tick after the window has been cleared or has
  // already developed.
  void Tick() {
    User([&] { S().Timer1->Tick(); });
  }
  void Menu(ui::MenuItem* item) {
    User([&] { item->UserClick(); });
  }
  std::vector<std::string> Rows() { return S().Memo1->Lines.Lines(); }
  bool Developed() { return app->state.documents.Developed(DocumentKind::SestineSystems); }
};

TEST_F(SestineTest, EveryButtonNamesItsSystemAndChoosesIt) {
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) {
    const auto info = *systems::FindSestineSystem(k);
    ui::SpeedButton& b = *S().SystemButton(k);
    ASSERT_EQ(b.Name, "b" + std::to_string(k));
    EXPECT_EQ(b.Caption, info.Caption()) << k;
    // The tabs follow the guarantee t, which starts at 3: t = 3 sits on page 0, t = 4 on page 1
    // and t = 5 on page 2. The last system of the catalogue ends on page 2, as checked below.
    EXPECT_EQ(b.Parent, S().PageControl1->Page(info.t - 3)) << k;
    Choose(k);
    EXPECT_EQ(S().SelectedSystem, k);
    EXPECT_EQ(S().quale->Caption, "Sistema Selezionato: " + info.Caption());
    EXPECT_EQ(S().quale2->Caption, S().quale->Caption);
    EXPECT_EQ(S().spesatot->Caption, std::to_string(info.r));
    EXPECT_EQ(b.Font.Color, ui::clYellow);
    EXPECT_EQ(b.Font.Style, ui::fsBold);
    // A system of v numbers opens e1 to e(v) and shuts the rest up to e32. System 1 has v = 10, so
    // e10 is open and e11 is shut. ASSERT stops at the first wrong edit.
    for (int i = 1; i <= 32; ++i) ASSERT_EQ(S().NumberEdit(i)->Enabled, i <= info.v) << k << " e" << i;
    // An empty window: the needed edits turn red and nothing can be developed.
    EXPECT_EQ(S().NumberEdit(info.v)->Color, ui::clRed);
    EXPECT_FALSE(S().SpeedButton49->Enabled);
  }
  int yellow = 0;
  // Each comparison adds 0 or 1, so the sum counts the highlighted buttons. Anything above 1 would
  // mean that a choice leaves the button chosen before it in yellow.
  for (int k = 1; k <= systems::kSestineSystemCount; ++k) yellow += S().SystemButton(k)->Font.Color == ui::clYellow;
  EXPECT_EQ(yellow, 1);
  // The last choice's tab and guarantee are on view.
  EXPECT_EQ(S().PageControl1->ActivePageIndex(), 2);
  EXPECT_TRUE(S().garcinquina->Visible);
  EXPECT_FALSE(S().garterno->Visible);
}

// The numbers are typed while system 44 is chosen, and only then is system 1 picked. Its rows can
// come out right only if a choice keeps the texts already in the edits.
TEST_F(SestineTest, ChoosingAfterTypingDevelopsSystemOneAsTheExample) {
  User([&] { S().CheckBox1->SetChecked(false); });
  Choose(44);
  TypeAll(kExample);
  Choose(1);
  EXPECT_TRUE(Rows().empty());  // AutoElabora unticked: only "Elabora" is enabled
  EXPECT_TRUE(S().SpeedButton49->Enabled);
  EXPECT_FALSE(S().NumberEdit(11)->Enabled);
  EXPECT_EQ(S().NumberEdit(11)->Color, ui::clBtnFace);
  Click(S().SpeedButton49);
  ASSERT_EQ(Rows().size(), 10u);
  // A row takes the edits by position. Row 0 uses e1 to e6, row 1 uses e1 e2 e3 e5 e7 e10, row 2
  // uses e1 e2 e7 e8 e9 e10, and row 9 uses e3 e4 e5 e7 e8 e9. With the example, row 1 is
  // therefore 05 12 23 45 67 90.
  EXPECT_EQ(Rows()[0], "05 12 23 34 45 56");
  EXPECT_EQ(Rows()[1], "05 12 23 45 67 90");
  EXPECT_EQ(Rows()[2], "05 12 67 78 89 90");
  EXPECT_EQ(Rows()[9], "23 34 45 67 78 89");
  EXPECT_EQ(S().NumberEdit(1)->Text(), "05");
  EXPECT_TRUE(Developed());
  EXPECT_TRUE(S().Salva1->Enabled);
  EXPECT_EQ(S().Caption, "I Sistemi in Sestine di Zandoria: Nuovo Sistema");
  for (ui::Control* c : {static_cast<ui::Control*>(S().BitBtn9), static_cast<ui::Control*>(S().BitBtn4),
                         static_cast<ui::Control*>(S().BitBtn3)}) {
    EXPECT_TRUE(c->Enabled) << c->Name;
  }
  EXPECT_TRUE(S().EsportaSchedeinControlloVincite1->Enabled);

  // With AutoElabora ticked the choice itself develops; twice gives the same rows once.
  User([&] { S().CheckBox1->SetChecked(true); });
  Choose(1);
  Choose(1);
  EXPECT_EQ(Rows().size(), 10u);
}

// Typing the last number only starts a wait, and the rows appear at the tick. What counts is the
// state of the edits when the tick comes, so a number removed in between must not lead to rows
// built from nine numbers.
TEST_F(SestineTest, TypedNumbersDevelopAtTheTimersTick) {
  Choose(1);
  TypeAll(kExample);
  EXPECT_TRUE(S().Timer1->Enabled);
  EXPECT_TRUE(Rows().empty());
  Type(4, "");  // a number taken away before the tick: nothing is developed
  EXPECT_FALSE(S().SpeedButton49->Enabled);
  EXPECT_EQ(S().NumberEdit(4)->Color, ui::clRed);
  Tick();
  EXPECT_TRUE(Rows().empty());
  Type(4, "34");
  // The mark follows the text at once, without the tick: an edit the system needs is red while
  // empty and goes back to the normal colour as soon as it holds something.
  EXPECT_EQ(S().NumberEdit(4)->Color, ui::clBtnFace);
  Tick();
  EXPECT_EQ(Rows().size(), 10u);
  EXPECT_FALSE(S().Timer1->Enabled);
  Tick();  // a development started by the timer is not followed by another
  EXPECT_EQ(S().AutoElaboraPending, 0);
}

// Twenty texts stay in the edits when system 1, which needs ten, is chosen. A count over all the
// edits would find twenty and call the system incomplete, so only e1 to e10 may decide.
TEST_F(SestineTest, CompletenessLooksOnlyAtTheSystemsEdits) {
  User([&] { S().CheckBox1->SetChecked(false); });
  Choose(11);  // 20 numbers
  for (int i = 1; i <= 20; ++i) Type(i, std::to_string(i));
  Choose(1);
  EXPECT_TRUE(S().SpeedButton49->Enabled);
  Type(1, "77");  // still ten numbers in e1..e10: still complete
  EXPECT_TRUE(S().SpeedButton49->Enabled);
  // Hidden and shown again, the chosen system still decides.
  S().Close();
  User([&] { S().Show(); });
  // Nineteen texts are left in the window, far more than the ten needed, yet the button must go
  // off because the gap lies within e1 to e10.
  Type(2, "");
  EXPECT_FALSE(S().SpeedButton49->Enabled);
  Type(2, "2");
  EXPECT_TRUE(S().SpeedButton49->Enabled);
}

// "Elabora" judges nothing: a number that names no system (an opened file stores any number)
// develops into an empty list, and whatever the edits hold goes into the columns as it stands.
// Either way the lone digits get their leading zero and the window holds a new, unsaved system.
TEST_F(SestineTest, DevelopmentTakesTheSystemAndTheTextsAsTheyStand) {
  const struct {
    const char* name;
    int system;
    std::vector<std::string> texts;  // e1 onwards
    // Pairs of a row's index and its exact text. Only the telling rows are listed, and count
    // covers the rest. In "texts of any kind", row 5 takes e1 e5 e6 e7 e8 e9: the empty e6 leaves
    // two spaces after 05, and "8 " brings its own space along.
    std::vector<std::pair<std::size_t, std::string>> lines;
    std::size_t count;
  } cases[] = {
      {"no system", 0, kExample, {}, 0},
      {"beyond the catalogue", 78, kExample, {}, 0},
      {"negative", -1, kExample, {}, 0},
      {"texts of any kind",
       1,
       {"123", "ab", "0", " 5", "05", "", "7", "8 ", "9", "x"},
       {{0, "123 ab 0  5 05 "},
        {1, "123 ab 0 05 07 x"},
        {2, "123 ab 07 8  09 x"},
        {5, "123 05  07 8  09"},
        {9, "0  5 05 07 8  09"}},
       10},
      {"repeated and out of range",
       1,
       {"5", "5", "23", "34", "91", "56", "67", "78", "89", "5"},
       {{0, "05 05 23 34 91 56"}, {1, "05 05 23 91 67 05"}},
       10},
  };
  User([&] { S().CheckBox1->SetChecked(false); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an emptied window, so no text of the case before is left in the edits.
    // Clearing keeps the system number, which is why the case sets its own below.
    Menu(S().Pulisci1);
    User([&] {
      for (std::size_t i = 0; i < c.texts.size(); ++i) S().NumberEdit(static_cast<int>(i) + 1)->SetText(c.texts[i]);
      S().NumberEdit(20)->SetText("4");  // beyond system 1's ten: never read, padded all the same
      S().Memo1->Lines.Add("riga scritta a mano");
    });
    // The number is set straight into the field because 0, -1 and 78 have no button to click. The
    // flag, the caption and "Salva" are then put in the state opposite to the expected one, so the
    // checks after the click prove that the development itself changed them.
    S().SelectedSystem = c.system;
    app->state.documents.Developed(DocumentKind::SestineSystems) = false;
    S().Caption = "I Sistemi in Sestine di Zandoria: vecchio.sis";
    S().Salva1->Enabled = false;
    // Messages pile up over the cases, so the count is taken just before the click and compared
    // after it: the development must add none, whatever the edits hold.
    const std::size_t shown = Messages().size();

    User([&] { S().SpeedButton49->Click(); });
    EXPECT_EQ(Messages().size(), shown);
    ASSERT_EQ(Rows().size(), c.count);
    for (const auto& [index, line] : c.lines) EXPECT_EQ(Rows()[index], line) << index;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      const std::string& typed = c.texts[i];
      // Only a text that is exactly one character from 1 to 9 gets padded. "7" becomes "07", while
      // "0", "x", " 5" and "8 " stay as typed.
      const bool lone = typed.size() == 1 && typed[0] >= '1' && typed[0] <= '9';
      EXPECT_EQ(S().NumberEdit(static_cast<int>(i) + 1)->Text(), lone ? "0" + typed : typed) << "e" << i + 1;
    }
    EXPECT_EQ(S().NumberEdit(20)->Text(), "04");
    EXPECT_TRUE(Developed());
    EXPECT_EQ(S().Caption, "I Sistemi in Sestine di Zandoria: Nuovo Sistema");
    EXPECT_TRUE(S().Salva1->Enabled);
  }
}

TEST_F(SestineTest, RandomFillWaitsForAChoiceAndClearingCancelsIt) {
  // With no system chosen the button fills nothing. It sets RandomFillPending and tells the user
  // to pick a system, and the next choice uses the flag up. Clearing resets it, so the choice of
  // system 5 that follows leaves the edits empty.
  Click(S().SpeedButton55);
  EXPECT_EQ(Messages().back(), "Clicca con il mouse su uno dei sistemi e i numeri verranno generati.");
  EXPECT_EQ(S().RandomFillPending, 1);
  Menu(S().Pulisci1);
  EXPECT_EQ(S().RandomFillPending, 0);
  Choose(5);
  EXPECT_EQ(S().NumberEdit(1)->Text(), "");

  Click(S().SpeedButton55);
  // The fourteen prepared values hold just eleven different ones: 0, 40, 89 and 3 to 10. The fill
  // has to cope with the repeats, since system 5 needs fourteen numbers that all differ.
  services.clock.randoms = {0, 0, 0, 40, 40, 89, 3, 4, 5, 6, 7, 8, 9, 10};
  User([&] { S().CheckBox1->SetChecked(false); });
  Choose(5);  // 14 numbers
  EXPECT_EQ(S().RandomFillPending, 0);
  std::set<int> seen;
  // The set drops repeats, so a size of 14 proves that all the numbers differ. std::stoi throws on
  // an empty text, so an edit left unfilled fails the test as well.
  for (int i = 1; i <= 14; ++i) seen.insert(std::stoi(S().NumberEdit(i)->Text()));
  EXPECT_EQ(seen.size(), 14u);
  EXPECT_EQ(S().NumberEdit(15)->Text(), "");
  EXPECT_EQ(Rows().size(), 25u);  // developed even with AutoElabora unticked
  const std::string first = S().NumberEdit(1)->Text();
  Choose(5);  // a second click runs no random fill
  EXPECT_EQ(S().NumberEdit(1)->Text(), first);
}

TEST_F(SestineTest, ClearingEmptiesTheWindowButKeepsTheSystemNumber) {
  Choose(1);
  TypeAll(kExample);
  // Gives the clearing something to undo: the sender's name in both labels, and a source module
  // that closing the window would act on.
  S().ShowSender("\"MemoranduM\"");
  // The count moves from 25 to 24 after the development. If Label12 and Label13 show 24
  // afterwards, clearing has read the main window again and not kept the old draw.
  app->Form1->tot->Caption = "24";
  Menu(S().Pulisci1);
  for (int i = 1; i <= 32; ++i) EXPECT_EQ(S().NumberEdit(i)->Text(), "");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(S().Label5->Caption, "Numeri Inseriti Manualmente");
  EXPECT_EQ(S().Label11->Caption, "Numeri Inseriti Manualmente");
  EXPECT_EQ(S().Label5->Cursor, ui::Cursor::Default);
  EXPECT_EQ(S().SestineSourceModule, "");
  EXPECT_EQ(S().quale->Caption, "Sistema Selezionato: nessuno");
  EXPECT_EQ(S().Label12->Caption, "24");
  EXPECT_EQ(S().Label13->Caption, "24");
  EXPECT_EQ(S().spesatot->Caption, "0");
  EXPECT_FALSE(S().SpeedButton49->Enabled);
  EXPECT_FALSE(S().NumberEdit(9)->Enabled);
  // The caption says "nessuno" while the field still holds 1. Code that asks whether a system is
  // on view can't rely on this number alone after a clear.
  EXPECT_EQ(S().SelectedSystem, 1);
  Tick();  // the wait the typing started develops nothing on the emptied window
  EXPECT_TRUE(Rows().empty());
  // Closing shows no other window.
  app->Form49->Hide();
  // The sender named above was the memorandum, which is Form49. Had the source module survived the
  // clearing, closing this window would bring Form49 back.
  S().Close();
  EXPECT_FALSE(app->Form49->Visible);
}

// The rows shown always belong to the system named above them: another choice takes them away,
// and with them everything that would send them on, until the new system is developed.
TEST_F(SestineTest, AnotherSystemTakesAwayTheRowsOfTheOneBefore) {
  Choose(1);
  TypeAll(kExample);
  Tick();
  ASSERT_EQ(Rows().size(), 10u);
  // Reads the five controls that send rows on, three buttons and two menu entries, in one go. They
  // must switch together, so the test compares them with five times true or five times false.
  const auto senders = [this] {
    return std::vector<bool>{S().BitBtn9->Enabled, S().BitBtn4->Enabled, S().BitBtn3->Enabled,
                             S().EsportaSchedeinControlloVincite1->Enabled,
                             S().EsportaSchedeinControlloVinciteSchede1->Enabled};
  };
  ASSERT_EQ(senders(), std::vector<bool>(5, true));

  // Twelve numbers wanted, ten typed: nothing to develop, nothing to send.
  Choose(3);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(senders(), std::vector<bool>(5, false));
  Click(S().BitBtn9);
  EXPECT_FALSE(app->Form46->Visible);

  // With "AutoElabora" off the choice of an eight-number system develops nothing either.
  User([&] { S().CheckBox1->SetChecked(false); });
  Choose(67);
  EXPECT_TRUE(Rows().empty());
  // System 67 takes eight numbers while ten are still typed in. The texts in e9 and e10 don't stop
  // the development, and the rows are the twelve of the eight-number system.
  Click(S().SpeedButton49);
  EXPECT_EQ(Rows().size(), 12u);
  EXPECT_EQ(senders(), std::vector<bool>(5, true));
  // The same system again keeps its rows.
  Choose(67);
  EXPECT_EQ(Rows().size(), 12u);
}

// Numbers that arrive from another window land in system 1: its tab and guarantee come into view,
// whatever tab the user was looking at.
TEST_F(SestineTest, NumbersFromAnotherWindowShowTheirSystemsGuarantee) {
  const struct {
    const char* sender;
    std::function<void()> send;
  } senders[] = {
      {"builder",
       [&] {
         Tsistem& builder = *app->sistem;
         Menu(builder.Pulisci1);
         for (int n : {5, 12, 23, 34, 45, 56, 67, 78, 89, 90}) Click(builder.GridButton(n));
         Menu(S().ImportaNumeridaCreailTuoSistemaRidotto1);
       }},
      {"memorandum",
       [&] {
         // Slots 1 to 5 get 11 to 15. Five numbers are fewer than the eight the smallest choice
         // needs, so the import puts them into system 1 without opening the guarantee dialog.
         for (int k = 1; k <= 5; ++k) app->Form49->Slot(k)->SetText(std::to_string(k + 10));
         Menu(S().ImportaNumeridaMemoranduM1);
       }},
      {"relay",
       [&] {
         Menu(app->sistem->Pulisci1);
         // The relay takes two steps from its caller. The first function puts the numbers into the
         // builder and reports whether that worked, and the second gives the draw to show, here
         // "17". The builder is emptied first so that only these three numbers travel on.
         ExportToSestine(
             *app,
             [this] {
               return ExportToReducedSystem(*app,
                                            {{"3", "14", "15"}, "I Ritardi dei 90 Numeri", "Numeri Importati", {}});
             },
             "I Ritardi dei 90 Numeri", [] { return std::string("17"); });
       }},
      {"straight",
       [&] {
         ExportNumbersToSestine(*app, {"3", "33", "45", "67", "89"}, "Ritardi e Frequenze su Cinquine e Sestine",
                                "2000");
       }},
  };
  for (const auto& s : senders) {
    SCOPED_TRACE(s.sender);
    Menu(S().Pulisci1);
    // Puts the window in the state furthest from the expected one: the third tab, and system 67
    // with the five-number guarantee. The checks after the send can then pass only if the import
    // itself moved the tab and swapped the guarantee.
    User([&] { S().PageControl1->UserSelectPage(2); });
    Choose(67);
    ASSERT_TRUE(S().garcinquina->Visible);
    // Assigning the list replaces any answers the round before left over, so each sender starts
    // with the same two.
    services.dialogs.answers = {ui::Answer::Yes, ui::Answer::Yes};
    s.send();
    EXPECT_EQ(S().SelectedSystem, 1);
    EXPECT_EQ(S().PageControl1->ActivePageIndex(), 0);
    EXPECT_TRUE(S().garterno->Visible);
    EXPECT_FALSE(S().garcinquina->Visible);
    EXPECT_FALSE(S().garquaterna->Visible);
  }
}

class SestineDocumentTest : public SestineTest {
 protected:
  std::string Path(const std::string& name) { return (dir.path() / "files" / name).string(); }
  // Leaves the ten rows of system 1 on view as a new, unsaved system. It clears first, so it can
  // be called on a used window, and it relies on "AutoElabora" being ticked, because the rows come
  // from the tick.
  void Develop() {
    Menu(S().Pulisci1);
    Choose(1);
    TypeAll(kExample);
    Tick();
  }
};

TEST_F(SestineDocumentTest, SaveAndOpenRoundTripShowsTheRowsAsSaved) {
  Menu(S().Salva1);  // disabled: nothing developed yet
  Menu(S().SalvaconNome1);
  EXPECT_EQ(Messages().back(),
            "Attenzione: Prima di salvare devi scegliere un sistema tramite gli appositi pulsanti e svilupparlo "
            "tramite il pulsante 'Elabora'.");
  Develop();
  services.files.saveAnswers = {Path("dieci.sis")};
  Menu(S().Salva1);
  EXPECT_EQ(S().Caption, "I Sistemi in Sestine di Zandoria: dieci.sis");
  EXPECT_FALSE(S().Salva1->Enabled);
  EXPECT_FALSE(Developed());
  const auto saved = ui::ReadTextLines(Path("dieci.sis"));
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), 47u);
  EXPECT_EQ((*saved)[1], "1");
  EXPECT_EQ((*saved)[35], "25");

  // Another system on view; the file comes back with its own rows, as saved, even with AutoElabora
  // ticked; the choice it makes is its system's.
  auto edited = *saved;
  edited[37] = "01 02 03 04 05 06";  // a row the user had changed
  ASSERT_EQ(ui::WriteTextLines(Path("dieci.sis"), edited), "");
  Menu(S().Pulisci1);
  User([&] { S().PageControl1->UserSelectPage(2); });
  Choose(67);
  services.files.openAnswers = {Path("dieci.sis")};
  Menu(S().Apri1);
  EXPECT_EQ(Rows()[0], "01 02 03 04 05 06");
  EXPECT_EQ(Rows().size(), 10u);
  EXPECT_EQ(S().SelectedSystem, 1);
  EXPECT_EQ(S().SystemButton(1)->Font.Color, ui::clYellow);
  EXPECT_EQ(S().SystemButton(67)->Font.Color, ui::clWhite);
  EXPECT_EQ(S().NumberEdit(1)->Text(), "05");
  EXPECT_EQ(S().Label12->Caption, "25");
  EXPECT_EQ(S().PageControl1->ActivePageIndex(), 0);
  EXPECT_TRUE(S().garterno->Visible);
  EXPECT_FALSE(S().garcinquina->Visible);
  // While this flag is up, texts put into the edits are not taken as typing. It has to be down
  // again after every way out of the open, or the window would stop reacting to the user.
  EXPECT_EQ(S().SestineLoading, 0);
  EXPECT_EQ(S().Caption, "I Sistemi in Sestine di Zandoria: dieci.sis");
  EXPECT_TRUE(S().SpeedButton49->Enabled);
  // A wait still running with a development pending would replace the user's changed first row
  // with "05 12 23 34 45 56" at the next tick.
  EXPECT_FALSE(S().Timer1->Enabled && S().AutoElaboraPending == 1);
}

// An open that develops the numbers again ("AutoElabora" ticked) can be saved again; without the
// development "Salva" keeps its state.
TEST_F(SestineDocumentTest, AnOpenThatDevelopsMakesTheFileSavable) {
  Develop();
  services.files.saveAnswers = {Path("dieci.sis")};
  Menu(S().Salva1);
  ASSERT_FALSE(S().Salva1->Enabled);
  services.dialogs.answers = {ui::Answer::Yes};
  services.files.openAnswers = {Path("dieci.sis")};
  Menu(S().Apri1);
  EXPECT_TRUE(S().Salva1->Enabled);
  // "Salva" and the developed flag are separate states. After this open the file may be written
  // again, yet nothing counts as unsaved.
  EXPECT_FALSE(Developed());
  Menu(S().Salva1);  // into the opened file, without asking
  EXPECT_FALSE(S().Salva1->Enabled);
  EXPECT_TRUE(services.files.saveAnswers.empty());

  User([&] { S().CheckBox1->SetChecked(false); });
  services.dialogs.answers = {ui::Answer::Yes};
  services.files.openAnswers = {Path("dieci.sis")};
  Menu(S().Apri1);
  EXPECT_FALSE(S().Salva1->Enabled);
  EXPECT_EQ(Rows().size(), 10u);
}

TEST_F(SestineDocumentTest, BrokenFilesLeaveTheWindowAsItWas) {
  Develop();
  const auto rows = Rows();
  // Each file fails at a later point than the one before: a wrong first line, then a system number
  // that is no number, then a list that ends after two numbers. The last gets furthest into the
  // reading, so it shows best that nothing reaches the window before the whole file has proved
  // good.
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } files[] = {
      {"header.sis", {"memorandum", "1"}},
      {"system.sis", {"sistemi in sestine", "uno"}},
      {"short.sis", {"sistemi in sestine", "1", "07", "08"}},
  };
  for (const auto& f : files) {
    ASSERT_EQ(ui::WriteTextLines(Path(f.name), f.lines), "");
    // The user agrees to lose the data on view, so the rows survive because the file is refused
    // and not because the question was answered with No.
    services.dialogs.answers = {ui::Answer::Yes};
    services.files.openAnswers = {Path(f.name)};
    Menu(S().Apri1);
    EXPECT_EQ(services.dialogs.questions.back(),
              "Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi Continuare?");
    EXPECT_EQ(Rows(), rows) << f.name;
    EXPECT_EQ(S().NumberEdit(1)->Text(), "05") << f.name;
    EXPECT_EQ(S().SestineLoading, 0) << f.name;
  }
  EXPECT_EQ(Messages().front(), "Attenzione: il file che stai cercando di aprire non è valido");
  // After a refused file, typing is checked again.
  Type(2, "");
  EXPECT_FALSE(S().SpeedButton49->Enabled);
}

TEST_F(SestineTest, PrintTakesTheTabOnViewAndTheRowsAsTheyStand) {
  Click(S().BitBtn2);
  EXPECT_EQ(Messages().back(), "Attenzione: Per poter stampare devi prima sviluppare un sistema.");
  EXPECT_TRUE(services.printer.jobs.empty());
  Choose(1);
  TypeAll(kExample);
  Tick();
  User([&] { S().Memo1->UserType("mia riga\r\n" + S().Memo1->Text()); });
  User([&] { S().PageControl1->UserSelectPage(1); });
  Menu(S().Stampa1);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const auto& lines = services.printer.jobs[0].lines;
  // System 1 belongs to the first tab, but the user has switched to the second. The heading
  // follows the tab on view, not the chosen system.
  EXPECT_EQ(lines[5], "Garanzia Quattro");
  EXPECT_EQ(lines[9], "Numeri messi in gioco: (10)");
  EXPECT_EQ(lines[10], "05 12 23 34 45 56 67 78 89 90");
  EXPECT_EQ(lines[15], "mia riga");
  // Eleven memo lines fill 15 to 25, four blank ones follow at 26 to 29, and the footer stands at
  // 30. The size is asserted first because the checks below index up to 30.
  ASSERT_GE(lines.size(), 31u);
  for (std::size_t i = 26; i < 30; ++i) EXPECT_EQ(lines[i], "") << i;
  // rfind with start 0 can match only at the beginning, so this is a test of the prefix. What
  // follows "by " is left open.
  EXPECT_EQ(lines[30].rfind("Sistemi in Sestine di Zandoria by ", 0), 0u);
}

TEST_F(SestineTest, ExportToTheBuilderSendsTheFirstTenNumbers) {
  User([&] { S().CheckBox1->SetChecked(false); });
  Choose(3);  // 12 numbers
  // e1 to e12 get 41 to 52, and then e4 and e11 are emptied. Ten edits are still filled, so no
  // warning comes, but the export reads e1 to e10 by position: slot 4 arrives empty, slot 10 holds
  // 50 and the builder counts 9 numbers.
  for (int i = 1; i <= 12; ++i) Type(i, std::to_string(i + 40));
  Type(4, "");
  Type(11, "");
  User([&] { S().Show(); });
  Click(S().BitBtn10);
  EXPECT_TRUE(Messages().empty());  // ten filled edits: no warning
  Tsistem& builder = *app->sistem;
  EXPECT_EQ(builder.Slot(4)->Text(), "");
  EXPECT_EQ(builder.Slot(10)->Text(), "50");
  EXPECT_EQ(builder.numeri->Caption, "9");
  EXPECT_EQ(builder.ris1->Caption, "Numeri Importati da 'Sistemi in Sestine'");
  EXPECT_EQ(builder.Label50->Caption, S().Label12->Caption);
  EXPECT_EQ(app->state.reduced.ReducedSourceModule, "\"Sistemi in Sestine\"");
  EXPECT_TRUE(builder.Visible);
  EXPECT_FALSE(S().Visible);

  // With both gaps filled there are twelve numbers, more than the builder takes. The warning
  // appears, e1 to e10 go across, and 51 and 52 stay behind.
  Type(4, "44");
  Type(11, "51");
  Click(S().BitBtn10);
  EXPECT_EQ(Messages().back(), "Attenzione: verranno esportati solo i primi 10 numeri.");
  EXPECT_EQ(builder.Slot(4)->Text(), "44");
  EXPECT_EQ(builder.numeri->Caption, "10");
}

TEST_F(SestineTest, BuildersNumbersArriveAsSystemOneAndLinkBack) {
  Tsistem& builder = *app->sistem;
  for (int n : {5, 12, 23, 34, 45, 56, 67, 78, 89, 90}) Click(builder.GridButton(n));
  // Differs from the 25 of the main window, so the "20" expected in Label13 can only have come
  // from the builder.
  builder.Label50->Caption = "20";
  User([&] { builder.Show(); });
  Menu(S().ImportaNumeridaCreailTuoSistemaRidotto1);
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_TRUE(S().Visible);
  EXPECT_FALSE(builder.Visible);
  EXPECT_EQ(S().SelectedSystem, 1);
  EXPECT_EQ(Rows().size(), 10u);
  EXPECT_EQ(Rows()[0], "05 12 23 34 45 56");
  EXPECT_EQ(S().Label5->Caption, "Numeri Importati da: \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(S().Label5->Hint, "Clicca per tornare a \"Crea il Tuo Sistema Ridotto\"");
  EXPECT_EQ(S().Label13->Caption, "20");

  // Importing again over developed rows asks once; No keeps everything.
  services.dialogs.answers = {ui::Answer::No};
  Menu(S().ImportaNumeridaCreailTuoSistemaRidotto1);
  EXPECT_EQ(services.dialogs.questions.size(), 1u);
  EXPECT_EQ(Rows().size(), 10u);

  // The back link: a click on the sender label shows the builder and closes this window.
  Click(S().Label5);
  EXPECT_TRUE(builder.Visible);
  EXPECT_FALSE(S().Visible);
}

TEST_F(SestineTest, RelayNamesTheSendingWindowAndItsDraw) {
  const bool done = ExportToSestine(
      *app,
      [this] {
        return ExportToReducedSystem(*app, {{"3", "14", "15"}, "I Ritardi dei 90 Numeri", "Numeri Importati", {}});
      },
      "I Ritardi dei 90 Numeri", [] { return std::string("17"); });
  ASSERT_TRUE(done);
  EXPECT_EQ(S().NumberEdit(3)->Text(), "15");
  // The numbers passed through the builder, but the source names the window they started from, and
  // the draw is that window's 17 rather than the main window's 25. The back link depends on this
  // name.
  EXPECT_EQ(S().SestineSourceModule, "\"I Ritardi dei 90 Numeri\"");
  EXPECT_EQ(S().Label11->Caption, "Numeri Importati da: \"I Ritardi dei 90 Numeri\"");
  EXPECT_EQ(S().Label12->Caption, "17");
  EXPECT_EQ(S().NumberEdit(4)->Color, ui::clRed);
  // Form2 is hidden first, so that seeing it after the close proves the back link opened it.
  app->Form2->Hide();
  S().Close();
  EXPECT_TRUE(app->Form2->Visible);
}

TEST_F(SestineTest, DevelopedRowsGoToTheCheckersAndTheTrackRecord) {
  Menu(S().Pulisci1);
  Choose(1);
  TypeAll(kExample);
  Tick();
  // The count changes after the development. The sending must leave the window's own draw alone,
  // so Label12 still shows the 25 that the rows were computed at.
  app->Form1->tot->Caption = "12";
  Menu(S().EsportaSchedeinControlloVincite1);
  EXPECT_TRUE(app->Form46->Visible);
  EXPECT_EQ(S().SestineRowCount, 10);
  Menu(S().EsportaSchedeinControlloVinciteSchede1);
  EXPECT_TRUE(app->Form22->Visible);
  Click(S().BitBtn3);
  EXPECT_TRUE(app->Form32->Visible);
  EXPECT_TRUE(Messages().empty());
  // The sestine window itself is left as it was.
  EXPECT_EQ(Rows().size(), 10u);
  EXPECT_EQ(S().Label12->Caption, "25");
}

TEST_F(SestineTest, FiveNumbersSentStraightWaitForTheOtherFive) {
  Choose(1);
  TypeAll(kExample);
  Tick();
  services.dialogs.answers = {ui::Answer::No};  // the developed system is not saved: kept
  EXPECT_FALSE(
      ExportNumbersToSestine(*app, {"3", "33", "45", "67", "89"}, "Ritardi e Frequenze su Cinquine e Sestine", "2000"));
  EXPECT_EQ(Rows().size(), 10u);
  services.dialogs.answers = {ui::Answer::Yes};
  EXPECT_TRUE(
      ExportNumbersToSestine(*app, {"3", "33", "45", "67", "89"}, "Ritardi e Frequenze su Cinquine e Sestine", "2000"));
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(S().NumberEdit(5)->Text(), "89");
  // e6 held 56 from the developed example. It must be emptied along with the rows, or the five new
  // numbers would mix with old ones and pass for a complete system.
  EXPECT_EQ(S().NumberEdit(6)->Text(), "");
  EXPECT_EQ(S().NumberEdit(6)->Color, ui::clRed);
  EXPECT_EQ(S().SelectedSystem, 1);
  EXPECT_EQ(S().Label12->Caption, "2000");
  EXPECT_EQ(S().SestineSourceModule, "\"Ritardi e Frequenze su Cinquine e Sestine\"");
  EXPECT_TRUE(S().Visible);
}

class SestineMemorandumTest : public SestineTest {
 protected:
  TForm49& M() { return *app->Form49; }
  void Fill(std::initializer_list<std::pair<int, int>> slots) {
    for (const auto& [slot, number] : slots) M().Slot(slot)->SetText(std::to_string(number));
  }
};

TEST_F(SestineMemorandumTest, FewerThanEightNumbersAreImportedUndeveloped) {
  Menu(S().ImportaNumeridaMemoranduM1);
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1], "Attenzione: nel modulo \"MemoranduM\" non ci sono numeri da esportare");
  EXPECT_EQ(S().SelectedSystem, 0);

  Fill({{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}});
  Menu(S().ImportaNumeridaMemoranduM1);
  EXPECT_EQ(Messages().back(),
            "Attenzione: Memorandum contiene meno di 8 numeri, impossibile impostare un sistema, i numeri disponibili "
            "verranno comunque importati, ma senza alcuna elaborazione.");
  EXPECT_EQ(S().NumberEdit(5)->Text(), "11");
  EXPECT_EQ(S().SelectedSystem, 1);
  EXPECT_EQ(S().NumberEdit(6)->Color, ui::clRed);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(S().SestineSourceModule, "\"MemoranduM\"");
  // "Vai a" the builder: the builder, then the memorandum on top of it as this window closes.
  M().Hide();
  // The serial number grows with each showing of the form, so a difference of exactly 1 proves
  // that the builder is shown once and not a second time by the closing.
  const int builderShown = app->sistem->ShowSerial();
  Menu(S().VaiaCreailTuoSistemaRidotto1);
  EXPECT_FALSE(S().Visible);
  EXPECT_TRUE(app->sistem->Visible);
  EXPECT_TRUE(M().Visible);
  EXPECT_EQ(app->sistem->ShowSerial(), builderShown + 1);
}

TEST_F(SestineMemorandumTest, EightOrMoreGoThroughTheGuaranteeDialog) {
  Fill({{1, 9}, {2, 18}, {3, 27}, {4, 36}, {5, 45}, {6, 54}, {7, 63}, {8, 72}, {9, 81}, {10, 90}, {11, 1}, {12, 2}});
  app->state.main.ShowHints = true;
  // The modal dialog runs inside the menu click, so what the user does in it has to be queued
  // beforehand. The cast to a reference throws if another dialog opens in its place.
  services.dialogs.QueueModal("Form52", [](ui::Form& dialog) {
    auto& d = dynamic_cast<TForm52&>(dialog);
    EXPECT_TRUE(d.CheckBox1->Checked());  // twelve numbers: terno first
    d.q1->UserClick();                    // the user prefers the quaterna
    EXPECT_FALSE(d.CheckBox1->Checked());
    d.BitBtn1->UserClick();
  });
  Menu(S().ImportaNumeridaMemoranduM1);
  EXPECT_TRUE(app->state.main.ShowHints);
  EXPECT_EQ(services.dialogs.modalForms, std::vector<std::string>{"Form52"});  // no hint window
  EXPECT_EQ(S().SelectedSystem, 48);                                           // "12 numeri in 41 sestine"
  EXPECT_EQ(Rows().size(), 41u);
  EXPECT_EQ(S().NumberEdit(1)->Text(), "09");
  EXPECT_EQ(S().NumberEdit(12)->Text(), "02");
  EXPECT_EQ(S().PageControl1->ActivePageIndex(), 1);
  EXPECT_TRUE(S().garquaterna->Visible);
  EXPECT_FALSE(S().garterno->Visible);
  EXPECT_EQ(S().Label5->Caption, "Numeri Importati da: \"MemoranduM\"");
  EXPECT_EQ(S().Label12->Caption, "25");
  EXPECT_TRUE(S().Visible);
  EXPECT_FALSE(M().Visible);
  // The import brings the numbers here and leaves the memorandum with none of them still selected.
  EXPECT_EQ(app->state.memo.MemoSelectedCount(), 0);
}

}  // namespace
