// One contract for both dialog backends: the same procedure calls give the
// same results and notify nothing, and the same user actions deliver the
// same notifications, on Qt widgets and on the scripted backend that every
// feature test runs on. A difference here means the feature tests no longer
// say how the program behaves.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/resource_builders.h"
#include "platform/testing/scripted_ui.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

constexpr int kName = 101;     // edit, limit 5
constexpr int kTone = 102;     // combo box, limit 4
constexpr int kSkip = 103;     // check box
constexpr int kVhf = 104;      // radio, group kBand
constexpr int kUhf = 105;      // radio, group kBand
constexpr int kLines = 106;    // list box
constexpr int kDisplay = 107;  // drop-down list
constexpr int kNote = 108;     // static text
constexpr int kApply = 109;    // push button
constexpr int kBand = kLayoutIdBase + 1;

DialogResource ContractResource() {
  DialogResource d;
  d.name = "DlgContract";
  d.caption = "Contract";
  d.controls = {
      Edit(kName, "Name", {0, 0}, 5),
      ComboBox(kTone, "Tone", {1, 0}, 4, {"67.0", "71.9"}),
      CheckBox(kSkip, "Skip", {2, 0}),
      GroupBox(kBand, "Band", {3, 0}),
      Radio(kVhf, "VHF", {0, 0}, kBand),
      Radio(kUhf, "UHF", {1, 0}, kBand),
      ListBox(kLines, "Lines", {4, 0}),
      DropDown(kDisplay, "Display", {5, 0}, {"Off", "On"}),
      Static(kNote, "Note", {6, 0}),
      Button(kApply, "Apply", {7, 0}),
      DefaultButton(kIdOk, "OK", {0, 1}),
      Button(kIdCancel, "Cancel", {1, 1}),
  };
  return d;
}

struct Delivered {
  int id;
  Notify code;
  bool operator==(const Delivered& o) const {
    return id == o.id && code == o.code;
  }
};

// Records the notifications the contract is about. Focus notifications
// follow where a real pointer or keyboard moves the focus, which the
// scripted backend leaves to explicit Leave calls; they are not part of it.
// A real window system reports typing once per keystroke: repeats of the
// same notification count once.
class ContractProc : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override {
    if (on_init) on_init(dlg);
  }
  void OnCommand(DialogContext& dlg, int id, Notify code) override {
    if (code == Notify::kSetFocus || code == Notify::kKillFocus) return;
    const Delivered d{id, code};
    if (delivered.empty() || !(delivered.back() == d)) delivered.push_back(d);
    if (code != Notify::kClicked) return;
    if (id == kIdOk) dlg.End(0);
    if (id == kIdCancel) dlg.End(-1);
  }
  std::function<void(DialogContext&)> on_init;
  std::vector<Delivered> delivered;
};

// What a user does, on either backend.
class User {
 public:
  virtual ~User() = default;
  virtual void Click(int id) = 0;
  virtual void Type(int id, const std::string& text) = 0;
  virtual void ChooseLine(int id, int pos) = 0;
  virtual void PressEnter() = 0;
  virtual void PressEscape() = 0;
  // Not the user's doing: the length limit of a field changed the way the
  // backend applies the one of a resource.
  virtual void LimitField(int id, int max_chars) = 0;
};

using Script = std::function<void(DialogContext&, User&)>;

class ScriptedUser : public User {
 public:
  explicit ScriptedUser(TestDialog& d) : d_(d) {}
  void Click(int id) override { d_.Click(id); }
  void Type(int id, const std::string& text) override { d_.Type(id, text); }
  void ChooseLine(int id, int pos) override { d_.Choose(id, pos); }
  void PressEnter() override { d_.PressEnter(); }
  void PressEscape() override { d_.PressEscape(); }
  void LimitField(int id, int max_chars) override {
    d_.LimitText(id, max_chars);
  }

 private:
  TestDialog& d_;
};

class QtUser : public User {
 public:
  explicit QtUser(QtDialogContext& d) : d_(d) {}
  void Click(int id) override {
    QWidget* widget = d_.Control(id);
    // A check box or radio button takes clicks on its box and caption, not
    // on the rest of its cell.
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button != nullptr && button->isCheckable())
      ClickAt(widget, QPoint(6, widget->height() / 2));
    else
      ClickCentre(widget);
    Settle(5);
  }
  void Type(int id, const std::string& text) override {
    QWidget* field = d_.Control(id);
    field->setFocus(Qt::MouseFocusReason);
    Settle(5);
    PressKey(field, Qt::Key_A, Qt::ControlModifier);  // replaces the text
    TypeText(field, QString::fromStdString(text));
    Settle(5);
  }
  void ChooseLine(int id, int pos) override {
    auto* list = static_cast<QListWidget*>(d_.Control(id));
    ClickAt(list->viewport(), list->visualItemRect(list->item(pos)).center());
    Settle(5);
  }
  void PressEnter() override {
    PressKey(d_.FormWidget()->focusWidget(), Qt::Key_Return);
    Settle(5);
  }
  void PressEscape() override {
    PressKey(d_.FormWidget()->focusWidget(), Qt::Key_Escape);
    Settle(5);
  }
  void LimitField(int id, int max_chars) override {
    d_.LimitText(id, max_chars);
  }

 private:
  QtDialogContext& d_;
};

