// "&Merge from..." driven as an operator would: the file request, the
// load's messages, the dialog's counts and filters, OK's checks in their
// order, and the settings kept for the next merge.
#include <gtest/gtest.h>

#include "app/command_dispatch.h"
#include "merge_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

// The script answers the file request with no path, as when the operator cancels it. The command
// must then stop before loading, with no dialog, no message and no change to the document.
TEST_F(MergeTest, AsksForTheFileWithItsOwnTitleAndCancelEndsQuietly) {
  EXPECT_TRUE(IsCommandAvailable(kCmdMerge));
  const RadioDoc before = CurrentDoc();
  ui.NextOpenFile(std::nullopt);
  MergeFromFileCommand();
  ASSERT_EQ(ui.file_requests().size(), 1u);
  const FileDialogRequest& request = ui.file_requests()[0];
  EXPECT_EQ(ui.file_dialog_kinds()[0], ScriptedUi::FileDialogKind::kOpen);
  EXPECT_EQ(request.title, "Radio File for Merge");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Radio Files (*.rdf)");
  EXPECT_EQ(request.filters[0].pattern, "*.rdf");
  EXPECT_EQ(request.filters[1].description, "All files (*.*)");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
  EXPECT_EQ(request.default_ext, "rdf");
  EXPECT_EQ(request.initial_dir, "/radio/files");
  EXPECT_TRUE(request.must_exist);
  EXPECT_TRUE(ui.dialogs_opened().empty());
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(CurrentDoc(), before);
}

// The content is given as a function and built while the test runs, because one case saves the
// current document, which the fixture has to set up first.
struct LoadFailureCase {
  const char* name;
  Bytes (*content)();
  const char* message;  // "%s" stands for the path
};

// Builds a header that is zero except for the eight signature bytes and the total size at byte 12,
// low byte first. The length is given to memcpy because the signature contains a zero byte, where
// a string copy would stop.
Bytes Header(std::uint32_t total) {
  Bytes bytes(kRdfHeaderSize, 0);
  std::memcpy(bytes.data(), "RDF\0XR99", 8);
  WriteLe32(&bytes[12], total);
  return bytes;
}

// The cases separate two messages. A short header, a wrong signature or a total size out of range
// means it is no radio file; a valid header with too few bytes behind it means an invalid format.
// The case of 65536 supplies just a header, so its message also shows that the range is checked
// before the length.
const LoadFailureCase kLoadFailures[] = {
    {"ShorterThanAHeader", [] { return Bytes(179, 0); },
     "Not a radio data file:\n%s"},
    {"NoSignature",
     [] {
       // The total size and the real length agree at 200, which leaves the changed third byte of
       // the signature as the reason for refusal.
       Bytes b = Header(200);
       b[2] = 'X';
       b.resize(200);
       return b;
     },
     "Not a radio data file:\n%s"},
    {"TotalSizeBelowTheHeader", [] { return Header(179); },
     "Not a radio data file:\n%s"},
    {"TotalSize65536", [] { return Header(65536); },
     "Not a radio data file:\n%s"},
    {"ShorterThanItsTotalSize",
     [] {
       // One byte less than the header promises is enough to refuse the file.
       Bytes b = Header(1000);
       b.resize(999);
       return b;
     },
     "Radio data file has invalid format"},
    {"ThisTypeCutShort",
     [] {
       // Starts from a file of the program's own type, so the length check is tried on that kind
       // of file too.
       Bytes b = SavedBytes(CurrentDoc());
       b.resize(5000);
       return b;
     },
     "Radio data file has invalid format"},
};

// Combines the merge fixture with a parameter, so each load failure runs as a test of its own with
// a new document.
class MergeLoadFailureTest
    : public MergeTest,
      public ::testing::WithParamInterface<LoadFailureCase> {};

TEST_P(MergeLoadFailureTest, ShowsItsMessageAndOpensNoDialog) {
  const RadioDoc before = CurrentDoc();
  const std::string path = WriteFile("bad.rdf", GetParam().content());
  ui.NextOpenFile(path);
  MergeFromFileCommand();
  ASSERT_EQ(ui.messages().size(), 1u);
  const ScriptedUi::MessageRecord& box = ui.messages()[0];
  std::string expected = GetParam().message;
  const std::size_t at = expected.find("%s");
  // Messages without the placeholder, such as the one for an invalid format, are compared as they
  // stand.
  if (at != std::string::npos) expected.replace(at, 2, path);
  EXPECT_EQ(box.text, expected);
  EXPECT_EQ(box.caption, "Corvane");
  EXPECT_EQ(box.icon, Icon::kError);
  EXPECT_TRUE(ui.dialogs_opened().empty());
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MergeLoadFailureTest, ::testing::ValuesIn(kLoadFailures),
    [](const ::testing::TestParamInfo<LoadFailureCase>& info) {
      // The case name becomes part of the test name, where gtest accepts letters, digits and
      // underscores, hence names without spaces.
      return std::string(info.param.name);
    });

