// The archive download's plain parts: the address, the progress text, the size test and the
// checked replacement of the archive by the downloaded copy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The read time-out of the download, in milliseconds.
inline constexpr int kArchiveReadTimeoutMs = 120000;

// The plain HTTP address of the published archive: `host` may carry a port ("127.0.0.1:8080"),
// else port 80 applies; `path` is the path on the server ("/zandoria/estrazioni.dat").
std::string ArchiveDownloadUrl(const std::string& host, const std::string& path);

// The progress text: "45% (4521 of 10000 Bytes)"; with no announced size, "4521 Bytes ricevuti".
std::string DownloadProgressText(std::int64_t received, std::int64_t total);

// The size of the archive in bytes; a missing archive counts 0, so a download can supply one.
std::int64_t ArchiveSizeOnDisk(const std::filesystem::path& archive);

// Replaces `archive` by the file `downloaded` when that parses as an archive holding at least one
// draw, through a temporary file in the archive's folder renamed over it. Answers an empty text,
// or the message for the user when the copy was refused or could not be written; the archive is
// then untouched. `downloaded` is left in place.
std::string ReplaceArchive(const std::filesystem::path& archive, const std::filesystem::path& downloaded);
