// The settings file.
#include "qtfront/qt_settings.h"

#include <QSettings>
#include <QStandardPaths>

#include "qtfront/qt_style.h"

namespace qtfront {

// Keeps named values in one INI file through a single QSettings. Reads sync first, so they see
// what another process has saved meanwhile; both typed writes pass through Write, which saves at
// once and reports the outcome.
QtSettings::QtSettings()
    : QtSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/zandoria/zandoria.conf")) {}

QtSettings::QtSettings(const QString& path) : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

QtSettings::~QtSettings() = default;

bool QtSettings::Available() { return settings_->isWritable() && settings_->status() != QSettings::AccessError; }

std::optional<int> QtSettings::ReadInt(const std::string& name) {
  settings_->sync();
  const QString key = Q(name);
  if (!settings_->contains(key)) return std::nullopt;
  // toInt answers 0 for text such as "abc", so only `ok` tells that from a stored 0.
  bool ok = false;
  const int value = settings_->value(key).toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<std::string> QtSettings::ReadString(const std::string& name) {
  settings_->sync();
  const QString key = Q(name);
  if (!settings_->contains(key)) return std::nullopt;
  return S(settings_->value(key).toString());
}

bool QtSettings::Write(const std::string& name, const QVariant& value) {
  if (!settings_->isWritable()) return false;
  settings_->setValue(Q(name), value);
  // setValue changes only the copy in memory; syncing before the status is read lets a failed save
  // show in the answer.
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

bool QtSettings::WriteInt(const std::string& name, int value) { return Write(name, value); }

bool QtSettings::WriteString(const std::string& name, const std::string& value) { return Write(name, Q(value)); }

}  // namespace qtfront
