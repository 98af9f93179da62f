// The biorhythm window: the worked example, refusals, the reference date, clearing and the saved
// birth dates.
#include "personal/biorhythm_window.h"

#include <chrono>
#include <ctime>

#include <gtest/gtest.h>

#include "mainwindow/main_window.h"
#include "support/app_fixture.h"

namespace {

using B = BiorhythmCycle;

// Drives the real biorhythm form through simulated typing and clicks, then reads back its
// captions, signs and markers. The base numbers 22, 45 and 88 are put in the main window first,
// because each cycle's three numbers come from them: the cycle day is added and 90 is taken off
// when the sum passes it. Tests go through Compute and compare what Numbers and Signs report as
// visible.
class BiorhythmWindow : public testsupport::AppFixture {
 protected:
  BiorhythmWindow() : form(*app->Form62) {
    app->Form1->numer1->SetText("22");
    app->Form1->numer2->SetText("45");
    app->Form1->numer3->SetText("88");
  }

  // Enters a birth date and a reference date, then presses the compute button. The calendar is
  // touched only when it isn't already on the wanted day. CalendarDate lists day, month, year,
  // while the parameters and UserSelect run year, month, day.
  void Compute(const std::string& birth, int year, int month, int day) {
    User([&] { form.MaskEdit1->UserType(birth); });
    if (form.ReferenceDate() != CalendarDate{day, month, year}) {
      User([&] { form.Calendar1->UserSelect(year, month, day); });
    }
    User([&] { form.BitBtn1->UserClick(); });
  }
  // Reads nine entries, three per cycle, physical first. A hidden number reads "-" even if its
  // caption still holds an old value, so the result tells what the user sees.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> texts;
    for (B cycle : {B::Physical, B::Emotional, B::Intellectual}) {
      for (int k = 1; k <= 3; ++k)
        texts.push_back(form.Number(cycle, k)->Visible ? form.Number(cycle, k)->Caption.Value() : "-");
    }
    return texts;
  }
  // The names of the phase and best-moment signs shown, in cycle order.
  std::vector<std::string> Signs() const {
    std::vector<std::string> shown;
    for (B cycle : {B::Physical, B::Emotional, B::Intellectual}) {
      const auto& s = form.Signs(cycle);
      // Within a cycle the order is fixed: phase signs, then arrows, then the best-moment sign, so
      // expected lists must follow it.
      for (ui::Label* l : {s.fulmine, s.felice, s.triste, s.frecciasu, s.frecciagiu, s.best}) {
        if (l->Visible) shown.push_back(l->Name);
      }
    }
    return shown;
  }
  // Sets the clock the program reads, so "today" doesn't depend on the machine. The time is noon,
  // far enough from midnight that a one-hour daylight-saving shift in mktime can't change the
  // date.
  void SetToday(int year, int month, int day) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so June 2007 is stored as 107 and 5.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    services.clock.now = std::chrono::system_clock::from_time_t(std::mktime(&t));
  }
  std::string File() const { return dir.Read("files/biorit.brt"); }

  TForm62& form;
};

TEST_F(BiorhythmWindow, TheWorkedExample) {
  // 13475 days lie between the two dates. The remainders by 23, 28 and 33 are 20, 7 and 11, the
  // three cycle days checked below.
  Compute("01/01/1970", 2006, 11, 23);
  EXPECT_EQ(form.PhysicalCycleDay, 20);
  EXPECT_EQ(form.EmotionalCycleDay, 7);
  EXPECT_EQ(form.IntellectualCycleDay, 11);
  // Physical: 22+20=42, 45+20=65, 88+20=108, which wraps to 18. Emotional adds 7, so 95 wraps to
  // 5, and intellectual adds 11, so 99 wraps to 9.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"42", "65", "18", "29", "52", "5", "33", "56", "9"}));
  EXPECT_EQ(Signs(),
            (std::vector<std::string>{"triste", "frecciasu", "felice2", "frecciagiu2", "felice3", "frecciagiu3"}));
  EXPECT_EQ(form.Label7->Caption, "Il Bioritmo Calcolato sulla Data: 01/01/1970");
  EXPECT_EQ(form.Label8->Caption, form.Label7->Caption);
  EXPECT_EQ(form.MarkersShown, 1);
  EXPECT_EQ(form.Marker(B::Physical)->Left, 480);
  EXPECT_EQ(form.Marker(B::Physical)->Top, 73);
  EXPECT_EQ(form.Marker(B::Emotional)->Left, 146);
  EXPECT_EQ(form.Marker(B::Intellectual)->Top, 78);
  EXPECT_TRUE(form.BitBtn3->Enabled && form.BitBtn17->Enabled && form.BitBtn4->Enabled && form.Image80->Visible);
  EXPECT_TRUE(Messages().empty());
}

