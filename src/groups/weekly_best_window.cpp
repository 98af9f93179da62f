// The best numbers of the week window.
#include "groups/weekly_best_window.h"

#include "app/app.h"

TForm20::TForm20(App& app) : ui::Form(app.ctx, "TForm20", "Form20"), app_(app) {
  Caption = "Zandoria - I migliori della Settimana";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
