// Saving the archive's lines.
#include "mainwindow/archive_save.h"

#include "app/app.h"
#include "archive/archive_window.h"

// Reads the archive's loaded flag and turns a save's error text, empty on success, into a bool.
bool ArchiveEditable(App& app) { return app.Formestra->ArchiveLoaded; }

bool SaveArchiveLines(App& app) {
  const std::string error = app.Formestra->SaveArchive();
  if (error.empty()) return true;
  app.ctx.ShowError(error);
  return false;
}
