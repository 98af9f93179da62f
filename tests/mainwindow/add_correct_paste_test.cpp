// Adding, correcting and pasting draws: the typed fields become fixed-column lines of the
// archive, which is saved whole; refusals leave the lines and the file untouched.
#include <filesystem>

#include <gtest/gtest.h>

#include "archive/archive_window.h"
#include "draw_archive_support.h"
#include "mainwindow/add_draw_window.h"
#include "mainwindow/archive_save.h"
#include "mainwindow/correct_draw_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/paste_window.h"
#include "support/app_fixture.h"
#include "ui/text_file.h"

namespace {

// By columns: six numbers, the Jolly 09, contest 045, contest year 2017, weekday code 04, then
// day, month and year. The line is 43 characters long, or 45 bytes in the file with its line
// ending.
const char* const kExample = "05 12 33 45 67 88 09 045 2017 04 13 04 2017";
const char* const kMoreQuestion =
    "Estrazione immessa in memoria, in attesa di essere aggiunta al database. Vuoi aggiungere altre estrazioni?";

class EditingTest : public testsupport::AppFixture {
 protected:
  // Puts the same lines on disk and in memory, so a test can check both against the original. The
  // assertion is fatal to this helper alone: it returns from Load, and the test body goes on.
  void Load(int count) {
    original = mwtest::SampleArchive(count);
    ASSERT_EQ(ui::WriteTextLines(app->DataFile("estrazioni.dat"), original), "");
    mwtest::LoadArchive(*app, original);
  }
  TForm1& Main() { return *app->Form1; }
  TForm7& Add() { return *app->Form7; }
  TForm16& Correct() { return *app->Form16; }
  const std::vector<std::string>& Lines() { return app->Formestra->RichEdit1->Lines.Lines(); }
  // Reads the disk again at each call, so a comparison sees what was saved and not what the window
  // holds.
  std::vector<std::string> FileLines() { return ui::ReadTextLines(app->DataFile("estrazioni.dat")).value(); }
  void Click(ui::Button* b) {
    User([&] { b->UserClick(); });
  }
  void Type(ui::Edit* e, const std::string& text) {
    User([&] { e->UserType(text); });
  }
  // Types the example draw into the add window (contest and year as given).
  void TypeExample(const std::string& contest = "45", const std::string& year = "2017") {
    const char* numbers[] = {"5", "12", "33", "45", "67", "88", "9"};
    ui::Edit* edits[] = {Add().Edit1, Add().Edit2, Add().Edit3, Add().Edit4, Add().Edit5, Add().Edit6, Add().Edit7};
    for (int i = 0; i < 7; ++i) Type(edits[i], numbers[i]);
    Type(Add().Edit8, contest);
    Type(Add().Edit9, year);
    User([&] {
      Add().ComboBox1->UserType("Gi");
      Add().ComboBox2->UserType("13");
      Add().ComboBox3->UserType("04");
    });
  }
  // Queue the answer before the click that raises the question. When a click asks twice, queue the
  // answers in the order of the questions.
  void Answer(ui::Answer a) { services.dialogs.answers.push_back(a); }

  // The lines as Load made them, and so the expected state after any refusal.
  std::vector<std::string> original;
};

TEST_F(EditingTest, AddSavesTheLineAndTheDrawSurvivesAReparse) {
  Load(3);
  Click(Main().BitBtn12);
  ASSERT_TRUE(Add().Visible);
  TypeExample();
  Answer(ui::Answer::No);
  Click(Add().BitBtn1);

  EXPECT_EQ(services.dialogs.questions, std::vector<std::string>{kMoreQuestion});
  std::vector<std::string> expected = original;
  expected.push_back(kExample);
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(FileLines(), expected);
  // Three loaded lines take 45 bytes apiece, so the new one starts at offset 135. Comparing up to
  // the end of the file also shows that nothing follows it.
  EXPECT_EQ(dir.Read("estrazioni.dat").substr(45 * 3), std::string(kExample) + "\r\n");
  EXPECT_FALSE(Add().Visible);

  // Loads again from the saved file, so the checks below depend on what was written. Draws are
  // numbered from 1: after three loaded ones the new draw is number 4.
  mwtest::LoadArchive(*app, FileLines());
  const Draw& last = app->state.table.At(4);
  EXPECT_EQ(last.N, (std::array<int, 6>{5, 12, 33, 45, 67, 88}));
  EXPECT_EQ(last.Jolly, 9);
  EXPECT_EQ(last.ContestNo, 45);
  EXPECT_EQ(last.WeekdayCode, 4);
  EXPECT_EQ(Main().tot->Caption, "4");
  EXPECT_EQ(Main().giornoo->Caption, "giovedì");
}

TEST_F(EditingTest, ContestNumbersGetThreeDigits) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample("7");
  Answer(ui::Answer::No);
  Click(Add().BitBtn1);
  // The field itself is rewritten with the padded value, as well as the saved line.
  EXPECT_EQ(Add().Edit8->Text(), "007");
  EXPECT_EQ(FileLines().back(), "05 12 33 45 67 88 09 007 2017 04 13 04 2017");
}

