// Texts that show a value beside its name (the counts of Merge Memories, the
// copy of a print job): a screen reader reads the value with its name, and
// hears a new value while the dialog is open.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "editors/merge_dialog.h"
#include "platform/qt/dialog_builder.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

TEST(ValueTextName, TheValueJoinsItsNameUnlessItStartsWithIt) {
  const struct {
    const char* name;
    const char* value;
    const char* read;
  } cases[] = {
      {"Selected", "7", "Selected: 7"},
      {"Available memories", "120", "Available memories: 120"},
      {"Selected", "", "Selected"},
      {"Copy", "Copy 3 of 99", "Copy 3 of 99"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        ValueTextName(QString::fromUtf8(c.name), QString::fromUtf8(c.value)),
        QString::fromUtf8(c.read))
        << c.name << " / " << c.value;
}

TEST(ValueTextAccessible, MergeCountsAreReadWithTheirNumbersAndChangesTold) {
  RecordingProc proc;
  RunScripted(DlgMergeMem(), proc, [](QtDialogContext& dlg) {
    QWidget* available = dlg.Control(kStaticAvailable);
    QWidget* selected = dlg.Control(kStaticSelected);
    ASSERT_NE(available, nullptr);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(available->accessibleName(),
              QStringLiteral("Available memories: 0"));
    EXPECT_EQ(selected->accessibleName(), QStringLiteral("Selected: 0"));

    ShowAndActivate(dlg.FormWidget());
    dlg.Focus(kCheckOnlyHam);
    QWidget* focus = dlg.Control(kCheckOnlyHam);
    AccessibleEventLog log;
    dlg.SetItemText(kStaticSelected, "7");
    EXPECT_EQ(selected->accessibleName(), QStringLiteral("Selected: 7"));
    dlg.SetItemText(kStaticSelected, "1");
    EXPECT_EQ(log.Of(QAccessible::NameChanged, selected).size(), 2u);
    const std::vector<QString> told = {QStringLiteral("Selected: 7"),
                                       QStringLiteral("Selected: 1")};
    EXPECT_EQ(log.Announcements(), told);
    // The same count again is no news, and the focused control keeps its
    // own description.
    dlg.SetItemText(kStaticSelected, "1");
    EXPECT_EQ(log.Announcements(), told);
    EXPECT_TRUE(focus->accessibleDescription().isEmpty());
    dlg.End(0);
  });
}

}  // namespace
}  // namespace corvane
