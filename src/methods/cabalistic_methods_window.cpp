// The seven cabalistic methods window.
#include "methods/cabalistic_methods_window.h"

#include "app/app.h"

TForm39::TForm39(App& app) : ui::Form(app.ctx, "TForm39", "Form39"), app_(app) {
  Caption = "TForm39";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
