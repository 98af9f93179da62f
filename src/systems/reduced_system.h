// The reduced-system builder's arithmetic: integral development of 7 to 10 numbers, the seven
// reduction filters and the thirds rule, the log lines, the costs, the *.TSR document and the report.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class DocumentLines;

namespace reduced {

inline constexpr int kSlots = 10;
// The ten number slots in entry order; an empty text is a free slot.
using SlotTexts = std::array<std::string, kSlots>;
// The six numbers of a column, in the column's order.
using ColumnNumbers = std::array<int, 6>;

// "1".."9" become "01".."09"; every other text stays as it is.
std::string TwoDigitSlot(const std::string& text);

// Every six-number column of the filled slots: combinations of slot positions in lexicographic order,
// numbers in slot order, each column six two-digit numbers joined by single blanks (C(k,6) columns for
// k filled slots). A filled slot that is not a number throws ui::ConvertError.
std::vector<std::string> DevelopColumns(const SlotTexts& texts);

// The six numbers of a column line (characters 1-2, 4-5, ..., 16-17); throws ui::ConvertError when a
// place holds no number.
ColumnNumbers ReadColumn(const std::string& line);
// Six numbers in two-digit form joined by single blanks.
std::string ColumnText(const ColumnNumbers& numbers);

// One filter of the panel "Pannello di Riduzione", with the values read from its boxes.
struct ReductionFilter {
  int box = 0;                  // 1..7
  int value = 0;                // filters 1 to 6: the value box (filter 3: how many at most)
  std::string initial;          // filter 3: the first digit, compared as text
  std::array<int, 3> thirds{};  // filter 7: numbers in 1-30, 31-60, 61-90
};

bool Passes(const ReductionFilter& filter, const ColumnNumbers& column);
// The columns that pass, each rewritten in two-digit form, in order.
std::vector<std::string> Reduce(const std::vector<std::string>& columns, const ReductionFilter& filter);

// The thirds boxes of filter 7 keep their sum at six. `texts` are the three boxes' texts and
// `marks` their change marks; ChangeThirds handles a change of box `changed` (0, 1, 2). A box holds
// a count of six numbers, 0..6: a changed box outside that range is refused (the message, no mark
// set, nothing written), and so is a completion from a marked box outside it.
struct ThirdsOutcome {
  std::vector<std::pair<int, std::string>> writes;  // box and the text the program writes into it
  bool wrongSum = false;                            // the message: the sum would pass six, or a box holds no count 0..6
};
ThirdsOutcome ChangeThirds(const std::array<std::string, 3>& texts, std::array<bool, 3>& marks, int changed);
// True when filter 7 can run on `thirds`: three counts of 0..6 that add up to six.
bool ThirdsMakeSix(const std::array<int, 3>& thirds);

// "*** " + parts joined by single blanks + " ***".
std::string LogLine(const std::vector<std::string>& parts);
// "Schede Eliminate: " + count.
std::string EliminatedLine(int count);

// Money as the cost labels hold it: one column costs 1.0; whole amounts show without decimals.
inline constexpr double kColumnPrice = 1.0;
std::string MoneyText(double amount);
// A cost label read back as a number; text that is not one throws ui::ConvertError.
double MoneyValue(const std::string& text);

// The *.TSR document: what the builder shows, line by line.
struct TsrDocument {
  std::string columnCount;  // "Totale Schede" (n)
  SlotTexts slotTexts;
  std::string initialCost;
  std::string reduction;
  std::string finalCost;
  std::string logCount;  // lines of the reduction log (q)
  std::string drawNumber;
  std::vector<std::string> log;      // the first q lines
  std::vector<std::string> columns;  // the first n lines
};

inline constexpr const char* kTsrHeader = "tuo sistema";
inline constexpr const char* kInvalidFile = "Attenzione: il file che stai cercando di aprire non è valido";

// The document's lines: header, the 16 fields, the first q lines of the log and the first n columns
// (an empty line for each line a list lacks). A count that is not a number throws ui::ConvertError.
std::vector<std::string> TsrLines(const TsrDocument& document);
// Reads a whole document (line 0 is the header, already checked by the notepad). Throws
// ui::ConvertError for a count or slot that is not a number and ui::Error(kInvalidFile) for a
// negative count, a slot outside 1..90, fewer lines than the counts announce or a column that is not
// six numbers 1..90; nothing is answered before the whole file has passed.
TsrDocument ReadTsr(const DocumentLines& lines);

// The printed report of the system on view.
struct ReportInput {
  std::string systemName;  // "Sistema: ..."
  std::string numbers;     // how many numbers are in play
  SlotTexts slotTexts;
  std::string initialCost;
  std::string reduction;
  std::string finalCost;
  std::string columnCount;  // n, read as a number
  std::vector<std::string> columns;
  std::string siteUrl;
};
std::vector<std::string> ReportLines(const ReportInput& input);

}  // namespace reduced
