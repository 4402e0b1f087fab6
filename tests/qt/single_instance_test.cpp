// One Corvane per user: a second start finds the first, asks it to come to
// the front and stops; a socket left by a crashed run is taken over.
#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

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
  std::thread second([&] {
    SingleInstance other(path, nullptr);
    second_found_first = other.ActivateRunningInstance();
    done = true;
  });
  for (int i = 0; i < 400 && !done; ++i) Settle(5);
  second.join();
  Settle(10);
  EXPECT_TRUE(second_found_first);
  EXPECT_EQ(raised, 1);
}

TEST(SingleInstance, SocketLeftByACrashedRunIsTakenOver) {
  TestUi();
  QTemporaryDir dir;
  const QString path = dir.path() + "/corvane.socket";
  {
    // A server that goes away without removing its socket file.
    QLocalServer stale;
    stale.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(stale.listen(path));
  }
  QFile leftover(path);
  if (!leftover.exists()) {
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));  // a plain stale file
    leftover.close();
  }
  SingleInstance first(path, nullptr);
  EXPECT_FALSE(first.ActivateRunningInstance());
  EXPECT_TRUE(first.listening());
}

}  // namespace
}  // namespace corvane
