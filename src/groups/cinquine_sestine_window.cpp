// The cinquine and sestine window.
#include "groups/cinquine_sestine_window.h"

#include "app/app.h"

TForm64::TForm64(App& app) : ui::Form(app.ctx, "TForm64", "Form64"), app_(app) {
  Caption = "Zandoria - Ritardi e Frequenze su Cinquine e Sestine";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
