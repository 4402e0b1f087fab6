// Every dialog of the program ends only on a click (Enter and Escape click
// for the keyboard): the focus arriving at OK or Cancel, or any other
// notification a toolkit sends to them, leaves the dialog open.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "app/about_dialog.h"
#include "app/dialog_registry.h"
#include "editors/channel_clipboard.h"
#include "editors/channel_editor_dialog.h"
#include "editors/channel_table_dialog.h"
#include "editors/copy_many_dialog.h"
#include "editors/memory_list_dialog.h"
#include "editors/merge_dialog.h"
#include "link/check_connection_dialog.h"
#include "link/compare_dialog.h"
#include "link/link_fixture.h"
#include "link/send_dialog.h"
#include "link/send_done_dialog.h"
#include "paging/autodial_dialog.h"
#include "paging/page_codes_dialog.h"
#include "paging/paging_options_dialog.h"
#include "paging/tx_messages_dialog.h"
#include "session/documents.h"

namespace corvane {
namespace {

constexpr std::array<Notify, 6> kNotClicks = {
    Notify::kSetFocus,  Notify::kKillFocus,     Notify::kEditChanged,
    Notify::kSelChange, Notify::kDoubleClicked, Notify::kCellChanged};

// How each dialog opens, through the command that shows it.
const std::map<std::string, std::function<void()>>& Openers() {
  static const std::map<std::string, std::function<void()>> openers = {
      {"DlgAbout", [] { ShowAboutBox(); }},
      {"DlgEditMemory", [] { EditMemoryChannel(nullptr, Side::kLeft, 1); }},
      {"DlgEditVfo",
       [] { EditVfoOrCall(Side::kLeft, RecordSelector::VfoA()); }},
      {"DlgListMemory", [] { ShowMemoryList(Side::kLeft); }},
      {"DlgChannelTable", [] { ShowChannelTable(); }},
      {"DlgCopyMany",
       [] {
         CopyRequest request;
         AskCopyRange(nullptr, request);
       }},
      {"DlgSetupPort", [] { SetupPort(nullptr, kCloneLineSettings); }},
      {"DlgReadFT51", [] { ReceiveImage(nullptr, ScratchDoc().Image()); }},
      {"DlgWriteFT51", [] { SendImage(nullptr, ScratchDoc().Image()); }},
      {"DlgPageCodes", [] { OpenPageCodes(Side::kLeft); }},
      {"DlgTxMsg", [] { OpenTxMessages(); }},
      {"DlgPageOptions", [] { OpenPagingOptions(); }},
      {"DlgMergeMem",
       [] {
         MergeSource source = MergeSourceOfDocument(CurrentDoc());
         RunMergeDialog(nullptr, source);
       }},
      {"DlgAutoDial", [] { OpenAutodial(); }},
      {"DlgCheckConnection", [] { CheckConnectionCommand(); }},
      {"DlgCompare", [] { ShowComparison(nullptr, "Compared:", {"A line"}); }},
      {"DlgWriteFT51Done",
       [] {
         DLGPROCWRITEFT51DONE done;
         TheUi().RunDialog(nullptr, DlgWriteFT51Done(), done);
       }},
  };
  return openers;
}

// Windows that are no modal dialog: the main panel is part of the main
// window and never ends; the print progress window is opened and closed by
// its print job, and its Cancel only marks the job cancelled on a click.
bool IsPanel(const std::string& name) {
  return name == "DlgMain" || name == "DlgPrinting";
}

TEST(DialogEndings, EveryRegisteredDialogIsInTheTable) {
  for (const DialogResource* resource : AllDialogResources()) {
    if (IsPanel(resource->name)) continue;
    EXPECT_EQ(Openers().count(resource->name), 1u)
        << resource->name << " needs a way to open it in this table";
  }
}

class DialogEndingsTest : public linktest::LinkFixture,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(DialogEndingsTest, OnlyAClickOnOkOrCancelEndsTheDialog) {
  const std::string name = GetParam();
  const DialogResource* resource = FindDialogResource(name);
  ASSERT_NE(resource, nullptr);
  bool reached = false;
  ui_.OnDialog(name, [&](TestDialog& d) {
    ASSERT_FALSE(d.ended()) << name << " ended while opening";
    for (int id : {kIdOk, kIdCancel}) {
      if (resource->Find(id) == nullptr || !d.IsEnabled(id)) continue;
      for (Notify code : kNotClicks) {
        d.SendNotification(id, code);
        ASSERT_FALSE(d.ended())
            << name << " ended on notification " << static_cast<int>(code)
            << " to button " << id;
      }
      d.Arrive(id);
      ASSERT_FALSE(d.ended()) << name << " ended when Tab reached " << id;
      d.Leave(id);
      ASSERT_FALSE(d.ended()) << name << " ended when Tab left " << id;
    }
    reached = true;
    d.PressEscape();
    if (!d.ended()) d.PressClose();
  });
  Openers().at(name)();
  EXPECT_TRUE(reached);
}

std::vector<std::string> DialogNames() {
  std::vector<std::string> names;
  for (const DialogResource* resource : AllDialogResources())
    if (!IsPanel(resource->name) && Openers().count(resource->name) != 0)
      names.push_back(resource->name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Registered, DialogEndingsTest,
                         ::testing::ValuesIn(DialogNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
}  // namespace corvane
