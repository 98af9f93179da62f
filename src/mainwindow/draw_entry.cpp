// Normalising, checking and joining the fields of a typed draw.
#include "mainwindow/draw_entry.h"

#include <chrono>

#include "mainwindow/weekdays.h"
#include "ui/convert.h"

namespace {

// Checks a typed or pasted draw and joins a typed one into the archive's line of fixed columns. A
// typed draw passes two stages: FindUnfitField looks at shape, meaning digit counts and a known
// weekday, and FindImpossibleDraw then judges the values, relying on that shape.
// FindImpossiblePaste shares the number and date checks but takes raw digit groups. Each check
// stops at the first problem and returns the field's index with the message for the user, or
// nothing when it finds none. No state is kept between calls.
bool AllDigits(const std::string& text, std::size_t width) {
  if (text.size() != width) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Quoted(const std::string& text) { return "(\"" + text + "\")"; }

// The value of a field of digits; -1 when it is none or too large to be a value of a draw.
int Value(const std::string& text) {
  // Nine digits at most keep the value within int: 999999999 fits, 9999999999 would not. The -1
  // lies below the lower bound of the number, day and month checks, so such a text is refused
  // there.
  if (text.empty() || text.size() > 9) return -1;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
  }
  return ui::StrToInt(text);
}

int DaysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2024 and 2000 are leap years; 1900 divides by 100 but not by 400, so its February keeps 28
  // days.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Monday 1 .. Sunday 7, as the archive codes weekdays, of a date of the Gregorian calendar.
int WeekdayOfDate(int day, int month, int year) {
  // iso_encoding already uses the archive's codes, so nothing has to be mapped: 1 January 2024, a
  // Monday, gives 1.
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{date}}.iso_encoding());
}

std::string TwoDigits(int value) { return ui::IntToStrPad(value, 2); }

std::optional<FieldProblem> CheckNumbers(const std::array<std::string, 7>& numbers) {
  std::array<int, 7> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = Value(numbers[i]);
    const std::string which = i == 6 ? "il Numero Jolly" : "il " + std::to_string(i + 1) + "° numero";
    if (values[i] < 1 || values[i] > 90) {
      return FieldProblem{static_cast<int>(i), "Attenzione: " + which + " " + Quoted(numbers[i]) +
                                                   " non è valido: i numeri vanno da 1 a 90."};
    }
    // Looks only at earlier fields, and at values, not texts, so a pasted "5" and "05" count as
    // equal. With 12 in the first and fourth fields, i = 3 meets j = 0 and index 3 is reported.
    for (std::size_t j = 0; j < i; ++j) {
      if (values[j] == values[i]) {
        return FieldProblem{static_cast<int>(i), "Attenzione: il numero " + std::to_string(values[i]) +
                                                     " è scritto due volte: i sette numeri dell'estrazione, "
                                                     "compreso il Numero Jolly, sono tutti diversi."};
      }
    }
  }
  return std::nullopt;
}

std::optional<FieldProblem> CheckDate(int day, int month, int year, const std::string& dayText,
                                      const std::string& monthText) {
  // The month goes first because DaysInMonth uses month - 1 as an index into its table of twelve.
  if (month < 1 || month > 12) {
    return FieldProblem{kFieldMonth,
                        "Attenzione: il mese " + Quoted(monthText) + " non esiste: scrivi un mese da 1 a 12."};
  }
  if (day < 1 || day > DaysInMonth(month, year)) {
    return FieldProblem{kFieldDay, "Attenzione: il giorno " + Quoted(dayText) + " non esiste nel mese " +
                                       TwoDigits(month) + "/" + std::to_string(year) + ", che ha " +
                                       std::to_string(DaysInMonth(month, year)) + " giorni."};
  }
  return std::nullopt;
}

}  // namespace

std::string PadSingleDigit(const std::string& text) {
  // A lone "0" is not padded, so FindUnfitField later refuses it for its length.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return "0" + text;
  return text;
}

// The detour through a number drops surplus zeros before padding: "0045" becomes 45 and then
// "045".
std::string ContestText(const std::string& text) { return ui::IntToStrPad(ui::StrToInt(text), 3); }

