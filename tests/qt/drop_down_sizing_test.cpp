// Drop-down lists and combo boxes are as wide as their longest entry, from
// the start and after the program changes their entries, without building
// the popup list of a box nobody has opened.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>

#include "platform/resources/resource_builders.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

constexpr int kChoice = 101;  // drop-down list
constexpr int kValue = 102;   // combo box

DialogResource SizingResource() {
  DialogResource d;
  d.name = "DlgSizing";
  d.caption = "Sizing";
  d.controls = {
      DropDown(kChoice, "Choice", {0, 0}, {"Off", "On"}),
      ComboBox(kValue, "Value", {1, 0}, 40, {"1", "2"}),
      DefaultButton(kIdOk, "OK", {2, 0}),
  };
  return d;
}

int TextWidth(const QComboBox& combo, const QString& text) {
  return QFontMetrics(combo.font()).boundingRect(text).width();
}

TEST(DropDownSizing, FitsItsEntriesAndFollowsTheirChanges) {
  TestUi();
  const QString longer = QStringLiteral("An entry far longer than the others");
  for (int id : {kChoice, kValue}) {
    SCOPED_TRACE(id);
    RecordingProc proc;
    RunScripted(SizingResource(), proc, [&](QtDialogContext& dlg) {
      auto* combo = static_cast<QComboBox*>(dlg.Control(id));
      Settle(30);
      const int shown = combo->width();
      EXPECT_GE(shown, TextWidth(*combo, QStringLiteral("Off")));
      EXPECT_LT(shown, TextWidth(*combo, longer));

      dlg.AddEntry(id, longer.toStdString());
      Settle(60);
      EXPECT_GT(combo->width(), TextWidth(*combo, longer));
      dlg.RemoveEntry(id, 2);
      Settle(60);
      EXPECT_EQ(combo->width(), shown);
      dlg.ResetList(id);
      dlg.AddEntry(id, longer.toStdString());
      Settle(60);
      EXPECT_GT(combo->width(), TextWidth(*combo, longer));
      dlg.End(0);
    });
  }
}

TEST(DropDownSizing, NoPopupListIsBuiltBeforeItIsWanted) {
  TestUi();
  RecordingProc proc;
  RunScripted(SizingResource(), proc, [&](QtDialogContext& dlg) {
    auto* list = static_cast<QComboBox*>(dlg.Control(kChoice));
    Settle(30);
    EXPECT_TRUE(list->findChildren<QAbstractItemView*>().isEmpty());
    // Opening it builds it, with every entry.
    list->showPopup();
    Settle(30);
    EXPECT_EQ(list->view()->model()->rowCount(), 2);
    list->hidePopup();
    dlg.End(0);
  });
}

}  // namespace
}  // namespace corvane
