// The all-decades results window.
#include "statistics/all_decades_window.h"

#include "app/app.h"

TForm18::TForm18(App& app) : ui::Form(app.ctx, "TForm18", "Form18"), app_(app) {
  Caption = "TForm18";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
