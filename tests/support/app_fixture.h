// What window tests share: an App on scripted services and a temporary data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app.h"
#include "ui/testing/scripted_services.h"

namespace testsupport {

// A fresh temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes `text` as it stands (no conversion) into a file of the folder.
  void Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;
  // The names in the folder, sorted (hidden ones too: a temporary file left behind shows).
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

// A full disk for as long as the object lives: no file of this process grows past `bytes` (the
// write fails with EFBIG instead of raising SIGXFSZ). Works for root too, where a read-only folder
// would not stop a write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_ = 0;
  void (*oldHandler_)(int) = nullptr;
};

// Builds an App over scripted services in a temporary data folder; Start() is left to the test.
class AppFixture : public ::testing::Test {
 protected:
  AppFixture();
  // Runs `action` as an event from outside (a user's click or keystroke).
  void User(const std::function<void()>& action) { app->ctx.Dispatch(action); }
  // Texts of the messages shown so far.
  std::vector<std::string> Messages() const { return services.dialogs.Texts(); }

  TempDir dir;
  ui::testing::ScriptedServices services;
  std::unique_ptr<App> app;
};

}  // namespace testsupport
