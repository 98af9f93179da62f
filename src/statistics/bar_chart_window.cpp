// The bar chart of the 90 numbers.
#include "statistics/bar_chart_window.h"

#include "app/app.h"

TForm50::TForm50(App& app) : ui::Form(app.ctx, "TForm50", "Form50"), app_(app) {
  Caption = "TForm50";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
