// The memorandum's crossword export dialog.
#include "memorandum/crossword_export_dialog.h"

#include "app/app.h"

TForm56::TForm56(App& app) : ui::Form(app.ctx, "TForm56", "Form56"), app_(app) {
  Caption = "Brivento - MemoranduM";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
