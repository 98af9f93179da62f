// The pyramid of digit sums and the result store.
#include "methods/pyramids_reduction.h"

#include <vector>

namespace {

// Two digits add up to at most 18, so one pass always gives a single digit: 13 becomes 4 and 18
// becomes 9.
int DigitSum(int sum) { return sum > 9 ? sum / 10 + sum % 10 : sum; }

std::vector<int> NextRow(const std::vector<int>& row) {
  std::vector<int> next;
  // Writing the bound as i + 1 keeps an empty row from wrapping the unsigned size. A row of n
  // digits gives n - 1.
  for (std::size_t i = 0; i + 1 < row.size(); ++i) next.push_back(DigitSum(row[i] + row[i + 1]));
  return next;
}

std::string RowText(const std::vector<int>& row) {
  std::string text;
  for (int digit : row) text += std::to_string(digit);
  return text;
}

int StoredValue(const std::string& text) {
  // Nine digits at most fit an int, so the loop below cannot overflow.
  if (text.empty() || text.size() > 9) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<PyramidOutcome> ReducePyramid(const std::array<std::string, 3>& numbers, std::string* badText) {
  // Each text adds one or two digits, so the base holds three to six.
  std::vector<int> base;
  for (const std::string& text : numbers) {
    const std::size_t used = text.size() < 2 ? text.size() : 2;
    if (used == 0) {
      if (badText) *badText = text;
      return std::nullopt;
    }
    for (std::size_t i = 0; i < used; ++i) {
      if (text[i] < '0' || text[i] > '9') {
        if (badText) *badText = std::string(1, text[i]);
        return std::nullopt;
      }
      base.push_back(text[i] - '0');
    }
  }
  // From five or more digits every row down to two is shown; fewer digits skip the longer rows.
  PyramidOutcome outcome;
  std::vector<int> row = base;
  std::size_t shown = 0;
  outcome.rows[shown++] = RowText(row);
  // Each pass drops one digit. Six digits make exactly the five rows that the outcome can hold:
  // 236711, 59482, 5431, 974, 72. Three digits make two rows.
  while (row.size() > 2) {
    row = NextRow(row);
    outcome.rows[shown++] = RowText(row);
  }
  outcome.resultText = RowText(row);
  // The loop stops at two digits and the base has at least three, so both entries exist.
  outcome.resultNumber = row[0] * 10 + row[1];
  // For example, 96 is kept as the raw text and becomes 6, with "6" as the text to show and store.
  if (outcome.resultNumber > 90) {
    outcome.rawResultText = outcome.resultText;
    outcome.resultNumber -= 90;
    outcome.resultText = std::to_string(outcome.resultNumber);
  }
  return outcome;
}

PyramidInsert PyramidStore::Insert(const std::string& resultText, int* slot) {
  // The whole store is searched before anything is written, because a duplicate may stand after a
  // free slot.
  for (const std::string& stored : captions) {
    if (stored == resultText) return PyramidInsert::Duplicate;
  }
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (captions[i].empty()) {
      captions[i] = resultText;
      // The slot number counts from 1 and is written only when the result is stored.
      if (slot) *slot = static_cast<int>(i) + 1;
      return PyramidInsert::Stored;
    }
  }
  return PyramidInsert::Full;
}

int PyramidStore::Count() const {
  int count = 0;
  for (const std::string& stored : captions) count += stored.empty() ? 0 : 1;
  return count;
}

std::array<int, 21> PyramidStore::Compact() const {
  std::array<int, 21> table{};
  std::size_t next = 0;
  for (const std::string& stored : captions) {
    if (stored.empty()) continue;
    // The entry index never passes the slot being read, so it stays inside the table.
    table[next] = StoredValue(stored);
    // A stored 0 leaves its entry free for the next result.
    if (table[next] != 0) ++next;
  }
  return table;
}

std::array<std::string, 21> PyramidStore::Texts() const {
  std::array<std::string, 21> texts;
  const std::array<int, 21> table = Compact();
  // The texts are made from the numbers again, so a stored "05" comes out as "5".
  for (std::size_t i = 0; i < table.size(); ++i) texts[i] = table[i] == 0 ? std::string() : std::to_string(table[i]);
  return texts;
}
