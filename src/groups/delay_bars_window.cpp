// The window of the thirty delay bars.
#include "groups/delay_bars_window.h"

#include <string>

#include "app/app.h"
#include "windowkit/layout.h"

// Builds the window once: two captions over a row of thirty vertical bars, which Bars keeps from
// left to right.
TForm51::TForm51(App& app) : ui::Form(app.ctx, "TForm51", "Form51") {
  Caption = "Form51";
  SetBounds(0, 0, 560, 300);
  Position = ui::Position::ScreenCenter;
  kit::MakeLabel(*this, this, "Label1", 8, 8, "I 30 Numeri", kit::MakeFont(10, ui::fsBold, ui::clNavy));
  kit::MakeLabel(*this, this, "Label2", 8, 28, "Ritardatari", kit::MakeFont(10, ui::fsBold, ui::clRed));
  for (int k = 0; k < 30; ++k) {
    // A step of 18 leaves 4 pixels between bars; the last runs from 530 to 544, inside the 560.
    ui::ProgressBar* bar = Make<ui::ProgressBar>(this, "ProgressBar" + std::to_string(k + 1), 8 + k * 18, 56, 14, 200);
    bar->Orientation = ui::ProgressOrientation::Vertical;
    bar->Smooth = true;
    Bars[static_cast<std::size_t>(k)] = bar;
  }
}
