// The block trend analysis window.
#include "statistics/block_trends_window.h"

#include "app/app.h"

TForm10::TForm10(App& app) : ui::Form(app.ctx, "TForm10", "Form10"), app_(app) {
  Caption = "Zandoria - Analisi andamento blocchi di numeri";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
