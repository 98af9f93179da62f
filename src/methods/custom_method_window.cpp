// The custom method window.
#include "methods/custom_method_window.h"

#include "app/app.h"

TForm45::TForm45(App& app) : ui::Form(app.ctx, "TForm45", "Form45"), app_(app) {
  Caption = "TForm45";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
