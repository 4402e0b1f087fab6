// The debug commands and their log: the hexadecimal listing, the reference
// copy and compare, the 260-line limit, and the log window's life.
#include "diagnostics/debug_commands.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "app/shell_fixture.h"
#include "app/startup.h"
#include "diagnostics/debug_log.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "platform/testing/fake_log_windows.h"
#include "session/documents.h"

namespace corvane {
namespace {

using Lines = std::vector<std::string>;

// The current document, the reference and the log outlive a single test, so the constructor resets
// all three: a default current document, an all-zero reference and no open log. The destructor
// closes the log while the fake windows, a member, still exist.
class DebugCommandsTest : public shelltest::ShellTest {
 protected:
  DebugCommandsTest() {
    DebugLogClose();
    InitRadioDoc(CurrentDoc());
    ReferenceDoc() = RadioDoc{};
  }
  ~DebugCommandsTest() override { DebugLogClose(); }

  // Gives the newest window's live lines, so a later command changes what the reference shows;
  // copy them to keep an earlier state. With no window it gives a static empty list, which keeps
  // the returned reference valid.
  const Lines& Log() const {
    static const Lines kNone;
    return logs.windows().empty() ? kNone : logs.windows().back()->lines;
  }

  FakeLogWindows logs;
};

// Builds the expected row independently of the command: offset 16 gives "010:" followed by sixteen
// two-digit bytes. The row at F10 reads three bytes past the image, into the reserved ones.
std::string Row(const RadioDoc& doc, int offset) {
  const std::uint8_t* b = doc.Image() + offset;
  char text[64];
  std::snprintf(text, sizeof text, "%03X:", offset);
  std::string row = text;
  for (int i = 0; i < 16; ++i) {
    std::snprintf(text, sizeof text, " %02X", b[i]);
    row += text;
  }
  return row;
}

// 242 rows of 16 bytes make 3872, three more than the 3869 of the image. The last row starts at
// F10 (3856), so it holds the final 13 image bytes and then the first three reserved ones.
TEST_F(DebugCommandsTest, ListingIsAHeaderAnd242RowsEndingInTheReservedBytes) {
  std::uint8_t* image = CurrentDoc().Image();
  const std::uint8_t first[16] = {0x19, 0x01, 0x00, 0x01, 0x00, 0x12,
                                  0x10, 0xDE, 0xFF, 0xFF, 0xFF, 0xFF,
                                  0xFF, 0xFF, 0xFF, 0x00};
  std::copy(first, first + 16, image);
  for (int i = 0; i < 13; ++i) image[0xF10 + i] = static_cast<uint8_t>(i + 1);
  CurrentDoc().bytes[kDocReservedOffset] = 0xAA;
  CurrentDoc().bytes[kDocReservedOffset + 1] = 0xBB;
  CurrentDoc().bytes[kDocReservedOffset + 2] = 0xCC;
  CurrentDoc().bytes[kDocReservedOffset + 3] = 0xDD;  // not listed

  ListDocCommand();
  ASSERT_EQ(logs.windows().size(), 1u);
  EXPECT_EQ(logs.windows()[0]->title, "Debug");
  const Lines& log = Log();
  ASSERT_EQ(log.size(), 243u);
  EXPECT_EQ(log[0], "List of current doc (size = 3869, MCHN = 16):");
  EXPECT_EQ(log[1], "000: 19 01 00 01 00 12 10 DE FF FF FF FF FF FF FF 00");
  EXPECT_EQ(log[2].substr(0, 5), "010: ");
  EXPECT_EQ(log[242], "F10: 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D AA BB CC");
  EXPECT_EQ(logs.windows()[0]->current, 242);
}

TEST_F(DebugCommandsTest, EveryRowListsTheSixteenBytesAtItsOffset) {
  ListDocCommand();
  ASSERT_EQ(Log().size(), 243u);
  for (int row = 0; row < 242; ++row)
    EXPECT_EQ(Log()[row + 1], Row(CurrentDoc(), row * 16)) << row;
}

// Two listings make 486 lines, so the oldest 226 go. That leaves the last 17 lines of the first
// listing at indexes 0 to 16, and the second header at 17.
TEST_F(DebugCommandsTest, TwoListingsKeepTheNewest260Lines) {
  ListDocCommand();
  const Lines first = Log();
  CurrentDoc().Image()[0] ^= 0xFF;  // the second listing differs
  ListDocCommand();
  const Lines& log = Log();
  ASSERT_EQ(log.size(), 260u);
  EXPECT_EQ(log[0], first[226]);  // line 227 of the first listing
  const Lines expected_tail(first.begin() + 226, first.end());
  EXPECT_EQ(Lines(log.begin(), log.begin() + 17), expected_tail);
  EXPECT_EQ(log[17], "List of current doc (size = 3869, MCHN = 16):");
  EXPECT_NE(log[18], first[1]);
  EXPECT_EQ(logs.windows()[0]->current, 259);
  EXPECT_EQ(logs.windows().size(), 1u);
}

// The fixture's reference is all zero, so each non-zero image byte counts as a difference.
TEST_F(DebugCommandsTest, CompareBeforeAnyCopyListsEveryNonZeroImageByte) {
  RadioDoc sparse;
  sparse.Image()[0x000] = 0x19;
  sparse.Image()[0x7E7] = 0x01;
  sparse.Image()[0xF1C] = 0xFF;             // the last image byte
  sparse.bytes[kDocReservedOffset] = 0x55;  // outside the image: ignored
  CurrentDoc() = sparse;
  ReferenceCompareCommand();
  EXPECT_EQ(Log(),
            (Lines{"Compare current (C) to reference (R):", "000: C=19 R=00",
                   "7E7: C=01 R=00", "F1C: C=FF R=00"}));
}

TEST_F(DebugCommandsTest, CompareOfANewDocumentEndsWithItsLastNonZeroBytes) {
  ReferenceCompareCommand();
  std::vector<int> non_zero;
  for (int i = 0; i < kCloneImageSize; ++i)
    if (CurrentDoc().Image()[i] != 0) non_zero.push_back(i);
  // The default image has more non-zero bytes than the log keeps.
  ASSERT_GT(non_zero.size(), 260u);
  ASSERT_EQ(Log().size(), 260u);
  for (std::size_t i = 0; i < 260; ++i) {
    const int offset = non_zero[non_zero.size() - 260 + i];
    char line[32];
    std::snprintf(line, sizeof line, "%03X: C=%02X R=00", offset,
                  CurrentDoc().Image()[offset]);
    EXPECT_EQ(Log()[i], line);
  }
}

TEST_F(DebugCommandsTest, CompareAfterACopyLogsOnlyItsHeader) {
  ReferenceCopyCommand();
  EXPECT_EQ(ReferenceDoc(), CurrentDoc());
  EXPECT_TRUE(logs.windows().empty());  // the copy logs nothing
  ReferenceCompareCommand();
  EXPECT_EQ(Log(), (Lines{"Compare current (C) to reference (R):"}));
}

TEST_F(DebugCommandsTest, CompareShowsCurrentAndReferenceBytes) {
  ReferenceCopyCommand();
  CurrentDoc().Image()[0x123] = 0x5A;
  ReferenceDoc().Image()[0x123] = 0xA5;
  ReferenceCompareCommand();
  EXPECT_EQ(Log(),
            (Lines{"Compare current (C) to reference (R):", "123: C=5A R=A5"}));
}

TEST_F(DebugCommandsTest, AClosedLogReopensEmptyWithTheNextLine) {
  ListDocCommand();
  logs.CloseNewest();
  ListDocCommand();
  // The fake keeps closed windows in its list, so the reopened log is a second entry.
  ASSERT_EQ(logs.windows().size(), 2u);
  EXPECT_TRUE(logs.windows()[0]->destroyed);
  EXPECT_EQ(logs.windows()[1]->lines.size(), 243u);
  EXPECT_EQ(logs.windows()[1]->lines[0],
            "List of current doc (size = 3869, MCHN = 16):");
}

TEST_F(DebugCommandsTest, LinesAreAddedWithRedrawingSuspended) {
  ReferenceCompareCommand();
  ASSERT_EQ(logs.windows().size(), 1u);
  EXPECT_FALSE(logs.windows()[0]->appended_while_redrawing);
  EXPECT_TRUE(logs.windows()[0]->redraw);
}

TEST_F(DebugCommandsTest, ALineIsCutAt255Characters) {
  const std::string long_text(300, 'x');
  DebugPrint("%s", long_text.c_str());
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0], std::string(255, 'x'));
}

