// Moving into a text field is heard once: the selection that comes with the
// focus (all of the text on Tab, none in the field left behind) reaches a
// screen reader only through the focus event itself.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include "paging/page_codes_dialog.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

// Accessibility events about `object` other than the focus itself.
size_t SelectionAndCaretEvents(const AccessibleEventLog& log, QObject* object) {
  return log.Of(QAccessible::TextSelectionChanged, object).size() +
         log.Of(QAccessible::TextCaretMoved, object).size();
}

TEST(EditFieldFocus, TabIntoAFieldIsOneAnnouncementWithTheTextSelected) {
  RecordingProc proc;
  RunScripted(DlgPageCodes(), proc, [](QtDialogContext& dlg) {
    ShowAndActivate(dlg.FormWidget());
    dlg.SetItemText(kEditPersonalId, "123");
    dlg.SetItemText(CodeEdit(1), "456");
    auto* personal = static_cast<QLineEdit*>(dlg.Control(kEditPersonalId));
    auto* code = static_cast<QLineEdit*>(dlg.Control(CodeEdit(1)));
    dlg.Focus(kEditPersonalId);
    EXPECT_EQ(personal->selectedText(), QStringLiteral("123"));

    AccessibleEventLog log;
    PressKey(personal, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), code);
    EXPECT_EQ(code->selectedText(), QStringLiteral("456"));
    EXPECT_FALSE(personal->hasSelectedText());
    EXPECT_EQ(log.Of(QAccessible::Focus, code).size(), 1u);
    EXPECT_EQ(SelectionAndCaretEvents(log, code), 0u);
    EXPECT_EQ(SelectionAndCaretEvents(log, personal), 0u);

    // The procedure moving the focus (a refused entry) is heard once too.
    log.Clear();
    dlg.Focus(kEditPersonalId);
    EXPECT_EQ(personal->selectedText(), QStringLiteral("123"));
    EXPECT_EQ(SelectionAndCaretEvents(log, personal), 0u);
    EXPECT_EQ(log.Of(QAccessible::Focus, personal).size(), 1u);

    // Selecting by hand inside the field is still told.
    log.Clear();
    PressKey(personal, Qt::Key_End);
    EXPECT_GT(SelectionAndCaretEvents(log, personal), 0u);
    dlg.End(0);
  });
}

}  // namespace
}  // namespace corvane
