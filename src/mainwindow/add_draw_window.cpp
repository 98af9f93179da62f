// The window that adds a draw to the archive.
#include "mainwindow/add_draw_window.h"

#include "app/app.h"

TForm7::TForm7(App& app) : ui::Form(app.ctx, "TForm7", "Form7"), app_(app) {
  Caption = "Zandoria - Aggiungi Estrazione";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
