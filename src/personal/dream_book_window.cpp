// The dream book window.
#include "personal/dream_book_window.h"

#include "app/app.h"

TForm61::TForm61(App& app) : ui::Form(app.ctx, "TForm61", "Form61"), app_(app) {
  Caption = "TForm61";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
