// The four block trend result windows.
#include "statistics/block_trend_results_window.h"

#include "app/app.h"

TForm11::TForm11(App& app) : ui::Form(app.ctx, "TForm11", "Form11"), app_(app) {
  Caption = "Zandoria - Analisi Statistica";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}

TForm12::TForm12(App& app) : ui::Form(app.ctx, "TForm12", "Form12"), app_(app) {
  Caption = "Zandoria - Analisi Statistica";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}

TForm13::TForm13(App& app) : ui::Form(app.ctx, "TForm13", "Form13"), app_(app) {
  Caption = "Zandoria - Analisi Statistica";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}

TForm14::TForm14(App& app) : ui::Form(app.ctx, "TForm14", "Form14"), app_(app) {
  Caption = "Zandoria - Analisi Statistica";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
}
