// The group intervals results window.
#include "groups/group_intervals_window.h"

#include "app/app.h"

TForm43::TForm43(App& app) : ui::Form(app.ctx, "TForm43", "Form43"), app_(app) {
  Caption = "TForm43";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
