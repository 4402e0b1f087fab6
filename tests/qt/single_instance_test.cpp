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
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <cstring>
#include <vector>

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
  QByteArray handed_over = "not asked";
  SingleInstance first(path, [&](const QByteArray& file) {
    ++raised;
    handed_over = file;
  });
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
  EXPECT_TRUE(handed_over.isEmpty());
}

// A file opened from the desktop while Corvane runs reaches the running
// one, with every byte of its name: spaces, '%', a line break, a byte that
// is not UTF-8.
TEST(SingleInstance, SecondStartHandsOverItsFileByteForByte) {
  TestUi();
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.socket";
  const QByteArray file = "/home/op/Club list 100%\n\xe9t\xc3\xa9.rdf";
  std::vector<QByteArray> handed_over;
  SingleInstance first(path,
                       [&](const QByteArray& f) { handed_over.push_back(f); });
  ASSERT_FALSE(first.ActivateRunningInstance());

  std::atomic<bool> done{false};
  QThread* second = QThread::create([&] {
    SingleInstance other(path, nullptr);
    other.ActivateRunningInstance(file);
    done = true;
  });
  second->start();
  for (int i = 0; i < 400 && !done; ++i) Settle(5);
  second->wait();
  delete second;
  Settle(10);
  ASSERT_EQ(handed_over.size(), 1u);
  EXPECT_EQ(handed_over[0], file);
}

// What a client reads back from a running instance after sending `bytes`.
QByteArray ReplyTo(const QString& path, const QByteArray& bytes) {
  std::atomic<bool> done{false};
  QByteArray reply;
  QThread* client = QThread::create([&] {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(1000)) {
      socket.write(bytes);
      socket.flush();
      socket.waitForBytesWritten(1000);
      while (socket.waitForReadyRead(500)) reply += socket.readAll();
      reply += socket.readAll();
    }
    done = true;
  });
  client->start();
  for (int i = 0; i < 600 && !done; ++i) Settle(5);
  client->wait();
  delete client;
  Settle(10);
  return reply;
}

// Only a request line of the protocol is obeyed: anything else asks for
// nothing, and a relative or empty name is no file to open.
TEST(SingleInstance, IgnoresRequestsOutsideTheProtocol) {
  TestUi();
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.socket";
  std::vector<QByteArray> requests;
  SingleInstance first(path,
                       [&](const QByteArray& f) { requests.push_back(f); });
  ASSERT_FALSE(first.ActivateRunningInstance());
  for (const QByteArray& line :
       {QByteArray("hello\n"), QByteArray("open \n"),
        QByteArray("open relative.rdf\n"), QByteArray("open /a%00b.rdf\n"),
        QByteArray("open /x.rdf\n")})
    ReplyTo(path, line);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], QByteArray("/x.rdf"));
}

// A request is confirmed with one line; anything else gets no answer, and
// a connection that keeps sending without ending its line is dropped
// without holding up the next start.
TEST(SingleInstance, ConfirmsARequestAndDropsAnEndlessLine) {
  TestUi();
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.socket";
  std::vector<QByteArray> requests;
  SingleInstance first(path,
                       [&](const QByteArray& f) { requests.push_back(f); });
  ASSERT_FALSE(first.ActivateRunningInstance());
  EXPECT_EQ(ReplyTo(path, "raise\n"), QByteArray("raised\n"));
  EXPECT_EQ(ReplyTo(path, "hello\n"), QByteArray());
  EXPECT_EQ(ReplyTo(path, QByteArray(3 * 4096 + 100, 'a')), QByteArray());
  // A line of the longest path there can be, encoded, still counts.
  const QByteArray longest = "/" + QByteArray(4095, '%');
  EXPECT_EQ(ReplyTo(path, "open " + longest.toPercentEncoding() + "\n"),
            QByteArray("raised\n"));
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[0].isEmpty());
  EXPECT_EQ(requests[1], longest);
}

// The first instance takes its socket away when it ends, so that the next
// start is the first again.
TEST(SingleInstance, TheSocketGoesWithTheInstance) {
  TestUi();
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.socket";
  {
    SingleInstance first(path, nullptr);
    ASSERT_FALSE(first.ActivateRunningInstance());
    EXPECT_TRUE(QFileInfo::exists(path));
  }
  EXPECT_FALSE(QFileInfo::exists(path));
  SingleInstance next(path, nullptr);
  EXPECT_FALSE(next.ActivateRunningInstance());
  EXPECT_TRUE(next.listening());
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
