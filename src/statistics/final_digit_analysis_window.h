// The final-digit analysis window: how often at least k of the six numbers end in one digit.
#pragma once

#include <string>

#include "statistics/set_analysis_window.h"

class App;

class TForm6 : public SetAnalysisWindow {
 public:
  explicit TForm6(App& app);

  ui::BitBtn* BitBtn8;  // export to the sestine systems

  void BitBtn10Click();  // the final digit of the last computation to the memorandum

 protected:
  std::string HelpText() const override;
  SetResultsWindow& Results() override;
};
