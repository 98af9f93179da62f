// The biorhythm window.
#include "personal/biorhythm_window.h"

#include "app/app.h"

TForm62::TForm62(App& app) : ui::Form(app.ctx, "TForm62", "Form62"), app_(app) {
  Caption = "Zandoria - I Numeri del Bioritmo";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
