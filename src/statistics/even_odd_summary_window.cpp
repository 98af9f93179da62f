// The even/odd summary window.
#include "statistics/even_odd_summary_window.h"

#include "app/app.h"

TForm15b::TForm15b(App& app) : ui::Form(app.ctx, "TForm15b", "Form15b"), app_(app) {
  Caption = "TForm15b";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