TEST_F(MergeTest, AFileThatCannotBeOpenedIsNamed) {
  const std::string path = dir_ + "/missing.rdf";
  ui.NextOpenFile(path);
  MergeFromFileCommand();
  // The message has three parts: the fixed text, the path, and the system's own reason on the last
  // line.
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"Cannot open file:\n" + path +
                                     "\nNo such file or directory"});
  EXPECT_TRUE(ui.dialogs_opened().empty());
}

// Of the five entries three count as available: one is not programmed, and 90.000 MHz lies in no
// band. The same three are selected, because both bands start switched on and the ham and key
// filters start off.
TEST_F(MergeTest, OpensCentredWithTheSourceAndTheSettings) {
  OtherTypeFile file;
  file.Simplex(2, 14652000);
  file.Simplex(3, 44000000);
  file.Simplex(4, 16255000);
  file.Entry(5, 0x00, 14500000, 14500000, 0);  // not programmed
  file.Simplex(6, 9000000);                    // in no band
  Merge(file.bytes, [](TestDialog& d) {
    EXPECT_TRUE(d.centred());
    EXPECT_EQ(d.Title(), "Merge Memories");
    EXPECT_EQ(d.ItemText(kStaticRadioType), "Radio Type: Other Radio 2000");
    EXPECT_EQ(d.ItemText(kStaticAvailable), "3");
    EXPECT_EQ(d.ItemText(kStaticSelected), "3");
    // The box takes 31 characters, one more than the key keeps.
    EXPECT_EQ(d.limit(kEditCommentKey), 31);
    EXPECT_EQ(d.ItemText(kEditCommentKey), "");
    EXPECT_FALSE(d.IsChecked(kCheckUseKey));
    EXPECT_FALSE(d.IsChecked(kCheckOnlyHam));
    EXPECT_TRUE(d.IsChecked(kCheckVhf));
    EXPECT_TRUE(d.IsChecked(kCheckUhf));
    EXPECT_EQ(d.ItemText(kEditStartChannel), "2");  // channel 1 is in use
    EXPECT_FALSE(d.IsChecked(kCheckOverwrite));
    EXPECT_TRUE(d.IsChecked(kCheckLeftBank));
    d.Click(kIdHelp);
    d.Click(kIdCancel);
    // The result is -1 when nothing was merged and 0 after a merge.
    EXPECT_EQ(d.result(), -1);
  });
  ASSERT_EQ(ui.help_requests().size(), 1u);
  EXPECT_EQ(ui.help_requests()[0].kind, HelpKind::kContext);
  EXPECT_EQ(ui.help_requests()[0].context, 110);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// A name from a file may hold any bytes. The line feed and the byte 0x01 must each become the
// replacement character U+FFFD, and the byte 0xE9 becomes an accented e in UTF-8.
TEST_F(MergeTest, TheRadioNameIsShownWithoutControlCharacters) {
  OtherTypeFile file;
  const char name[] = "Two\nLines\x01 Caf\xE9";
  // Zeroing the 40 bytes first keeps the end of a longer name from following the new one.
  std::memset(&file.bytes[16], 0, 40);
  // The size is reduced by one to leave out the string's own terminating zero.
  std::memcpy(&file.bytes[16], name, sizeof name - 1);
  Merge(file.bytes, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kStaticRadioType),
              "Radio Type: Two\xEF\xBF\xBDLines\xEF\xBF\xBD Caf\xC3\xA9");
    d.Click(kIdCancel);
  });
}

// One entry of another type and the filter settings a test clicks.
struct FilterCase {
  const char* name;
  std::int32_t rx;
  const char* comment;
  bool only_ham, vhf, uhf, use_key;
  const char* key;
  bool selected;
};

