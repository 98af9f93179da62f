// Normalising, checking and joining the fields of a typed draw.
#include "mainwindow/draw_entry.h"

#include "mainwindow/weekdays.h"
#include "ui/convert.h"

namespace {

bool AllDigits(const std::string& text, std::size_t width) {
  if (text.size() != width) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string Quoted(const std::string& text) { return "(\"" + text + "\")"; }

}  // namespace

std::string PadSingleDigit(const std::string& text) {
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return "0" + text;
  return text;
}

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

std::string BuildDrawLine(const DrawEntry& entry) {
  std::string line;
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
      current.clear();
    }
  }
  if (!current.empty()) tokens.push_back(std::move(current));
  return tokens;
}
