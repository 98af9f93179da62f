// The co-occurrence frequencies window.
#include "groups/cooccurrence_window.h"

#include "app/app.h"

TForm8::TForm8(App& app) : ui::Form(app.ctx, "TForm8", "Form8"), app_(app) {
  Caption = "Zandoria - Frequenze Su Più Numeri";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
