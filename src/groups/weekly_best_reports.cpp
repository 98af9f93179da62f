// The weekly best and spy reports and the weekly check's tickets.
#include "groups/weekly_best_reports.h"

namespace groups {
namespace {

// Builds the weekly and spy reports as lists of text lines and supplies the positions from which
// the weekly check fills its tickets. The functions compute no ranking and keep no state: numbers,
// draws and site text come from the caller and are printed as given. Small helpers produce the
// ruler, title, draw line and number rows shared by the reports, and each report then sets its own
// order of lines and blanks.
constexpr int kRuler = 180;

std::string Ruler() { return std::string(kRuler, '-'); }

std::string Title(int indent, const std::string& text, const std::string& site) {
  return std::string(static_cast<std::size_t>(indent), ' ') + text + "  ~  " + site;
}

// The numbers are meant for the draw after the one they were computed at: 120 gives a line that
// names 120 and 121.
std::string DrawLine(int draw) {
  return "Numeri calcolati all'estrazione numero " + std::to_string(draw) + ", validi per l'estrazione numero " +
         std::to_string(draw + 1);
}

// Labels first..first + 4 (from 0) joined by two blanks.
std::string NumberLine(const ResultTexts& texts, std::size_t first) {
  std::string line;
  // Reads five texts without a bounds check, so with ten texts first may be at most 5. The callers
  // pass 0 and 5 to print the ranking in two rows.
  for (std::size_t k = first; k < first + 5; ++k) {
    if (k > first) line += "  ";
    line += texts[k];
  }
  return line;
}

std::string Join(const std::array<std::string, 6>& texts) {
  std::string line;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k > 0) line += ' ';
    line += texts[k];
  }
  return line;
}

}  // namespace

// The rows hold places in the ranking, counted from 1, not the numbers themselves, so the caller
// subtracts 1 to index its texts. The highest place used is 6, well inside a ranking of ten.
std::vector<std::vector<int>> WeeklyTicketPositions(std::string_view countText) {
  // Each row is k, k + 1 and k + 3, wrapping past 6, so the row starting at 4 is 4, 5, 1. Together
  // the six terni contain all fifteen pairs of the six places: whichever two of these numbers are
  // drawn, at least one ticket holds both. Changing a single place can break this.
  if (countText == "6") return {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 1}, {5, 6, 2}, {6, 1, 3}};
  // Here too each of the ten pairs of the five places occurs in at least one row.
  if (countText == "5") return {{1, 2, 4}, {2, 3, 5}, {3, 4, 5}, {4, 5, 1}, {5, 1, 2}, {2, 1, 3}};
  if (countText == "4") return {{1, 2, 5}, {2, 3, 5}, {1, 2, 3}, {1, 3, 5}};
  if (countText == "3") return {{1, 2}, {2, 3}, {1, 3}};
  if (countText == "2") return {{1, 3}};
  return {};
}

std::vector<std::string> WeeklyDecadeReport(const ResultTexts& decade, int draw, const std::string& site) {
  return {Ruler(),
          Title(46, "Zandoria: I migliori della settimana (tra le Decine)", site),
          Ruler(),
          "",
          DrawLine(draw),
          "I Migliori Numeri tra le Decine",
          NumberLine(decade, 0),
          NumberLine(decade, 5),
          "",
          "",
          "",
          "I Migliori della Settimana tra le Decine forniti da Zandoria - by " + site};
}

std::vector<std::string> WeeklyAllReport(const ResultTexts& all, int draw, const std::string& site) {
  return {Ruler(),
          Title(46, "Zandoria: I migliori della settimana (tra Tutti i Numeri)", site),
          Ruler(),
          "",
          DrawLine(draw),
          "",
          "",
          "I Migliori Numeri tra Tutti i Numeri",
          NumberLine(all, 0),
          NumberLine(all, 5),
          "",
          "",
          "",
          "I Migliori della Settimana tra Tutti i Numeri forniti da Zandoria - by " + site};
}

