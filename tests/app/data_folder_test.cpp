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

// Only the writer's own temporary files go, in the folder and in "files"; nothing else is touched.
TEST(DataFolder, LeftoverTemporaryFilesAreRemoved) {
  testsupport::TempDir dir;
  const std::vector<std::string> leftovers = {".estrazioni.dat.0a1b2c3d4e5f.tmp", "files/.mio.SIS.zzzzzzzzzzzz.tmp"};
  const std::vector<std::string> kept = {
      ".estrazioni.dat.0a1b2c3d4e5.tmp",   // eleven characters
      ".estrazioni.dat.0A1B2C3D4E5F.tmp",  // capitals
      "estrazioni.dat.0a1b2c3d4e5f.tmp",   // not hidden
      "..0a1b2c3d4e5f.tmp",                // no name before
      ".estrazioni.dat.0a1b2c3d4e5f.tmp~",
      ".estrazioni.dat-0a1b2c3d4e5f.tmp",
      "files/.mio.SIS.zzzzzzzzzzzz.tmp.bak",
      "estrazioni.dat",
  };
  for (const std::string& name : leftovers) dir.Write(name, "contenuto");
  for (const std::string& name : kept) dir.Write(name, "contenuto");
  fs::create_directory(dir.path() / ".cartella.abcdefghijkl.tmp");
  dir.Write("altro.txt", "da non toccare");
  fs::create_symlink(dir.path() / "altro.txt", dir.path() / ".link.abcdefghijkl.tmp");

  RemoveLeftoverTemporaryFiles(dir.path());
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(dir.Read(name), "contenuto") << name;
  EXPECT_TRUE(fs::is_directory(dir.path() / ".cartella.abcdefghijkl.tmp"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / ".link.abcdefghijkl.tmp"));
  EXPECT_EQ(dir.Read("altro.txt"), "da non toccare");
}

}  // namespace
