// The hint window.
#include "mainwindow/hint_window.h"

#include "app/app.h"

TForm48::TForm48(App& app) : ui::Form(app.ctx, "TForm48", "Form48"), app_(app) {
  Caption = "Brivento";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
