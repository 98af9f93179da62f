// The delays window of the 90 numbers.
#include "statistics/delays_window.h"

#include "app/app.h"

TForm2::TForm2(App& app) : ui::Form(app.ctx, "TForm2", "Form2"), app_(app) {
  Caption = "I ritardi dei 90 numeri - Zandoria";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
