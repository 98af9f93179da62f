// The terms-of-use window.
#include "mainwindow/terms_window.h"

#include "app/app.h"

TForm36::TForm36(App& app) : ui::Form(app.ctx, "TForm36", "Form36"), app_(app) {
  Caption = "Zandoria Regole di Utilizzo";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
