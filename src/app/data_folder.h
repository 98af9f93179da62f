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

// The data folder held by this copy of the program for as long as the object lives: a lock on
// "zandoria.lock" in the folder, which the system releases when the process ends, however it ends.
// A second copy started on the same folder finds it taken and must not run beside the first, or
// the two would race each other's saves.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // True when another copy holds the folder. A folder where no lock file can be made counts as
  // free: nothing can be saved there either.
  bool TakenByAnother() const { return taken_; }

 private:
  int fd_ = -1;
  bool taken_ = false;
};

// What the user is told when another copy of the program holds `dataDir`.
std::string AnotherCopyRunningMessage(const std::filesystem::path& dataDir);
