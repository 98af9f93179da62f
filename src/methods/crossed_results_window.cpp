// The crossed results window.
#include "methods/crossed_results_window.h"

#include "app/app.h"

TForm54::TForm54(App& app) : ui::Form(app.ctx, "TForm54", "Form54"), app_(app) {
  Caption = "Zandoria - Risultati Incrociati";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
