// The final-digit analysis window.
#include "statistics/final_digit_analysis_window.h"

#include "app/app.h"

TForm6::TForm6(App& app) : ui::Form(app.ctx, "TForm6", "Form6"), app_(app) {
  Caption = "TForm6";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
