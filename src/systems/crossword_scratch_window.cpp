// The hidden crossword scratch list.
#include "systems/crossword_scratch_window.h"

#include "app/app.h"

TForm9::TForm9(App& app) : ui::Form(app.ctx, "TForm9", "Form9"), app_(app) {
  Caption = "TForm9";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
