// Custom method files (*.mtd): twelve sign lines, sixteen position codes and the trailer "tuo metodo".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "methods/custom_method.h"

inline constexpr int kMethodFileLines = 29;
inline constexpr std::string_view kMethodFileTrailer = "tuo metodo";

// The 29 lines of the file, in the order the reader expects them.
std::vector<std::string> MethodFileLines(const CustomMethod& method);

// The method of a file's lines, or nothing when they are not a method file: fewer than 29 lines, a 29th line
// other than "tuo metodo", or a position line that is not a code 1..7. Lines after the 29th are ignored.
// The whole text is checked before anything is returned, so a refused file changes nothing.
std::optional<CustomMethod> ParseMethodFile(const std::vector<std::string>& lines);

// What a window shows for a name IsAcceptableMethodName refuses.
inline constexpr const char* kRefusedMethodName =
    "Attenzione: il nome del metodo non può contenere i caratteri '/' o '\\' né la sequenza '..'.";

// A name the user typed for a method: not empty, and no path separator or "..", so the file stays in the
// documents folder.
bool IsAcceptableMethodName(std::string_view name);

// The file of a typed name in the documents folder ("prova" gives prova.mtd, "prova.mtd" prova.mtd.mtd);
// nothing for a name IsAcceptableMethodName refuses.
std::optional<std::filesystem::path> MethodFilePath(const std::filesystem::path& documentsFolder,
                                                    std::string_view name);

// Writes the method under a typed name, creating the folder when missing, through the atomic writer;
// answers an empty text or the error.
std::string SaveMethodFile(const std::filesystem::path& documentsFolder, std::string_view name,
                           const CustomMethod& method);

// The method of a file on disk; nothing when it can't be read or is not a method file.
std::optional<CustomMethod> ReadMethodFile(const std::filesystem::path& path);
