// The archive file on disk: read whole and parsed before anything changes, written whole through
// a temporary file renamed over the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive_format.h"

struct ArchiveFile {
  std::optional<std::vector<std::string>> lines;  // nothing when the file can't be opened
  ArchiveParse parse;                             // of the lines, when there are any
  std::string error;                              // what to show the user; empty when all went well

  bool ok() const { return error.empty(); }
};

// Reads "estrazioni.dat" or any file in its format (Windows-1252, CR LF or LF) and parses it.
ArchiveFile ReadArchiveFile(const std::filesystem::path& path);

// The error shown when the archive can't be opened.
std::string ArchiveOpenError(const std::filesystem::path& path);
// The conversion error of a bad line, with the line's number and the file's name as a help.
std::string ArchiveLineError(const ArchiveParse& parse, const std::filesystem::path& path);

// Writes the archive's lines whole over `path`: a temporary file in the same folder renamed over
// the old one, so a failed write leaves the old file whole. Answers an empty text or the error.
std::string SaveArchive(const std::filesystem::path& path, const std::vector<std::string>& lines);
