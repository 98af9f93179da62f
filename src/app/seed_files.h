// The files a new data folder receives (the bundled archive, the dream book), compiled into the
// program so that its first start needs no file beside it.
#pragma once

#include <span>
#include <string_view>

struct SeedFile {
  std::string_view name;   // the file's name in the data folder
  std::string_view bytes;  // its content, as on disk
};

// Every seed file, in the order the build lists them.
std::span<const SeedFile> SeedFiles();
