// The pyramids window.
#include "methods/pyramids_window.h"

#include "app/app.h"

TForm58::TForm58(App& app) : ui::Form(app.ctx, "TForm58", "Form58"), app_(app) {
  Caption = "TForm58";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
