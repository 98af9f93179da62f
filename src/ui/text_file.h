// Text files as the program keeps them on disk: Windows-1252 with CR LF, read back with LF too;
// written to a temporary file in the same folder and renamed over the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters Windows-1252 has no code for become '?'.
std::string Utf8ToCp1252(std::string_view text);

// The lines of a file, decoded; nothing when it can't be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);
// Writes the lines (each ended by CR LF) atomically; answers an empty text or the error.
std::string WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Writes raw bytes atomically: into a new file of a random name in the same folder, created
// exclusively and never through a link, flushed to disk and renamed over `path`, then the folder
// flushed. A save over a symbolic link updates the file it points to; the file keeps its
// permissions. A link into a folder that doesn't exist, or a loop of links, is refused. On failure the old file stays
// whole and no temporary file is left. Answers an empty text or the error.
std::string WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
// True for a name WriteFileAtomic gives its temporary files: "." + the saved file's name + "." +
// twelve characters of 0-9 and a-z + ".tmp".
bool IsTemporaryFileName(std::string_view name);

}  // namespace ui
