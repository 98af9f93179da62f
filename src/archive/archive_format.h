// The archive's line format: one draw per line, 13 zero-padded fields at fixed columns in 43
// characters, and the parse of a whole list of lines into a draw table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "archive/draw_table.h"

inline constexpr int kDrawLineLength = 43;

// Cuts the 13 fields of `line` at their fixed columns (characters, not bytes) and converts each
// with ui::StrToInt; characters between the fields and after column 43 are not looked at.
// A field that is not a whole number (also one cut short by a short line) throws ui::ConvertError
// naming the field's text.
Draw ParseDrawLine(std::string_view line);

// The draw as its 43-character line; every value must fit its field (see FitsDrawLine).
std::string FormatDrawLine(const Draw& draw);
// True when every value is non-negative and has no more digits than its field is wide.
bool FitsDrawLine(const Draw& draw);

// How many lines the parse reads: the non-empty lines of the file. Empty lines after the last
// draw are so left out, while an empty line between two draws is read and stops the parse.
int CountArchiveLines(const std::vector<std::string>& lines);

struct ArchiveParse {
  DrawTable table;    // every draw of the lines; left empty when a line was bad
  int badLine = 0;    // 1-based number of the first bad line, 0 when all parsed
  std::string error;  // the conversion error of that line, empty when all parsed

  bool ok() const { return badLine == 0; }
};

// Parses the first CountArchiveLines(lines) lines, all or nothing: the table is filled only when
// every one of them parsed.
ArchiveParse ParseArchiveLines(const std::vector<std::string>& lines);
