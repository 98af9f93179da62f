// The decade statistics window.
#include "statistics/decade_statistics_window.h"

#include "app/app.h"

TForm30::TForm30(App& app) : ui::Form(app.ctx, "TForm30", "Form30"), app_(app) {
  Caption = "TForm30";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
