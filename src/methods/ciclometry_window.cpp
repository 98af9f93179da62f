// The ciclometry window.
#include "methods/ciclometry_window.h"

#include "app/app.h"

TForm67::TForm67(App& app) : ui::Form(app.ctx, "TForm67", "Form67"), app_(app) {
  Caption = "Zandoria - Ciclometria";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
