// The crossword's hidden scratch window.
#include "systems/crossword_scratch_window.h"

#include "app/app.h"

// Builds the list and two edits that the crossword exports fill with expanded sestine, their count
// and a single line for reference.
TForm9::TForm9(App& app) : ui::Form(app.ctx, "TForm9", "Form9") {
  Caption = "Form9";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
  RichEdit1 = Make<ui::RichEdit>(this, "RichEdit1", 8, 8, 250, 250);
  RichEdit1->ScrollBars = true;
  Edit1 = Make<ui::Edit>(this, "Edit1", 266, 8, 120, 21);
  Edit2 = Make<ui::Edit>(this, "Edit2", 266, 36, 60, 21);
}
