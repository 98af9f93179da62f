// The best group intervals results window.
#include "groups/best_group_intervals_window.h"

#include "app/app.h"

TForm47::TForm47(App& app) : ui::Form(app.ctx, "TForm47", "Form47"), app_(app) {
  Caption = "TForm47";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
