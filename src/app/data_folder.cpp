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

#include "ui/text_file.h"

std::filesystem::path DefaultDataFolder() {
  if (const char* dir = std::getenv("ZANDORIA_DATA_DIR"); dir != nullptr && *dir != '\0') return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "zandoria";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "zandoria";
}

std::string PrepareDataFolder(const std::filesystem::path& dataDir, const std::filesystem::path& shareDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir / "files", ec);
  if (ec) return "Impossibile creare la cartella " + dataDir.string() + ": " + ec.message();
  for (const char* name : {"estrazioni.dat", "cabala.dat"}) {
    const auto target = dataDir / name;
    const auto source = shareDir / name;
    if (std::filesystem::exists(target) || !std::filesystem::exists(source)) continue;
    // Written as every file is (temporary file and rename): a first start cut short leaves no half file.
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) return "Impossibile copiare " + source.string();
    if (const std::string error = ui::WriteFileAtomic(target, bytes); !error.empty()) return error;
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
