// The folder the program works in: the archive, the dream book and the "files" folder of documents.
#pragma once

#include <filesystem>
#include <string>

// ZANDORIA_DATA_DIR when set, else $XDG_DATA_HOME/zandoria, else ~/.local/share/zandoria.
std::filesystem::path DefaultDataFolder();

// Creates the folder and its "files" sub-folder when missing and writes in every seed file the
// folder lacks (the bundled archive and dream book, compiled into the program); a file already
// there is left alone. Answers an empty text or the error.
std::string PrepareDataFolder(const std::filesystem::path& dataDir);
