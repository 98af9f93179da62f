// The seven fortune methods window.
#include "methods/fortune_methods_window.h"

#include "app/app.h"

TForm41::TForm41(App& app) : ui::Form(app.ctx, "TForm41", "Form41"), app_(app) {
  Caption = "TForm41";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
