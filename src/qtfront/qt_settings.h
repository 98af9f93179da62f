// Settings kept between runs in a per-user file (~/.config/zandoria/zandoria.conf).
#pragma once

#include <QString>
#include <memory>

#include "ui/services.h"

class QSettings;

namespace qtfront {

class QtSettings : public ui::Settings {
 public:
  // The user's settings file.
  QtSettings();
  // The settings file at `path` (tests).
  explicit QtSettings(const QString& path);
  ~QtSettings() override;

  // False when the file can't be written (a read-only file or folder).
  bool Available() override;
  std::optional<int> ReadInt(const std::string& name) override;
  bool WriteInt(const std::string& name, int value) override;
  std::optional<std::string> ReadString(const std::string& name) override;
  bool WriteString(const std::string& name, const std::string& value) override;

 private:
  bool Write(const std::string& name, const QVariant& value);
  std::unique_ptr<QSettings> settings_;
};

}  // namespace qtfront
