// The ticket file (*.SCH): the header word "schedine", the first five numbers of the twenty
// tickets, then their sixth numbers; 121 lines, each text as it stands in its ticket.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tickets/ticket_check.h"

namespace tickets {

// The texts of the twenty tickets, positions 1 to 6.
using TicketTexts = std::array<std::array<std::string, kTicketPositions>, kTicketCount>;

inline constexpr const char* kTicketFileHeader = "schedine";
inline constexpr int kTicketFileLines = 1 + kTicketCount * kTicketPositions;

// The 121 lines of the file.
std::vector<std::string> TicketFileLines(const TicketTexts& tickets);

// The tickets of a file's lines, or nothing when line 1 is not exactly the header word. A missing
// line reads as an empty text; lines after the 121st are ignored.
std::optional<TicketTexts> ReadTicketFile(const std::vector<std::string>& lines);

// A name typed for a ticket file may name a file in the documents folder only: no path separator
// and no "..".
bool IsPlainFileName(std::string_view name);

}  // namespace tickets
