// The help window.
#include "mainwindow/help_window.h"

#include "app/app.h"

TForm29::TForm29(App& app) : ui::Form(app.ctx, "TForm29", "Form29"), app_(app) {
  Caption = "Zandoria - Aiuto";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
