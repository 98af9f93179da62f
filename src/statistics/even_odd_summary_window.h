// The even/odd summary window: the seven patterns ranked by a key, with its print.
#pragma once

#include <string>
#include <vector>

#include "statistics/even_odd_patterns.h"
#include "ui/ui.h"

class App;

class TForm15b : public ui::Form {
 public:
  explicit TForm15b(App& app);

  ui::RichEdit* Memo1;  // the ranking, formatted
  ui::Panel* Panel6;
  ui::Label* Label35;
  ui::Label* Label69;
  ui::ComboBox* ComboBox10;  // sort key; a new key ranks again
  ui::ProgressBar* ProgressBar1;
  ui::BitBtn* BitBtn6;  // "Stampa"
  ui::BitBtn* BitBtn1;  // "Chiudi"

  // Writes the ranked rows, titled by `keyText`, and shows the window; `from` and `to` are the
  // range they were computed over, which the print names.
  void ShowSummary(const std::vector<PatternSummaryRow>& rows, SummaryKey key, const std::string& keyText, int from,
                   int to);

  void ComboBox10Change();
  void BitBtn6Click();
  void BitBtn1Click();

 private:
  App& app_;
  std::string rangeFrom_;
  std::string rangeTo_;
};
