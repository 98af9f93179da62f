// The archive file on disk.
#include "archive/archive_file.h"

#include <system_error>

#include "ui/text_file.h"

// Loads and saves the archive as a list of text lines; after a failed load, lines is empty when
// the file could not be read and still filled when only the parse failed.
ArchiveFile ReadArchiveFile(const std::filesystem::path& path) {
  ArchiveFile file;
  file.lines = ui::ReadTextLines(path);
  if (!file.lines) {
    file.error = ArchiveOpenError(path);
    return file;
  }
  file.parse = ParseArchiveLines(*file.lines);
  if (!file.parse.ok()) file.error = ArchiveLineError(file.parse, path);
  return file;
}

std::string ArchiveOpenError(const std::filesystem::path& path) {
  std::error_code ec;
  // A check that itself fails answers false, so a file in a folder that can't be searched is
  // reported as missing.
  const bool exists = std::filesystem::exists(path, ec);
  return "Impossibile aprire il file \"" + path.string() +
         "\": " + (exists ? "il file non è leggibile." : "il file non esiste.");
}

std::string ArchiveLineError(const ArchiveParse& parse, const std::filesystem::path& path) {
  return parse.error + " (riga " + std::to_string(parse.badLine) + " di " + path.filename().string() + ")";
}

std::string SaveArchive(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  return ui::WriteTextLines(path, lines);
}
