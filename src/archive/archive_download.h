// The archive download's plain parts: the address, the progress text, the size test and the
// checked replacement of the archive by the downloaded copy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The read time-out of the download, in milliseconds.
inline constexpr int kArchiveReadTimeoutMs = 120000;
// The largest body taken: an archive of 200,000 draws is under 10 MB.
inline constexpr std::int64_t kArchiveMaxBytes = 10 * 1024 * 1024;
// A transfer slower than this for so long, or longer than the last figure in all, is stopped.
inline constexpr int kDownloadLowSpeedBytesPerSecond = 256;
inline constexpr int kDownloadLowSpeedSeconds = 30;
inline constexpr int kDownloadMaxMs = 5 * 60 * 1000;

// The message of a download that failed for `reason`, saying the archive was not touched.
std::string DownloadFailedMessage(const std::string& reason);
inline constexpr const char* kDownloadCancelled =
    "Aggiornamento annullato: l'archivio delle estrazioni non è stato modificato.";

// The plain HTTP address of the published archive: `host` may carry a port ("127.0.0.1:8080"),
// else port 80 applies; `path` is the path on the server ("/zandoria/estrazioni.dat").
std::string ArchiveDownloadUrl(const std::string& host, const std::string& path);

// The progress text: "45% (4521 of 10000 Bytes)"; with no announced size, "4521 Bytes ricevuti".
std::string DownloadProgressText(std::int64_t received, std::int64_t total);

// The size of the archive in bytes; a missing archive counts 0, so a download can supply one.
std::int64_t ArchiveSizeOnDisk(const std::filesystem::path& archive);

// Why the bytes of a downloaded copy are no whole archive, or an empty text: every line up to the
// last draw parses and is a full draw line (a copy cut inside a line shows there), there is at
// least one draw, and the copy ends with a line break (a copy cut at the end of a line shows there).
std::string DownloadedArchiveProblem(std::string_view bytes);

// The backup kept beside the archive: "estrazioni.bak" next to "estrazioni.dat".
std::filesystem::path ArchiveBackupPath(const std::filesystem::path& archive);

// Replaces `archive` by the file `downloaded` when that is a whole archive (see
// DownloadedArchiveProblem) of at most kArchiveMaxBytes. The archive as it stood is first written
// to its backup (ArchiveBackupPath, one generation), then the copy through a temporary file renamed
// over the archive. Answers an empty text, or the message for the user when the copy was refused or
// could not be written; the archive is then untouched. `downloaded` is left in place.
std::string ReplaceArchive(const std::filesystem::path& archive, const std::filesystem::path& downloaded);
