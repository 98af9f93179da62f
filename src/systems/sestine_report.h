// The printed report of a developed sestine system.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace systems {

struct SestineReportInput {
  std::string systemTitle;  // the chosen system's caption, "12 numeri in 15 sestine"
  std::string tabCaption;   // the guarantee tab on view
  std::string cost;         // spesatot
  int numberCount = 0;      // the highlighted system's count of numbers
  std::array<std::string, 32> numbers;
  std::vector<std::string> rows;
  std::string siteUrl;
};

// Title block, cost, the numbers in play on three lines (e1..e10, e11..e21, e22..e32), the rows,
// four empty lines and the footer.
std::vector<std::string> SestineReportLines(const SestineReportInput& input);

}  // namespace systems
