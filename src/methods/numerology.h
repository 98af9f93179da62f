// The lucky numbers of a birth date and of a name, and the caption of today's number.
#pragma once

#include <string>

struct NumerologyResult {
  enum class Error { None, EmptyField, ShortYear, NotANumber };
  Error error = Error::None;
  int value = 0;
  std::string badText;  // the text that is not a number, with NotANumber
};

// The reduction used throughout: a number of two or more decimal characters becomes the sum of its
// first two digits (104 gives 1).
int NumerologyReduce(int number);

// The value of one character: a..z only (a, j, s = 1 ... i, r = 9); every other character 0.
int NumerologyLetterValue(char c);

// Day and month as typed (a day or month outside 1..31 or 1..12 counts 0); the year must have four
// digit characters. Empty fields are refused first, then day and month are read, then the year.
NumerologyResult DateNumber(const std::string& day, const std::string& month, const std::string& year);

NumerologyResult NameNumber(const std::string& name, const std::string& surname);

// "Il numero di oggi: 17/Dicembre/2026" for day 17, month 12, year 2026.
std::string TodayNumberCaption(int day, int month, int year);