// Birth on the reference date itself is accepted and gives day 0 in the three cycles, so the base
// numbers come out unchanged. One day earlier gives day 1, where the best-moment signs join the
// phase signs and arrows.
TEST_F(BiorhythmWindow, DayCountsZeroAndOne) {
  Compute("23/11/2006", 2006, 11, 23);
  EXPECT_EQ(Signs(),
            (std::vector<std::string>{"fulmine", "frecciasu", "fulmine2", "frecciasu2", "fulmine3", "frecciasu3"}));
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"22", "45", "88", "22", "45", "88", "22", "45", "88"}));
  Compute("22/11/2006", 2006, 11, 23);
  EXPECT_EQ(Signs(), (std::vector<std::string>{"felice", "frecciasu", "fs1", "felice2", "frecciasu2", "es1", "felice3",
                                               "frecciasu3", "is1"}));
  // 88+1=89 is still within 90, so nothing is taken off.
  EXPECT_EQ(Numbers()[2], "89");
}

// A refusal must come before any result is overwritten. The three tries fail for different
// reasons: 2001 has no 29 February, the 24th lies after the reference date, and the last date is
// valid (2000 is a leap year) but a base number isn't an integer.
TEST_F(BiorhythmWindow, RefusedComputationsLeaveTheLastResult) {
  Compute("01/01/1970", 2006, 11, 23);
  const std::vector<std::string> before = Numbers();
  Compute("29/02/2001", 2006, 11, 23);
  Compute("24/11/2006", 2006, 11, 23);
  app->Form1->numer2->SetText("x");
  Compute("29/02/2000", 2006, 11, 23);
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_EQ(Messages()[0], "Data non valida!");
  EXPECT_NE(Messages()[1].find("successiva"), std::string::npos);
  EXPECT_EQ(Messages()[2], "'x' is not a valid integer value");
  EXPECT_EQ(Numbers(), before);
  EXPECT_EQ(form.PhysicalCycleDay, 20);
  EXPECT_EQ(form.Label7->Caption, "Il Bioritmo Calcolato sulla Data: 01/01/1970");
}

// A month step lands on the first of the neighbouring month whatever the day was: 20 December goes
// to 1 January of the next year, and 31 January to 1 February, so a day the new month lacks can't
// arise. The return button shows only while the reference date differs from today.
TEST_F(BiorhythmWindow, MonthStepsCrossYearsAndAzzeraComesBackToToday) {
  SetToday(2007, 6, 5);
  EXPECT_FALSE(form.SpeedButton3->Visible);
  User([&] { form.Calendar1->UserSelect(2006, 12, 20); });
  User([&] { form.SpeedButton1->UserClick(); });
  EXPECT_EQ(form.ReferenceDate(), (CalendarDate{1, 1, 2007}));
  EXPECT_EQ(form.Label9->Caption, "1 Gennaio 2007");
  EXPECT_TRUE(form.SpeedButton3->Visible);
  User([&] { form.SpeedButton2->UserClick(); });
  EXPECT_EQ(form.Label10->Caption, "1 Dicembre 2006");
  User([&] { form.Calendar1->UserSelect(2007, 1, 31); });
  User([&] { form.SpeedButton1->UserClick(); });
  EXPECT_EQ(form.ReferenceDate(), (CalendarDate{1, 2, 2007}));
  User([&] { form.SpeedButton3->UserClick(); });
  EXPECT_EQ(form.ReferenceDate(), (CalendarDate{5, 6, 2007}));
  EXPECT_EQ(form.Label9->Caption, "5 Giugno 2007");
  EXPECT_TRUE(form.UseCurrentDate());
  EXPECT_FALSE(form.SpeedButton3->Visible);
}

// Results belong to the last press of the compute button. Editing either date updates only its own
// display, so Label7 keeps naming the date the numbers were computed for.
TEST_F(BiorhythmWindow, ChangingTheDatesComputesNothing) {
  Compute("01/01/1970", 2006, 11, 23);
  User([&] { form.Calendar1->UserSelect(2007, 3, 5); });
  User([&] { form.MaskEdit1->UserType("02/02/1980"); });
  EXPECT_EQ(form.PhysicalCycleDay, 20);
  EXPECT_EQ(form.Label7->Caption, "Il Bioritmo Calcolato sulla Data: 01/01/1970");
  EXPECT_EQ(form.Label13->Caption, "02/02/1980");
}

