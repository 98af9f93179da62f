// The cabalistic, fortune and custom method windows through their real widgets, on the bundled archive:
// numbers proposed for the shown draw, the back-test run with its progress shown, and the exports.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app_front_fixture.h"
#include "mainwindow/main_window.h"
#include "memorandum/memorandum_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/custom_method_window.h"
#include "methods/fortune_methods_window.h"
#include "systems/reduced_system_window.h"

namespace {

class MethodWindowsQtTest : public qttest::AppFrontFixture<> {
 protected:
  MethodWindowsQtTest() {
    UseBundledArchive();
    // Counts the repaints a handler asks for (a progress bar inside a long run).
    app->ctx.onRepaint = [this, repaint = app->ctx.onRepaint] {
      ++repaints;
      if (repaint) repaint();
    };
  }

  int repaints = 0;
};

TEST_F(MethodWindowsQtTest, TheCabalisticWindowProposesRunsItsBacktestAndExports) {
  const int count = app->state.DrawCount();
  Press(app->Form1->BitBtn22);
  TForm39& w = *app->Form39;
  ASSERT_TRUE(w.Visible);
  Press(w.BitBtn3);
  EXPECT_EQ(w.tot->Caption, "1");
  Press(w.BitBtn5);
  EXPECT_EQ(w.Label3->Caption, "Metodo della Piccola Croce");
  EXPECT_EQ(Shown(w.Label11), "Calcolato alla estrazione numero 1");
  EXPECT_NE(Shown(w.best[0]), "0");
  Press(w.BitBtn2);
  EXPECT_EQ(w.tot->Caption, "2");

  // The back-test takes far less than its half a minute here: it asks nothing, paints nothing on the way
  // (the end state shows when it returns), and ends on the last draw with the last method's numbers
  // computed at the draw before it.
  Press(w.BitBtn12);
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(repaints, 0);
  EXPECT_EQ(w.ComboBox3->Text(), std::to_string(count));
  EXPECT_EQ(Shown(w.Label14), "Andamento dei Metodi dall'Estrazione N. 1 all'Estrazione N. " + std::to_string(count));
  EXPECT_EQ(Shown(app->Form1->tot), std::to_string(count));
  EXPECT_EQ(Shown(w.tot), std::to_string(count));
  EXPECT_EQ(Shown(w.Label3), "Metodo Zeta");
  EXPECT_EQ(Shown(w.Label11), "Calcolato alla estrazione numero " + std::to_string(count - 1));
  EXPECT_TRUE(W(w.SpeedButton3)->isVisible());

  Press(w.BitBtn13);
  EXPECT_TRUE(app->sistem->Visible);
  EXPECT_EQ(app->sistem->Slot(10)->Text(), w.best[9]->Caption);
  EXPECT_EQ(app->sistem->Label50->Caption, std::to_string(count - 1));
}

// Each family keeps its own spelling beside the quaterne count, on the real label too.
TEST_F(MethodWindowsQtTest, TheQuaterneCaptionKeepsEachWindowsOwnSpelling) {
  const auto caption = [this](ui::Form& form) -> std::string {
    User([&form] { form.Show(); });
    for (ui::Control* control : form.AllControls()) {
      if (control->Name == "Label5") return Shown(control);
    }
    return "<none>";
  };
  EXPECT_EQ(caption(*app->Form39), "Totale Quatrro:");
  EXPECT_EQ(caption(*app->Form41), "Totale Quattro:");
}

TEST_F(MethodWindowsQtTest, TheFortuneWindowComputesFromTypedNumbersAndExportsToTheMemorandum) {
  Press(app->Form1->BitBtn19);
  TForm41& w = *app->Form41;
  const char* typed[] = {"89", "18", "35", "54", "33", "81", "86"};
  const auto boxes = w.ViewerNumbers();
  for (std::size_t i = 0; i < 7; ++i) TypeInto(boxes[i], QString::fromLatin1(typed[i]));
  Press(w.button1);
  EXPECT_EQ(Shown(w.best[2]), "73");

  TypeInto(w.ComboBox2, "2800");
  Press(w.BitBtn12);
  EXPECT_TRUE(services.dialogs.questions.empty());
  EXPECT_EQ(w.Label14->Caption.rfind("Andamento dei Metodi dall'Estrazione N. 2800", 0), 0u);

  Press(w.BitBtn15);
  EXPECT_EQ(app->Form49->Slot(1)->Text(), w.best[0]->Caption);
  // The back-test ended with the last method's numbers on the panel.
  EXPECT_EQ(app->state.memo.MemoSlotSource[1], "I Metodi della Fortuna: Metodo del Rettangolo");
}

TEST_F(MethodWindowsQtTest, TheCustomWindowTakesPositionsFromClickedBoxesAndRunsItsBacktest) {
  Press(app->Form1->BitBtn48);
  TForm45& w = *app->Form45;
  for (int k = 0; k < 16; ++k) Press(w.ViewerNumbers()[static_cast<std::size_t>(k % 7)]);
  EXPECT_EQ(w.scegli[15]->Caption, "2° Numero");
  TypeInto(w.ComboBox5, "-");
  Press(w.button1);
  EXPECT_NE(Shown(w.best[0]), "0");
  EXPECT_TRUE(W(w.BitBtn9)->isEnabled());

  TypeInto(w.ComboBox15, "2500");
  Press(w.BitBtn12);
  EXPECT_EQ(w.ComboBox16->Text(), std::to_string(app->state.DrawCount()));
  EXPECT_EQ(Shown(w.tot), std::to_string(app->state.DrawCount()));
  EXPECT_EQ(repaints, 0);  // a short job paints nothing on the way

  Press(w.BitBtn13);
  EXPECT_EQ(app->sistem->Slot(1)->Text(), w.best[0]->Caption);
  EXPECT_EQ(app->sistem->ris1->Caption, "Numeri Importati da 'Crea il Tuo Metodo Personalizzato'");
}

}  // namespace
