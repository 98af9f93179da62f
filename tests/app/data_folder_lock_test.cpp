// One copy of the program per data folder: the lock a second copy finds taken.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "support/app_fixture.h"

namespace {

// Answers whether a second process, started now, finds the folder taken.
bool SecondCopyFindsItTaken(const std::filesystem::path& folder) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const DataFolderLock second(folder);
    ::_exit(second.TakenByAnother() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DataFolderLock, ASecondCopyFindsTheFolderTakenUntilTheFirstEnds) {
  testsupport::TempDir dir;
  {
    const DataFolderLock first(dir.path());
    EXPECT_FALSE(first.TakenByAnother());
    EXPECT_TRUE(SecondCopyFindsItTaken(dir.path()));
  }
  EXPECT_FALSE(SecondCopyFindsItTaken(dir.path()));
  EXPECT_EQ(AnotherCopyRunningMessage("/casa/dati"),
            "Zandoria è già aperto sulla cartella dati \"/casa/dati\". Chiudi l'altra copia del programma prima di "
            "avviarne una nuova.");
}

}  // namespace
