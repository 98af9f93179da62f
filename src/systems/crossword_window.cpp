// The crossword window.
#include "systems/crossword_window.h"

#include "app/app.h"

TForm55::TForm55(App& app) : ui::Form(app.ctx, "TForm55", "Form55"), app_(app) {
  Caption = "TForm55";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
