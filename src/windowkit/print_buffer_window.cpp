// The hidden print buffer.
#include "windowkit/print_buffer_window.h"

#include "app/app.h"
#include "ui/text_file.h"

// Holds report lines in a rich edit that fills the form, and moves them as a whole to the printer
// or to and from a text file. Printing goes through PrintTextLines, which also serves callers that
// have their own list. The ui calls report failure by a returned text or an empty result, and the
// code here turns that into ui::Error.
TForm21::TForm21(App& app) : ui::Form(app.ctx, "TForm21", "Form21"), app_(app) {
  Caption = "Anteprima";
  SetBounds(0, 0, 423, 375);
  Memo1 = Make<ui::RichEdit>(this, "Memo1", 0, 0, 415, 348);
  Memo1->Align = ui::Align::Client;
  Memo1->PlainText = true;
}

void TForm21::Append(std::string line) {
  if (line.find_first_of("\r\n") == std::string::npos) {
    Memo1->Lines.Add(std::move(line));
    return;
  }
  for (std::string& part : ui::SplitLines(line)) Memo1->Lines.Add(std::move(part));
}

void TForm21::Print(const std::string& title) { PrintTextLines(app_, title, Memo1->Lines.Lines()); }

void TForm21::SaveToFile(const std::filesystem::path& path) {
  const std::string error = ui::WriteTextLines(path, Memo1->Lines.Lines());
  if (!error.empty()) throw ui::Error(error);
}

void TForm21::LoadFromFile(const std::filesystem::path& path) {
  auto lines = ui::ReadTextLines(path);
  if (!lines) throw ui::Error("Impossibile aprire il file " + path.string());
  Memo1->Lines.Assign(std::move(*lines));
}

void PrintTextLines(App& app, const std::string& title, const std::vector<std::string>& lines) {
  // Works on a copy, so the extra empty line never reaches the caller's list, such as the buffer's
  // own.
  std::vector<std::string> text = lines;
  text.emplace_back();  // one more line end after the text
  const std::string error = app.ctx.services.printer.PrintText(title, text);
  if (!error.empty()) throw ui::Error(error);
}
