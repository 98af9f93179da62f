// Windows-1252 files: conversion both ways, CR LF and LF, atomic writes.
#include "ui/text_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/app_fixture.h"

namespace {

TEST(TextFile, ConvertsWindows1252BothWays) {
  const std::string bytes = "perch\xE8 \x80 \x93x\x94";
  const std::string utf8 = ui::Cp1252ToUtf8(bytes);
  EXPECT_EQ(utf8, "perch\xC3\xA8 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
  EXPECT_EQ(ui::Utf8ToCp1252(utf8), bytes);
  EXPECT_EQ(ui::Utf8ToCp1252("\xE4\xB8\xAD"), "?");  // no code for it
}

TEST(TextFile, ReadsCrLfAndLfAndWritesCrLfAtomically) {
  testsupport::TempDir dir;
  dir.Write("a.txt", "uno\r\ndue\nper\xF2\r\n");
  auto lines = ui::ReadTextLines(dir.path() / "a.txt");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"uno", "due", "per\xC3\xB2"}));

  EXPECT_EQ(ui::WriteTextLines(dir.path() / "b.txt", *lines), "");
  EXPECT_EQ(dir.Read("b.txt"), "uno\r\ndue\r\nper\xF2\r\n");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.txt", "b.txt", "files"}));

  EXPECT_FALSE(ui::ReadTextLines(dir.path() / "missing.txt"));
  EXPECT_NE(ui::WriteTextLines(dir.path() / "no-such-folder" / "c.txt", *lines), "");
}

namespace fs = std::filesystem;

TEST(AtomicWrite, SaveOverALinkUpdatesTheFileItPointsTo) {
  testsupport::TempDir dir;
  testsupport::TempDir elsewhere;
  elsewhere.Write("real.txt", "vecchio");
  fs::create_symlink(elsewhere.path() / "real.txt", dir.path() / "link.txt");
  EXPECT_EQ(ui::WriteFileAtomic(dir.path() / "link.txt", "nuovo"), "");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
  EXPECT_EQ(elsewhere.Read("real.txt"), "nuovo");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"files", "link.txt"}));
  EXPECT_EQ(elsewhere.Names(), (std::vector<std::string>{"files", "real.txt"}));
}

// A link that leads nowhere is refused and left as it is: into a missing folder, or round a loop.
TEST(AtomicWrite, ALinkThatLeadsNowhereIsRefused) {
  testsupport::TempDir dir;
  fs::create_symlink(dir.path() / "b.txt", dir.path() / "a.txt");
  fs::create_symlink(dir.path() / "a.txt", dir.path() / "b.txt");
  fs::create_symlink(dir.path() / "c.txt", dir.path() / "c.txt");
  fs::create_symlink(dir.path() / "manca" / "d.txt", dir.path() / "d.txt");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a.txt", "Too many levels of symbolic links"},
      {"c.txt", "Too many levels of symbolic links"},
      {"d.txt", "No such file or directory"},
  };
  for (const auto& [name, reason] : cases) {
    EXPECT_EQ(ui::WriteFileAtomic(dir.path() / name, "nuovo"),
              "Impossibile scrivere il file " + (dir.path() / name).string() + ": " + reason);
  }
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) EXPECT_TRUE(fs::is_symlink(dir.path() / name)) << name;
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "d.txt", "files"}));
}

TEST(AtomicWrite, PlantedTemporaryLinkIsNeverFollowed) {
  testsupport::TempDir dir;
  dir.Write("victim.txt", "da non toccare");
  dir.Write("doc.txt", "vecchio");
  // The name a temporary file once had, pointing at an unrelated file.
  fs::create_symlink(dir.path() / "victim.txt", dir.path() / "doc.txt.tmp");
  EXPECT_EQ(ui::WriteFileAtomic(dir.path() / "doc.txt", "nuovo"), "");
  EXPECT_EQ(dir.Read("doc.txt"), "nuovo");
  EXPECT_EQ(dir.Read("victim.txt"), "da non toccare");
}

TEST(AtomicWrite, KeepsTheFilesPermissions) {
  testsupport::TempDir dir;
  dir.Write("doc.txt", "vecchio");
  fs::permissions(dir.path() / "doc.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ui::WriteFileAtomic(dir.path() / "doc.txt", "nuovo"), "");
  EXPECT_EQ(fs::status(dir.path() / "doc.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A new file gets what the process's mask allows, as any created file does.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  EXPECT_EQ(ui::WriteFileAtomic(dir.path() / "new.txt", "x"), "");
  struct stat st {};
  ASSERT_EQ(::stat((dir.path() / "new.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(AtomicWrite, FullDiskLeavesTheOldFileAndNoTemporaryFile) {
  testsupport::TempDir dir;
  dir.Write("doc.txt", "vecchio");
  std::string error;
  {
    const testsupport::FileSizeLimit fullDisk(10);
    error = ui::WriteFileAtomic(dir.path() / "doc.txt", std::string(1000, 'x'));
  }
  EXPECT_EQ(error.rfind("Impossibile scrivere il file " + (dir.path() / "doc.txt").string() + ": ", 0), 0u) << error;
  EXPECT_EQ(dir.Read("doc.txt"), "vecchio");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"doc.txt", "files"}));
}

// Two processes save the same file over and over while this one reads it: every read finds the
// whole text of one writer, never a mix or a short file.
TEST(AtomicWrite, TwoWritersNeverMixTheirBytes) {
  testsupport::TempDir dir;
  const fs::path path = dir.path() / "shared.txt";
  const std::size_t size = 64 * 1024;
  ASSERT_EQ(ui::WriteFileAtomic(path, std::string(size, 'a')), "");
  std::vector<pid_t> writers;
  for (const char fill : {'a', 'b'}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string bytes(size, fill);
      int failures = 0;
      for (int i = 0; i < 200; ++i) failures += ui::WriteFileAtomic(path, bytes).empty() ? 0 : 1;
      ::_exit(failures == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  int reads = 0;
  int bad = 0;
  int running = 2;
  // A guard against writers that never end: they end in 0.1 s idle, 0.4 s at most with two busy loops a
  // core beside it (scripts/busy_test.sh), and the test takes 0.9 s at most beside the whole suite as
  // well; the guard is 60 times that, and within ctest's five minutes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (running > 0 && std::chrono::steady_clock::now() < deadline) {
    const std::string text = dir.Read("shared.txt");
    ++reads;
    if (text.size() != size || text.find_first_not_of(text.front()) != std::string::npos) ++bad;
    running = 0;
    for (const pid_t pid : writers) running += ::waitpid(pid, nullptr, WNOHANG) == 0 ? 1 : 0;
  }
  for (const pid_t pid : writers) {
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
  EXPECT_EQ(bad, 0) << "in " << reads << " reads";
  EXPECT_GT(reads, 0);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"files", "shared.txt"}));
}

}  // namespace
