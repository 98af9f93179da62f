// The astral method window.
#include "methods/astral_method_window.h"

#include "app/app.h"

TForm35::TForm35(App& app) : ui::Form(app.ctx, "TForm35", "Form35"), app_(app) {
  Caption = "TForm35";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