TEST_F(EditingTest, ShortYearIsCompletedAndShownBeforeAdding) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample("45", "17");
  // This click completes 17 to 2017, shows the message and stops. No question is asked, so the
  // answer is queued only for the second click, which does the adding.
  Click(Add().BitBtn1);
  EXPECT_EQ(Add().Edit9->Text(), "2017");
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Attenzione: l'Anno va inserito scrivendo le 4 cifre", 0), 0u);
  EXPECT_EQ(Lines(), original);

  Answer(ui::Answer::No);
  Click(Add().BitBtn1);
  EXPECT_EQ(FileLines().back(), kExample);
}

TEST_F(EditingTest, YearOfOneDigitIsRefusedAfterTheCompletion) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample("45", "7");
  Click(Add().BitBtn1);
  // The same completion puts 20 in front of a single digit, giving 207. That is still not four
  // digits, so the second click refuses it and moves the focus to the year.
  EXPECT_EQ(Add().Edit9->Text(), "207");
  Click(Add().BitBtn1);
  EXPECT_EQ(Messages().back(),
            "Attenzione: l'anno del concorso (\"207\") non è valido: scrivi le 4 cifre che lo compongono.");
  EXPECT_EQ(Add().ActiveControl, Add().Edit9);
  EXPECT_EQ(Lines(), original);
  EXPECT_EQ(FileLines(), original);
  EXPECT_TRUE(services.dialogs.questions.empty());
}

// One way to break a valid draw: spoil changes a single field of the add window, and field names
// the control that must receive the focus. It is a plain function pointer, so the lambdas in the
// table can't capture anything.
struct RefusalCase {
  const char* name;
  void (*spoil)(TForm7&);
  const char* field;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class AddRefusals : public EditingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AddRefusals, KeepTheFixedColumns) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample();
  // Runs after the valid draw has been typed, so the spoiled field is the sole reason for the
  // refusal.
  User([&] { GetParam().spoil(Add()); });
  Click(Add().BitBtn1);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Attenzione: ", 0), 0u) << Messages()[0];
  EXPECT_EQ(Add().ActiveControl, Add().FindControl(GetParam().field));
  EXPECT_EQ(Lines(), original);
  EXPECT_TRUE(services.dialogs.questions.empty());
}

