// The saved birth dates of the biorhythm window: "files/biorit.brt", one date per line in the order
// of saving, CR LF after every line, rewritten whole at every change.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The dates the menus offer: at most this many lines from the top of the file.
inline constexpr int kBirthDateMenuLines = 51;

// The file's lines; an empty list when the file does not exist; nothing when it exists but can't be
// read.
std::optional<std::vector<std::string>> ReadBirthDates(const std::filesystem::path& file);
// Replaces the file with `dates` (atomically); answers an empty text or the error.
std::string WriteBirthDates(const std::filesystem::path& file, const std::vector<std::string>& dates);

// The dates the two menus list: the non-empty lines among the first 51, in file order.
std::vector<std::string> MenuBirthDates(const std::vector<std::string>& dates);
// True when a line equals `date` character for character.
bool HasBirthDate(const std::vector<std::string>& dates, const std::string& date);
// The lines without every line equal to `date`; `removed` tells whether any was.
std::vector<std::string> WithoutBirthDate(const std::vector<std::string>& dates, const std::string& date,
                                          bool& removed);
