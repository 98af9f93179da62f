// The groups window.
#include "groups/groups_window.h"

#include "app/app.h"

TForm42::TForm42(App& app) : ui::Form(app.ctx, "TForm42", "Form42"), app_(app) {
  Caption = "Zandoria - Ritardi e Frequenze su Vari Gruppi";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
