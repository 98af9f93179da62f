// The archive download's plain parts.
#include "archive/archive_download.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "archive/archive_file.h"
#include "ui/strings.h"
#include "ui/text_file.h"

namespace {

const char* const kUntouched = " L'archivio delle estrazioni non è stato modificato.";

std::string Refused(const std::string& why) {
  return "Aggiornamento non riuscito: il file scaricato non è un archivio delle estrazioni valido (" + why + ")." +
         kUntouched;
}

}  // namespace

std::string ArchiveDownloadUrl(const std::string& host, const std::string& path) {
  std::string url = "http://" + host;
  if (path.empty() || path.front() != '/') url += '/';
  return url + path;
}

std::string DownloadProgressText(std::int64_t received, std::int64_t total) {
  if (total <= 0) return std::to_string(received) + " Bytes ricevuti";
  return std::to_string(received * 100 / total) + "% (" + std::to_string(received) + " of " + std::to_string(total) +
         " Bytes)";
}

std::int64_t ArchiveSizeOnDisk(const std::filesystem::path& archive) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(archive, ec);
  return ec ? 0 : static_cast<std::int64_t>(size);
}

std::string ReplaceArchive(const std::filesystem::path& archive, const std::filesystem::path& downloaded) {
  std::ifstream in(downloaded, std::ios::binary);
  if (!in.is_open()) return Refused(ArchiveOpenError(downloaded));
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Refused(ArchiveOpenError(downloaded));

  const ArchiveParse parse = ParseArchiveLines(ui::SplitLines(ui::Cp1252ToUtf8(bytes)));
  if (!parse.ok()) return Refused("riga " + std::to_string(parse.badLine) + ": " + parse.error);
  if (parse.table.DrawCount() == 0) return Refused("non contiene estrazioni");

  const std::string error = ui::WriteFileAtomic(archive, bytes);
  if (!error.empty()) return "Aggiornamento non riuscito: " + error + "." + kUntouched;
  return {};
}
