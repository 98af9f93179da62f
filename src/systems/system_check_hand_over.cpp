// ExportToSystemChecker: the receiving steps of the system checker.
#include "systems/system_check_hand_over.h"

#include <algorithm>

#include "app/app.h"
#include "mainwindow/main_window.h"
#include "systems/system_checker_window.h"
#include "ui/convert.h"
#include "windowkit/draw_hand_over.h"
#include "windowkit/window_parts.h"

// Loads a system's columns into the checker window, chooses the starting draw, shows the window
// and clicks BitBtn5 once all is in place. Returns the number of columns, or 0 with the window
// untouched when there are none.
int ExportToSystemChecker(App& app, const SystemCheckExport& what) {
  if (what.columns.empty()) return 0;
  TForm46& w = *app.Form46;
  const int count = static_cast<int>(what.columns.size());
  w.SetTicketSource(what.source, what.sourceLines);
  w.CurrentSystemTicket = 0;
  w.AllSystemTicketsRunning = false;
  w.ClearSystemTotals();
  w.WriteTicketList(what.columns, 0);
  w.richedit1->SelStart = 0;
  w.richedit1->SelLength = 0;
  w.Edit14->SetText(ui::IntToStr(count));
  w.WriteTicket(what.columns.front(), 6);
  SetShadowed(w.Label43, w.Label23, "Scheda 1");
  SetShadowed(w.Label3, w.Label4, "I Risultati Ottenuti dalla Scheda 1");
  DrawHandOver(app, w.ViewerFields(), w, ViewerFieldSet::WithoutContest);
  w.Caption = "Controllo Vincite " + what.systemName;

  const int last = app.state.DrawCount();
  // Widened before adding, so the largest int cannot overflow.
  const long long next = static_cast<long long>(what.computedAtDraw) + 1;
  // With 100 draws, 50 starts at 51 and 100 stays at 100; with no draws the start is 1.
  const int start = static_cast<int>(std::max<long long>(1, std::min<long long>(next, last)));
  w.Edit7->SetText(ui::IntToStr(start));
  w.SpeedButton3->Click();
  // A hand-over into the open window starts it afresh as showing it would.
  const bool wasShown = w.Visible;
  w.Show();
  if (wasShown) w.FormShow();
  w.BitBtn5->Click();
  return count;
}
