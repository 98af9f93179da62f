// The system checker window.
#include "systems/system_checker_window.h"

#include "app/app.h"

TForm46::TForm46(App& app) : ui::Form(app.ctx, "TForm46", "Form46"), app_(app) {
  Caption = "TForm46";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
