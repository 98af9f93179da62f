// The best cinquine and sestine results window.
#include "groups/best_cinquine_sestine_window.h"

#include "app/app.h"

TForm66::TForm66(App& app) : ui::Form(app.ctx, "TForm66", "Form66"), app_(app) {
  Caption = "TForm66";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
