// The decade analysis window.
#include "statistics/decade_analysis_window.h"

#include "app/app.h"

TForm5::TForm5(App& app) : ui::Form(app.ctx, "TForm5", "Form5"), app_(app) {
  Caption = "TForm5";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
