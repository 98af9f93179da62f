// The pyramid of digit sums that turns three numbers into one, and the 21-slot store of its results.
#pragma once

#include <array>
#include <optional>
#include <string>

struct PyramidOutcome {
  // The rows shown from the base down, five texts; rows below the last one are empty.
  std::array<std::string, 5> rows;
  std::string resultText;  // as shown and stored ("72", "4", or "05" from typed zero digits)
  int resultNumber = 0;
  std::string rawResultText;  // the two-digit result before the reduction by 90; empty without one
};

// The first one or two characters of each text are its digits. Returns nothing when one of those
// characters is not a decimal digit or a text is empty; `badText` then names the offending text.
std::optional<PyramidOutcome> ReducePyramid(const std::array<std::string, 3>& numbers, std::string* badText = nullptr);

enum class PyramidInsert { Stored, Duplicate, Full };

// The result slots by their captions: an empty text is a free slot.
struct PyramidStore {
  std::array<std::string, 21> captions;

  // A result already standing in any slot (exact text) is a duplicate, tested before fullness.
  PyramidInsert Insert(const std::string& resultText, int* slot = nullptr);
  int Count() const;
  // The stored results in slot order, packed from the front, followed by zeros.
  std::array<int, 21> Compact() const;
  // The decimal texts of Compact(), an empty text for a 0 entry.
  std::array<std::string, 21> Texts() const;
};
