// The printed report of a developed sestine system.
#include "systems/sestine_report.h"

namespace systems {

namespace {

// Takes the half-open range from..to - 1. Empty numbers keep their separating blank, so ten empty
// ones give a line of nine blanks.
std::string Joined(const std::array<std::string, 32>& numbers, std::size_t from, std::size_t to) {
  std::string line;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) line += ' ';
    line += numbers[i];
  }
  return line;
}

}  // namespace

std::vector<std::string> SestineReportLines(const SestineReportInput& in) {
  // Parentheses are needed: braces would be read as a list of characters, not as a length and a
  // fill.
  const std::string ruler(180, '-');
  // The three number lines take 10, 11 and 11 cells, together the full 32, whatever numberCount
  // says.
  std::vector<std::string> lines = {
      ruler,
      std::string(46, ' ') + "Sistema " + in.systemTitle + "   -    " + in.tabCaption + "  ~  by " + in.siteUrl,
      ruler,
      "Sistema: " + in.systemTitle,
      "",
      in.tabCaption,
      "",
      "Spesa Totale: € " + in.cost,
      "",
      "Numeri messi in gioco: (" + std::to_string(in.numberCount) + ")",
      Joined(in.numbers, 0, 10),
      Joined(in.numbers, 10, 21),
      Joined(in.numbers, 21, 32),
      "",
      "Colonne Sistema Ridotto",
  };
  lines.insert(lines.end(), in.rows.begin(), in.rows.end());
  // The count and value form of insert: four empty lines between the last row and the footer.
  lines.insert(lines.end(), 4, std::string());
  lines.push_back("Sistemi in Sestine di Zandoria by " + in.siteUrl);
  return lines;
}

}  // namespace systems
