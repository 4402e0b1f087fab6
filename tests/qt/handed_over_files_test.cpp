// Files handed over by a later start wait while the program is busy (a
// dialog or message box is open) and are then opened in the order given.
#include "platform/qt/handed_over_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "qt_test_support.h"

namespace corvane {
namespace {

TEST(HandedOverFiles, WaitUntilTheProgramIsFreeThenOpenInOrder) {
  TestUi();
  bool ready = false;
  std::vector<QByteArray> opened;
  HandedOverFiles files([&] { return ready; },
                        [&](const QByteArray& f) { opened.push_back(f); });
  files.Add("/a.rdf");
  files.Add("/b.rdf");
  Settle(600);  // a dialog is open all this time
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(files.empty());

  ready = true;
  Settle(600);
  EXPECT_EQ(opened, (std::vector<QByteArray>{"/a.rdf", "/b.rdf"}));
  EXPECT_TRUE(files.empty());
}

TEST(HandedOverFiles, OpenFromTheEventLoopNotInsideAdd) {
  TestUi();
  std::vector<QByteArray> opened;
  HandedOverFiles files([] { return true; },
                        [&](const QByteArray& f) { opened.push_back(f); });
  files.Add("/a.rdf");
  EXPECT_TRUE(opened.empty());
  Settle(20);
  EXPECT_EQ(opened, (std::vector<QByteArray>{"/a.rdf"}));
}

}  // namespace
}  // namespace corvane
