// The lucky numbers of a birth date and of a name.
#include "methods/numerology.h"

#include <array>
#include <optional>

namespace {

// Leading blanks and a sign are accepted, as everywhere in the program's number fields.
std::optional<int> ReadInteger(const std::string& text) {
  // Blanks are skipped only in front, so "12 " fails on its trailing blank.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Catches an empty text, blanks alone and a lone sign, none of which holds a digit.
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Testing after each digit keeps the long long far from overflow however long the text is. The
    // same limit holds for negatives, so -2147483648 is refused.
    if (value > 2147483647LL) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}

NumerologyResult Failure(NumerologyResult::Error error, const std::string& badText = {}) {
  NumerologyResult result;
  result.error = error;
  result.badText = badText;
  return result;
}

// Subtracts the multiple of nine that brings the day to 1..9: 31 gives 4, 19 gives 1, 10 gives 1.
// A day out of range counts 0 and is not an error.
int ReduceDay(int d) {
  if (d < 0 || d > 31) return 0;
  if (d >= 28) return d - 27;
  if (d >= 19) return d - 18;
  if (d >= 10) return d - 9;
  return d;
}

int ReduceMonth(int m) {
  if (m < 0 || m > 12) return 0;
  return m >= 10 ? m - 9 : m;
}

// Characters outside a..z add 0, so capitals, blanks and accented letters do not change the sum.
int NameSum(const std::string& text) {
  int sum = 0;
  for (char c : text) sum += NumerologyLetterValue(c);
  return sum;
}

}  // namespace

int NumerologyReduce(int number) {
  const std::string text = std::to_string(number);
  // A negative number begins with its sign and comes back unchanged.
  if (text.size() < 2 || text[0] < '0' || text[0] > '9') return number;
  return (text[0] - '0') + (text[1] - '0');
}

int NumerologyLetterValue(char c) {
  if (c < 'a' || c > 'z') return 0;
  return (c - 'a') % 9 + 1;
}

NumerologyResult DateNumber(const std::string& day, const std::string& month, const std::string& year) {
  if (day.empty() || month.empty() || year.empty()) return Failure(NumerologyResult::Error::EmptyField);
  const auto d = ReadInteger(day);
  if (!d) return Failure(NumerologyResult::Error::NotANumber, day);
  const auto m = ReadInteger(month);
  if (!m) return Failure(NumerologyResult::Error::NotANumber, month);
  // The length test must precede the loop, which reads four characters. Characters after the
  // fourth are ignored.
  if (year.size() < 4) return Failure(NumerologyResult::Error::ShortYear);
  int y = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (year[i] < '0' || year[i] > '9') return Failure(NumerologyResult::Error::NotANumber, std::string(1, year[i]));
    y += year[i] - '0';
  }
  // Two passes are needed because the first can leave two digits: 1999 sums to 28, then 10, then
  // 1.
  y = NumerologyReduce(NumerologyReduce(y));
  NumerologyResult result;
  result.value = NumerologyReduce(ReduceDay(*d) + ReduceMonth(*m) + y);
  return result;
}

NumerologyResult NameNumber(const std::string& name, const std::string& surname) {
  if (name.empty() || surname.empty()) return Failure(NumerologyResult::Error::EmptyField);
  // The name and the surname are each brought to one digit before they are added: a sum of 199
  // gives 10, then 1.
  const int a = NumerologyReduce(NumerologyReduce(NameSum(name)));
  const int b = NumerologyReduce(NumerologyReduce(NameSum(surname)));
  NumerologyResult result;
  result.value = NumerologyReduce(a + b);
  return result;
}

std::string TodayNumberCaption(int day, int month, int year) {
  static constexpr std::array<const char*, 12> kMonths = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                          "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                          "Settembre", "Ottobre",  "Novembre", "Dicembre"};
  // A month outside 1..12 leaves the name empty, so the caption shows two slashes in a row.
  const std::string name = month >= 1 && month <= 12 ? kMonths[static_cast<std::size_t>(month - 1)] : "";
  return "Il numero di oggi: " + std::to_string(day) + "/" + name + "/" + std::to_string(year);
}