// The values would break the column layout or the reading of a field: 1000 needs four places where
// a contest has three, and "1 " fills both places of a number but holds a blank. "Gio" is refused
// because the weekday is the two-letter "Gi".
INSTANTIATE_TEST_SUITE_P(
    Editing, AddRefusals,
    ::testing::Values(RefusalCase{"FourDigitContest", [](TForm7& f) { f.Edit8->UserType("1000"); }, "Edit8"},
                      RefusalCase{"ThreeDigitNumber", [](TForm7& f) { f.Edit4->UserType("123"); }, "Edit4"},
                      RefusalCase{"BlankInNumber", [](TForm7& f) { f.Edit2->UserType("1 "); }, "Edit2"},
                      RefusalCase{"FiveDigitYear", [](TForm7& f) { f.Edit9->UserType("20171"); }, "Edit9"},
                      RefusalCase{"EmptyDayItem", [](TForm7& f) { f.ComboBox2->UserSelect(31); }, "ComboBox2"},
                      RefusalCase{"UnknownWeekday", [](TForm7& f) { f.ComboBox1->UserType("Gio"); }, "ComboBox1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, EmptyCellsAndNonNumericContestAddNothing) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample();
  Type(Add().Edit5, "");
  Click(Add().BitBtn1);
  EXPECT_EQ(Messages().back(),
            "Una o piu' celle sono vuote, devi scrivere tutti i 7 numeri (compreso il numero Jolly) e il numero e "
            "l'anno del concorso da aggiungere");
  // The focus goes to the first number, not to the empty fifth one; the correct window, by
  // contrast, goes to the empty cell itself.
  EXPECT_EQ(Add().ActiveControl, Add().Edit1);

  // The empty cell is filled again first, so that the click reaches the conversion of the contest
  // instead of stopping at the empty-cell message.
  Type(Add().Edit5, "67");
  Type(Add().Edit8, "4a");
  Click(Add().BitBtn1);
  EXPECT_EQ(Messages().back(), "'4a' is not a valid integer value");
  EXPECT_EQ(Lines(), original);
  EXPECT_TRUE(services.dialogs.questions.empty());
}

TEST_F(EditingTest, DrawsAddedWithYesWaitAndAreSavedTogether) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample();
  Answer(ui::Answer::Yes);
  Click(Add().BitBtn1);
  // After Yes the numbers and the contest are cleared for the next draw, while the year and the
  // date stay. The file is still the old one, since the draw is waiting in memory.
  EXPECT_EQ(Add().Edit1->Text(), "");
  EXPECT_EQ(Add().Edit8->Text(), "");
  EXPECT_EQ(Add().Edit9->Text(), "2017");
  EXPECT_EQ(Add().ComboBox2->Text(), "13");
  EXPECT_EQ(Add().ActiveControl, Add().Edit1);
  EXPECT_EQ(FileLines(), original);
  EXPECT_TRUE(Add().Visible);

  TypeExample("46");
  Answer(ui::Answer::Yes);
  Click(Add().BitBtn1);
  TypeExample("47");
  // Closing the question counts as No: the three waiting draws are saved together and the window
  // closes.
  Answer(ui::Answer::Closed);
  Click(Add().BitBtn1);

  std::vector<std::string> expected = original;
  for (const char* contest : {"045", "046", "047"}) {
    expected.push_back(std::string("05 12 33 45 67 88 09 ") + contest + " 2017 04 13 04 2017");
  }
  EXPECT_EQ(FileLines(), expected);
  EXPECT_FALSE(Add().Visible);
}

TEST_F(EditingTest, FailedSaveReportsKeepsTheOldFileAndAddsNoCopy) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample();
  Answer(ui::Answer::No);
  {
    // Two lines take 90 bytes and a third brings the file to 135, above the limit of 100, so the
    // save must fail. The inner block ends the limit before the second attempt.
    const testsupport::FileSizeLimit fullDisk(100);
    Click(Add().BitBtn1);
  }
  ASSERT_EQ(services.dialogs.messages.size(), 1u);
  EXPECT_EQ(services.dialogs.messages[0].icon, ui::MsgIcon::Error);
  EXPECT_EQ(FileLines(), original);
  EXPECT_EQ(Lines(), original);
  EXPECT_TRUE(Add().Visible);

  // Nothing is typed again, because the window kept its fields. The result holds the draw once,
  // which proves that the failed attempt took its line back out of memory; otherwise this save
  // would write it twice.
  Answer(ui::Answer::No);
  Click(Add().BitBtn1);
  std::vector<std::string> expected = original;
  expected.push_back(kExample);
  EXPECT_EQ(FileLines(), expected);
}

// Load is not called, so no archive has been loaded when the buttons are clicked.
TEST_F(EditingTest, WithNoDrawsAddingAndCorrectingAreRefused) {
  Click(Main().BitBtn12);
  Click(Main().BitBtn26);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoDrawsToAdd, kNoDrawsToCorrect}));
  EXPECT_FALSE(Add().Visible);
  EXPECT_FALSE(Correct().Visible);

  // Even a window left open can't write an empty list over the archive.
  dir.Write("estrazioni.dat", "da non perdere\r\n");
  // Show opens the window without the main window's button, whose check would have refused, so the
  // add window's own check is what gets tested. The correct window's button is likewise clicked
  // while that window is hidden.
  User([&] { Add().Show(); });
  TypeExample();
  Answer(ui::Answer::No);
  Click(Add().BitBtn1);
  EXPECT_EQ(Messages().back(), kNoDrawsToAdd);
  Click(Correct().BitBtn1);
  EXPECT_EQ(Messages().back(), kNoDrawsToCorrect);
  EXPECT_EQ(dir.Read("estrazioni.dat"), "da non perdere\r\n");
  EXPECT_TRUE(Lines().empty());
}

