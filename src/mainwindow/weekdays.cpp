// Weekday names and abbreviations.
#include "mainwindow/weekdays.h"

#include <array>

namespace {

// One row ties together the three spellings of a weekday, and the lookups below translate between
// them through the one table.
struct Weekday {
  const char* name;
  const char* abbrev;
  const char* code;
};

// The rows must stay in code order, because WeekdayName uses the code minus 1 as the index: code 7
// reads row 6, "domenica".
constexpr std::array<Weekday, 7> kWeekdays{{
    {"lunedì", "Lu", "01"},
    {"martedì", "Ma", "02"},
    {"mercoledì", "Me", "03"},
    {"giovedì", "Gi", "04"},
    {"venerdì", "Ve", "05"},
    {"sabato", "Sa", "06"},
    {"domenica", "Do", "07"},
}};

}  // namespace

std::optional<std::string> WeekdayName(int code) {
  if (code < 1 || code > 7) return std::nullopt;
  return kWeekdays[static_cast<std::size_t>(code - 1)].name;
}

// The comparison is exact, including case and accent, so "Martedì" finds nothing.
std::optional<std::string> WeekdayAbbrevOfName(std::string_view name) {
  for (const Weekday& w : kWeekdays) {
    if (name == w.name) return w.abbrev;
  }
  return std::nullopt;
}

std::optional<std::string> WeekdayCodeOfAbbrev(std::string_view abbrev) {
  for (const Weekday& w : kWeekdays) {
    if (abbrev == w.abbrev) return w.code;
  }
  return std::nullopt;
}

// The paste window feeds each result back in, so successive pastes run Ma, Gi, Sa and then Ma
// again.
std::string NextDrawWeekday(const std::string& abbrev) {
  if (abbrev == "Ma") return "Gi";
  if (abbrev == "Gi") return "Sa";
  if (abbrev == "Sa") return "Ma";
  return abbrev;
}
