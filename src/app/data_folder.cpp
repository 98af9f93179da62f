// The data folder.
#include "app/data_folder.h"

#include <cstdlib>
#include <system_error>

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