// The ham ranges include both edges: 144 to 148 MHz and 430 to 450 MHz. The outside cases lie 50
// units of 10 Hz, or 500 Hz, beyond an edge. The band boxes work apart from the ham filter: 180
// MHz counts as VHF though it is no ham frequency. The key may stand anywhere in the comment and
// ignores case, for accented letters too, and an empty key matches each comment.
const FilterCase kFilterCases[] = {
    {"HamVhfInside", 14652000, "", true, true, true, false, "", true},
    {"HamVhfLowEdge", 14400000, "", true, true, true, false, "", true},
    {"HamVhfHighEdge", 14800000, "", true, true, true, false, "", true},
    {"HamVhfAbove", 14800050, "", true, true, true, false, "", false},
    {"HamVhfBelow", 14399950, "", true, true, true, false, "", false},
    {"WeatherIsNoHam", 16255000, "", true, true, true, false, "", false},
    {"WeatherWithoutHamFilter", 16255000, "", false, true, true, false, "",
     true},
    {"HamUhfLowEdge", 43000000, "", true, true, true, false, "", true},
    {"HamUhfHighEdge", 45000000, "", true, true, true, false, "", true},
    {"HamUhfAbove", 45000050, "", true, true, true, false, "", false},
    {"VhfHighWithVhfOff", 18000000, "", false, false, true, false, "", false},
    {"VhfWithVhfOn", 18000000, "", false, true, false, false, "", true},
    {"UhfWithVhfOff", 44000000, "", false, false, true, false, "", true},
    {"UhfWithUhfOff", 44000000, "", false, true, false, false, "", false},
    {"KeyInAnyCase", 14652000, "Club Repeater", false, true, true, true,
     "rEpEat", true},
    {"KeyMissing", 14652000, "Club Repeater", false, true, true, true,
     "simplex", false},
    {"KeyIgnoredWithoutUseKey", 14652000, "Club Repeater", false, true, true,
     false, "simplex", true},
    {"EmptyKeySelectsAll", 14652000, "Club Repeater", false, true, true, true,
     "", true},
    {"AccentedKeyInAnyCase", 14652000, "Relais M\xC3\xBCnchen", false, true,
     true, true,
     "M\xC3\x9C"
     "NCHEN",
     true},
};

class MergeFilterTest : public MergeTest,
                        public ::testing::WithParamInterface<FilterCase> {};

// Each case merges a file with a single entry, so the selected count is simply 1 or 0.
TEST_P(MergeFilterTest, SelectsByBandHamRangeAndKey) {
  const FilterCase& c = GetParam();
  OtherTypeFile file;
  file.Simplex(1, c.rx, c.comment);
  Merge(file.bytes, [&](TestDialog& d) {
    // The available count ignores the filters, and is 1 in these cases whatever they select.
    EXPECT_EQ(d.ItemText(kStaticAvailable), "1");
    d.Type(kEditCommentKey, c.key);
    // The dialog opens with Use Key and Only Ham off and both bands on. A click toggles a box, so
    // a click is made just where the case wants the other state.
    if (c.use_key) d.Click(kCheckUseKey);
    if (c.only_ham) d.Click(kCheckOnlyHam);
    if (!c.vhf) d.Click(kCheckVhf);
    if (!c.uhf) d.Click(kCheckUhf);
    EXPECT_EQ(d.ItemText(kStaticSelected), c.selected ? "1" : "0");
    d.Click(kIdCancel);
  });
}

INSTANTIATE_TEST_SUITE_P(Entries, MergeFilterTest,
                         ::testing::ValuesIn(kFilterCases),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MergeTest, TheKeyRecountsOnlyWhileUseKeyIsOn) {
  OtherTypeFile file;
  file.Simplex(1, 14652000, "club");
  file.Simplex(2, 14670000, "other");
  Merge(file.bytes, [](TestDialog& d) {
    d.Type(kEditCommentKey, "CLUB");
    EXPECT_EQ(d.ItemText(kStaticSelected), "2");  // Use Key is off
    d.Click(kCheckUseKey);
    EXPECT_EQ(d.ItemText(kStaticSelected), "1");
    // The count stays 1, now for the second entry: the key OTHER matches the comment "other" and
    // no longer "club".
    d.Type(kEditCommentKey, "OTHER");
    EXPECT_EQ(d.ItemText(kStaticSelected), "1");
    // Neither "club" nor "other" contains an x, so nothing is selected.
    d.Type(kEditCommentKey, "x");
    EXPECT_EQ(d.ItemText(kStaticSelected), "0");
    // Switching Use Key off brings back both entries, although the key text is still in the box.
    d.Click(kCheckUseKey);
    EXPECT_EQ(d.ItemText(kStaticSelected), "2");
    EXPECT_EQ(d.ItemText(kStaticAvailable), "2");
    d.Click(kIdCancel);
  });
}

