// The sestine systems window.
#include "systems/sestine_systems_window.h"

#include "app/app.h"

TForm60::TForm60(App& app) : ui::Form(app.ctx, "TForm60", "Form60"), app_(app) {
  Caption = "I Sistemi in Sestine di Zandoria";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
