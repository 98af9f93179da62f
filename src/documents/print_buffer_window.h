// The hidden print buffer: windows collect their report lines here and print them as plain text.
#pragma once

#include <string>
#include <vector>

#include "ui/ui.h"

class App;

class TForm21 : public ui::Form {
 public:
  explicit TForm21(App& app);

  ui::RichEdit* Memo1;

  void Clear() { Memo1->Lines.Clear(); }
  void Append(std::string line) { Memo1->Lines.Add(std::move(line)); }
  // Sends the buffer's lines to the default printer in one job; a printer failure raises ui::Error
  // and the buffer keeps its lines.
  void Print(const std::string& title);

 private:
  App& app_;
};

// Prints plain text lines on the default printer; a failure raises ui::Error with the reason.
void PrintTextLines(App& app, const std::string& title, const std::vector<std::string>& lines);
