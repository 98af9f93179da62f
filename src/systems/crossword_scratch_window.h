// The crossword's hidden scratch window: the sestine its longer lines expand into, for the exports
// and the system checker's paging.
#pragma once

#include "ui/ui.h"

class App;

class TForm9 : public ui::Form {
 public:
  explicit TForm9(App& app);

  ui::RichEdit* RichEdit1;  // every sestina, one TicketLine a line
  ui::Edit* Edit1;          // the line last developed, or the first sestina sent to the system checker
  ui::Edit* Edit2;          // how many sestine RichEdit1 holds
};