TEST_F(EditingTest, AddWindowOpensOnTheLastDrawsWeekday) {
  Load(5);
  // Moves the viewer to draw 2, dated 3 March 2000, a Friday. Opening the add window must bring it
  // back to the last draw, dated 6 June 2000, a Tuesday, and offer that weekday.
  User([&] { Main().Edit7->UserType("2"); });
  ASSERT_EQ(Main().giornoo->Caption, "venerdì");
  Click(Main().BitBtn12);
  EXPECT_EQ(Main().tot->Caption, "5");
  EXPECT_EQ(Main().giornoo->Caption, "martedì");
  EXPECT_EQ(Add().ComboBox1->Text(), "Ma");
}

TEST_F(EditingTest, CorrectWindowIsFilledFromTheViewer) {
  Load(5);
  // Replaces the lines in memory only; the file keeps the five from Load. The weekday shown comes
  // from the stored code 04, not from the date: 3 April 2017 was a Monday, yet the window must
  // show "Gi".
  mwtest::LoadArchive(*app, {original[0], "05 12 33 45 67 88 09 045 2017 04 03 04 2017", original[2]});
  User([&] { Main().Edit7->UserType("2"); });
  Click(Main().BitBtn26);
  TForm16& c = Correct();
  EXPECT_TRUE(c.Visible);
  std::vector<std::string> texts;
  for (ui::Edit* e : {c.Edit1, c.Edit2, c.Edit3, c.Edit4, c.Edit5, c.Edit6, c.Edit7, c.Edit8, c.Edit9}) {
    texts.push_back(e->Text());
  }
  // Numbers and contest lose their leading zeros here, while the day and month below keep theirs.
  EXPECT_EQ(texts, (std::vector<std::string>{"5", "12", "33", "45", "67", "88", "9", "45", "2017"}));
  EXPECT_EQ(c.ComboBox1->Text(), "Gi");
  EXPECT_EQ(c.ComboBox2->Text(), "03");
  EXPECT_EQ(c.ComboBox3->Text(), "04");
  EXPECT_EQ(c.Label16->Caption, "Modifica Estrazione 2");
  EXPECT_EQ(c.Label17->Caption, "Modifica Estrazione 2");
  EXPECT_EQ(c.tot->Caption, "2");
}

TEST_F(EditingTest, CorrectionRewritesOnlyItsLine) {
  Load(500);
  User([&] { Main().Edit7->UserType("120"); });
  Click(Main().BitBtn26);
  // Draw 120 is 31 44 57 70 83 06 with Jolly 19, so a 1 repeats none of its numbers and the
  // correction is accepted.
  Type(Correct().Edit1, "1");
  Type(Correct().Edit8, "7");
  // Two answers for one click: Yes to the confirmation checked below, then No to the question
  // after it.
  Answer(ui::Answer::Yes);
  Answer(ui::Answer::No);
  Click(Correct().BitBtn1);

  EXPECT_EQ(services.dialogs.questions.front(),
            "Attenzione: stai per modificare l'Estrazione N° 120, vuoi continuare?");
  std::vector<std::string> expected = original;
  // Draw 120 is at index 119. The first number takes offsets 0 and 1, the next 19 characters run
  // through the Jolly and its space, and the contest takes offsets 21 to 23; the rest is copied
  // from 24.
  expected[119] = "01" + original[119].substr(2, 19) + "007" + original[119].substr(24);
  EXPECT_EQ(FileLines(), expected);
  EXPECT_EQ(Lines(), expected);
  EXPECT_EQ(Correct().Edit1->Text(), "01");
}

TEST_F(EditingTest, CorrectionAnsweredNoOrWithEmptyCellsChangesNothing) {
  Load(10);
  // No draw was chosen in the viewer, so the window opens on the last one, number 10.
  Click(Main().BitBtn26);
  Type(Correct().Edit5, "");
  Click(Correct().BitBtn1);
  EXPECT_EQ(Messages().back(), "Una o piu' celle sono vuote, risolvi il problema prima di continuare");
  EXPECT_EQ(Correct().ActiveControl, Correct().Edit5);
  EXPECT_TRUE(services.dialogs.questions.empty());

  Type(Correct().Edit5, "3");
  Answer(ui::Answer::No);
  Click(Correct().BitBtn1);
  // After No the typed value stays in the field, although neither the lines nor the file have
  // changed.
  EXPECT_EQ(Correct().Edit5->Text(), "3");
  EXPECT_EQ(FileLines(), original);
  EXPECT_EQ(Lines(), original);
}

