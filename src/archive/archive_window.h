// The hidden archive window.
#pragma once

#include <string>

#include "ui/ui.h"

class App;

class TFormestra : public ui::Form {
 public:
  explicit TFormestra(App& app);

  ui::RichEdit* RichEdit1;  // the archive's lines as last loaded (ArchiveLines)
  // True while the last load and parse succeeded (an archive of no draws included): only then do
  // RichEdit1's lines stand for the file, so that an edit may write them back.
  bool ArchiveLoaded = false;

  // Loads "estrazioni.dat" into RichEdit1 and parses it into the draw table, then shows the last
  // draw on the main window. Answers false when the load or the parse failed (the error was shown
  // and the table left as it was), so the caller skips its remaining steps.
  bool ParseArchive();

  // Writes RichEdit1's lines whole over "estrazioni.dat" (temporary file and rename: a failed
  // write leaves the old file whole). Answers an empty text, or the error for the user to see.
  std::string SaveArchive();

 private:
  App& app_;
};
