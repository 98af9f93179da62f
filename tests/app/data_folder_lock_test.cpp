// One copy of the program per data folder: the lock a second copy finds taken.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "support/app_fixture.h"

namespace {

// Answers whether a second process, started now, finds the folder taken (and so does not hold it).
bool SecondCopyFindsItTaken(const std::filesystem::path& folder) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const DataFolderLock second(folder);
    ::_exit(second.TakenByAnother() && !second.Held() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DataFolderLock, ASecondCopyFindsTheFolderTakenUntilTheFirstEnds) {
  testsupport::TempDir dir;
  {
    const DataFolderLock first(dir.path());
    EXPECT_TRUE(first.Held());
    EXPECT_EQ(first.RefusalMessage(dir.path()), "");
    EXPECT_TRUE(SecondCopyFindsItTaken(dir.path()));
  }
  EXPECT_FALSE(SecondCopyFindsItTaken(dir.path()));
  // Whoever holds the folder (another copy, or another program of the same user), it is only "in use".
  EXPECT_EQ(FolderInUseMessage("/casa/dati"),
            "La cartella dati \"/casa/dati\" è in uso e non può essere riservata a questa copia di Zandoria. Se è "
            "aperta in un'altra copia del programma, chiudila prima di avviarne una nuova.");
}

// Whatever stands under the old lock file's name, a second copy still finds the folder taken.
TEST(DataFolderLock, NoFileInTheFolderLetsASecondCopyIn) {
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "a link" : "a folder");
    testsupport::TempDir dir;
    if (link) {
      std::filesystem::create_symlink(dir.path() / "altrove", dir.path() / "zandoria.lock");
    } else {
      std::filesystem::create_directory(dir.path() / "zandoria.lock");
    }
    const DataFolderLock first(dir.path());
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(SecondCopyFindsItTaken(dir.path()));
  }
}

TEST(DataFolderLock, AFolderThatCannotBeLockedIsNotStartedOn) {
  testsupport::TempDir dir;
  const std::filesystem::path missing = dir.path() / "manca";
  const DataFolderLock lock(missing);
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(lock.TakenByAnother());
  EXPECT_EQ(lock.RefusalMessage(missing),
            "Impossibile riservare la cartella dati \"" + missing.string() +
                "\" a questa copia di Zandoria (No such file or directory): il programma non può essere avviato su "
                "questa cartella.");
}

}  // namespace
