// The data folder.
#include "app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/seed_files.h"
#include "ui/text_file.h"

std::filesystem::path DefaultDataFolder() {
  if (const char* dir = std::getenv("ZANDORIA_DATA_DIR"); dir != nullptr && *dir != '\0') return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "zandoria";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "zandoria";
}

std::string PrepareDataFolder(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir / "files", ec);
  if (ec) return "Impossibile creare la cartella " + dataDir.string() + ": " + ec.message();
  for (const SeedFile& seed : SeedFiles()) {
    const auto target = dataDir / seed.name;
    if (std::filesystem::exists(target, ec)) continue;
    if (std::string error = ui::WriteFileAtomic(target, seed.bytes); !error.empty()) return error;
  }
  return {};
}

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) {
  fd_ = ::open((dataDir / "zandoria.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) taken_ = errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string AnotherCopyRunningMessage(const std::filesystem::path& dataDir) {
  return "Zandoria è già aperto sulla cartella dati \"" + dataDir.string() +
         "\". Chiudi l'altra copia del programma prima di avviarne una nuova.";
}