enum class Backend { kScripted, kQt };

class DialogContractTest : public ::testing::TestWithParam<Backend> {
 protected:
  // Runs the contract dialog with `script` once it is open; the result of
  // the dialog.
  int Run(ContractProc& proc, Script script) {
    if (GetParam() == Backend::kScripted) {
      ScriptedUi ui;
      ui.OnDialog("DlgContract", [&](TestDialog& d) {
        ScriptedUser user(d);
        script(d, user);
      });
      return ui.RunDialog(nullptr, ContractResource(), proc);
    }
    proc.on_init = [&script](DialogContext& dlg) {
      auto* context = static_cast<QtDialogContext*>(&dlg);
      QTimer::singleShot(0, context, [context, &script] {
        ShowAndActivate(context->FormWidget());
        QtUser user(*context);
        script(*context, user);
        if (!context->ended()) {
          ADD_FAILURE() << "the script left the dialog open";
          context->End(-99);
        }
      });
    };
    return TestUi().RunDialog(nullptr, ContractResource(), proc);
  }
};

TEST_P(DialogContractTest, TextsOfEveryKindReadBackAsSet) {
  ContractProc proc;
  Run(proc, [&](DialogContext& d, User& user) {
    d.SetItemText(kNote, "Hello there");
    EXPECT_EQ(d.ItemText(kNote), "Hello there");
    EXPECT_EQ(d.ItemText(kNote, 5), "Hello");
    d.SetItemText(kApply, "Go");
    EXPECT_EQ(d.ItemText(kApply), "Go");
    d.SetItemText(kSkip, "Skip it");
    EXPECT_EQ(d.ItemText(kSkip), "Skip it");
    // The program may set more than the user may type.
    d.SetItemText(kName, "ABCDEFG");
    EXPECT_EQ(d.ItemText(kName), "ABCDEFG");
    EXPECT_EQ(d.ItemText(kName, 3), "ABC");
    d.SetItemText(kTone, "123.4");
    EXPECT_EQ(d.ItemText(kTone), "123.4");
    d.SetItemText(kName, "Ünïcö");
    EXPECT_EQ(d.ItemText(kName), "Ünïcö");
    EXPECT_EQ(d.ItemText(kName, 2), "Ün");
    d.SetTitle("Other");
    EXPECT_EQ(d.Title(), "Other");
    EXPECT_TRUE(proc.delivered.empty());
    user.PressEscape();
  });
}

TEST_P(DialogContractTest, TypingKeepsToTheLimitAndNotifiesAChange) {
  ContractProc proc;
  Run(proc, [&](DialogContext& d, User& user) {
    d.SetItemText(kName, "ABCDEFG");
    user.Type(kName, "123456789");
    EXPECT_EQ(d.ItemText(kName), "12345");
    user.LimitField(kName, 3);
    user.Type(kName, "wxyz");
    EXPECT_EQ(d.ItemText(kName), "wxy");
    EXPECT_EQ(proc.delivered,
              (std::vector<Delivered>{{kName, Notify::kEditChanged}}));
    user.Type(kTone, "88.55");
    EXPECT_EQ(d.ItemText(kTone), "88.5");
    user.PressEscape();
  });
  EXPECT_EQ(proc.delivered, (std::vector<Delivered>{
                                {kName, Notify::kEditChanged},
                                {kTone, Notify::kEditChanged},
                                {kIdCancel, Notify::kClicked},
                            }));
}

TEST_P(DialogContractTest, CheckBoxesAndRadioGroups) {
  ContractProc proc;
  Run(proc, [&](DialogContext& d, User& user) {
    d.SetChecked(kSkip, true);
    EXPECT_TRUE(d.IsChecked(kSkip));
    d.SetChecked(kVhf, true);
    EXPECT_TRUE(d.IsChecked(kVhf));
    EXPECT_FALSE(d.IsChecked(kUhf));
    EXPECT_TRUE(proc.delivered.empty());

    user.Click(kSkip);  // a check box toggles itself
    EXPECT_FALSE(d.IsChecked(kSkip));
    user.Click(kUhf);  // the group's other button goes out
    EXPECT_TRUE(d.IsChecked(kUhf));
    EXPECT_FALSE(d.IsChecked(kVhf));
    // The program may leave a group with none checked.
    d.SetChecked(kUhf, false);
    EXPECT_FALSE(d.IsChecked(kUhf));
    EXPECT_FALSE(d.IsChecked(kVhf));
    // A push button is never checked.
    d.SetChecked(kApply, true);
    EXPECT_FALSE(d.IsChecked(kApply));

    for (int id : {kSkip, kName, kLines, kApply}) {
      SCOPED_TRACE(id);
      d.Enable(id, false);
      EXPECT_FALSE(d.IsEnabled(id));
      d.Enable(id, true);
      EXPECT_TRUE(d.IsEnabled(id));
    }
    user.Click(kApply);
    user.PressEnter();
  });
  EXPECT_EQ(proc.delivered, (std::vector<Delivered>{
                                {kSkip, Notify::kClicked},
                                {kUhf, Notify::kClicked},
                                {kApply, Notify::kClicked},
                                {kIdOk, Notify::kClicked},
                            }));
}

