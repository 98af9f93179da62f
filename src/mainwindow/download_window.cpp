// The archive download window.
#include "mainwindow/download_window.h"

#include "app/app.h"

TForm17::TForm17(App& app) : ui::Form(app.ctx, "TForm17", "Form17"), app_(app) {
  Caption = "Aggiornamento Estrazioni";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
