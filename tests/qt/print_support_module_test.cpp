// The print and preview dialogs come from a module the program loads when
// it first prints: the built module loads, and its dialogs are Qt's.
#include "platform/qt/print_support_module.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_print_system.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

const std::string kBuiltModule = CORVANE_PRINT_SUPPORT_MODULE;

TEST(PrintSupportModule, TheBuiltModuleMakesTheDialogs) {
  TestUi();
  std::string error;
  const NewPrintDialogsFunction entry =
      LoadPrintSupportModuleAt(kBuiltModule, &error);
  ASSERT_NE(entry, nullptr) << error;
  QString preview_title;
  bool print_dialog_seen = false;
  std::unique_ptr<PrintDialogs> dialogs(entry([&](QDialog& dialog) {
    if (qobject_cast<QPrintPreviewDialog*>(&dialog) != nullptr)
      preview_title = dialog.windowTitle();
    if (qobject_cast<QPrintDialog*>(&dialog) != nullptr)
      print_dialog_seen = true;
    return int(QDialog::Rejected);
  }));
  ASSERT_NE(dialogs, nullptr);
  EXPECT_FALSE(
      dialogs->PrintPreview(nullptr, "Club list", [](PrintDevice&) {}));
  EXPECT_EQ(preview_title, QStringLiteral("Print Preview - Club list"));
  EXPECT_FALSE(dialogs->PrintDialog(nullptr).has_value());
  EXPECT_TRUE(print_dialog_seen);
}

TEST(PrintSupportModule, AModuleThatIsNotThereSaysWhy) {
  std::string error;
  EXPECT_EQ(LoadPrintSupportModuleAt("/nonexistent/libcorvane-print-support.so",
                                     &error),
            nullptr);
  EXPECT_NE(error.find("/nonexistent/libcorvane-print-support.so"),
            std::string::npos)
      << error;
}

// An installation without its module: each print command tells the
// operator that the job cannot start, and why, and goes no further.
TEST(PrintSupportModule, APrintCommandWithoutItsModuleTellsWhy) {
  TestUi();
  MessageBoxAnswerer boxes;
  QtPrintSystem system(nullptr, nullptr,
                       [](std::string* error) -> NewPrintDialogsFunction {
                         *error = "libcorvane-print-support.so is missing";
                         return nullptr;
                       });
  EXPECT_FALSE(system.PrintDialog(nullptr).has_value());
  EXPECT_FALSE(system.PrintPreview(nullptr, "Club list", [](PrintDevice&) {}));
  const std::string told =
      "Printing Failed (2).\nlibcorvane-print-support.so is missing";
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{told, told}));
  EXPECT_EQ(boxes.captions, (std::vector<std::string>{"ERROR", "ERROR"}));
}

// The program looks beside itself (the build folder holds both), then in
// the library folder of its installation.
TEST(PrintSupportModule, IsLookedForBesideTheProgramThenWhereItIsInstalled) {
  const std::string folder = kBuiltModule.substr(0, kBuiltModule.rfind('/'));
  EXPECT_EQ(PrintSupportModuleInFolder(folder), kBuiltModule);
  EXPECT_EQ(InstalledPrintSupportModule("/usr/" CORVANE_INSTALL_BINDIR),
            "/usr/" CORVANE_MODULE_DIR "/libcorvane-print-support.so");
}

}  // namespace
}  // namespace corvane