TEST_F(MergeTest, TheKeyKeepsThirtyCharacters) {
  OtherTypeFile file;
  // The comment is exactly 30 characters long, 26 letters and 4 digits, so a key of 31 could not
  // be found in it.
  file.Simplex(1, 14652000, "abcdefghijklmnopqrstuvwxyz0123");
  Merge(file.bytes, [](TestDialog& d) {
    d.Click(kCheckUseKey);
    // 31 characters typed: the 31st is not kept, so the key still matches.
    d.Type(kEditCommentKey, "abcdefghijklmnopqrstuvwxyz0123X");
    EXPECT_EQ(d.ItemText(kStaticSelected), "1");
    d.Click(kIdCancel);
  });
  // The key is kept for the next merge even though the dialog was cancelled.
  EXPECT_EQ(MergeSettings().key, "abcdefghijklmnopqrstuvwxyz0123");
}

// Channels per Side, and the start channels refused and accepted there.
struct StartCase {
  bool alpha;
  const char* refused;
  const char* accepted;
};

class MergeStartTest : public MergeTest,
                       public ::testing::WithParamInterface<StartCase> {};

// A start must lie from 1 to one less than the Side's channel count. With 59 channels 58 is
// accepted and 59 refused; in A/N mode, with 39 channels, the limit is 38.
TEST_P(MergeStartTest, TheLastChannelIsNoStartAndTheOneBeforeIs) {
  SetAlphaMode(CurrentDoc(), GetParam().alpha);
  OtherTypeFile file;
  file.Simplex(1, 14652000);
  file.Simplex(2, 14670000);
  Merge(file.bytes, [](TestDialog& d) {
    // Besides the last channel, these try zero, an empty box, letters and a negative number. Each
    // must give the same message, keep the dialog open and put the focus on the start box.
    for (const char* refused : {GetParam().refused, "0", "", "abc", "-3"}) {
      d.Type(kEditStartChannel, refused);
      d.Click(kIdOk);
      EXPECT_FALSE(d.ended()) << refused;
      EXPECT_EQ(d.focus(), kEditStartChannel);
    }
    d.Type(kEditStartChannel, GetParam().accepted);
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), 0);
  });
  // The Side's channel count, which is also the number of its last channel, U2.
  const int n = GetParam().alpha ? 39 : 59;
  ASSERT_EQ(ui.messages().size(), 5u);
  for (const ScriptedUi::MessageRecord& box : ui.messages()) {
    // The fixed text, and below it the starts the Side's channel count
    // allows.
    EXPECT_EQ(box.text,
              "Illegal Start Channel\nThe start channel must be "
              "from 1 to " +
                  std::to_string(n - 1) + ".");
    EXPECT_EQ(box.caption, "Corvane");
    EXPECT_EQ(box.icon, Icon::kError);
  }
  // Two entries starting at the last legal channel fill it and the one after it, in file order.
  // The last channel can therefore be filled by a merge although it may not be its start.
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, n - 1)), 14652000);
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, n)), 14670000);
  EXPECT_TRUE(IsChannelProgrammed(CurrentDoc(), kL, n));
  EXPECT_TRUE(Files().ModifiedFlag);
}

INSTANTIATE_TEST_SUITE_P(ChannelCounts, MergeStartTest,
                         ::testing::Values(StartCase{false, "59", "58"},
                                           StartCase{true, "39", "38"}));

