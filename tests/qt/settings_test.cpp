// The settings file: $XDG_CONFIG_HOME/corvane/corvane.ini, one section per
// settings section, keys as written, values kept as plain text.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/qt/qt_settings.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

TEST(Settings, LiveInTheUsersConfigDirectory) {
  TestUi();
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/tmp/corvane-config-test");
  EXPECT_EQ(DefaultSettingsPath(),
            QStringLiteral("/tmp/corvane-config-test/corvane/corvane.ini"));
  // Unset, empty or relative: the default ~/.config.
  for (const char* value : {"", "relative/config"}) {
    qputenv("XDG_CONFIG_HOME", value);
    EXPECT_EQ(
        DefaultSettingsPath(),
        QDir::homePath() + QStringLiteral("/.config/corvane/corvane.ini"));
  }
  qputenv("XDG_CONFIG_HOME", saved);
}

TEST(Settings, WritesAreKeptAtOnceAndReadBack) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane/corvane.ini";
  {
    QtSettingsStore store(path);
    EXPECT_FALSE(store.Contains("Corvane", "Com"));
    EXPECT_EQ(store.Read("Corvane", "Com", "0"), "0");
    store.Write("Corvane", "Com", "2");
    store.Write("Corvane", "DataDir", "/home/op/radio, old");
    store.Write("Corvane", "TemplateFile", "@my radio.rdf");
    store.Write("Ports", "COM2", "/dev/ttyUSB0");
    // On disk before the store goes away.
    const QString text = Read(path);
    EXPECT_TRUE(text.contains("[Corvane]")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Ports]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Com=2")) << text.toStdString();
    EXPECT_TRUE(text.contains("COM2=/dev/ttyUSB0")) << text.toStdString();
  }
  QtSettingsStore again(path);
  EXPECT_TRUE(again.Contains("Corvane", "Com"));
  EXPECT_EQ(again.Read("Corvane", "Com", "0"), "2");
  EXPECT_EQ(again.Read("Corvane", "DataDir", ""), "/home/op/radio, old");
  EXPECT_EQ(again.Read("Corvane", "TemplateFile", ""), "@my radio.rdf");
  EXPECT_EQ(again.Read("Ports", "COM2", ""), "/dev/ttyUSB0");
  // Keys are case-sensitive, and sections keep their keys apart.
  EXPECT_FALSE(again.Contains("Corvane", "COM"));
  EXPECT_FALSE(again.Contains("Ports", "Com"));
  EXPECT_EQ(again.Read("Corvane", "com", "absent"), "absent");
}

TEST(Settings, ReadsAFileWrittenByHand) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.ini";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[Corvane]\nCom=-3\nAllowAnyFrequency=1\nDataDir=/data/a,b\n"
      "TemplateFile=/data/x, y.rdf\nUseTemplate=\n");
  file.close();
  QtSettingsStore store(path);
  EXPECT_EQ(store.Read("Corvane", "Com", "0"), "-3");
  EXPECT_EQ(store.Read("Corvane", "AllowAnyFrequency", "X"), "1");
  // Unquoted commas are the text that was typed.
  EXPECT_EQ(store.Read("Corvane", "DataDir", ""), "/data/a,b");
  EXPECT_EQ(store.Read("Corvane", "TemplateFile", ""), "/data/x, y.rdf");
  // Present but empty is not absent.
  EXPECT_TRUE(store.Contains("Corvane", "UseTemplate"));
  EXPECT_EQ(store.Read("Corvane", "UseTemplate", "X"), "");
}

void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

TEST(Settings, AFileThatCannotBeReadIsLeftAloneAndTheRunUsesDefaults) {
  QTemporaryDir dir;
  const QString garbage = dir.path() + "/garbage.ini";
  const QByteArray garbage_text = "[Corvane]\nCom=2\n\x01\x02 binary junk\n";
  WriteFile(garbage, garbage_text);
  const QString folder = dir.path() + "/folder.ini";
  ASSERT_TRUE(QDir().mkpath(folder));

  struct Case {
    QString path;
    std::string reason;
  };
  const Case cases[] = {
      {garbage, "Line 3 is neither a [section] nor a key=value."},
      {folder, "It is a folder, not a file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    {
      QtSettingsStore store(c.path);
      EXPECT_EQ(store.Problem(),
                "Cannot read the settings file:\n" + c.path.toStdString() +
                    "\n" + c.reason +
                    "\nCorvane runs on the default settings and leaves the "
                    "file as it is.");
      EXPECT_FALSE(store.Contains("Corvane", "Com"));
      EXPECT_EQ(store.Read("Corvane", "Com", "0"), "0");
      store.Write("Corvane", "AllowAnyFrequency", "0");
      EXPECT_EQ(store.Read("Corvane", "AllowAnyFrequency", "X"), "0");
    }
  }
  QFile kept(garbage);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), garbage_text);
  EXPECT_TRUE(QFileInfo(folder).isDir());
}

// A settings file the user may not read (left by another account, or its
// permissions changed by hand): told with the system's reason, the run uses
// the defaults, and the file is left as it is. Run as an ordinary user (a
// child process that gives up root), since root reads any file.
TEST(Settings, AFileTheUserMayNotReadIsToldAndTheRunUsesDefaults) {
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString path = dir.path() + "/corvane.ini";
  const QByteArray text = "[Corvane]\nCom=2\n";
  WriteFile(path, text);
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
  const std::string expected =
      "Cannot read the settings file:\n" + path.toStdString() +
      "\nPermission denied.\nCorvane runs on the default settings and "
      "leaves the file as it is.";
  // 0: told, defaults; 1: another problem; 2: the file's values were used.
  const auto body = [&] {
    QtSettingsStore store(path);
    if (store.Problem() != expected) return 1;
    store.Write("Corvane", "AllowAnyFrequency", "0");
    return store.Read("Corvane", "Com", "0") == "0" ? 0 : 2;
  };
  int outcome = -1;
  if (::geteuid() != 0) {
    outcome = body();
  } else {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      if (::setgroups(0, nullptr) != 0 || ::setegid(kNobody) != 0 ||
          ::seteuid(kNobody) != 0)
        ::_exit(255);
      ::_exit(body());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    outcome = WEXITSTATUS(status);
  }
  ASSERT_NE(outcome, 255) << "could not run as an ordinary user";
  EXPECT_EQ(outcome, 0);
  ::chmod(QFile::encodeName(path).constData(), 0600);
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), text);
}

TEST(Settings, AFileThatCannotBeWrittenIsReadAndTold) {
  QTemporaryDir dir;
  // The folder the file would go into is a file.
  WriteFile(dir.path() + "/corvane", "not a folder");
  const QString path = dir.path() + "/corvane/corvane.ini";
  QtSettingsStore store(path);
  EXPECT_EQ(store.Problem(),
            "Cannot write the settings file:\n" + path.toStdString() + "\n" +
                dir.path().toStdString() +
                "/corvane is not a folder.\nSettings changed now are kept "
                "until Corvane ends.");
  store.Write("Corvane", "Com", "3");
  EXPECT_EQ(store.Read("Corvane", "Com", "0"), "3");

  // A file that can be read and written, comments and all, is fine.
  const QString good = dir.path() + "/good.ini";
  WriteFile(good, "; typed by hand\n# also\n[Corvane]\nCom=1\n\n");
  QtSettingsStore fine(good);
  EXPECT_EQ(fine.Problem(), "");
  EXPECT_EQ(fine.Read("Corvane", "Com", "0"), "1");
}

}  // namespace
}  // namespace corvane