TEST_P(DialogContractTest, ListBoxEntriesAndSelection) {
  ContractProc proc;
  Run(proc, [&](DialogContext& d, User& user) {
    d.ResetList(kLines);
    EXPECT_EQ(d.EntryCount(kLines), 0);
    EXPECT_EQ(d.AddEntry(kLines, "a"), 0);
    EXPECT_EQ(d.AddEntry(kLines, "b"), 1);
    EXPECT_EQ(d.AddEntry(kLines, "c"), 2);
    d.InsertEntry(kLines, 1, "x");
    d.InsertEntry(kLines, -1, "z");  // appends
    d.InsertEntry(kLines, 99, "y");  // past the end appends too
    ASSERT_EQ(d.EntryCount(kLines), 6);
    const std::vector<std::string> lines = {"a", "x", "b", "c", "z", "y"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.EntryText(kLines, i), lines[i]);
    EXPECT_EQ(d.EntryText(kLines, 6), "");
    EXPECT_EQ(d.EntryText(kLines, -1), "");
    EXPECT_EQ(d.Selection(kLines), -1);

    d.Select(kLines, 2);
    EXPECT_EQ(d.Selection(kLines), 2);
    d.RemoveEntry(kLines, 0);  // the selected line moves up with the rest
    EXPECT_EQ(d.Selection(kLines), 1);
    EXPECT_EQ(d.EntryText(kLines, 1), "b");
    d.RemoveEntry(kLines, 1);  // the removed line takes the selection
    EXPECT_EQ(d.Selection(kLines), -1);
    d.RemoveEntry(kLines, 40);  // nothing there
    EXPECT_EQ(d.EntryCount(kLines), 4);
    d.Select(kLines, 99);
    EXPECT_EQ(d.Selection(kLines), -1);
    EXPECT_TRUE(proc.delivered.empty());

    user.ChooseLine(kLines, 2);
    EXPECT_EQ(d.Selection(kLines), 2);
    user.PressEscape();
  });
  EXPECT_EQ(proc.delivered, (std::vector<Delivered>{
                                {kLines, Notify::kSelChange},
                                {kIdCancel, Notify::kClicked},
                            }));
}

TEST_P(DialogContractTest, DropDownsAndComboBoxes) {
  ContractProc proc;
  Run(proc, [&](DialogContext& d, User& user) {
    ASSERT_EQ(d.EntryCount(kDisplay), 2);
    EXPECT_EQ(d.EntryText(kDisplay, 1), "On");
    d.Select(kDisplay, 1);
    EXPECT_EQ(d.Selection(kDisplay), 1);
    EXPECT_EQ(d.ItemText(kDisplay), "On");
    d.Select(kDisplay, 0);
    EXPECT_EQ(d.ItemText(kDisplay), "Off");

    // Selecting by program shows the entry in a combo box's edit field.
    d.Select(kTone, 1);
    EXPECT_EQ(d.Selection(kTone), 1);
    EXPECT_EQ(d.ItemText(kTone), "71.9");
    EXPECT_EQ(d.AddEntry(kTone, "77.0"), 2);
    EXPECT_EQ(d.EntryCount(kTone), 3);
    d.RemoveEntry(kTone, 0);
    EXPECT_EQ(d.EntryText(kTone, 0), "71.9");
    d.ResetList(kTone);
    EXPECT_EQ(d.EntryCount(kTone), 0);
    EXPECT_EQ(d.Selection(kTone), -1);
    // A list without a choice keeps having none as entries arrive.
    d.AddEntry(kTone, "100.0");
    EXPECT_EQ(d.Selection(kTone), -1);
    EXPECT_TRUE(proc.delivered.empty());
    user.PressEscape();
  });
}

INSTANTIATE_TEST_SUITE_P(Backends, DialogContractTest,
                         ::testing::Values(Backend::kScripted, Backend::kQt),
                         [](const ::testing::TestParamInfo<Backend>& info) {
                           return info.param == Backend::kQt
                                      ? std::string("Qt")
                                      : std::string("Scripted");
                         });

}  // namespace
}  // namespace corvane