TEST_F(EditingTest, CorrectionRefusesAYearOfOneDigitAndAFailedSaveKeepsTheOldLine) {
  Load(10);
  User([&] { Main().Edit7->UserType("4"); });
  Click(Main().BitBtn26);
  Type(Correct().Edit9, "7");
  Answer(ui::Answer::Yes);
  Click(Correct().BitBtn1);
  // This window pads the year to two digits, giving 07, where the add window would put 20 in
  // front. Either way the result is not four digits and is refused.
  EXPECT_EQ(Correct().Edit9->Text(), "07");
  EXPECT_EQ(Messages().back(),
            "Attenzione: l'anno del concorso (\"07\") non è valido: scrivi le 4 cifre che lo compongono.");
  EXPECT_EQ(Correct().ActiveControl, Correct().Edit9);
  EXPECT_EQ(Lines(), original);

  // 2000 is the contest year draw 4 already had, and 1 is not among its numbers, so the draw is
  // valid and just the save can fail. The ten lines take 450 bytes against a limit of 100.
  Type(Correct().Edit9, "2000");
  Type(Correct().Edit1, "1");
  Answer(ui::Answer::Yes);
  {
    const testsupport::FileSizeLimit fullDisk(100);
    Click(Correct().BitBtn1);
  }
  EXPECT_EQ(services.dialogs.messages.back().icon, ui::MsgIcon::Error);
  EXPECT_EQ(Lines(), original);
  EXPECT_EQ(FileLines(), original);
}

TEST_F(EditingTest, CorrectWindowStepsThroughTheDraws) {
  Load(10);
  User([&] { Main().Edit7->UserType("5"); });
  Click(Main().BitBtn26);
  // One step back from 5 gives 4, and two steps forward give 6; the title must follow the draw on
  // show.
  Click(Correct().BitBtn3);
  EXPECT_EQ(Correct().tot->Caption, "4");
  Click(Correct().BitBtn5);
  Click(Correct().BitBtn5);
  EXPECT_EQ(Correct().tot->Caption, "6");
  EXPECT_EQ(Correct().Label16->Caption, "Modifica Estrazione 6");
}

TEST_F(EditingTest, PasteFillsTheAddWindowAndAdvancesTheWeekday) {
  Load(1);
  mwtest::LoadArchive(*app, {"01 02 03 04 05 06 07 044 2017 02 11 04 2017"});
  Click(Main().BitBtn12);
  EXPECT_EQ(Add().ComboBox1->Text(), "Ma");
  // The first line holds eleven groups of digits: contest, day, month, year, six numbers and the
  // Jolly. The numbers on the second line must not be counted with them.
  services.clipboard.text = "Concorso 45 del 6/4/2017: 5 12 33 45 67 88 Jolly 9\r\naltro testo 1 2 3";
  Click(Add().BitBtn4);
  EXPECT_EQ(Add().Edit8->Text(), "45");
  EXPECT_EQ(Add().ComboBox2->Text(), "6");
  EXPECT_EQ(Add().ComboBox3->Text(), "4");
  EXPECT_EQ(Add().Edit9->Text(), "2017");
  EXPECT_EQ(Add().Edit1->Text(), "5");
  EXPECT_EQ(Add().Edit7->Text(), "9");
  // 6 April 2017 was a Thursday, so the weekday fits the pasted date and the add below is
  // accepted.
  EXPECT_EQ(Add().ComboBox1->Text(), "Gi");
  EXPECT_EQ(app->Form28->Memo2->Lines.Count(), 11);
  // Pasting only fills the fields; the archive gains its line at the click on BitBtn1.
  EXPECT_EQ(Lines().size(), 1u);

  Answer(ui::Answer::No);
  Click(Add().BitBtn1);
  EXPECT_EQ(FileLines().back(), "05 12 33 45 67 88 09 045 2017 04 06 04 2017");
}

// Each row types the example draw with one value no draw can have; nothing may be written.
struct ImpossibleCase {
  const char* name;
  int field;  // Edit1..Edit7 = 0..6, then weekday 9, day 10, month 11 (the entry's order)
  const char* text;
  const char* message;
};

