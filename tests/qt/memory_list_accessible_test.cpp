// The memory channel list under the Qt backend as a screen reader meets it:
// "Other Side" is heard as the focus arriving at the list, whose accessible
// name says the Side now shown.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "app/dialog_registry.h"
#include "document/radio_doc.h"
#include "editors/memory_list_dialog.h"
#include "model/new_document.h"
#include "platform/qt/qt_dialog_context.h"
#include "qt_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

QString NameOf(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

TEST(MemoryListAccessible, OtherSideMovesTheFocusToTheListNamedWithTheSide) {
  TestUi();
  InitRadioDoc(CurrentDoc());
  DLGPROCLISTMEMORY proc(Side::kLeft);
  const DialogResource* resource = FindDialogResource("DlgListMemory");
  ASSERT_NE(resource, nullptr);
  QtDialogContext dlg(*resource, proc, nullptr);
  dlg.Init();
  ShowAndActivate(dlg.FormWidget());

  auto* list = qobject_cast<QListWidget*>(dlg.Control(kListChannels));
  auto* other_side = qobject_cast<QPushButton*>(dlg.Control(kButtonOtherSide));
  ASSERT_NE(list, nullptr);
  ASSERT_NE(other_side, nullptr);
  EXPECT_EQ(NameOf(list), QStringLiteral("Left memory channels"));
  EXPECT_EQ(other_side->text(), QStringLiteral("Other Side"));

  for (const char* side : {"Right", "Left"}) {
    SCOPED_TRACE(side);
    other_side->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(other_side->hasFocus());
    AccessibleEventLog log;
    other_side->click();
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_FALSE(log.Of(QAccessible::Focus, list).empty());
    EXPECT_EQ(NameOf(list), QString::fromLatin1(side) + " memory channels");
    EXPECT_EQ(dlg.Title(), std::string(side) + " Memory Channels");
    EXPECT_EQ(list->selectedItems().size(), 0);
    EXPECT_FALSE(dlg.ended());
  }
  // Only the view changed: the working copy is the document as it was.
  EXPECT_TRUE(ScratchDoc() == CurrentDoc());
  dlg.End(0);
}

}  // namespace
}  // namespace corvane
