// The notepad window.
#include "documents/notepad_window.h"

#include "app/app.h"

TMainForm::TMainForm(App& app) : ui::Form(app.ctx, "TMainForm", "MainForm"), app_(app) {
  Caption = "Blocco Notes";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
