// What window tests share: an App on scripted services and a temporary data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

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

 private:
  std::filesystem::path path_;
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
