// The hidden archive window.
#pragma once

#include "ui/ui.h"

class App;

class TFormestra : public ui::Form {
 public:
  explicit TFormestra(App& app);

  ui::RichEdit* RichEdit1;  // the archive's lines as last loaded (ArchiveLines)

  // Loads "estrazioni.dat" into RichEdit1 and parses it into the draw table, then shows the last
  // draw on the main window. Answers false when the load or the parse failed (the error was shown
  // and the table left as it was), so the caller skips its remaining steps.
  bool ParseArchive();

 private:
  App& app_;
};
