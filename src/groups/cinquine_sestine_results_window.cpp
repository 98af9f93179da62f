// The cinquine and sestine results window.
#include "groups/cinquine_sestine_results_window.h"

#include "app/app.h"

TForm65::TForm65(App& app) : ui::Form(app.ctx, "TForm65", "Form65"), app_(app) {
  Caption = "TForm65";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