// A lost line is not held back for later: once a window can be created, the log starts with "kept"
// alone.
TEST_F(DebugCommandsTest, ALineIsDroppedWhenNoWindowCanBeCreated) {
  logs.FailCreation(true);
  DebugPrint("lost");
  EXPECT_TRUE(logs.windows().empty());
  logs.FailCreation(false);
  DebugPrint("kept");
  EXPECT_EQ(Log(), (Lines{"kept"}));
}

// Runs Corvane with `args`; `in_loop` acts on the running window.
class DebugRunTest : public DebugCommandsTest {
 protected:
  // Acts inside the message loop, then closes the window unless in_loop already did, so that the
  // run can end.
  void Run(const std::vector<std::string>& args,
           std::function<void(TestMainWindow&)> in_loop) {
    ui.settings().Preset(kSettingsSection, "TemplateFile", "/t/template.rdf");
    ui.OnMessageLoop([in_loop](TestMainWindow& window) {
      in_loop(window);
      if (!window.destroyed()) window.Close();
    });
    RunCorvane(args);
  }
};

TEST_F(DebugRunTest, APanelChangeShowsInTheCompareWithoutAnyOtherStep) {
  RadioDoc before;
  Run({"--debug"}, [&](TestMainWindow& window) {
    window.Command(kCmdReferenceCopy);
    // Taken before the click, so it holds the bytes the reference copy should have.
    before = CurrentDoc();
    window.panel().Click(108);  // "Locked"
    window.Command(kCmdReferenceCompare);
    // Set up in advance, since Run closes the window only after this function returns.
    ui.Answer(Answer::kNo);  // the change is not saved at the end
  });
  const Lines& log = Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "Compare current (C) to reference (R):");
  // Which bytes the click changes is left open; each listed one must differ from the reference and
  // match the earlier copy there.
  for (std::size_t i = 1; i < log.size(); ++i) {
    unsigned offset = 0, current = 0, reference = 0;
    ASSERT_EQ(std::sscanf(log[i].c_str(), "%3X: C=%2X R=%2X", &offset, &current,
                          &reference),
              3)
        << log[i];
    EXPECT_EQ(reference, before.Image()[offset]);
    EXPECT_NE(current, reference);
  }
  // The run's end destroyed the log window.
  EXPECT_TRUE(logs.windows().back()->destroyed);
}

TEST_F(DebugRunTest, DebugItemsWorkOnlyWithTheSwitch) {
  Run({}, [](TestMainWindow& window) {
    for (const std::string& text : window.MenuTexts())
      EXPECT_EQ(text.find("List Doc"), std::string::npos) << text;
  });
  EXPECT_TRUE(logs.windows().empty());
}

// The switch is given as "/debug" here and as "--debug" above; both turn the items on. The lines
// are read after the run, from the destroyed window the fake still keeps.
TEST_F(DebugRunTest, ListDocFromTheMenuFillsTheLog) {
  Run({"/debug"}, [](TestMainWindow& window) {
    for (int command : {902, 901, 903})
      EXPECT_TRUE(window.IsMenuItemEnabled(command)) << command;
    window.Command(kCmdListDoc);
  });
  EXPECT_EQ(Log().size(), 243u);
}

}  // namespace
}  // namespace corvane
