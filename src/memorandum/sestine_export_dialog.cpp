// The memorandum's sestine export dialog.
#include "memorandum/sestine_export_dialog.h"

#include "app/app.h"

TForm52::TForm52(App& app) : ui::Form(app.ctx, "TForm52", "Form52"), app_(app) {
  Caption = "Brivento - MemoranduM";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
