// The all-decades results window: the nine decades ranked, re-run from the decade analysis window.
#pragma once

#include "statistics/set_results_window.h"

class App;

class TForm18 : public SetResultsWindow {
 public:
  explicit TForm18(App& app);

  void BitBtn2Click();  // the chosen decade to the memorandum

 protected:
  SetAnalysisWindow& Source() override;
};
