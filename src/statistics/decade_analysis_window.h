// The decade analysis window: how often at least k of the six numbers fall in one decade.
#pragma once

#include <string>

#include "statistics/set_analysis_window.h"

class App;

class TForm5 : public SetAnalysisWindow {
 public:
  explicit TForm5(App& app);

  ui::BitBtn* BitBtn9;  // export to the sestine systems
  ui::Label* Label36;   // white copies of the print captions Label34 and Label35
  ui::Label* Label37;

  void BitBtn10Click();  // the decade of the last computation to the memorandum

 protected:
  std::string HelpText() const override;
  SetResultsWindow& Results() override;
};