// Without overwrite the merge needs as many free channels in a row as there are selected entries.
// The row ends at the first programmed channel or at the end of the Side.
TEST_F(MergeTest, WithoutOverwriteTheFreeRunIsTheRoom) {
  SetAlphaMode(CurrentDoc(), false);
  Program(CurrentDoc(), kL, 14, 14500000);
  OtherTypeFile file;
  // The frequencies differ by 10 kHz, from 14601000 to 14603000, so the order in which the
  // channels are filled can be checked.
  for (int a = 1; a <= 3; ++a) file.Simplex(a, 14600000 + 1000 * a);
  const RadioDoc before = CurrentDoc();
  Merge(file.bytes, [](TestDialog& d) {
    // Channels 58 and 59 are free: room for two.
    d.Type(kEditStartChannel, "58");
    d.Click(kIdOk);
    EXPECT_FALSE(d.ended());
    // Channels 12 and 13 are free, 14 is in use.
    d.Type(kEditStartChannel, "12");
    d.Click(kIdOk);
    EXPECT_FALSE(d.ended());
    // Channels 11, 12 and 13 are free before the programmed 14, just enough for the three entries.
    d.Type(kEditStartChannel, "11");
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), 0);
  });
  const std::string cannot_fit =
      "Cannot fit selected memories.\n"
      "Use lower start channel, and/or select overwrite.\n";
  EXPECT_EQ(ui.message_texts(),
            (std::vector<std::string>{
                cannot_fit + "3 selected, 2 fit from channel 58 without "
                             "overwrite.",
                cannot_fit + "3 selected, 2 fit from channel 12 without "
                             "overwrite."}));
  EXPECT_EQ(ui.messages()[0].icon, Icon::kError);
  // Channel 11 gets the first entry, 14601000, and channel 13 the third, 14603000.
  for (int ch = 11; ch <= 13; ++ch)
    EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kL, ch)),
              14600000 + 1000 * (ch - 10));
  EXPECT_EQ(RecordOf(CurrentDoc(), kL, 14), RecordOf(before, kL, 14));
}

// With overwrite the channels' contents no longer matter, but the end of the Side still does: from
// 58 there are two channels for three entries.
TEST_F(MergeTest, OverwriteFillsFromTheStartWhateverTheChannelsHeld) {
  SetAlphaMode(CurrentDoc(), false);
  // Old data lies one channel before and one after the target 10 to 12, so a merge that writes too
  // far at either end is noticed.
  for (int ch = 9; ch <= 13; ++ch)
    Program(CurrentDoc(), kR, ch, 43000000 + 2500 * ch, CarriedBitsRecord(),
            "OLD", "old comment");
  OtherTypeFile file;
  for (int a = 1; a <= 3; ++a) file.Simplex(a, 44000000 + 2500 * a);
  const RadioDoc before = CurrentDoc();
  Merge(file.bytes, [](TestDialog& d) {
    // The box is on when the dialog opens, so one click selects the Right bank.
    d.Click(kCheckLeftBank);  // the Right bank
    d.Type(kEditStartChannel, "58");
    d.Click(kCheckOverwrite);
    d.Click(kIdOk);  // 58 and 59 are only two
    EXPECT_FALSE(d.ended());
    d.Type(kEditStartChannel, "10");
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), 0);
  });
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Cannot fit selected memories.\n"
            "Use lower start channel, and/or select overwrite.\n"
            "3 selected, 2 fit from channel 58 with overwrite.");
  for (int ch = 10; ch <= 12; ++ch) {
    EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), kR, ch)),
              44000000 + 2500 * (ch - 9));
    // These source entries were given no comment. An overwritten channel must lose its old one, or
    // it would describe the wrong station.
    EXPECT_EQ(CommentOf(CurrentDoc(), kR, ch), "");
  }
  for (int ch : {9, 13})
    EXPECT_EQ(RecordOf(CurrentDoc(), kR, ch), RecordOf(before, kR, ch));
  // The Left bank is untouched.
  for (int ch = 1; ch <= 59; ++ch)
    EXPECT_EQ(RecordOf(CurrentDoc(), kL, ch), RecordOf(before, kL, ch));
}

// OK with an empty selection is no error: it shows an information box and closes the dialog, with
// the result -1 as after Cancel.
TEST_F(MergeTest, NothingSelectedClosesTheDialogWithNothingWritten) {
  OtherTypeFile file;
  file.Simplex(1, 44000000);
  const RadioDoc before = CurrentDoc();
  Merge(file.bytes, [](TestDialog& d) {
    // The single entry is at 440 MHz, so switching UHF off leaves nothing selected.
    d.Click(kCheckUhf);
    EXPECT_EQ(d.ItemText(kStaticSelected), "0");
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), -1);
  });
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, "No memories selected for merge");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kInformation);
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Both faults are present at the first OK, yet just the start is reported and the dialog stays
// open. Once the start is legal, the next OK reaches the check for an empty selection, which
// closes it.
TEST_F(MergeTest, AnIllegalStartIsToldBeforeAnEmptySelection) {
  SetAlphaMode(CurrentDoc(), false);
  OtherTypeFile file;
  file.Simplex(1, 44000000);
  Merge(file.bytes, [](TestDialog& d) {
    d.Click(kCheckUhf);
    d.Type(kEditStartChannel, "0");
    d.Click(kIdOk);
    EXPECT_FALSE(d.ended());
    d.Type(kEditStartChannel, "5");
    d.Click(kIdOk);
    EXPECT_TRUE(d.ended());
  });
  EXPECT_EQ(ui.message_texts(),
            (std::vector<std::string>{"Illegal Start Channel\nThe start "
                                      "channel must be from 1 to 58.",
                                      "No memories selected for merge"}));
}