void PrintTo(const ImpossibleCase& c, std::ostream* os) { *os << c.name; }

class ImpossibleDrawTest : public EditingTest, public ::testing::WithParamInterface<ImpossibleCase> {};

TEST_P(ImpossibleDrawTest, AddRefusesAndWritesNothing) {
  const ImpossibleCase& c = GetParam();
  Load(2);
  Click(Main().BitBtn12);
  TypeExample();
  // The order must match the field numbers in the cases. Places 7 and 8 are the contest and the
  // contest year, which no case uses.
  ui::Control* const controls[] = {Add().Edit1, Add().Edit2,     Add().Edit3,     Add().Edit4,
                                   Add().Edit5, Add().Edit6,     Add().Edit7,     Add().Edit8,
                                   Add().Edit9, Add().ComboBox1, Add().ComboBox2, Add().ComboBox3};
  User([&] {
    // The array holds base pointers, so the cast picks the kind of control: the one that doesn't
    // fit gives null and its line does nothing.
    if (auto* edit = dynamic_cast<ui::Edit*>(controls[c.field])) edit->UserType(c.text);
    if (auto* combo = dynamic_cast<ui::ComboBox*>(controls[c.field])) combo->UserType(c.text);
  });
  Click(Add().BitBtn1);
  EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(Lines(), original);
  EXPECT_EQ(FileLines(), original);
  EXPECT_EQ(Add().ActiveControl, controls[c.field]);
}

// The values are well formed in width, so they get past the layout checks and fail on their
// meaning. A repeat is blamed on the later field: 12 typed in the fourth cell repeats the second,
// and the focus goes to the fourth.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleDrawTest,
    ::testing::Values(
        ImpossibleCase{"NumberAbove90", 1, "95",
                       "Attenzione: il 2° numero (\"95\") non è valido: i numeri vanno da 1 a 90."},
        ImpossibleCase{"NumberZero", 0, "00",
                       "Attenzione: il 1° numero (\"00\") non è valido: i numeri vanno da 1 a 90."},
        ImpossibleCase{"JollyAbove90", 6, "91",
                       "Attenzione: il Numero Jolly (\"91\") non è valido: i numeri vanno da 1 a 90."},
        ImpossibleCase{"RepeatedNumber", 3, "12",
                       "Attenzione: il numero 12 è scritto due volte: i sette numeri dell'estrazione, compreso il "
                       "Numero Jolly, sono tutti diversi."},
        ImpossibleCase{"JollyAmongTheSix", 6, "88",
                       "Attenzione: il numero 88 è scritto due volte: i sette numeri dell'estrazione, compreso il "
                       "Numero Jolly, sono tutti diversi."},
        ImpossibleCase{"DayTheMonthHasNot", 10, "31",
                       "Attenzione: il giorno (\"31\") non esiste nel mese 04/2017, che ha 30 giorni."},
        ImpossibleCase{"MonthThirteen", 11, "13", "Attenzione: il mese (\"13\") non esiste: scrivi un mese da 1 a 12."},
        ImpossibleCase{"DayZero", 10, "00",
                       "Attenzione: il giorno (\"00\") non esiste nel mese 04/2017, che ha 30 giorni."},
        ImpossibleCase{"WrongWeekday", 9, "Sa",
                       "Attenzione: il 13/04/2017 è giovedì, non sabato: scegli il giorno della settimana giusto."}),
    [](const ::testing::TestParamInfo<ImpossibleCase>& info) { return std::string(info.param.name); });

TEST_F(EditingTest, LeapDayOnlyInLeapYears) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample("45", "2017");
  User([&] {
    Add().ComboBox1->UserType("Ma");
    Add().ComboBox2->UserType("29");
    Add().ComboBox3->UserType("02");
  });
  Click(Add().BitBtn1);
  // A single message, about the day: it has to be checked before the weekday, since 29 February
  // 2017 has no weekday to compare with.
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Attenzione: il giorno (\"29\") non esiste nel mese 02/2017, che ha 28 giorni."});
  Type(Add().Edit9, "2016");
  User([&] { Add().ComboBox1->UserType("Lu"); });  // 29 February 2016 was a Monday
  Answer(ui::Answer::No);
  Click(Add().BitBtn1);
  EXPECT_EQ(FileLines().back(), "05 12 33 45 67 88 09 045 2016 01 29 02 2016");
}

