// The memorandum window.
#include "memorandum/memorandum_window.h"

#include "app/app.h"

TForm49::TForm49(App& app) : ui::Form(app.ctx, "TForm49", "Form49"), app_(app) {
  Caption = "Memorandum - Zandoria: Nuovo MemoranduM";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