TEST_F(BiorhythmWindow, ClearingReturnsToTheFirstState) {
  SetToday(2007, 6, 5);
  Compute("01/01/1970", 2006, 11, 23);
  User([&] { form.BitBtn3->UserClick(); });
  EXPECT_EQ(form.ReferenceDate(), (CalendarDate{5, 6, 2007}));
  EXPECT_EQ(form.Label13->Caption, "");
  EXPECT_EQ(form.MaskEdit1->Text(), "01/01/1970");
  EXPECT_EQ(form.Label7->Caption, "Il Bioritmo Calcolato sulla Data:");
  EXPECT_EQ(Numbers(), std::vector<std::string>(9, "-"));
  EXPECT_TRUE(Signs().empty());
  EXPECT_FALSE(form.BitBtn3->Enabled || form.BitBtn17->Enabled || form.BitBtn4->Enabled || form.Image80->Visible);
  EXPECT_EQ(form.MarkersShown, 0);
  EXPECT_FALSE(form.Marker(B::Physical)->Visible);
  // Clearing hides the number but leaves its caption, so visibility and not text decides whether a
  // result is on show.
  EXPECT_EQ(form.Number(B::Physical, 1)->Caption, "42");
}

// Follows the saved list from no folder at all to two dates and back to an empty file. Showing the
// window creates the folder, and the delete icon appears only while something is saved.
TEST_F(BiorhythmWindow, BirthDatesAreSavedOncePickedAndDeleted) {
  std::filesystem::remove_all(dir.path() / "files");
  form.Show();
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "files"));
  EXPECT_FALSE(form.Image31->Visible);
  EXPECT_EQ(form.MaskEdit1->Text(), "01/01/1970");

  // Four saves give four messages: the default date, a new date, the same date again, and 31
  // April, which doesn't exist. Only the first two reach the file.
  User([&] { form.Image27->UserClick(); });
  User([&] { form.MaskEdit1->UserType("23/04/1975"); });
  User([&] { form.Image27->UserClick(); });
  User([&] { form.Image27->UserClick(); });
  User([&] { form.MaskEdit1->UserType("31/04/1975"); });
  User([&] { form.Image27->UserClick(); });
  EXPECT_EQ(File(), "01/01/1970\r\n23/04/1975\r\n");
  ASSERT_EQ(Messages().size(), 4u);
  EXPECT_EQ(Messages()[0].rfind("La data 01/01/1970 è stata salvata correttamente.", 0), 0u);
  EXPECT_EQ(Messages()[2], "Attenzione, data già presente tra le date salvate.");
  EXPECT_EQ(Messages()[3], "Data non valida!");
  EXPECT_TRUE(form.Image31->Visible);
  EXPECT_EQ(form.Image47->Hint,
            "TIP: Passa con il mouse sopra le icone (Dischetto o Gomma) per vederne la spiegazione.");

  const auto& picks = form.PopupMenu1->Items.Items();
  EXPECT_EQ(picks[1]->Caption, "Seleziona la Data: 23/04/1975");
  // Menu entries beyond the saved dates exist but are hidden, so index 2 can be read with two
  // dates saved.
  EXPECT_FALSE(picks[2]->Visible);
  User([&] { picks[1]->UserClick(); });
  EXPECT_EQ(form.MaskEdit1->Text(), "23/04/1975");
  EXPECT_EQ(form.Label14->Caption, "23/04/1975");

  // Deleting the first date moves the other up to index 0, so the same entry is clicked again
  // below to delete the second one.
  User([&] { form.PopupMenu2->Items.Items()[0]->UserClick(); });
  EXPECT_EQ(File(), "23/04/1975\r\n");
  EXPECT_EQ(Messages().back(), "Data 01/01/1970 Eliminata con Successo!");
  EXPECT_EQ(form.MaskEdit1->Text(), "23/04/1975");
  User([&] { form.PopupMenu2->Items.Items()[0]->UserClick(); });
  EXPECT_EQ(File(), "");
  EXPECT_FALSE(form.Image31->Visible);
  EXPECT_EQ(form.Image47->Hint, "TIP: Passa con il mouse sopra l'icona (Dischetto) per vederne la spiegazione.");
}

// The empty line in the file takes no place in the menu: the third line becomes its second entry.
TEST_F(BiorhythmWindow, ShowingTheWindowPutsTheFirstSavedDateInTheField) {
  dir.Write("files/biorit.brt", "12/12/1912\r\n\r\n02/02/1980\r\n");
  form.Show();
  EXPECT_EQ(form.MaskEdit1->Text(), "12/12/1912");
  const auto& picks = form.PopupMenu1->Items.Items();
  EXPECT_EQ(picks[1]->Caption, "Seleziona la Data: 02/02/1980");
  EXPECT_FALSE(picks[2]->Visible);
}

}  // namespace