// The slot before the second ranking stays blank when both rankings belong to the same draw and
// otherwise names the second one. With the decades at 120 and all numbers at 122, it names 122 and
// 123. The report has the same number of lines in both cases.
std::vector<std::string> WeeklyBothReport(const ResultTexts& decade, int decadeDraw, const ResultTexts& all,
                                          int allDraw, const std::string& site) {
  return {Ruler(),
          Title(46, "Zandoria: I migliori della settimana", site),
          Ruler(),
          "",
          DrawLine(decadeDraw),
          "",
          "",
          "I Migliori Numeri tra le Decine",
          NumberLine(decade, 0),
          NumberLine(decade, 5),
          "",
          allDraw == decadeDraw ? std::string() : DrawLine(allDraw),
          "I Migliori Numeri tra Tutti i Numeri",
          NumberLine(all, 0),
          NumberLine(all, 5),
          "",
          "",
          "",
          "I Migliori della Settimana forniti da Zandoria - by " + site};
}

std::vector<std::string> WeeklySystemReport(const ResultTexts& best, int draw,
                                            const std::vector<std::string>& memoLines, const std::string& site) {
  std::string numbers;
  for (std::size_t k = 0; k < best.size(); ++k) {
    if (k > 0) numbers += "  ";
    numbers += best[k];
  }
  std::vector<std::string> lines = {
      Ruler(),
      std::string(23, ' ') + "Zandoria: I migliori della settimana (sistema 10 numeri in 10 sestine - ridotto)",
      Ruler(),
      "",
      DrawLine(draw),
      "",
      "",
      "Numeri Segnalati:",
      numbers,
      "",
      "Sistema:"};
  // The memo's length is up to the caller, so the closing lines are appended after it instead of
  // standing in the fixed list above.
  lines.insert(lines.end(), memoLines.begin(), memoLines.end());
  lines.emplace_back("");
  lines.emplace_back("");
  lines.push_back("I Migliori della Settimana: Sistema 10 Numeri in 10 Sestine (ridotto) fornito da Zandoria - by " +
                  site);
  return lines;
}

// The spied numbers and their counts are matched by index, so the caller must fill both in the
// same ranking order.
std::vector<std::string> SpyReport(const SpyReportInput& in, const std::string& site) {
  const std::string spy = std::to_string(in.spyNumber);
  std::vector<std::string> lines = {Ruler(),
                                    std::string(24, ' ') + "Numeri Spia: I Più Spiati dal Numero " + spy,
                                    std::string(24, ' ') + "Calcolati dalla Estrazione Numero " + in.fromText +
                                        " alla Estrazione Numero " + in.toText,
                                    Ruler(),
                                    "",
                                    "",
                                    "Numero Spia: " + spy,
                                    "",
                                    "I Numeri Spiati:"};
  for (std::size_t k = 0; k < 10; ++k) {
    // The rank is the index plus 1: index 2 prints as "3 - Numero: ", followed by spied[2] and
    // counts[2].
    lines.push_back(std::to_string(k + 1) + " - Numero: " + in.spied[k] + " (spiato " + in.counts[k] + " volte)");
  }
  lines.emplace_back("");
  lines.emplace_back("");
  lines.emplace_back("Le Sestine Consigliate:");
  lines.emplace_back("");
  // The eight sestine print in the caller's order, as two blocks of four with a blank line between
  // them.
  for (std::size_t s = 0; s < 4; ++s) lines.push_back(Join(in.sestine[s]));
  lines.emplace_back("");
  for (std::size_t s = 4; s < 8; ++s) lines.push_back(Join(in.sestine[s]));
  lines.emplace_back("");
  lines.emplace_back("");
  lines.push_back("Numeri Spia Calcolati con Zandoria - by " + site);
  return lines;
}

}  // namespace groups
