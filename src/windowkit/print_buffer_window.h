// The hidden print buffer: windows collect their report lines here and print them as plain text.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ui/ui.h"

class App;

class TForm21 : public ui::Form {
 public:
  explicit TForm21(App& app);

  ui::RichEdit* Memo1;

  void Clear() { Memo1->Lines.Clear(); }
  // Adds one line at the end; a text holding line breaks adds one line for each of its parts, the
  // empty text an empty line.
  void Append(std::string line);
  // Sends the buffer's lines to the default printer in one job; a printer failure raises ui::Error
  // and the buffer keeps its lines.
  void Print(const std::string& title);

  // The buffer as a scratch list of lines for a window's own files: writes every line (Windows-1252,
  // CR LF) replacing the file whole, or raises ui::Error; replaces the lines with a file's, or raises
  // ui::Error when it can't be read (the lines then stay as they were).
  void SaveToFile(const std::filesystem::path& path);
  void LoadFromFile(const std::filesystem::path& path);

 private:
  App& app_;
};

// Prints plain text lines on the default printer, then one more line end; a failure raises ui::Error
// with the reason.
void PrintTextLines(App& app, const std::string& title, const std::vector<std::string>& lines);
