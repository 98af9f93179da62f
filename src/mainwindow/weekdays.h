// Weekday names of the viewer and the two-letter weekdays of the add and correct windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "lunedì" .. "domenica" for the weekday codes 1..7; nothing for any other code.
std::optional<std::string> WeekdayName(int code);

// The abbreviation ("Lu" .. "Do") of a viewer weekday name; nothing for any other text.
std::optional<std::string> WeekdayAbbrevOfName(std::string_view name);

// The two-digit code ("01" .. "07") of an abbreviation; nothing for any other text.
std::optional<std::string> WeekdayCodeOfAbbrev(std::string_view abbrev);

// The weekday of the draw after one drawn on `abbrev` (draws fall on Tuesday, Thursday and
// Saturday); any other text is answered unchanged.
std::string NextDrawWeekday(const std::string& abbrev);