// The key and the check boxes come back as they were left. The start channel does not: it is
// worked out anew from the free channels of the remembered Side.
TEST_F(MergeTest, SettingsAreShownAgainAtTheNextMerge) {
  SetAlphaMode(CurrentDoc(), false);
  OtherTypeFile file;
  file.Simplex(1, 14652000, "club");
  file.Simplex(2, 14670000, "other");
  Merge(file.bytes, [](TestDialog& d) {
    d.Type(kEditCommentKey, "Club");
    d.Click(kCheckUseKey);
    d.Click(kCheckOnlyHam);
    d.Click(kCheckUhf);
    d.Click(kCheckLeftBank);
    d.Click(kCheckOverwrite);
    d.Type(kEditStartChannel, "20");
    d.Click(kIdOk);
    EXPECT_EQ(d.result(), 0);
  });
  EXPECT_EQ(CommentOf(CurrentDoc(), kR, 20), "club");
  // The key, ham and band filters leave one of the two entries, so the merge writes channel 20 and
  // stops there.
  EXPECT_FALSE(IsChannelProgrammed(CurrentDoc(), kR, 21));
  // Right channels 2-19 are free, and stay the longest free run.
  Merge(file.bytes, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kEditCommentKey), "Club");
    EXPECT_TRUE(d.IsChecked(kCheckUseKey));
    EXPECT_TRUE(d.IsChecked(kCheckOnlyHam));
    EXPECT_TRUE(d.IsChecked(kCheckVhf));
    EXPECT_FALSE(d.IsChecked(kCheckUhf));
    EXPECT_FALSE(d.IsChecked(kCheckLeftBank));
    EXPECT_TRUE(d.IsChecked(kCheckOverwrite));
    // Channel 20 splits the free regular channels into 2 to 19, which is 18 channels, and 21 to
    // 55, which is 35. The longer run begins at 21, and that is the start offered.
    EXPECT_EQ(d.ItemText(kEditStartChannel), "21");  // recomputed
    // The remembered filters already apply when the dialog opens: "club" matches the key and
    // "other" does not.
    EXPECT_EQ(d.ItemText(kStaticSelected), "1");
    d.Click(kIdCancel);
  });
}

TEST_F(MergeTest, TheStartChannelIsTheLongestFreeRun) {
  SetAlphaMode(CurrentDoc(), false);
  // Left: 1 in use, 2-4 free, 5 in use, 6-9 free, 10-55 in use; the
  // scan-limit channels 56-59 are free but do not count.
  for (int ch : {5}) Program(CurrentDoc(), kL, ch, 14500000);
  for (int ch = 10; ch <= 55; ++ch) Program(CurrentDoc(), kL, ch, 14500000);
  // The run 6 to 9 has four channels and beats the three of 2 to 4.
  EXPECT_EQ(DefaultStartChannel(CurrentDoc(), kL), 6);
  // Equal runs: the earliest wins.
  Program(CurrentDoc(), kL, 9, 14500000);  // 2-4 and 6-8
  // Both remaining runs have three channels, so the earlier one gives 2. The four free scan-limit
  // channels would win with 56 if they were counted.
  EXPECT_EQ(DefaultStartChannel(CurrentDoc(), kL), 2);
  // None free: 1.
  for (int ch = 1; ch <= 55; ++ch) Program(CurrentDoc(), kL, ch, 14500000);
  // The regular channels are full, so 1 is returned even though 56 to 59 are still free.
  EXPECT_EQ(DefaultStartChannel(CurrentDoc(), kL), 1);
  // The Right Side has its own channels: 2-55 free.
  EXPECT_EQ(DefaultStartChannel(CurrentDoc(), kR), 2);
  OtherTypeFile file;
  file.Simplex(1, 14652000);
  Merge(file.bytes, [](TestDialog& d) {
    // The dialog opens on the Left bank and shows the value just worked out for it. The start is
    // legal, though without overwrite nothing would fit there.
    EXPECT_EQ(d.ItemText(kEditStartChannel), "1");
    d.Click(kIdCancel);
  });
}

}  // namespace
}  // namespace corvane
