// The builder window: number entry, development, reduction, documents, printing and housekeeping.
#include "systems/reduced_system_window.h"

#include <gtest/gtest.h>

#include "documents/notepad_window.h"
#include "memorandum/memorandum_window.h"
#include "statistics/delays_window.h"
#include "support/app_fixture.h"
#include "systems/reduced_system_export.h"
#include "systems/sestine_systems_window.h"
#include "tickets/ticket_checker_window.h"
#include "ui/text_file.h"

namespace {

// Fixture for the builder window tests, which drive the controls as a user would and read back
// captions, memos and shared state. The usual path is grid picks, then BitBtn1 (Calcola), which
// writes the columns to Memo2, then BitBtn3 (Conferma), which moves them to Memo1. After that,
// filter boxes with BitBtn2 put a reduced set into Memo2, and a second Conferma accepts it. Most
// tests depend on that order.
class BuilderTest : public testsupport::AppFixture {
 protected:
  // The number of draws matters more than their content: 25 is the draw the builder falls back to
  // after clearing, and the highest start the ticket checker accepts in the tests below.
  BuilderTest() {
    for (int d = 0; d < 25; ++d) {
      Draw draw;
      draw.N = {1, 2, 3, 4, 5, 6};
      app->state.table.draws.push_back(draw);
    }
  }
  Tsistem& B() { return *app->sistem; }
  void Click(ui::Control* c) {
    User([&] { c->UserClick(); });
  }
  void Pick(std::initializer_list<int> numbers) {
    for (int n : numbers) Click(B().GridButton(n));
  }
  // Leaves the window developed but not confirmed. Ten numbers taken six at a time give 210
  // columns, the figure that many tests compare with. Tests that need confirmed columns click
  // BitBtn3 themselves.
  void Develop10() {
    Pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Click(B().BitBtn1);
  }
  // The box number is used directly as the index into CheckBox, so Check(7) ticks the filter on
  // thirds.
  void Check(int box, bool on = true) {
    User([&] { B().CheckBox[static_cast<std::size_t>(box)]->SetChecked(on); });
  }
  // Slots count from 1 to 10, and a free slot reads as empty text.
  std::string SlotText(int k) { return B().Slot(k)->Text(); }
};

// A grid button works as a toggle: the first click takes a slot and turns the number lime, the
// second frees the slot and turns it white.
TEST_F(BuilderTest, GridClicksFillAndFreeSlots) {
  Click(B().GridButton(5));
  EXPECT_EQ(SlotText(1), "5");
  EXPECT_EQ(B().GridButton(5)->Font.Color, ui::clLime);
  EXPECT_EQ(B().numeri->Caption, "1");
  Click(B().GridButton(5));
  EXPECT_EQ(SlotText(1), "");
  EXPECT_EQ(B().GridButton(5)->Font.Color, ui::clWhite);
  EXPECT_EQ(B().numeri->Caption, "0");

  // Picks fill the slots in order, so slot k holds 10 + k and number 13 sits in slot 3. That is
  // why freeing 13 below must let 42 into slot 3 and not at the end.
  Pick({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  Click(B().GridButton(21));  // an eleventh number
  EXPECT_EQ(Messages().back(),
            "Attenzione: 10 Numeri gia' inseriti, se vuoi cambiarli clicca su un numero verde per eliminare il suo "
            "corrispettivo.");
  EXPECT_EQ(B().GridButton(21)->Font.Color, ui::clWhite);
  Click(B().GridButton(13));  // slot 3 freed ...
  Click(B().GridButton(42));  // ... and taken by the next number
  EXPECT_EQ(SlotText(3), "42");
  EXPECT_EQ(B().numeri->Caption, "10");
}

// Calcola rewrites the slots with two digits, so removing a number afterwards has to match "05" as
// well as "5". Picking 15 first catches a search that would take any text containing a 5.
TEST_F(BuilderTest, TwoDigitFormIsFoundWhenRemoving) {
  Pick({15, 5, 1, 2, 3, 4, 6});
  Click(B().BitBtn1);
  EXPECT_EQ(SlotText(2), "05");
  Click(B().GridButton(5));
  EXPECT_EQ(SlotText(1), "15");
  EXPECT_EQ(SlotText(2), "");
  // Developing switches Calcola off; changing the numbers must switch it on again, even though
  // only six are left here.
  EXPECT_TRUE(B().BitBtn1->Enabled);
}

TEST_F(BuilderTest, RandomFillGivesTenDifferentNumbers) {
  // Only six of these ten values differ (0, 5, 89, 30, 31, 32), so a fill that used one value per
  // slot without checking for repeats would put the same number in twice.
  services.clock.randoms = {0, 0, 5, 5, 89, 89, 30, 31, 32, 0};
  Click(B().SpeedButton1);
  std::set<int> seen;
  for (int k = 1; k <= 10; ++k) {
    // std::stoi throws on empty text, so a slot left blank fails the test too.
    const int n = std::stoi(SlotText(k));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 90);
    EXPECT_EQ(B().GridButton(n)->Font.Color, ui::clLime);
    seen.insert(n);
  }
  // The set drops repeats, so a size of ten proves that all the numbers differ.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(B().numeri->Caption, "10");
  EXPECT_TRUE(B().BitBtn1->Enabled);
}

TEST_F(BuilderTest, CalcolaNeedsSevenAndDevelops) {
  // Six numbers are one short of the minimum, so Calcola must refuse and leave Memo2 empty.
  Pick({1, 2, 3, 4, 5, 6});
  Click(B().BitBtn1);
  EXPECT_EQ(Messages().back(),
            "Attenzione prima di calcolare devi scegliere da 7 a 10 numeri cliccando nell'apposita pulsantiera.");
  EXPECT_EQ(B().Memo2->Lines.Count(), 0);
  Pick({7, 8, 9, 10});
  Click(B().BitBtn1);
  // 10 * 9 * 8 * 7 * 6 * 5 / 720 = 210 columns. The cost caption shows the same figure, one unit
  // for each column.
  EXPECT_EQ(B().Memo2->Lines.Count(), 210);
  EXPECT_EQ(B().Edit13->Text(), "210");
  EXPECT_EQ(B().spesai->Caption, "210");
  EXPECT_EQ(B().Memo2->Lines[0], "01 02 03 04 05 06");
  EXPECT_EQ(SlotText(9), "09");
  EXPECT_EQ(SlotText(10), "10");
  EXPECT_FALSE(B().BitBtn1->Enabled);
  EXPECT_TRUE(B().BitBtn3->Enabled);
  EXPECT_TRUE(B().BitBtn4->Enabled);
  // This flag marks a developed system that is not yet saved; the save test expects it to drop
  // back to false.
  EXPECT_EQ(app->state.documents.Developed(DocumentKind::ReducedSystem), true);
}

// Follows one system through both confirmations. The first accepts the full development and logs
// nothing; the second accepts a reduction and writes the filter's name and the number of columns
// removed.
TEST_F(BuilderTest, ConfirmReduceConfirmLogsAndCosts) {
  Develop10();
  Click(B().BitBtn3);
  EXPECT_EQ(B().Memo1->Lines.Count(), 210);
  EXPECT_EQ(B().Edit14->Text(), "210");
  EXPECT_EQ(B().memo3->Lines.Count(), 0);  // confirming the development logs nothing
  EXPECT_EQ(B().spesa->Caption, "210");
  EXPECT_EQ(B().riduzione->Caption, "0");
  EXPECT_TRUE(B().BitBtn6->Enabled);

  Check(6);
  EXPECT_TRUE(B().BitBtn2->Enabled);
  EXPECT_TRUE(B().ComboBox6->Enabled);
  User([&] { B().ComboBox6->UserType("2"); });
  Click(B().BitBtn2);
  // The numbers 1 to 10 hold five even and five odd. Exactly two even numbers gives 10 pairs times
  // 5 groups of four odd ones, so 50 columns stay and 210 - 50 = 160 go.
  EXPECT_EQ(B().Edit13->Text(), "50");
  // A box ticked after the reduction does not change what the log names.
  Check(1);
  Click(B().BitBtn3);
  const std::vector<std::string> log = {"*** Solo colonne con  2 Pari ***", "Schede Eliminate: 160"};
  EXPECT_EQ(B().memo3->Lines.Lines(), log);
  EXPECT_EQ(B().quanterid->Text(), "2");
  EXPECT_EQ(B().spesa->Caption, "50");
  EXPECT_EQ(B().riduzione->Caption, "160");
  // The initial cost keeps the size of the full development, while spesa follows the columns
  // confirmed last.
  EXPECT_EQ(B().spesai->Caption, "210");
  EXPECT_EQ(B().Edit14->Text(), "50");
  // Confirming unticks the filter boxes, including one ticked after the reduction ran, and
  // disables the reduce button until a box is ticked again.
  EXPECT_FALSE(B().CheckBox[1]->Checked());
  EXPECT_FALSE(B().BitBtn2->Enabled);
}

// Reducing needs a development and then a confirmation, and each missing step has its own message.
// The later parts check that unusable filter values leave no result to confirm.
TEST_F(BuilderTest, ReductionOutOfOrderAndBadValues) {
  Check(1);
  Click(B().BitBtn2);
  EXPECT_EQ(Messages().back(),
            "Attenzione: per effettuare delle riduzioni devi prima calcolare dei numeri tramite il pulsante "
            "'Calcola'.");
  // A refused reduction also unticks the box, so it has to be ticked again for the next attempt.
  EXPECT_FALSE(B().CheckBox[1]->Checked());
  Develop10();
  Check(1);
  Click(B().BitBtn2);
  EXPECT_EQ(Messages().back(),
            "Attenzione: per effettuare delle riduzioni devi prima confermare i numeri calcolati fin'ora cliccando il "
            "pulsante 'Conferma'.");
  Click(B().BitBtn3);
  // Thirds not summing to six: nothing cleared, nothing enabled.
  Check(7);
  // The value is set from code, not typed. Typing makes the window adjust the other boxes to a
  // total of six, and here the total has to stay wrong.
  B().ComboBox9->SetText("1");
  Click(B().BitBtn2);
  EXPECT_EQ(Messages().back(), "Attenzione la somma delle tre celle deve sempre essere uguale a 'sei'");
  EXPECT_EQ(B().Edit13->Text(), "0");
  EXPECT_FALSE(B().BitBtn3->Enabled);
  // A value that is not a number stops before anything changes.
  Check(1);
  B().edit12->SetText("x");
  Click(B().BitBtn2);
  EXPECT_EQ(Messages().back(), "'x' is not a valid integer value");
  EXPECT_FALSE(B().BitBtn4->Enabled);
}

// The question depends on what the previous pass removed, not on how many passes were run. A pass
// that kept all 210 columns can be repeated silently; one that dropped some needs consent before
// the next replaces its result.
TEST_F(BuilderTest, SecondReductionAsksOnlyWhenColumnsWereRemoved) {
  Develop10();
  Click(B().BitBtn3);
  Check(1);
  B().edit12->SetText("6");
  Click(B().BitBtn2);  // keeps all 210
  Click(B().BitBtn2);
  EXPECT_TRUE(services.dialogs.questions.empty());
  B().edit12->SetText("2");
  Click(B().BitBtn2);
  services.dialogs.answers = {ui::Answer::No};
  B().edit12->SetText("3");
  // Read after the new value is set and just before the click, so the comparison shows that
  // answering No keeps the earlier result.
  const std::string before = B().Edit13->Text();
  Click(B().BitBtn2);
  EXPECT_EQ(services.dialogs.questions.size(), 1u);
  EXPECT_EQ(B().Edit13->Text(), before);
}

TEST_F(BuilderTest, ThirdsBoxesKeepSix) {
  Check(7);
  User([&] { B().ComboBox7->UserType("3"); });
  User([&] { B().ComboBox9->UserType("1"); });
  // With 3 and 1 typed, the remaining box must become 6 - 3 - 1 = 2. Typing 6 into one box then
  // leaves 0 for both others.
  EXPECT_EQ(B().ComboBox8->Text(), "2");
  User([&] { B().ComboBox8->UserType("6"); });
  EXPECT_EQ(B().ComboBox7->Text(), "0");
  EXPECT_EQ(B().ComboBox9->Text(), "0");
}

// No impossible count: minus one typed into two boxes gets the message twice and leaves the third
// as it was, and filter 7 does not run on counts that make six only with a negative one.
TEST_F(BuilderTest, ThirdsBoxesRefuseCountsOutsideZeroToSix) {
  Develop10();
  Click(B().BitBtn3);
  Check(7);
  // Taken before any typing, so the check below does not depend on the box's starting value.
  const std::string third = B().ComboBox9->Text();
  User([&] { B().ComboBox7->UserType("-1"); });
  User([&] { B().ComboBox8->UserType("-1"); });
  const std::string message = "Attenzione: la somma delle tre finestre deve essere al massimo 6";
  EXPECT_EQ(Messages(), (std::vector<std::string>{message, message}));
  EXPECT_EQ(B().ComboBox9->Text(), third);
  User([&] { B().ComboBox9->UserType("8"); });
  EXPECT_EQ(Messages().back(), message);
  // The boxes now hold -1, -1 and 8, which do add up to six, so checking the sum alone would let
  // the filter run.
  Click(B().BitBtn2);
  EXPECT_EQ(Messages().back(), "Attenzione la somma delle tre celle deve sempre essere uguale a 'sei'");
  EXPECT_EQ(B().Memo2->Lines.Count(), 0);
  EXPECT_FALSE(B().BitBtn3->Enabled);
}

TEST_F(BuilderTest, CalcolaAsksBeforeReplacingAConfirmedSystem) {
  Develop10();
  Click(B().BitBtn3);
  // Swapping 10 for 11 keeps ten numbers but makes Calcola available again, with the confirmed
  // columns still in Memo1.
  Click(B().GridButton(10));
  Click(B().GridButton(11));
  services.dialogs.answers = {ui::Answer::No};
  Click(B().BitBtn1);
  EXPECT_EQ(B().Memo1->Lines.Count(), 210);
  // With this flag set the question is skipped, so the count below stays at the one question
  // answered No. The new development then empties Memo1 and leaves its columns in Memo2 to be
  // confirmed.
  app->state.reduced.ReducedNoConfirm = 1;
  Click(B().BitBtn1);
  EXPECT_EQ(services.dialogs.questions.size(), 1u);
  EXPECT_EQ(B().Memo1->Lines.Count(), 0);
  EXPECT_EQ(B().Memo2->Lines.Count(), 210);
}

TEST_F(BuilderTest, SaveAndOpenRoundTrip) {
  // Nine numbers leave slot 10 empty, and the 5 in slot 2 needs padding, so the file has to carry
  // both a blank slot and a two-digit form.
  Pick({12, 5, 33, 47, 60, 71, 88, 9, 44});
  Click(B().BitBtn1);
  Click(B().BitBtn3);
  Check(1);
  B().edit12->SetText("3");
  Click(B().BitBtn2);
  Click(B().BitBtn3);
  const auto path = (dir.path() / "files" / "prova.tsr").string();
  services.files.saveAnswers = {path};
  Click(B().BitBtn6);
  EXPECT_EQ(B().Label46->Caption, "Sistema: prova.tsr");
  EXPECT_EQ(B().Caption, "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: prova.tsr");
  EXPECT_FALSE(B().BitBtn6->Enabled);
  EXPECT_EQ(app->state.documents.Developed(DocumentKind::ReducedSystem), false);
  const auto saved = ui::ReadTextLines(path);
  ASSERT_TRUE(saved);
  const int n = std::stoi(B().Edit14->Text());
  // The file has 17 header lines, then the two log lines of the single reduction, then one line
  // per confirmed column. Slot k is at index k + 1, so slot 2 is at 3 and slot 10 at 11.
  ASSERT_EQ(static_cast<int>(saved->size()), 17 + 2 + n);
  EXPECT_EQ((*saved)[0], "tuo sistema");
  EXPECT_EQ((*saved)[3], "05");
  EXPECT_EQ((*saved)[11], "");
  EXPECT_EQ((*saved)[17], B().memo3->Lines[0]);
  EXPECT_EQ(saved->back(), B().Memo1->Lines[n - 1]);

  Click(B().BitBtn5);  // Pulisci
  // The window must be empty before the file is opened, or the checks below could pass on
  // leftovers.
  EXPECT_EQ(B().Memo1->Lines.Count(), 0);
  EXPECT_EQ(B().GridButton(12)->Font.Color, ui::clWhite);
  services.files.openAnswers = {path};
  Click(B().BitBtn8);
  EXPECT_EQ(B().Memo1->Lines.Count(), n);
  EXPECT_EQ(SlotText(2), "05");
  EXPECT_EQ(SlotText(10), "");
  EXPECT_EQ(B().numeri->Caption, "9");
  EXPECT_EQ(B().GridButton(5)->Font.Color, ui::clLime);
  EXPECT_EQ(B().GridButton(6)->Font.Color, ui::clWhite);
  EXPECT_EQ(B().memo3->Lines.Count(), 2);
  EXPECT_EQ(B().Label46->Caption, "Sistema: prova.tsr");
  // The opened columns already belong to these numbers, so Calcola stays off.
  EXPECT_FALSE(B().BitBtn1->Enabled);
}

TEST_F(BuilderTest, OpenRefusesAShortFileAndKeepsTheWindow) {
  Develop10();
  Click(B().BitBtn3);
  const auto path = (dir.path() / "rotto.tsr").string();
  // Seven numbers develop into seven columns, but only one column line follows the 17 header
  // lines.
  std::vector<std::string> lines = {"tuo sistema", "5",  "01", "02", "03", "04",
                                    "05",          "06", "07", "",   "",   "",
                                    "7",           "0",  "7",  "0",  "12", "01 02 03 04 05 06"};
  ASSERT_EQ(ui::WriteTextLines(path, lines), "");
  // Yes is ready for the question about the system already in the window, so that the refusal
  // comes from the file's content.
  services.dialogs.answers = {ui::Answer::Yes};
  services.files.openAnswers = {path};
  Click(B().BitBtn8);
  EXPECT_EQ(Messages().back(), "Attenzione: il file che stai cercando di aprire non è valido");
  // The file has to be checked before the window is touched: the old 210 columns survive, not the
  // file's single one.
  EXPECT_EQ(B().Memo1->Lines.Count(), 210);
  EXPECT_EQ(SlotText(1), "01");
  EXPECT_EQ(B().Edit14->Text(), "210");
}

TEST_F(BuilderTest, SaveAndPrintNeedConfirmedColumns) {
  User([&] { B().BitBtn6->Click(); });  // disabled in the window: clicked from code
  EXPECT_EQ(Messages().back(), "Attenzione: Prima di salvare devi calcolare dei numeri tramite il pulsante 'Calcola'.");
  Click(B().SpeedButton3);
  EXPECT_EQ(Messages().back(),
            "Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
  Develop10();
  User([&] { B().BitBtn6->Click(); });  // disabled in the window: clicked from code
  EXPECT_EQ(Messages().back(),
            "Attenzione: Prima di salvare devi confermare i numeri calcolati fin'ora tramite il pulsante "
            "'Conferma'.");
  // Neither the refused print nor the refused saves may have sent anything to the printer.
  EXPECT_TRUE(services.printer.jobs.empty());
  Click(B().BitBtn3);
  Click(B().SpeedButton3);
  ASSERT_EQ(services.printer.jobs.size(), 1u);
  const auto& printed = services.printer.jobs[0].lines;
  // A system that was never saved has no file name, so the page prints this title instead.
  EXPECT_EQ(printed[4], "Sistema: Nuovo Sistema");
  EXPECT_EQ(printed[6], "NUMERI MESSI IN GIOCO: 10");
  EXPECT_EQ(printed[8], "01   02   03   04   05");
  EXPECT_EQ(printed[21], "01 02 03 04 05 06");
}

TEST_F(BuilderTest, PulisciStartsANewSystem) {
  Develop10();
  Click(B().BitBtn3);
  Check(1);
  Click(B().BitBtn2);
  Click(B().BitBtn5);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(SlotText(k), "");
  EXPECT_EQ(B().Memo1->Lines.Count(), 0);
  EXPECT_EQ(B().Memo2->Lines.Count(), 0);
  // Label50 holds the draw the columns are computed at; clearing sets it back to the last of the
  // fixture's 25 draws.
  EXPECT_EQ(B().Label50->Caption, "25");
  EXPECT_EQ(B().spesai->Caption, "0");
  EXPECT_EQ(B().quanterid->Text(), "0");
  EXPECT_FALSE(B().BitBtn2->Enabled);
  EXPECT_FALSE(B().BitBtn6->Enabled);
  EXPECT_EQ(B().ris1->Caption, "Numeri Inseriti Manualmente");
  EXPECT_EQ(B().GridButton(1)->Font.Color, ui::clWhite);
}

// The two hand-over buttons are each tried in one of the two early states: nothing developed, and
// developed but not confirmed.
TEST_F(BuilderTest, CheckerHandOversNeedConfirmedColumns) {
  Click(B().BitBtn11);
  EXPECT_EQ(Messages().back(), "Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'.");
  Develop10();
  Click(B().BitBtn9);
  EXPECT_EQ(Messages().back(),
            "Attenzione: devi prima confermare i numeri calcolati fin'ora cliccando il pulsante 'Conferma'.");
}

TEST_F(BuilderTest, ConfirmedColumnsGoToTheTicketChecker) {
  Develop10();
  Click(B().BitBtn3);
  Click(B().BitBtn11);
  TForm22& checker = *app->Form22;
  EXPECT_TRUE(checker.Visible);
  EXPECT_EQ(checker.Edit14->Text(), "210");
  EXPECT_EQ(checker.richedit1->Lines.Count(), 210);
  EXPECT_EQ(checker.TicketEdit(1, 1)->Text(), "1");
  // Each number in a column line takes three characters with its space, so the sixth starts at 5 *
  // 3 = 15. Line index 19 is ticket row 20, and going through std::stoi drops the leading zero
  // that the ticket boxes do not show.
  EXPECT_EQ(checker.TicketEdit(20, 6)->Text(), std::to_string(std::stoi(B().Memo1->Lines[19].substr(15, 2))));
  // The checker starts at the draw after the one the columns were computed at, never beyond the last.
  User([&] { B().Label50->Caption = "7"; });
  Click(B().BitBtn11);
  EXPECT_EQ(checker.Edit7->Text(), "8");
  User([&] { B().Label50->Caption = "25"; });
  Click(B().BitBtn11);
  EXPECT_EQ(checker.Edit7->Text(), "25");
  EXPECT_EQ(B().Memo1->Lines.Count(), 210);
}

// Marking from the notepad ignores anything outside 1 to 90. Unlike a grid click it does not
// toggle: 1 is marked twice below and must stay lime.
TEST_F(BuilderTest, MarkSistemaNumberPaintsOnlyValidNumbers) {
  TMainForm& notepad = *app->MainForm;
  for (int n : {0, -3, 91}) {
    notepad.MarkNumber = n;
    notepad.MarkSistemaNumber();
  }
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(B().GridButton(k)->Font.Color, ui::clWhite);
  for (int n : {1, 90, 1}) {
    notepad.MarkNumber = n;
    notepad.MarkSistemaNumber();
  }
  EXPECT_EQ(B().GridButton(1)->Font.Color, ui::clLime);
  EXPECT_EQ(B().GridButton(90)->Font.Color, ui::clLime);
}

// The export routine and the back link.
TEST_F(BuilderTest, ExportFillsTheBuilderAndLinksBack) {
  // The arguments are the numbers, the sender's name, the caption for ris1 and a callback that
  // supplies the draw text. The blank second entry keeps its place, so 77 lands in slot 3 while
  // the count is 2.
  const bool sent = ExportToReducedSystem(
      *app, {{"5", "", "77"}, "I Ritardi dei 90 Numeri", "Numeri Importati da 'I Ritardi dei 90 Numeri'", [] {
               return std::string("321");
             }});
  EXPECT_TRUE(sent);
  EXPECT_EQ(SlotText(1), "5");
  EXPECT_EQ(SlotText(2), "");
  EXPECT_EQ(SlotText(3), "77");
  EXPECT_EQ(B().numeri->Caption, "2");
  EXPECT_EQ(app->state.reduced.ReducedNumberCount, 2);
  EXPECT_EQ(B().Label50->Caption, "321");
  EXPECT_TRUE(B().Visible);
  EXPECT_EQ(B().ris1->Hint, "Clicca per tornare a \"I Ritardi dei 90 Numeri\"");
  EXPECT_EQ(B().ris1->Cursor, ui::Cursor::HandPoint);
  EXPECT_EQ(B().GridButton(77)->Font.Color, ui::clLime);
  // The caption doubles as a link back: clicking it hides the builder and shows the window the
  // numbers came from.
  Click(B().ris1);
  EXPECT_FALSE(B().Visible);
  EXPECT_TRUE(app->Form2->Visible);
}

TEST_F(BuilderTest, ExportRefusesMoreThanTenAndUnsavedWork) {
  std::vector<std::string> eleven;
  for (int n = 1; n <= 11; ++n) eleven.push_back(std::to_string(n));
  // Eleven numbers exceed the ten slots, so the export must stop with a single message before it
  // changes the caption or the import flag.
  EXPECT_FALSE(ExportToReducedSystem(*app, {eleven, "MemoranduM", "x", {}}));
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(B().ris1->Caption, "Numeri Inseriti Manualmente");
  EXPECT_EQ(app->state.reduced.ReducedImported, 0);

  Develop10();
  services.dialogs.answers = {ui::Answer::No};
  EXPECT_FALSE(ExportToReducedSystem(*app, {{"40"}, "MemoranduM", "Numeri Importati da 'MemoranduM'", {}}));
  EXPECT_EQ(services.dialogs.questions.size(), 1u);
  EXPECT_EQ(B().Memo2->Lines.Count(), 210);
  // The sender is recorded only once the export goes ahead, so a No leaves no link to a window
  // whose numbers never arrived.
  EXPECT_EQ(app->state.reduced.ReducedSourceModule, "");
  services.dialogs.answers = {ui::Answer::Yes};
  EXPECT_TRUE(ExportToReducedSystem(*app, {{"40"}, "MemoranduM", "Numeri Importati da 'MemoranduM'", {}}));
  EXPECT_EQ(app->state.reduced.ReducedSourceModule, "\"MemoranduM\"");
}

TEST_F(BuilderTest, ClosingShowsTheSenderAndHandOverNeedsNumbers) {
  // The sender's name is stored with its quotation marks, just as the export leaves it, and
  // closing the builder uses it to choose the window to show.
  app->state.reduced.ReducedSourceModule = "\"MemoranduM\"";
  B().Show();
  B().Close();
  EXPECT_TRUE(app->Form49->Visible);
  app->state.reduced.ReducedSourceModule = "\"Nessuno\"";
  // Form49 is still visible from the first close, so it is hidden here; otherwise the check after
  // the second close would say nothing about "Nessuno".
  app->Form49->Hide();
  B().Close();
  EXPECT_FALSE(app->Form49->Visible);
  Click(B().BitBtn10);
  EXPECT_EQ(Messages().back(),
            "Attenzione: nel modulo \"Crea il Tuo Sistema Ridotto\" non ci sono numeri da esportare");
}

// Here the builder is only a stop on the way to Form60: the inner export fills it, the numbers are
// passed on, and it is then emptied and closed.
TEST_F(BuilderTest, RelayLeavesTheBuilderEmptyAndHidden) {
  const bool done = ExportToSestine(
      *app,
      [this] {
        return ExportToReducedSystem(*app, {{"1", "2", "3"}, "I Ritardi dei 90 Numeri", "Numeri Importati", {}});
      },
      "I Ritardi dei 90 Numeri", [] { return std::string("25"); });
  EXPECT_TRUE(done);
  EXPECT_EQ(app->state.reduced.SestineRelay, 0);
  EXPECT_FALSE(B().Visible);
  EXPECT_EQ(SlotText(1), "");
  EXPECT_EQ(B().ris1->Caption, "Numeri Inseriti Manualmente");
  EXPECT_TRUE(app->Form60->Visible);
  EXPECT_TRUE(app->Form2->Visible);  // the builder's closing led back to the sender
}

// The unsaved development makes the inner export ask, and No makes it return false. The relay must
// then stop, keep the 210 columns and put its flag back to 0, as it does after a success.
TEST_F(BuilderTest, RefusedRelayChangesNothing) {
  Develop10();
  services.dialogs.answers = {ui::Answer::No};
  const bool done = ExportToSestine(*app,
                                    [this] {
                                      return ExportToReducedSystem(*app, {{"1"}, "Numeri Spia", "x", {}});
                                    },
                                    "Numeri Spia", {});
  EXPECT_FALSE(done);
  EXPECT_EQ(app->state.reduced.SestineRelay, 0);
  EXPECT_EQ(B().Memo2->Lines.Count(), 210);
  EXPECT_FALSE(app->Form60->Visible);
}

}  // namespace