TEST_F(EditingTest, CorrectionRefusesAnImpossibleDraw) {
  Load(10);
  User([&] { Main().Edit7->UserType("4"); });
  Click(Main().BitBtn26);
  // The first number of draw 4 is 4 * 7 + 1 = 29, so copying it into the second cell makes the
  // repeat named in the message.
  Type(Correct().Edit2, Correct().Edit1->Text());
  Answer(ui::Answer::Yes);
  Click(Correct().BitBtn1);
  EXPECT_EQ(Messages().back().rfind("Attenzione: il numero 29 è scritto due volte", 0), 0u) << Messages().back();
  EXPECT_EQ(Correct().ActiveControl, Correct().Edit2);
  EXPECT_EQ(Lines(), original);
  EXPECT_EQ(FileLines(), original);
}

TEST_F(EditingTest, PasteRefusesAnImpossibleDrawAndLeavesTheAddWindow) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample();
  // The first text has two errors, 95 and a repeated 12, and just the 95 is reported. The second
  // has valid numbers but a day that April lacks.
  for (const char* text : {"Concorso 1 del 01/01/2026: 5 95 12 12 40 50 Jolly 60",
                           "Concorso 1 del 31/04/2026: 5 9 12 13 40 50 Jolly 60"}) {
    services.clipboard.text = text;
    Click(Add().BitBtn4);
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Attenzione: il 2° numero (\"95\") non è valido: i numeri vanno da 1 a 90.",
                            "Attenzione: il giorno (\"31\") non esiste nel mese 04/2026, che ha 30 giorni."}));
  // The fields still hold the typed example: a refused paste must not leave part of its values
  // behind.
  EXPECT_EQ(Add().Edit2->Text(), "12");
  EXPECT_EQ(Add().Edit8->Text(), "45");
  EXPECT_EQ(Add().ComboBox2->Text(), "13");
}

TEST_F(EditingTest, EmptyArchiveThatLoadedTakesItsFirstDraw) {
  dir.Write("estrazioni.dat", "");
  // An empty file loads successfully with no draws. Adding is then allowed, so what counts is
  // whether the archive was loaded, not how many draws it has.
  ASSERT_TRUE(app->Formestra->ParseArchive());
  Click(Main().BitBtn12);
  ASSERT_TRUE(Add().Visible);
  TypeExample();
  Answer(ui::Answer::No);
  Click(Add().BitBtn1);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"L'aggiornamento del database estrazioni è stato eseguito con successo!"});
  EXPECT_EQ(dir.Read("estrazioni.dat"), std::string(kExample) + "\r\n");
  EXPECT_EQ(app->state.DrawCount(), 1);

  // A load that fails refuses again, so the lines of an unread file are never written over it.
  dir.Write("estrazioni.dat", "05 12 33\r\n");
  EXPECT_FALSE(app->Formestra->ParseArchive());
  // Opens the window directly again, so that its own check has to refuse after the failed load.
  User([&] { Add().Show(); });
  TypeExample("46");
  Click(Add().BitBtn1);
  EXPECT_EQ(Messages().back(), kNoDrawsToAdd);
  EXPECT_EQ(dir.Read("estrazioni.dat"), "05 12 33\r\n");
}

TEST_F(EditingTest, PasteWithTheWrongNumberOfGroupsChangesNothing) {
  Load(2);
  Click(Main().BitBtn12);
  TypeExample();
  const std::string help =
      "In questo pannello puoi inserire manualmente una o più estrazioni. Dopo aver compilato tutti i campi clicca "
      "il pulsante \"Aggiungi\".";
  // A paste needs eleven groups: these texts have ten, twelve, none and none. The twelfth stands
  // on the same line as the others, unlike the extra numbers in the accepted paste above.
  for (const char* text : {"45 13 04 2017 5 12 33 45 67 88", "45 13 04 2017 5 12 33 45 67 88 9 1", "", "nulla"}) {
    services.clipboard.text = text;
    Click(Add().BitBtn4);
    EXPECT_EQ(Messages().back(), help) << text;
  }
  EXPECT_EQ(Messages().size(), 4u);
  EXPECT_EQ(Add().Edit1->Text(), "5");
  EXPECT_EQ(Add().Edit8->Text(), "45");
  EXPECT_EQ(Add().ComboBox1->Text(), "Gi");
}

}  // namespace
