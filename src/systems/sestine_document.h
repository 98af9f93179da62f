// *.SIS documents of the sestine window: the lines written on save and the reading of an opened file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace systems {

inline constexpr const char* kSisHeader = "sistemi in sestine";
// The most rows a system has (system 72): the save counts the rows among this many lines.
inline constexpr int kSisMaxRows = 245;

struct SisDocument {
  int system = 0;                       // the catalogue system, stored as it stands
  std::array<std::string, 32> numbers;  // e1..e32
  std::string cost;                     // spesatot
  std::string drawNumber;               // the draw the numbers were computed at
  std::vector<std::string> rows;        // the developed rows
};

// The rows a save takes from the window's list: as many of its first lines as there are non-empty
// lines among its first 245.
std::vector<std::string> SisRowsOf(const std::vector<std::string>& memoLines);

// Every line of the file, header first.
std::vector<std::string> SisLines(const SisDocument& document);

// Reads a whole file (header line included) before anything is shown: a line 2 or 37 that is not a
// number throws ui::ConvertError; a wrong header, a row count below 0 or above 245, or fewer rows
// than it announces throw ui::Error with the message of an invalid file.
SisDocument ReadSis(const std::vector<std::string>& lines);

}  // namespace systems
