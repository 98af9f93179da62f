// The twelve-number search window.
#include "statistics/twelve_number_search.h"

#include "app/app.h"

TForm4::TForm4(App& app) : ui::Form(app.ctx, "TForm4", "Form4"), app_(app) {
  Caption = "TForm4";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
