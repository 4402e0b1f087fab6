// One Corvane per user: a second start finds the first, asks it to come to
// the front and stops; a socket left by a crashed run is taken over.
#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstring>

#include "qt_test_support.h"

namespace corvane {
namespace {

TEST(SingleInstance, SocketIsPerUserInTheRuntimeDirectory) {
  TestUi();
  const QString path = SingleInstanceSocketPath();
  EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/"));
  EXPECT_TRUE(path.contains(QString::number(getuid())));
}

TEST(SingleInstance, SecondStartRaisesTheFirstAndStops) {
  TestUi();
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.socket";
  int raised = 0;
  SingleInstance first(path, [&] { ++raised; });
  EXPECT_FALSE(first.ActivateRunningInstance());
  EXPECT_TRUE(first.listening());

  // The second start runs beside this event loop, as another process would.
  std::atomic<bool> done{false};
  bool second_found_first = false;
  QThread* second = QThread::create([&] {
    SingleInstance other(path, nullptr);
    second_found_first = other.ActivateRunningInstance();
    done = true;
  });
  second->start();
  for (int i = 0; i < 400 && !done; ++i) Settle(5);
  second->wait();
  delete second;
  Settle(10);
  EXPECT_TRUE(second_found_first);
  EXPECT_EQ(raised, 1);
}

TEST(SingleInstance, SocketLeftByACrashedRunIsTakenOver) {
  TestUi();
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.socket";
  // A socket bound by a run that ended without removing it.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
               sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
  ASSERT_TRUE(QFile::exists(path));

  SingleInstance first(path, nullptr);
  EXPECT_FALSE(first.ActivateRunningInstance());
  EXPECT_TRUE(first.listening());
}

TEST(SingleInstance, OnlyAPrivateDirectoryHoldsTheSocket) {
  TestUi();
  QTemporaryDir dir;
  // Made when missing, for this user only.
  const QString fresh = dir.path() + "/corvane-test";
  EXPECT_TRUE(IsPrivateDirectory(fresh));
  EXPECT_EQ(QFileInfo(fresh).permissions() &
                (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
            QFile::Permissions());
  // A directory others may enter is not used: nothing listens there.
  const QString open_dir = dir.path() + "/shared";
  ASSERT_TRUE(QDir().mkpath(open_dir));
  chmod(QFile::encodeName(open_dir).constData(), 0777);
  EXPECT_FALSE(IsPrivateDirectory(open_dir));
  SingleInstance instance(open_dir + "/corvane.socket", nullptr);
  EXPECT_FALSE(instance.ActivateRunningInstance());
  EXPECT_FALSE(instance.listening());
  // Nor is a file that is not a directory.
  QFile plain(dir.path() + "/plain");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(IsPrivateDirectory(plain.fileName()));

  // Without a runtime directory the socket goes into such a directory
  // under the temporary directory.
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qunsetenv("XDG_RUNTIME_DIR");
  const QString path = SingleInstanceSocketPath();
  qputenv("XDG_RUNTIME_DIR", saved);
  EXPECT_EQ(path, QDir::tempPath() +
                      QString("/corvane-%1/corvane-%1.socket").arg(getuid()));
}

}  // namespace
}  // namespace corvane
