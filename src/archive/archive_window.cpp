// The hidden archive window.
#include "archive/archive_window.h"

#include <utility>

#include "app/app.h"
#include "archive/archive_file.h"
#include "mainwindow/main_window.h"

TFormestra::TFormestra(App& app) : ui::Form(app.ctx, "TFormestra", "Formestra"), app_(app) {
  Caption = "TFormestra";
  SetBounds(0, 0, 400, 300);
  Position = ui::Position::ScreenCenter;
  RichEdit1 = Make<ui::RichEdit>(this, "RichEdit1", 0, 0, 390, 270);
}

bool TFormestra::ParseArchive() {
  ArchiveFile file = ReadArchiveFile(app_.DataFile("estrazioni.dat"));
  ArchiveLoaded = file.ok();
  if (!file.lines) {
    app_.ctx.ShowError(file.error);
    return false;
  }
  // RichEdit1 takes the lines as the file stands even when a line is bad: the add and correct
  // windows save it whole, and so write back every line of the file, not an older or empty copy.
  RichEdit1->Lines.Assign(std::move(*file.lines));
  if (!file.ok()) {
    app_.ctx.ShowError(file.error);
    return false;
  }
  SharedState& state = app_.state;
  state.table = std::move(file.parse.table);
  state.main.DrawPos = state.DrawCount();
  state.main.ShownDraw = state.DrawCount();
  app_.Form1->ShowDraw();
  return true;
}

std::string TFormestra::SaveArchive() {
  return ::SaveArchive(app_.DataFile("estrazioni.dat"), RichEdit1->Lines.Lines());
}
