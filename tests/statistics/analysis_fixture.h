// What the twelve-number, decade and final-digit tests share: an App with a small draw table of the
// test's own and a main window viewer to browse it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "mainwindow/main_window.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace analysistest {

// One draw: the six numbers in drawing order and the Jolly; the date fields follow from the index.
inline Draw MakeDraw(std::array<int, 6> numbers, int jolly) {
  Draw d;
  d.N = numbers;
  d.Jolly = jolly;
  return d;
}

class AnalysisFixture : public testsupport::AppFixture {
 protected:
  // Loads `draws` as the archive, numbering contests and dates after their position, and wires a
  // stand-in for the main window's viewer and navigation.
  void Load(const std::vector<Draw>& draws) {
    app->state.table.draws.clear();
    for (std::size_t i = 0; i < draws.size(); ++i) {
      Draw d = draws[i];
      d.ContestNo = static_cast<int>(i) + 1;
      d.ContestYear = 2007;
      d.WeekdayCode = static_cast<int>(i % 7) + 1;
      d.Day = static_cast<int>(i % 28) + 1;
      d.Month = 3;
      d.Year = 2007;
      app->state.table.draws.push_back(d);
    }
    StubMainViewer();
    Show(app->state.DrawCount());
  }

  // A stand-in for the main window's viewer: shows draw d, moves with its four buttons and its
  // search field as the main window does.
  void StubMainViewer() {
    TForm1& m = *app->Form1;
    m.BitBtn1->OnClick = [this] {
      if (app->state.DrawPos - 1 >= 1) {
        Show(app->state.DrawPos - 1);
      } else if (app->state.SilentBrowse != 1) {
        Say("Nessuna estrazione precedente");
      }
    };
    m.BitBtn2->OnClick = [this] {
      if (app->state.DrawPos + 1 <= app->state.DrawCount()) {
        Show(app->state.DrawPos + 1);
      } else if (app->state.SilentBrowse != 1) {
        Say("Nessuna estrazione successiva");
      }
    };
    m.BitBtn3->OnClick = [this] { Show(1); };
    m.BitBtn4->OnClick = [this] { Show(app->state.DrawCount()); };
    m.Edit7->OnChange = [this] {
      TForm1& main = *app->Form1;
      ++searches;
      if (!main.Edit7->Text().empty()) {
        const int n = ui::StrToInt(main.Edit7->Text());
        if (n >= 1 && n <= app->state.DrawCount()) {
          Show(n);
        } else {
          Say("Estrazione non esistente");
          if (n > app->state.DrawCount()) Show(app->state.DrawCount());
        }
      }
      main.SpeedButton3->Visible = !main.Edit7->Text().empty();
    };
  }

  void Show(int d) {
    app->state.DrawPos = d;
    app->state.ShownDraw = d;
    TForm1& m = *app->Form1;
    const Draw& draw = app->state.table.At(d);
    ui::Edit* numbers[] = {m.numer1, m.numer2, m.numer3, m.numer4, m.numer5, m.numer6};
    for (int i = 0; i < 6; ++i) numbers[i]->SetText(std::to_string(draw.N[static_cast<std::size_t>(i)]));
    m.numer7->SetText(std::to_string(draw.Jolly));
    m.tot->Caption = std::to_string(d);
    m.concorso->Caption = std::to_string(draw.ContestNo);
    m.annoconcorso->Caption = std::to_string(draw.ContestYear);
    static constexpr const char* kDays[] = {"lunedì",  "martedì", "mercoledì", "giovedì",
                                            "venerdì", "sabato",  "domenica"};
    m.giornoo->Caption = kDays[draw.WeekdayCode - 1];
    m.gg->Caption = std::to_string(draw.Day);
    m.mm->Caption = std::to_string(draw.Month);
    m.aa->Caption = std::to_string(draw.Year);
  }

  void Say(const std::string& text) { app->ctx.services.dialogs.Message(text, "Zandoria", ui::MsgIcon::None); }

  int searches = 0;  // runs of the main window's search
};

// `count` draws whose numbers never repeat a decade or a final digit three times: 1 2 3 ... shifted.
inline std::vector<Draw> QuietDraws(int count) {
  std::vector<Draw> out;
  for (int i = 0; i < count; ++i) out.push_back(MakeDraw({11, 22, 33, 44, 55, 66}, 77));
  return out;
}

}  // namespace analysistest
