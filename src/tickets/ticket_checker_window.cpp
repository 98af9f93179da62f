// The ticket checker window.
#include "tickets/ticket_checker_window.h"

#include "app/app.h"

TForm22::TForm22(App& app) : ui::Form(app.ctx, "TForm22", "Form22"), app_(app) {
  Caption = "Zandoria - Controllo Vincite Schede";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
