// The system checker and the track record through their real widgets: a builder's system handed
// over, stepped through and checked whole; a system followed over a range and the draw moved.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "statistics/analysis_fixture.h"
#include "systems/reduced_system_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_checker_window.h"
#include "systems/track_record_hand_over.h"
#include "systems/track_record_window.h"

namespace {

class SystemWindowsQtTest : public qttest::AppFrontFixture<analysistest::AnalysisFixture> {
 protected:
  void SetUp() override {
    // Draw d (1..20): d, d+10, .. d+50, the Jolly d+60.
    std::vector<Draw> draws;
    for (int d = 1; d <= 20; ++d)
      draws.push_back(analysistest::MakeDraw({d, d + 10, d + 20, d + 30, d + 40, d + 50}, d + 60));
    Load(draws);
  }

  // Seven numbers developed and confirmed in the builder, handed to the system checker at draw 4.
  TForm46& HandOverBuilderSystem() {
    Tsistem& b = *app->sistem;
    User([&] { b.Show(); });
    for (int n : {5, 15, 25, 35, 45, 55, 1}) User([&] { b.GridButton(n)->Click(); });
    Press(*b.BitBtn1);  // "Calcola"
    Press(*b.BitBtn3);  // "Conferma"
    b.Label50->Caption = "4";
    Press(*b.BitBtn9);
    return *app->Form46;
  }
};

TEST_F(SystemWindowsQtTest, BuilderSystemIsSteppedThroughAndCheckedWhole) {
  TForm46& w = HandOverBuilderSystem();
  ASSERT_TRUE(w.Visible);
  front->Sync();
  EXPECT_EQ(W<QLineEdit>(*w.Edit14)->text(), QStringLiteral("7"));
  EXPECT_EQ(w.tot->Caption, "5");

  Press(*w.SpeedButton1);
  EXPECT_EQ(w.Label43->Caption, "Scheda 2");
  Press(*w.SpeedButton2);
  EXPECT_EQ(w.Label43->Caption, "Scheda 1");
  TypeInto(*w.Edit1, QStringLiteral("3"));
  EXPECT_EQ(w.Label43->Caption, "Scheda 3");

  Press(*w.BitBtn9);  // "Controlla Tutte le Schede"
  EXPECT_EQ(w.totambi->Caption, "1");
  front->Sync();
  auto* sei = W<QComboBox>(*w.ComboBox2);
  ASSERT_NE(sei, nullptr);
  ASSERT_EQ(sei->count(), 1);
  const std::string seiTicket = sei->itemText(0).toStdString();
  if (seiTicket == "1") Press(*w.SpeedButton1);
  EXPECT_NE(w.Label43->Caption, "Scheda " + seiTicket);
  Choose(*w.ComboBox2, 0);
  EXPECT_EQ(w.Label43->Caption, "Scheda " + seiTicket);
  EXPECT_EQ(w.SystemTicketClassCounts[tickets::kSei], 1);

  Press(*w.BitBtn2);  // the next draw
  EXPECT_EQ(w.tot->Caption, "6");
  EXPECT_EQ(app->Form1->tot->Caption, "6");
}

// A second system handed over after the first shows none of the first one's wins.
TEST_F(SystemWindowsQtTest, ASecondSystemShowsNoWinsOfTheFirst) {
  TForm46& w = HandOverBuilderSystem();
  Press(*w.BitBtn9);  // "Controlla Tutte le Schede"
  ASSERT_EQ(Shown(w.totambi), "1");
  ASSERT_GT(W<QComboBox>(*w.ComboBox3)->count(), 0);

  TForm60& s = *app->Form60;
  User([&] { s.Show(); });
  Press(s.SystemButton(1));
  for (int i = 1; i <= 10; ++i) TypeInto(s.NumberEdit(i), QString::number(i + 60));
  Press(s.SpeedButton49);  // "Elabora"
  Press(s.BitBtn9);
  EXPECT_EQ(w.Caption, "Controllo Vincite Sistema Selezionato: 10 numeri in 10 sestine");
  for (ui::Label* total : {w.totterni, w.totquaterne, w.totcinquine, w.totcinquinepiu, w.totambi}) {
    EXPECT_EQ(Shown(total), "0") << total->Name;
  }
  for (ui::ComboBox* list : {w.ComboBox1, w.ComboBox2, w.ComboBox3, w.ComboBox4, w.ComboBox5}) {
    EXPECT_EQ(W<QComboBox>(*list)->count(), 0) << list->Name;
    EXPECT_EQ(W<QComboBox>(*list)->currentText(), QString()) << list->Name;
  }
}

TEST_F(SystemWindowsQtTest, TrackRecordRunsOverTheRangeTypedAndMovesTheDraw) {
  TrackRecordSystem system;
  system.rows = {"05 15 25 01 02 03", "40 41 42 43 44 46"};
  const char* numbers[] = {"05", "15", "25", "01", "02", "03", "40", "41"};
  for (int k = 0; k < 8; ++k) system.numbers[static_cast<std::size_t>(k)] = numbers[k];
  system.title = "8 numeri in 12 sestine";
  system.selectedSystemRows = [] { return 2; };
  User([&] { TrackRecordHandOver(*app, system); });
  TForm32& w = *app->Form32;
  ASSERT_TRUE(w.Visible);

  TypeInto(*w.ComboBox6, QStringLiteral("3"));
  Press(*w.BitBtn1);
  EXPECT_EQ(w.ComboBox7->Text(), "20");
  // The first column has three numbers of draw 5 only: 15 draws since, one outing in 18.
  EXPECT_EQ(w.Label35->Caption, "15");
  EXPECT_EQ(w.Label33->Caption, "18");

  Press(*w.BitBtn4);  // "1° Estrazione"
  EXPECT_EQ(w.tot->Caption, "1");
  EXPECT_EQ(w.NumberEdit(4)->Font.Color, ui::clRed);  // 1
  Press(*w.BitBtn3);                                  // "Avanti"
  EXPECT_EQ(w.tot->Caption, "2");
  EXPECT_EQ(w.NumberEdit(5)->Font.Color, ui::clRed);  // 2
  Press(*w.BitBtn8);
  EXPECT_FALSE(w.Visible);
}

}  // namespace
