// The even/odd pattern search window.
#include "statistics/even_odd_window.h"

#include "app/app.h"

TForm15::TForm15(App& app) : ui::Form(app.ctx, "TForm15", "Form15"), app_(app) {
  Caption = "TForm15";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
