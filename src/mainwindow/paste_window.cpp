// The hidden clipboard paste window.
#include "mainwindow/paste_window.h"

#include "app/app.h"

TForm28::TForm28(App& app) : ui::Form(app.ctx, "TForm28", "Form28"), app_(app) {
  Caption = "TForm28";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