std::optional<FieldProblem> FindUnfitField(const DrawEntry& entry) {
  const std::string twoDigits = " non è valido: scrivi un numero di una o due cifre.";
  for (int i = 0; i < 6; ++i) {
    const std::string& n = entry.numbers[static_cast<std::size_t>(i)];
    if (!AllDigits(n, 2)) {
      return FieldProblem{i, "Attenzione: il " + std::to_string(i + 1) + "° numero " + Quoted(n) + twoDigits};
    }
  }
  if (!AllDigits(entry.numbers[6], 2)) {
    return FieldProblem{kFieldJolly, "Attenzione: il Numero Jolly " + Quoted(entry.numbers[6]) + twoDigits};
  }
  if (!AllDigits(entry.contest, 3)) {
    return FieldProblem{kFieldContest, "Attenzione: il numero del concorso " + Quoted(entry.contest) +
                                           " non è valido: scrivi un numero da una a tre cifre."};
  }
  if (!AllDigits(entry.year, 4)) {
    return FieldProblem{kFieldYear, "Attenzione: l'anno del concorso " + Quoted(entry.year) +
                                        " non è valido: scrivi le 4 cifre che lo compongono."};
  }
  // Passing this test also means that BuildDrawLine finds a code and does not fall back to an
  // empty one, which would shift the columns after it.
  if (!WeekdayCodeOfAbbrev(entry.weekday)) {
    return FieldProblem{kFieldWeekday, "Attenzione: il giorno della settimana " + Quoted(entry.weekday) +
                                           " non è valido: scegli Lu, Ma, Me, Gi, Ve, Sa o Do."};
  }
  if (!AllDigits(entry.day, 2)) {
    return FieldProblem{kFieldDay, "Attenzione: il giorno del mese " + Quoted(entry.day) + twoDigits};
  }
  if (!AllDigits(entry.month, 2)) {
    return FieldProblem{kFieldMonth, "Attenzione: il mese " + Quoted(entry.month) + twoDigits};
  }
  return std::nullopt;
}

std::optional<FieldProblem> FindImpossibleDraw(const DrawEntry& entry, bool checkWeekday) {
  if (auto problem = CheckNumbers(entry.numbers)) return problem;
  const int day = Value(entry.day);
  const int month = Value(entry.month);
  const int year = Value(entry.year);
  if (auto problem = CheckDate(day, month, year, entry.day, entry.month)) return problem;
  // From here on the date is known to exist, which WeekdayOfDate needs for a meaningful answer.
  if (!checkWeekday) return std::nullopt;
  const auto code = WeekdayCodeOfAbbrev(entry.weekday);
  const int actual = WeekdayOfDate(day, month, year);
  if (code && Value(*code) != actual) {
    return FieldProblem{kFieldWeekday, "Attenzione: il " + TwoDigits(day) + "/" + TwoDigits(month) + "/" +
                                           std::to_string(year) + " è " + WeekdayName(actual).value_or("") + ", non " +
                                           WeekdayName(Value(*code)).value_or("") +
                                           ": scegli il giorno della settimana giusto."};
  }
  return std::nullopt;
}

std::optional<FieldProblem> FindImpossiblePaste(const std::array<std::string, 7>& numbers, const std::string& day,
                                                const std::string& month, const std::string& year) {
  if (auto problem = CheckNumbers(numbers)) return problem;
  int yearValue = Value(year);
  // "24" becomes 2024 and "5" becomes 2005, while "1999" stays. An empty year has the value -1,
  // skips this step and is read as 2000 below, a leap year, so a 29 February is let through here.
  if (year.size() < 3 && yearValue >= 0) yearValue += 2000;
  if (yearValue < 0) yearValue = 2000;  // no year to judge a leap day by: the add window checks it
  return CheckDate(Value(day), Value(month), yearValue, day, month);
}

std::string BuildDrawLine(const DrawEntry& entry) {
  std::string line;
  // Widths with their trailing spaces: 21 for the seven numbers, 4 for the contest, 5 for the
  // year, 3 each for weekday code, day and month, and 4 for the closing year, 43 in all. Nothing
  // is padded here, so an entry that was not normalised would move the columns.
  for (const std::string& n : entry.numbers) line += n + " ";
  line += entry.contest + " " + entry.year + " " + WeekdayCodeOfAbbrev(entry.weekday).value_or("") + " " + entry.day +
          " " + entry.month + " " + entry.year;
  return line;
}

std::vector<std::string> DigitTokens(std::string_view line) {
  std::vector<std::string> tokens;
  std::string current;
  for (char c : line) {
    if (c >= '0' && c <= '9') {
      current += c;
    } else if (!current.empty()) {
      tokens.push_back(std::move(current));
      // A moved-from string has no specified content, so it is cleared before the next run of
      // digits.
      current.clear();
    }
  }
  // A run that reaches the end of the line has no separator to close it: in "7-12" the loop stores
  // "7" and this line "12".
  if (!current.empty()) tokens.push_back(std::move(current));
  return tokens;
}
