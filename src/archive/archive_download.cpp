// The archive download's plain parts.
#include "archive/archive_download.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "archive/archive_file.h"
#include "ui/strings.h"
#include "ui/text_file.h"

namespace {

// Checks a downloaded archive and puts it in place of the current one. ReplaceArchive takes the
// steps in order: the size, the read, DownloadedArchiveProblem on the bytes, the backup of the old
// archive and last the write. A step that fails returns its message at once, so nothing is written
// before the copy has passed its checks. The smaller functions build the address and the texts
// shown around the transfer.
const char* const kUntouched = " L'archivio delle estrazioni non è stato modificato.";

std::string Refused(const std::string& why) {
  return "Aggiornamento non riuscito: il file scaricato non è un archivio delle estrazioni valido (" + why + ")." +
         kUntouched;
}

bool ReadWhole(const std::filesystem::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

std::string ArchiveDownloadUrl(const std::string& host, const std::string& path) {
  std::string url = "http://" + host;
  if (path.empty() || path.front() != '/') url += '/';
  return url + path;
}

std::string DownloadProgressText(std::int64_t received, std::int64_t total) {
  // Without a known total there is no percentage to give, and the division below would fail on
  // zero.
  if (total <= 0) return std::to_string(received) + " Bytes ricevuti";
  // Multiplying first keeps the whole-number division useful: 4521 of 10000 gives 452100 / 10000 =
  // 45, while dividing first would give 0.
  return std::to_string(received * 100 / total) + "% (" + std::to_string(received) + " of " + std::to_string(total) +
         " Bytes)";
}

std::int64_t ArchiveSizeOnDisk(const std::filesystem::path& archive) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(archive, ec);
  return ec ? 0 : static_cast<std::int64_t>(size);
}

std::string DownloadFailedMessage(const std::string& reason) {
  return "Aggiornamento non riuscito: " + reason + "." + kUntouched;
}

std::string DownloadedArchiveProblem(std::string_view bytes) {
  const std::vector<std::string> lines = ui::SplitLines(ui::Cp1252ToUtf8(bytes));
  const ArchiveParse parse = ParseArchiveLines(lines);
  if (!parse.ok()) return "riga " + std::to_string(parse.badLine) + ": " + parse.error;
  if (parse.table.DrawCount() == 0) return "non contiene estrazioni";
  // The lines read are the first DrawCount ones; each is as long as a draw line at least. The
  // decoded text is counted in characters, as the file's bytes are.
  for (int i = 0; i < parse.table.DrawCount(); ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    std::size_t characters = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing: an accented letter
    // takes two bytes here but counts once.
    for (char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    if (characters < static_cast<std::size_t>(kDrawLineLength)) {
      return "riga " + std::to_string(i + 1) + " incompleta";
    }
  }
  // back() needs a non-empty text, which the draw count above guarantees. A copy cut just after
  // column 43 of its last draw passes the length test and is caught only here.
  if (bytes.back() != '\n' && bytes.back() != '\r') return "il file non termina con un a capo: è incompleto";
  return {};
}

std::filesystem::path ArchiveBackupPath(const std::filesystem::path& archive) {
  std::filesystem::path backup = archive;
  return backup.replace_extension(".bak");
}

std::string ReplaceArchive(const std::filesystem::path& archive, const std::filesystem::path& downloaded) {
  std::error_code ec;
  // The size is tested before the read, so an oversized file is refused without being loaded into
  // memory.
  const auto size = std::filesystem::file_size(downloaded, ec);
  if (ec) return Refused(ArchiveOpenError(downloaded));
  if (size > static_cast<std::uintmax_t>(kArchiveMaxBytes)) return Refused("è più grande di 10 MB");
  std::string bytes;
  if (!ReadWhole(downloaded, bytes)) return Refused(ArchiveOpenError(downloaded));
  if (const std::string problem = DownloadedArchiveProblem(bytes); !problem.empty()) return Refused(problem);

  // The archive as it stood goes to its backup first: draws typed by hand that the published copy
  // lacks are not lost with the replacement.
  if (std::filesystem::exists(archive, ec)) {
    std::string old;
    if (!ReadWhole(archive, old)) return DownloadFailedMessage(ArchiveOpenError(archive));
    // A backup that can't be written stops the replacement while the archive is still untouched.
    const std::string error = ui::WriteFileAtomic(ArchiveBackupPath(archive), old);
    if (!error.empty()) return DownloadFailedMessage("copia di sicurezza non scritta: " + error);
  }
  const std::string error = ui::WriteFileAtomic(archive, bytes);
  if (!error.empty()) return DownloadFailedMessage(error);
  return {};
}
