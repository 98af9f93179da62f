// The genie method window.
#include "methods/genie_method_window.h"

#include "app/app.h"

TForm27::TForm27(App& app) : ui::Form(app.ctx, "TForm27", "Form27"), app_(app) {
  Caption = "TForm27";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
