// The hidden archive window.
#include "archive/archive_window.h"

#include "app/app.h"

TFormestra::TFormestra(App& app) : ui::Form(app.ctx, "TFormestra", "Formestra"), app_(app) {
  Caption = "TFormestra";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
  RichEdit1 = Make<ui::RichEdit>(this, "RichEdit1", 0, 0, 390, 270);
}

bool TFormestra::ParseArchive() { return false; }
