// The about box.
#include "mainwindow/about_box.h"

#include "app/app.h"

TForm25::TForm25(App& app) : ui::Form(app.ctx, "TForm25", "Form25"), app_(app) {
  Caption = "Informazioni su Zandoria";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
