// The window that corrects a draw of the archive.
#include "mainwindow/correct_draw_window.h"

#include "app/app.h"

TForm16::TForm16(App& app) : ui::Form(app.ctx, "TForm16", "Form16"), app_(app) {
  Caption = "Zandoria - Modifica Estrazione";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
