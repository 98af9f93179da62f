// The folder the program works in: the archive, the dream book and the "files" folder of documents.
#pragma once

#include <filesystem>
#include <string>

// ZANDORIA_DATA_DIR when set, else $XDG_DATA_HOME/zandoria, else ~/.local/share/zandoria.
std::filesystem::path DefaultDataFolder();

// Creates the folder and its "files" sub-folder when missing and copies in the bundled archive
// and dream book from `shareDir` when the folder has none. Answers an empty text or the error.
std::string PrepareDataFolder(const std::filesystem::path& dataDir, const std::filesystem::path& shareDir);
