// A new data folder receives the seed files the program carries, whatever their content; a folder
// already in use keeps its own files.
#include "app/data_folder.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/seed_files.h"
#include "support/app_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SeedFiles, CarryTheBundledFilesAsTheyLieInTheSourceTree) {
  ASSERT_FALSE(SeedFiles().empty());
  bool archive = false;
  for (const SeedFile& seed : SeedFiles()) {
    archive = archive || seed.name == "estrazioni.dat";
    EXPECT_EQ(seed.bytes, ReadBytes(fs::path(ZANDORIA_DATA_SOURCE_DIR) / seed.name)) << seed.name;
  }
  EXPECT_TRUE(archive);
}

TEST(DataFolder, AFreshFolderIsCreatedAndSeeded) {
  testsupport::TempDir dir;
  const fs::path data = dir.path() / "nuova" / "zandoria";
  EXPECT_EQ(PrepareDataFolder(data), "");
  EXPECT_TRUE(fs::is_directory(data / "files"));
  for (const SeedFile& seed : SeedFiles()) EXPECT_EQ(ReadBytes(data / seed.name), seed.bytes) << seed.name;
}

TEST(DataFolder, AFolderInUseKeepsItsFiles) {
  testsupport::TempDir dir;
  dir.Write("estrazioni.dat", "mio archivio\r\n");
  EXPECT_EQ(PrepareDataFolder(dir.path()), "");
  EXPECT_EQ(dir.Read("estrazioni.dat"), "mio archivio\r\n");
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReported) {
  testsupport::TempDir dir;
  dir.Write("occupato", "un file, non una cartella");
  const std::string error = PrepareDataFolder(dir.path() / "occupato" / "zandoria");
  EXPECT_NE(error.find("Impossibile creare la cartella"), std::string::npos) << error;
}

}  // namespace
