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

fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }

// Everything in the folder, recursively: each entry's name, kind, mode and, for a file, its content.
std::string Snapshot(const fs::path& folder) {
  std::ostringstream out;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    out << fs::relative(entry.path(), folder).string() << ' ' << static_cast<int>(entry.symlink_status().type()) << ' '
        << static_cast<unsigned>(Mode(entry.path()));
    if (entry.is_regular_file()) out << ' ' << ReadBytes(entry.path());
    out << '\n';
  }
  return out.str();
}

// A new folder, the folders made above it and its "files" folder are the user's alone, whatever the
// mask leaves; another user can neither read the documents nor lock the folder.
TEST(DataFolder, AFreshFolderIsCreatedPrivateAndSeeded) {
  testsupport::TempDir dir;
  const fs::path data = dir.path() / "nuova" / "zandoria";
  const DataFolderStart start = StartOnDataFolder(data);
  ASSERT_EQ(start.error, "");
  EXPECT_TRUE(start.lock->Held());
  for (const fs::path& folder : {dir.path() / "nuova", data, data / "files"}) {
    EXPECT_EQ(Mode(folder), fs::perms::owner_all) << folder;
  }
  for (const SeedFile& seed : SeedFiles()) EXPECT_EQ(ReadBytes(data / seed.name), seed.bytes) << seed.name;
}

// A folder already there keeps its files and its mode, and so does a "files" folder already there.
TEST(DataFolder, AFolderInUseKeepsItsFilesAndItsMode) {
  for (const bool withFiles : {false, true}) {
    SCOPED_TRACE(withFiles ? "with its files folder" : "without a files folder");
    testsupport::TempDir dir;
    const fs::perms shared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(dir.path(), shared);
    if (withFiles) {
      fs::permissions(dir.path() / "files", fs::perms::owner_all | fs::perms::group_all);
    } else {
      fs::remove(dir.path() / "files");
    }
    dir.Write("estrazioni.dat", "mio archivio\r\n");
    EXPECT_EQ(StartOnDataFolder(dir.path()).error, "");
    EXPECT_EQ(dir.Read("estrazioni.dat"), "mio archivio\r\n");
    EXPECT_EQ(Mode(dir.path()), shared);
    EXPECT_EQ(Mode(dir.path() / "files"),
              withFiles ? fs::perms::owner_all | fs::perms::group_all : fs::perms::owner_all);
  }
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReported) {
  testsupport::TempDir dir;
  dir.Write("occupato", "un file, non una cartella");
  const DataFolderStart start = StartOnDataFolder(dir.path() / "occupato" / "zandoria");
  EXPECT_FALSE(start.refused);
  EXPECT_EQ(start.error, "Impossibile creare la cartella " + (dir.path() / "occupato").string() + ": Not a directory");
  EXPECT_EQ(dir.Read("occupato"), "un file, non una cartella");
}

// A copy that finds the folder locked writes no missing seed file, makes no "files" folder and
// removes no temporary file: the folder is as the copy holding it left it. Once the lock is gone,
// a start does all of that.
TEST(DataFolder, ACopyRefusedTheFolderChangesNothingInIt) {
  testsupport::TempDir dir;
  fs::remove(dir.path() / "files");
  dir.Write("estrazioni.dat", "mio archivio\r\n");
  dir.Write(".estrazioni.dat.0a1b2c3d4e5f.tmp", "salvataggio in corso");
  const std::string before = Snapshot(dir.path());
  {
    const DataFolderLock holder(dir.path());
    ASSERT_TRUE(holder.Held());
    const DataFolderStart second = StartOnDataFolder(dir.path());
    EXPECT_TRUE(second.refused);
    EXPECT_FALSE(second.lock->Held());
    EXPECT_EQ(second.error, FolderInUseMessage(dir.path()));
    EXPECT_FALSE(fs::exists(dir.path() / "cabala.dat"));
    EXPECT_FALSE(fs::exists(dir.path() / "files"));
    EXPECT_EQ(Snapshot(dir.path()), before);
  }
  const DataFolderStart start = StartOnDataFolder(dir.path());
  ASSERT_EQ(start.error, "");
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "cabala.dat"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "files"));
  EXPECT_FALSE(fs::exists(dir.path() / ".estrazioni.dat.0a1b2c3d4e5f.tmp"));
  EXPECT_EQ(dir.Read("estrazioni.dat"), "mio archivio\r\n");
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
