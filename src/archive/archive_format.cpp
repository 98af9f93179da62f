// The archive's line format and the parse of a whole archive.
#include "archive/archive_format.h"

#include <array>
#include <cstddef>

#include "ui/convert.h"

namespace {

struct FieldPos {
  int column;  // 1-based first column
  int width;
};

constexpr std::array<FieldPos, 13> kFields = {
    {{1, 2}, {4, 2}, {7, 2}, {10, 2}, {13, 2}, {16, 2}, {19, 2}, {22, 3}, {26, 4}, {31, 2}, {34, 2}, {37, 2}, {40, 4}}};

// The 13 fields of a line as text, cut at character columns: lines are decoded to UTF-8, while
// the columns count the file's 8-bit characters.
std::array<std::string_view, 13> CutFields(std::string_view line) {
  std::array<std::size_t, kDrawLineLength + 1> offset{};
  std::size_t b = 0;
  for (std::size_t k = 0; k < offset.size(); ++k) {
    offset[k] = b;
    if (b < line.size()) ++b;
    while (b < line.size() && (static_cast<unsigned char>(line[b]) & 0xC0) == 0x80) ++b;
  }
  std::array<std::string_view, 13> out;
  for (std::size_t f = 0; f < kFields.size(); ++f) {
    const std::size_t from = offset[static_cast<std::size_t>(kFields[f].column - 1)];
    const std::size_t to = offset[static_cast<std::size_t>(kFields[f].column - 1 + kFields[f].width)];
    out[f] = line.substr(from, to - from);
  }
  return out;
}

// The usual line, every field plain digits: a multi-byte character can't sit among the single
// separator columns then, so bytes and characters line up and the digits are read in place.
bool TryParseDigits(std::string_view line, std::array<int, 13>& v) {
  if (line.size() < static_cast<std::size_t>(kDrawLineLength)) return false;
  for (std::size_t f = 0; f < kFields.size(); ++f) {
    const char* p = line.data() + kFields[f].column - 1;
    int value = 0;
    for (int i = 0; i < kFields[f].width; ++i) {
      const unsigned digit = static_cast<unsigned>(p[i]) - '0';
      if (digit > 9) return false;
      value = value * 10 + static_cast<int>(digit);
    }
    v[f] = value;
  }
  return true;
}

// Fills `draw` from the line; answers the index of the first field that is not a whole number,
// or -1 when every field converted.
int TryParseDrawLine(std::string_view line, Draw& draw, std::string_view& badField) {
  std::array<int, 13> v{};
  if (!TryParseDigits(line, v)) {
    const auto fields = CutFields(line);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (!ui::TryStrToInt(fields[f], v[f])) {
        badField = fields[f];
        return static_cast<int>(f);
      }
    }
  }
  for (std::size_t i = 0; i < 6; ++i) draw.N[i] = v[i];
  draw.Jolly = v[6];
  draw.ContestNo = v[7];
  draw.ContestYear = v[8];
  draw.WeekdayCode = v[9];
  draw.Day = v[10];
  draw.Month = v[11];
  draw.Year = v[12];
  return -1;
}

std::string ConvertErrorText(std::string_view field) {
  try {
    ui::StrToInt(field);
  } catch (const ui::ConvertError& e) {
    return e.Text();
  }
  return {};
}

std::array<int, 13> Values(const Draw& d) {
  return {d.N[0],      d.N[1],        d.N[2],        d.N[3], d.N[4],  d.N[5], d.Jolly,
          d.ContestNo, d.ContestYear, d.WeekdayCode, d.Day,  d.Month, d.Year};
}

}  // namespace

Draw ParseDrawLine(std::string_view line) {
  Draw draw;
  std::string_view badField;
  if (TryParseDrawLine(line, draw, badField) >= 0) ui::StrToInt(badField);  // throws its error
  return draw;
}

std::string FormatDrawLine(const Draw& draw) {
  const auto values = Values(draw);
  std::string line;
  line.reserve(kDrawLineLength);
  for (std::size_t f = 0; f < kFields.size(); ++f) {
    if (f > 0) line += ' ';
    line += ui::IntToStrPad(values[f], kFields[f].width);
  }
  return line;
}

bool FitsDrawLine(const Draw& draw) {
  const auto values = Values(draw);
  for (std::size_t f = 0; f < kFields.size(); ++f) {
    int limit = 1;
    for (int w = 0; w < kFields[f].width; ++w) limit *= 10;
    if (values[f] < 0 || values[f] >= limit) return false;
  }
  return true;
}

int CountArchiveLines(const std::vector<std::string>& lines) {
  int n = 0;
  for (const std::string& line : lines) {
    if (!line.empty()) ++n;
  }
  return n;
}

ArchiveParse ParseArchiveLines(const std::vector<std::string>& lines) {
  ArchiveParse result;
  const int n = CountArchiveLines(lines);
  result.table.draws.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::string_view badField;
    const auto index = static_cast<std::size_t>(i);
    if (TryParseDrawLine(lines[index], result.table.draws[index], badField) >= 0) {
      result.table.draws.clear();
      result.badLine = i + 1;
      result.error = ConvertErrorText(badField);
      return result;
    }
  }
  return result;
}
