// The folder the program works in: the archive, the dream book and the "files" folder of documents.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

// ZANDORIA_DATA_DIR when set, else $XDG_DATA_HOME/zandoria, else ~/.local/share/zandoria.
std::filesystem::path DefaultDataFolder();

// Creates the folder, and every folder above it that is missing, private to the user (mode 0700, as
// per-user data asks for); a folder already there keeps its mode. Answers an empty text or the error.
std::string CreateDataFolder(const std::filesystem::path& dataDir);

// Creates the "files" sub-folder (mode 0700) when missing and writes in every seed file the folder
// lacks (the bundled archive and dream book, compiled into the program); a file already there is
// left alone. Call it only while the folder is held. Answers an empty text or the error.
std::string PrepareDataFolder(const std::filesystem::path& dataDir);

// The data folder held by this copy of the program for as long as the object lives: a lock on the
// folder itself, which no file left in it can refuse and which the system releases when the
// process ends, however it ends. A second copy started on the same folder finds it taken and must
// not run beside the first, or the two would race each other's saves.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // True while this copy holds the folder; the program must not start on it otherwise.
  bool Held() const { return fd_ >= 0 && error_ == 0; }
  // True when someone else (another copy, as a rule) holds the folder.
  bool TakenByAnother() const { return taken_; }
  // Why the folder is not held, for the user; empty when it is.
  std::string RefusalMessage(const std::filesystem::path& dataDir) const;

 private:
  int fd_ = -1;
  int error_ = 0;  // the system's error when the folder could not be locked
  bool taken_ = false;
};

// What the user is told when `dataDir` is locked by someone else: whoever holds it, it is in use.
std::string FolderInUseMessage(const std::filesystem::path& dataDir);

// Removes the temporary files a save interrupted by a crash left in the data folder and in its
// "files" folder: only regular files named as the file writer names them (ui::IsTemporaryFileName).
// Call it only while the folder is held, so that no other copy is saving.
void RemoveLeftoverTemporaryFiles(const std::filesystem::path& dataDir);

// This copy's start on its data folder: the folder is created when missing and locked, and only
// once the lock is held is it prepared and cleared of leftover temporary files, so that a copy
// refused the folder, or unable to lock it, changes nothing in it.
struct DataFolderStart {
  std::unique_ptr<DataFolderLock> lock;  // held when `error` is empty
  std::string error;                     // why the program cannot start on the folder; empty when it can
  bool refused = false;                  // the folder could not be locked (rather than made or prepared)
};
DataFolderStart StartOnDataFolder(const std::filesystem::path& dataDir);
