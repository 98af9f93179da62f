// The frequencies window of the 90 numbers.
#include "statistics/frequencies_window.h"

#include "app/app.h"

TForm3::TForm3(App& app) : ui::Form(app.ctx, "TForm3", "Form3"), app_(app) {
  Caption = "TForm3";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
