// The data folder.
#include "app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/seed_files.h"
#include "ui/text_file.h"

// Chooses the data folder and makes it ready for one running copy. StartOnDataFolder sets the
// order: create the folder, lock it, add what is missing, then clear old temporary files. Steps
// that can fail return a message, empty on success, and the first failure ends the start. The lock
// travels in the returned DataFolderStart and lasts as long as that object keeps it.
std::filesystem::path DefaultDataFolder() {
  if (const char* dir = std::getenv("ZANDORIA_DATA_DIR"); dir != nullptr && *dir != '\0') return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "zandoria";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "zandoria";
}

namespace {

constexpr mode_t kPrivateFolder = 0700;

// Creates `folder` (mode 0700) when missing; an existing folder, or a link to one, is left as it is.
std::string CreatePrivateFolder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), kPrivateFolder) == 0) return {};
  // Saved at once, because the calls below may change errno.
  int error = errno;
  if (error == EEXIST) {
    std::error_code ec;
    // Follows links, so a link to a folder passes; a plain file of that name is reported as not a
    // directory.
    if (std::filesystem::is_directory(folder, ec)) return {};
    error = ENOTDIR;
  }
  return "Impossibile creare la cartella " + folder.string() + ": " + std::strerror(error);
}

}  // namespace

std::string CreateDataFolder(const std::filesystem::path& dataDir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dataDir, ec)) return {};
  // Each missing folder on the way, from the top down: the folders above are the user's too.
  std::filesystem::path partial;
  for (const std::filesystem::path& part : dataDir) {
    partial /= part;
    // "/a/b/" splits into "/", "a", "b" and an empty part; only "/a" and "/a/b" are created.
    if (part.empty() || part == partial.root_path()) continue;
    if (std::string error = CreatePrivateFolder(partial); !error.empty()) return error;
  }
  return {};
}

std::string PrepareDataFolder(const std::filesystem::path& dataDir) {
  if (std::string error = CreatePrivateFolder(dataDir / "files"); !error.empty()) return error;
  std::error_code ec;
  for (const SeedFile& seed : SeedFiles()) {
    const auto target = dataDir / seed.name;
    // A file already there is kept, so the user's changes survive each start.
    if (std::filesystem::exists(target, ec)) continue;
    if (std::string error = ui::WriteFileAtomic(target, seed.bytes); !error.empty()) return error;
  }
  return {};
}

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) {
  // The folder, not a file in it: a file can be made unopenable (another user's, a link), a folder
  // the program works in can always be opened for reading.
  fd_ = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  // Doesn't wait: when another holder has the folder, the call fails at once with EWOULDBLOCK,
  // which selects the "in use" message.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    error_ = errno;
    taken_ = error_ == EWOULDBLOCK;
  }
}

std::string DataFolderLock::RefusalMessage(const std::filesystem::path& dataDir) const {
  if (Held()) return {};
  if (taken_) return FolderInUseMessage(dataDir);
  return "Impossibile riservare la cartella dati \"" + dataDir.string() + "\" a questa copia di Zandoria (" +
         std::strerror(error_) + "): il programma non può essere avviato su questa cartella.";
}

DataFolderLock::~DataFolderLock() {
  // Closing the descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

std::string FolderInUseMessage(const std::filesystem::path& dataDir) {
  return "La cartella dati \"" + dataDir.string() +
         "\" è in uso e non può essere riservata a questa copia di Zandoria. Se è aperta in un'altra copia del "
         "programma, chiudila prima di avviarne una nuova.";
}

void RemoveLeftoverTemporaryFiles(const std::filesystem::path& dataDir) {
  namespace fs = std::filesystem;
  for (const fs::path& folder : {dataDir, dataDir / "files"}) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      if (!ui::IsTemporaryFileName(it->path().filename().string())) continue;
      std::error_code entryError;
      // symlink_status doesn't follow links, so a link with a temporary name is left alone.
      if (it->symlink_status(entryError).type() != fs::file_type::regular) continue;
      fs::remove(it->path(), entryError);
    }
  }
}

DataFolderStart StartOnDataFolder(const std::filesystem::path& dataDir) {
  DataFolderStart start;
  if (start.error = CreateDataFolder(dataDir); !start.error.empty()) return start;
  // Taken before anything is written inside the folder, so a refused copy changes none of its
  // files.
  start.lock = std::make_unique<DataFolderLock>(dataDir);
  if (!start.lock->Held()) {
    start.error = start.lock->RefusalMessage(dataDir);
    start.refused = true;
    return start;
  }
  if (start.error = PrepareDataFolder(dataDir); !start.error.empty()) return start;
  // Runs only under the lock: without it, these could be files another copy is still writing.
  RemoveLeftoverTemporaryFiles(dataDir);
  return start;
}
