// DlgPageOptions: how the radio answers a page and rings, what it does with
// messages, and the CTCSS bell, in three groups beside the buttons.
#include <string>
#include <vector>

#include "model/shown_settings.h"
#include "paging/paging_options_ids.h"
#include "platform/dialog.h"
#include "platform/resources/resource_builders.h"
#include "platform/resources/resources.h"

namespace corvane {
namespace {

constexpr int kPageGroup = kLayoutIdBase + 1;
constexpr int kMessageGroup = kLayoutIdBase + 2;
constexpr int kBellGroup = kLayoutIdBase + 3;

DialogResource Build() {
  const std::vector<std::string> rings = EntryTexts(kRingsTexts);
  const std::vector<std::string> ring_types = EntryTexts(kRingTypeTexts);

  DialogResource dlg;
  dlg.name = "DlgPageOptions";
  dlg.caption = "FT-51 Paging Options";
  // Two lists are labelled "Rings" and two "Ring Type": each is named with
  // its group for screen readers.
  dlg.controls = {
      GroupBox(kPageGroup, " Page ", {0, 0, 2, 1}),
      DropDown(kListAnswerBack, "&Answer Back", {0, 0},
               EntryTexts(kAnswerBackTexts), kPageGroup),
      Named(DropDown(kListPageRings, "&Rings", {1, 0}, rings, kPageGroup),
            "Page Rings"),
      Named(DropDown(kListPageRingType, "Ring &Type", {2, 0}, ring_types,
                     kPageGroup),
            "Page Ring Type"),
      CheckBox(kCheckOneTouch, "&One Touch", {3, 0}, kPageGroup),
      CheckBox(kCheckLongTxDelay, "&Long TX delay", {4, 0}, kPageGroup),

      GroupBox(kMessageGroup, " Message ", {0, 1}),
      Named(DropDown(kListMessageMode, "&Mode", {0, 0},
                     EntryTexts(kMessageModeTexts), kMessageGroup),
            "Message Mode"),
      CheckBox(kCheckCwPlay, "C&W Play", {1, 0}, kMessageGroup),
      CheckBox(kCheckNewOverwritesOldest, "&New overwrites oldest", {2, 0},
               kMessageGroup),

      GroupBox(kBellGroup, " CTCSS Bell ", {1, 1}),
      Named(DropDown(kListBellRings, "R&ings", {0, 0}, rings, kBellGroup),
            "CTCSS Bell Rings"),
      Named(DropDown(kListBellRingType, "Ring T&ype", {1, 0}, ring_types,
                     kBellGroup),
            "CTCSS Bell Ring Type"),

      DefaultButton(kIdOk, "OK", {0, 2}),
      Button(kIdCancel, "Cancel", {1, 2}),
      Button(kIdHelp, "Help", {2, 2}),
  };
  return dlg;
}

}  // namespace

const DialogResource& DlgPageOptions() {
  static const DialogResource resource = Build();
  return resource;
}

}  // namespace corvane
