// Shared set-up of the paging and autodial editor tests: a new document in
// CurrentDoc, the file state back at its start, and byte views of the image.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/clone_image_layout.h"
#include "model/new_document.h"
#include "platform/dialog.h"
#include "platform/testing/scripted_ui.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace pagingtest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ImageBytes(const RadioDoc& doc, int image_offset, int count) {
  const std::uint8_t* p = ImageAt(doc, image_offset);
  return Bytes(p, p + count);
}

inline void SetImageBytes(RadioDoc& doc, int image_offset, const Bytes& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    ImageByte(doc, image_offset + static_cast<int>(i)) = bytes[i];
}

// Image offsets at which two documents differ.
inline std::vector<int> ChangedImageOffsets(const RadioDoc& a,
                                            const RadioDoc& b) {
  std::vector<int> changed;
  for (int offset = 0; offset <= kImageEnd; ++offset)
    if (ImageByte(a, offset) != ImageByte(b, offset)) changed.push_back(offset);
  return changed;
}

class PagingEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSession();
    InitRadioDoc(CurrentDoc());
    ScratchDoc() = CurrentDoc();
  }

  // The one message shown so far, as an input error of the open dialog.
  // The refusal `text`, and the refused field named on the line below it.
  void ExpectInputError(const std::string& text, const std::string& field) {
    ASSERT_EQ(ui.messages().size(), 1u);
    const ScriptedUi::MessageRecord& m = ui.messages()[0];
    EXPECT_EQ(m.text, text + "\n" + field);
    EXPECT_EQ(m.caption, "Input Error");
    EXPECT_EQ(m.icon, Icon::kError);
    EXPECT_EQ(m.buttons, Buttons::kOk);
    ASSERT_FALSE(ui.open_dialogs().empty());
    EXPECT_EQ(m.owner, ui.open_dialogs().back());
  }

  // Opens the editor with `open` twice, `edit` done each time: once ended by
  // Cancel, once by the close box. Neither changes CurrentDoc or the file
  // state.
  void ExpectCancelAndCloseKeepTheDocument(
      const char* dialog, const std::function<bool()>& open,
      const ScriptedUi::DialogScript& edit) {
    const RadioDoc before = CurrentDoc();
    for (bool close_box : {false, true}) {
      ui.OnDialog(dialog, [&](TestDialog& d) {
        edit(d);
        if (close_box)
          d.PressClose();
        else
          d.Click(kIdCancel);
        EXPECT_EQ(d.result(), -1);
      });
      EXPECT_FALSE(open()) << (close_box ? "close box" : "Cancel");
      EXPECT_EQ(CurrentDoc(), before) << (close_box ? "close box" : "Cancel");
      EXPECT_FALSE(Files().ModifiedFlag);
    }
  }

  // Help opens topic `context` and leaves the dialog open.
  void ExpectHelpTopic(const char* dialog, const std::function<bool()>& open,
                       int context) {
    ui.OnDialog(dialog, [](TestDialog& d) {
      d.Click(kIdHelp);
      EXPECT_FALSE(d.ended());
      d.PressEscape();
    });
    open();
    ASSERT_EQ(ui.help_requests().size(), 1u);
    EXPECT_EQ(ui.help_requests()[0].kind, HelpKind::kContext);
    EXPECT_EQ(ui.help_requests()[0].context, context);
  }

  ScriptedUi ui;
};

}  // namespace pagingtest
}  // namespace corvane
