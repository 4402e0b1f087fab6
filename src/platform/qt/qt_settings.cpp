#include "platform/qt/qt_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#include "platform/qt/qt_text.h"
#include "platform/translation.h"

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

// Why the file at `path` cannot be read as settings; empty when it can (a
// missing file reads as no settings at all).
QString ReadProblem(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QString();
  if (info.isDir()) return Translated(TrLater("It is a folder, not a file."));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return file.errorString() + QLatin1Char('.');
  int number = 0;
  while (!file.atEnd()) {
    ++number;
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    const bool fits = line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
                      line.startsWith(QLatin1Char('#')) ||
                      (line.startsWith(QLatin1Char('[')) &&
                       line.endsWith(QLatin1Char(']'))) ||
                      line.indexOf(QLatin1Char('=')) > 0;
    if (!fits) {
      return ToQString(
          TrFormat("Line %d is neither a [section] nor a key=value.", number));
    }
  }
  if (file.error() != QFileDevice::NoError)
    return file.errorString() + QLatin1Char('.');
  return QString();
}

// Why the file at `path` cannot be written; empty when it can, or when the
// folders to hold it can be made.
QString WriteProblem(const QString& path) {
  QFileInfo info(path);
  if (info.exists()) {
    return info.isWritable() ? QString()
                             : Translated(TrLater("The file is read-only."));
  }
  // The nearest folder on the way that exists must take the new entries.
  QString missing = info.absolutePath();
  while (!QFileInfo::exists(missing) && missing != QLatin1String("/"))
    missing = QFileInfo(missing).absolutePath();
  const QFileInfo ancestor(missing);
  if (!ancestor.isDir())
    return ToQString(
        TrFormat("%s is not a folder.", ToStdString(ancestor.filePath())));
  if (!ancestor.isWritable())
    return ToQString(TrFormat("The folder %s is read-only.",
                              ToStdString(ancestor.filePath())));
  return QString();
}

std::string Report(const char* failed, const QString& path,
                   const QString& reason, const char* instead) {
  return std::string(Tr(failed)) + ":\n" + ToStdString(path) + "\n" +
         ToStdString(reason) + "\n" + Tr(instead);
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
    : settings_(path, QSettings::IniFormat) {
  const QString read = ReadProblem(path);
  if (!read.isEmpty() || settings_.status() != QSettings::NoError) {
    in_memory_ = true;
    problem_ = Report(
        TrLater("Cannot read the settings file"), path,
        read.isEmpty() ? Translated(TrLater("It is no settings file.")) : read,
        TrLater("Corvane runs on the default settings and leaves the "
                "file as it is."));
    return;
  }
  const QString write = WriteProblem(path);
  if (!write.isEmpty()) {
    problem_ = Report(TrLater("Cannot write the settings file"), path, write,
                      TrLater("Settings changed now are kept until Corvane "
                              "ends."));
  }
}

std::string QtSettingsStore::Read(const std::string& section,
                                  const std::string& key,
                                  const std::string& fallback) {
  if (in_memory_) {
    auto it = memory_.find({section, key});
    return it == memory_.end() ? fallback : it->second;
  }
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
  if (in_memory_) return memory_.count({section, key}) != 0;
  return settings_.contains(KeyPath(section, key));
}

void QtSettingsStore::Write(const std::string& section, const std::string& key,
                            const std::string& value) {
  if (in_memory_) {
    memory_[{section, key}] = value;
    return;
  }
  QDir().mkpath(QFileInfo(settings_.fileName()).absolutePath());
  settings_.setValue(KeyPath(section, key), ToQString(value));
  settings_.sync();
}

}  // namespace corvane
