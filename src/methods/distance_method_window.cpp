// The distance method window.
#include "methods/distance_method_window.h"

#include "app/app.h"

TForm33::TForm33(App& app) : ui::Form(app.ctx, "TForm33", "Form33"), app_(app) {
  Caption = "TForm33";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
