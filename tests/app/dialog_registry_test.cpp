// The registry of every dialog: each resource found by its name, and what
// each says of its opening (which dialogs the backends centre over their
// owner).
#include "app/dialog_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvane {
namespace {

TEST(DialogRegistry, EveryResourceIsFoundByItsOwnName) {
  std::set<std::string> names;
  for (const DialogResource* resource : AllDialogResources()) {
    ASSERT_NE(resource, nullptr);
    EXPECT_TRUE(names.insert(resource->name).second)
        << resource->name << " is registered twice";
    EXPECT_EQ(FindDialogResource(resource->name), resource) << resource->name;
  }
  EXPECT_EQ(FindDialogResource("DlgNowhere"), nullptr);
}

// The eleven of the radio program, and the channel table, which centres
// itself over the window as the memory channel list does.
TEST(DialogRegistry, TheDialogsCentredOverTheirOwnerAreThese) {
  const std::set<std::string> centred = {
      "DlgPageCodes", "DlgTxMsg",         "DlgPageOptions", "DlgAutoDial",
      "DlgMergeMem",  "DlgCopyMany",      "DlgListMemory",  "DlgReadFT51",
      "DlgWriteFT51", "DlgWriteFT51Done", "DlgAbout",       "DlgChannelTable"};
  std::set<std::string> seen;
  for (const DialogResource* resource : AllDialogResources()) {
    EXPECT_EQ(resource->centred, centred.count(resource->name) == 1)
        << resource->name;
    if (resource->centred) seen.insert(resource->name);
  }
  EXPECT_EQ(seen, centred);
}

}  // namespace
}  // namespace corvane
