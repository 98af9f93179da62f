// The hidden print buffer.
#include "documents/print_buffer_window.h"

#include "app/app.h"

// Print hands the lines of the client-aligned Memo1 to PrintTextLines, which works on its own copy
// so the added blank line stays out of the buffer, and turns a non-empty error text from the
// printer service into ui::Error.
TForm21::TForm21(App& app) : ui::Form(app.ctx, "TForm21", "Form21"), app_(app) {
  Caption = "Anteprima";
  SetBounds(0, 0, 423, 375);
  Memo1 = Make<ui::RichEdit>(this, "Memo1", 0, 0, 415, 348);
  Memo1->Align = ui::Align::Client;
}

void TForm21::Print(const std::string& title) { PrintTextLines(app_, title, Memo1->Lines.Lines()); }

void PrintTextLines(App& app, const std::string& title, const std::vector<std::string>& lines) {
  std::vector<std::string> text = lines;
  text.emplace_back();  // one more line end after the text
  const std::string error = app.ctx.services.printer.PrintText(title, text);
  if (!error.empty()) throw ui::Error(error);
}
