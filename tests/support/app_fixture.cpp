// Shared test support.
#include "support/app_fixture.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/resource.h>

namespace testsupport {

// Provides throwaway folders, a simulated full disk and the App that window tests run on. The
// constructor draws random names until create_directory reports a new folder, so an existing one
// is never reused. AppFixture passes the folder's path and the scripted services to the App.
TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / ("zandoria-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
  std::filesystem::create_directory(path_ / "files");
}

TempDir::~TempDir() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& text) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << text;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

FileSizeLimit::FileSizeLimit(long bytes) {
  // The signal is ignored before the limit drops, and the destructor undoes both in reverse, so no
  // write meets the limit with the default, fatal action.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  oldSoft_ = limit.rlim_cur;
  // Lowering the soft limit alone lets the destructor raise it again without privileges.
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(oldSoft_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldHandler_);
}

AppFixture::AppFixture() : app(std::make_unique<App>(services.services, dir.path())) {}

}  // namespace testsupport
