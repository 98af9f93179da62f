// The reduced-system builder window.
#include "systems/reduced_system_window.h"

#include "app/app.h"

Tsistem::Tsistem(App& app) : ui::Form(app.ctx, "Tsistem", "sistem"), app_(app) {
  Caption = "Crea il Tuo Sistema Ridotto";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
