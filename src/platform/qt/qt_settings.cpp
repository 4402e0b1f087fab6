#include "platform/qt/qt_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

// The text after "key=" in `section` of the INI file at `path`, as it
// stands in the file.
std::optional<QString> RawValue(const QString& path, const QString& section,
                                const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QString current;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      current = line.mid(1, line.size() - 2);
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (current == section && equals > 0 && line.left(equals).trimmed() == key)
      return line.mid(equals + 1).trimmed();
  }
  return std::nullopt;
}

}  // namespace

QString DefaultSettingsPath() {
  // A relative or empty XDG_CONFIG_HOME is to be ignored.
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base))
    base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/corvane/corvane.ini");
}

QtSettingsStore::QtSettingsStore(const QString& path)
    : settings_(path, QSettings::IniFormat) {}

std::string QtSettingsStore::Read(const std::string& section,
                                  const std::string& key,
                                  const std::string& fallback) {
  const QVariant value = settings_.value(KeyPath(section, key));
  if (!value.isValid()) return fallback;
  // A value with unquoted commas, typed by hand into the file, reads as a
  // list: give it back as the text it was.
  if (value.typeId() == QMetaType::QStringList) {
    const std::optional<QString> raw =
        RawValue(settings_.fileName(), ToQString(section), ToQString(key));
    return ToStdString(raw ? *raw
                           : value.toStringList().join(QStringLiteral(", ")));
  }
  return ToStdString(value.toString());
}

bool QtSettingsStore::Contains(const std::string& section,
                               const std::string& key) {
  return settings_.contains(KeyPath(section, key));
}

void QtSettingsStore::Write(const std::string& section, const std::string& key,
                            const std::string& value) {
  QDir().mkpath(QFileInfo(settings_.fileName()).absolutePath());
  settings_.setValue(KeyPath(section, key), ToQString(value));
  settings_.sync();
}

}  // namespace corvane
