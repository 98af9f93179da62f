// The hidden print buffer window.
#include "documents/print_buffer_window.h"

#include "app/app.h"

TForm21::TForm21(App& app) : ui::Form(app.ctx, "TForm21", "Form21"), app_(app) {
  Caption = "Anteprima";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
