// The system track-record window.
#include "systems/track_record_window.h"

#include "app/app.h"

TForm32::TForm32(App& app) : ui::Form(app.ctx, "TForm32", "Form32"), app_(app) {
  Caption = "TForm32";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
