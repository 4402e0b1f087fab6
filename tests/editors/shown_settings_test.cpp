// The settings as the difference names them are the settings as their
// dialogs show them: every label is a control's caption (with its group
// where the caption alone is ambiguous) and every list has the same entries.
#include "model/shown_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "editors/main_panel_dialog.h"
#include "paging/paging_options_dialog.h"
#include "platform/dialog_resource.h"

namespace corvane {
namespace {

std::string Plain(std::string text) {
  std::string out;
  for (char c : text)
    if (c != '&') out += c;
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The control of `dlg` that `label` names, or null.
const ControlResource* ControlNamed(const DialogResource& dlg,
                                    const std::string& label) {
  for (const ControlResource& c : dlg.controls) {
    const std::string own = Plain(c.caption.empty() ? c.label : c.caption);
    const ControlResource* group = c.group != 0 ? dlg.Find(c.group) : nullptr;
    const std::string in_group =
        group != nullptr ? Plain(group->caption) + " " + own : own;
    if (label == own || label == in_group || label == c.accessible_name)
      return &c;
  }
  return nullptr;
}

void ExpectLabelsAndEntries(const DialogResource& dlg,
                            const std::vector<ShownSetting>& settings) {
  for (const ShownSetting& s : settings) {
    SCOPED_TRACE(s.label);
    const ControlResource* c = ControlNamed(dlg, s.label);
    ASSERT_NE(c, nullptr);
    if (s.kind == SettingKind::kList || s.kind == SettingKind::kScanStop) {
      ASSERT_EQ(c->entries.size(), static_cast<std::size_t>(s.entry_count));
      for (int i = 0; i < s.entry_count; ++i)
        EXPECT_EQ(c->entries[i], s.entries[i]);
    }
  }
}

TEST(ShownSettingsTest, PanelLabelsAndEntriesAreTheMainPanels) {
  ExpectLabelsAndEntries(DlgMain(), PanelSettings());
}

TEST(ShownSettingsTest, PagingOptionLabelsAndEntriesAreTheDialogs) {
  ExpectLabelsAndEntries(DlgPageOptions(), PagingOptionSettings());
}

}  // namespace
}  // namespace corvane
