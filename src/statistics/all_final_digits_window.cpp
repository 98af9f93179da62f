// The all-final-digits results window.
#include "statistics/all_final_digits_window.h"

#include "app/app.h"

TForm19::TForm19(App& app) : ui::Form(app.ctx, "TForm19", "Form19"), app_(app) {
  Caption = "TForm19";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
