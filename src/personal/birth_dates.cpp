// Reading, writing and editing the list of saved birth dates.
#include "personal/birth_dates.h"

#include <algorithm>

#include "ui/text_file.h"

// Keeps the list of saved birth dates as plain text lines: a read hands back a vector, the menu,
// search and removal functions work on such a vector, and a write replaces the file. No state is
// held between calls, so a change has to be a read, an edit and a write of the complete list. A
// failed check of the file gives nullopt rather than an empty list, because writing back a falsely
// empty list would wipe the saved dates.
std::optional<std::vector<std::string>> ReadBirthDates(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    if (ec) return std::nullopt;
    return std::vector<std::string>{};
  }
  return ui::ReadTextLines(file);
}

std::string WriteBirthDates(const std::filesystem::path& file, const std::vector<std::string>& dates) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return ec.message();
  return ui::WriteTextLines(file, dates);
}

std::vector<std::string> MenuBirthDates(const std::vector<std::string>& dates) {
  std::vector<std::string> shown;
  // The cut comes before blank lines are dropped: 60 lines with 2 blanks among the first 51 give
  // 49 menu entries.
  const std::size_t head = std::min<std::size_t>(dates.size(), kBirthDateMenuLines);
  for (std::size_t k = 0; k < head; ++k) {
    if (!dates[k].empty()) shown.push_back(dates[k]);
  }
  return shown;
}

bool HasBirthDate(const std::vector<std::string>& dates, const std::string& date) {
  return std::find(dates.begin(), dates.end(), date) != dates.end();
}

std::vector<std::string> WithoutBirthDate(const std::vector<std::string>& dates, const std::string& date,
                                          bool& removed) {
  std::vector<std::string> kept;
  removed = false;
  for (const std::string& line : dates) {
    if (line == date) {
      removed = true;
    } else {
      kept.push_back(line);
    }
  }
  return kept;
}
