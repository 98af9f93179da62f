// The all-final-digits results window: the ten final digits ranked, re-run from the final-digit analysis window.
#pragma once

#include "statistics/set_results_window.h"

class App;

class TForm19 : public SetResultsWindow {
 public:
  explicit TForm19(App& app);

  void BitBtn2Click();  // the chosen final digit to the memorandum

 protected:
  SetAnalysisWindow& Source() override;
};
