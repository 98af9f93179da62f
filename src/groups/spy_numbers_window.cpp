// The spy numbers window.
#include "groups/spy_numbers_window.h"

#include "app/app.h"

TForm63::TForm63(App& app) : ui::Form(app.ctx, "TForm63", "Form63"), app_(app) {
  Caption = "Zandoria - Numeri Spia";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
