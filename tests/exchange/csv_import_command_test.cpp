// File > Import CSV... as a user meets it: the list goes through the merge
// dialog, the channels land where the merge puts them, and one message
// afterwards names every line that was not taken as it stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "document/radio_doc.h"
#include "document/visible_text.h"
#include "editors/merge_dialog.h"
#include "exchange/csv_commands.h"
#include "fixture_files.h"
#include "model/channel_csv_export.h"
#include "model/channel_csv_import.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/csv_placement.h"
#include "model/frequency.h"
#include "model/new_document.h"
#include "platform/testing/operator_language.h"
#include "platform/testing/scripted_ui.h"
#include "sample_document.h"
#include "session/band_limits.h"
#include "session/document_history.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace {

using exchange_test::FixturePath;
using exchange_test::ReadFixture;
using exchange_test::SampleDocument;
using exchange_test::ScratchDir;
using exchange_test::WriteFile;

using Record = std::array<std::uint8_t, kChannelRecordSize>;

// Drives the CSV import from the choice of a file to the changed document, with scripted dialogs
// in place of a user. A test queues the file to open and a handler for the merge dialog, runs the
// command, then inspects the session's document, its modified flag and the collected messages.
// ParseChannelCsv supplies expected records where needed, so those tests judge placement and not
// parsing. A few tests go around the command and call the placement, the export or the note
// formatting directly. The records copied out here are compared byte by byte as arrays.
Record RecordOf(const RadioDoc& doc, Side side, int channel) {
  Record record{};
  const std::uint8_t* bytes = ChannelRecordAt(doc, side, channel);
  std::copy(bytes, bytes + kChannelRecordSize, record.begin());
  return record;
}

class ImportCsvCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    // Taken before ResetSession, so that TearDown restores the limits that were in force before
    // the test, whatever the reset does to them.
    saved_limits_ = BandLimits();
    ResetSession();
    InitRadioDoc(CurrentDoc());
  }
  void TearDown() override { BandLimits() = saved_limits_; }

  // The merge dialog: the Side, start and overwrite to choose, then OK.
  void MergeInto(Side side, int start, bool overwrite) {
    // Only registers the handler, which runs later, when ImportCsvCommand opens the dialog. Call
    // this before the command. The arguments are captured by value because this function has
    // returned by then, while the two texts are stored in the fixture for the test to read.
    ui_.OnDialog("DlgMergeMem", [=](TestDialog& d) {
      // Both texts are read before anything is clicked, so they show the dialog as it opened.
      radio_type_ = d.ItemText(kStaticRadioType);
      available_ = d.ItemText(kStaticAvailable);
      // A click toggles the box, so it is clicked only when its state differs from the wanted one.
      // A click without the check would depend on how the dialog starts.
      if (d.IsChecked(kCheckLeftBank) != (side == Side::kLeft))
        d.Click(kCheckLeftBank);
      if (d.IsChecked(kCheckOverwrite) != overwrite) d.Click(kCheckOverwrite);
      d.Type(kEditStartChannel, std::to_string(start));
      d.Click(1);
    });
  }

  ScriptedUi ui_;
  ScratchDir dir_;
  BandLimitSet saved_limits_;
  std::string radio_type_, available_;
};

TEST_F(ImportCsvCommandTest, TheMixedListGoesThroughTheMergeDialog) {
  const CsvChannelList list =
      ParseChannelCsv(ReadFixture("import_mixed.csv"), BandLimits());
  ASSERT_EQ(list.channels.size(), 4u);
  ui_.NextOpenFile(FixturePath("import_mixed.csv"));
  MergeInto(Side::kLeft, 5, false);
  ImportCsvCommand();

  EXPECT_EQ(radio_type_, "Radio Type: CSV channel list");
  EXPECT_EQ(available_, "4");
  RadioDoc& doc = CurrentDoc();
  for (int i = 0; i < 4; ++i) {
    const int channel = 5 + i;
    SCOPED_TRACE(channel);
    EXPECT_TRUE(IsChannelProgrammed(doc, Side::kLeft, channel));
    // The parsed record does not settle whether the name is shown. That flag is set by the merge,
    // so it has to be added to the expectation before the bytes can be equal.
    Record expected = list.channels[i].record;
    // In A/N mode the merge shows the name on the radio when there is one.
    SetHasAlphaTag(expected.data(), !list.channels[i].name.empty());
    EXPECT_EQ(RecordOf(doc, Side::kLeft, channel), expected);
    // Only the fourth channel of the list is marked to be skipped, and it lands on 5 + 3 = 8.
    EXPECT_EQ(IsChannelSkipped(doc, Side::kLeft, channel), channel == 8);
  }
  // A name is kept twice: as free text of its own length, and as the tag for the radio, padded
  // with spaces to eight characters.
  EXPECT_STREQ(AlphaTextAt(doc, ChannelIndex(Side::kLeft, 5)), "CALL");
  EXPECT_EQ(ReadAlphaTag(doc, Side::kLeft, 5), "CALL    ");
  EXPECT_STREQ(ChannelCommentAt(doc, ChannelIndex(Side::kLeft, 8)),
               "Uplink, 70 cm");
  // The merge stops after four channels and leaves the next one alone.
  EXPECT_FALSE(IsChannelProgrammed(doc, Side::kLeft, 9));
  EXPECT_TRUE(Files().ModifiedFlag);

  // However many lines were changed or refused, there is one message, and its notes follow the
  // order of the lines in the file.
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kInformation);
  EXPECT_EQ(ui_.messages()[0].caption, "Corvane");
  EXPECT_EQ(
      ui_.messages()[0].text,
      "Not every line of import_mixed.csv was imported as it stands:\n\n"
      "Line 3: step 6.25 kHz taken as 5 kHz\n"
      "Line 4: imported without tone: DTCS is not available on the FT-51\n"
      "Line 5: not imported: receive frequency 223.500000 MHz is outside the "
      "bands of the FT-51\n"
      "Line 7: transmit offset greater than 99.95 MHz is not supported by "
      "the FT-51\n"
      "Line 8: not imported: duplex \"off\" (transmit inhibited) is not "
      "available on the FT-51\n"
      "Line 9: not imported: receive frequency \"14x.5\" is not a number");

  ASSERT_EQ(ui_.file_requests().size(), 1u);
  EXPECT_EQ(ui_.file_requests()[0].title, "Import Channels from CSV");
  EXPECT_TRUE(ui_.file_requests()[0].must_exist);
}

// In German the merge dialog names the list as a German source, and the
// notes name their lines in German; the values stay as the list has them.
TEST_F(ImportCsvCommandTest, InGermanTheSourceAndTheNotesReadInGerman) {
  // Must be in place before the command runs, so that the dialog and the notes are produced in
  // German.
  OperatorLanguage german(CORVANE_BUILD_LOCALE_DIR, "de");
  ui_.NextOpenFile(FixturePath("import_mixed.csv"));
  MergeInto(Side::kLeft, 5, false);
  ImportCsvCommand();

  EXPECT_EQ(radio_type_, "Gerätetyp: CSV-Kanalliste");
  ASSERT_EQ(ui_.messages().size(), 1u);
  const std::string& text = ui_.messages()[0].text;
  EXPECT_NE(text.find("\nZeile 5: nicht importiert: Empfangsfrequenz "
                      "223.500000 MHz liegt außerhalb der Bänder des FT-51\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nZeile 9: nicht importiert: Empfangsfrequenz "
                      "\"14x.5\" ist keine Zahl"),
            std::string::npos)
      << text;
  // Catches any note left in English, including those not searched for above.
  EXPECT_EQ(text.find("Line "), std::string::npos) << text;
}

TEST_F(ImportCsvCommandTest, AnExportImportedAgainGivesTheSameChannels) {
  const RadioDoc sample = SampleDocument();
  const std::string path = dir_.File("right.csv");
  WriteFile(path, ExportSideCsv(sample, Side::kRight));
  ui_.NextOpenFile(path);
  // Exporting the Right Side and importing into the Left shows that the records do not depend on
  // their Side. With overwrite the channels are filled one after another from 1, whatever the new
  // document holds there.
  MergeInto(Side::kLeft, 1, true);
  ImportCsvCommand();

  // The programmed channels of the sample's Right Side. The list has no gaps, so they close up: 36
  // is the sixth entry and lands on Left channel 6, and 39 lands on 9.
  const std::vector<int> exported = {1, 2, 3, 4, 5, 36, 37, 38, 39};
  RadioDoc& doc = CurrentDoc();
  for (std::size_t i = 0; i < exported.size(); ++i) {
    const int channel = static_cast<int>(i) + 1;
    SCOPED_TRACE(channel);
    // Record, skip mark, tag, full name and comment are stored apart from each other, so each
    // needs its own comparison.
    EXPECT_EQ(RecordOf(doc, Side::kLeft, channel),
              RecordOf(sample, Side::kRight, exported[i]));
    EXPECT_EQ(IsChannelSkipped(doc, Side::kLeft, channel),
              IsChannelSkipped(sample, Side::kRight, exported[i]));
    EXPECT_EQ(ReadAlphaTag(doc, Side::kLeft, channel),
              ReadAlphaTag(sample, Side::kRight, exported[i]));
    EXPECT_STREQ(AlphaTextAt(doc, ChannelIndex(Side::kLeft, channel)),
                 AlphaTextAt(sample, ChannelIndex(Side::kRight, exported[i])));
    EXPECT_STREQ(
        ChannelCommentAt(doc, ChannelIndex(Side::kLeft, channel)),
        ChannelCommentAt(sample, ChannelIndex(Side::kRight, exported[i])));
  }
  // The cross-band channel is the one line worth a word.
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_NE(ui_.messages()[0].text.find(
                "Line 6: transmit offset greater than 99.95 MHz"),
            std::string::npos);
}

TEST_F(ImportCsvCommandTest, AmIsKeptOnTheLeftAndDroppedOnTheRight) {
  const std::string path = dir_.File("air.csv");
  WriteFile(path,
            "Frequency,Name,Mode\r\n118.100000,TOWER,AM\r\n"
            "146.520000,CALL,FM\r\n121.500000,GUARD,AM\r\n");
  ui_.NextOpenFile(path);
  MergeInto(Side::kLeft, 2, false);
  ImportCsvCommand();
  // Row n of the list lands on channel 2 + n, counted from 0: AM, FM, AM on channels 2, 3 and 4.
  EXPECT_TRUE(AmReceive(ChannelRecordAt(CurrentDoc(), Side::kLeft, 2)));
  EXPECT_FALSE(AmReceive(ChannelRecordAt(CurrentDoc(), Side::kLeft, 3)));
  EXPECT_TRUE(AmReceive(ChannelRecordAt(CurrentDoc(), Side::kLeft, 4)));
  // The left import is silent, so the note on AM comes from the chosen Side and not from reading
  // the file.
  EXPECT_TRUE(ui_.messages().empty());

  ui_.NextOpenFile(path);
  MergeInto(Side::kRight, 10, false);
  ImportCsvCommand();
  for (int channel : {10, 11, 12})
    EXPECT_FALSE(
        AmReceive(ChannelRecordAt(CurrentDoc(), Side::kRight, channel)))
        << channel;
  // Only the mode is changed: 121.5 MHz is still stored, as 12150000 in units of 10 Hz.
  EXPECT_EQ(RxFrequency(ChannelRecordAt(CurrentDoc(), Side::kRight, 12)),
            12150000);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "Not every line of air.csv was imported as it stands:\n\n"
            "Line 2: AM receive is available on the Left Side only: imported "
            "as FM on Right channel 10\n"
            "Line 4: AM receive is available on the Left Side only: imported "
            "as FM on Right channel 12");
}

TEST_F(ImportCsvCommandTest, AFileWithoutHeaderChangesNothing) {
  const std::string path = dir_.File("plain.csv");
  WriteFile(path, "146.520000,CALL\r\n145.500000,S20\r\n");
  const RadioDoc before = CurrentDoc();
  ui_.NextOpenFile(path);
  // No merge handler is registered, because the command has to give up before it opens that
  // dialog.
  ImportCsvCommand();
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
  EXPECT_TRUE(ui_.dialogs_opened().empty());
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "Not a channel list:\n" + path +
                "\n\nIts first line must name the columns, Frequency among "
                "them.");
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kError);
}

TEST_F(ImportCsvCommandTest, AListWithoutUsableRowSaysWhyAndChangesNothing) {
  const std::string path = dir_.File("cb.csv");
  // Each row fails for its own reason, 27.125 MHz by its band and the other by its duplex. With no
  // channel left to merge, the reasons go straight into the error message.
  WriteFile(path,
            "Location,Frequency,Duplex\r\n1,27.125000,\r\n"
            "2,146.520000,off\r\n");
  const RadioDoc before = CurrentDoc();
  ui_.NextOpenFile(path);
  ImportCsvCommand();
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_TRUE(ui_.dialogs_opened().empty());
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "No channel of this list can be used on the FT-51:\n" + path +
                "\n\n"
                "Line 2: not imported: receive frequency 27.125000 MHz is "
                "outside the bands of the FT-51\n"
                "Line 3: not imported: duplex \"off\" (transmit inhibited) is "
                "not available on the FT-51");
}

TEST_F(ImportCsvCommandTest, CancellingTheMergeChangesNothingAndSaysNothing) {
  const RadioDoc before = CurrentDoc();
  ui_.NextOpenFile(FixturePath("import_mixed.csv"));
  // Button 2 cancels, where MergeInto clicks 1 for OK.
  ui_.OnDialog("DlgMergeMem", [](TestDialog& d) { d.Click(2); });
  ImportCsvCommand();
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
  // This list would bring six notes, but they are shown only once a merge has taken place.
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(ImportCsvCommandTest, AMissingOrUnreadableFileIsNamed) {
  // The scratch directory gives a path at which nothing was created, so opening fails and the
  // system's reason closes the message.
  const std::string missing = dir_.File("gone.csv");
  ui_.NextOpenFile(missing);
  ImportCsvCommand();
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "Cannot open file:\n" + missing + "\nNo such file or directory");
  EXPECT_TRUE(ui_.dialogs_opened().empty());
}

TEST_F(ImportCsvCommandTest, FromTheMenuTheImportIsOneUndoStep) {
  EXPECT_TRUE(IsCommandAvailable(kCmdImportCsv));
  // Empties the history after the set-up, so that the count below covers this command alone.
  ResetDocumentHistory();
  const RadioDoc before = CurrentDoc();
  const std::string path = dir_.File("air.csv");
  WriteFile(path, "Frequency,Mode\r\n118.100000,AM\r\n");
  ui_.NextOpenFile(path);
  MergeInto(Side::kRight, 2, false);
  // Goes through the dispatcher, where the other tests call ImportCsvCommand directly, because the
  // undo step and its name belong to the command as the menu runs it. AM on the Right Side is
  // chosen so that the document is changed twice within one command.
  DispatchCommand(kCmdImportCsv);
  EXPECT_TRUE(IsChannelProgrammed(CurrentDoc(), Side::kRight, 2));
  // The merge and the AM rule after it are one step.
  EXPECT_EQ(DocumentHistory().UndoCount(), 1u);
  EXPECT_EQ(DocumentHistory().UndoName(), "Import CSV");
  // Undo hands back the earlier document, which must equal the copy taken before both changes.
  EXPECT_EQ(DocumentHistory().Undo(), before);
}

TEST_F(ImportCsvCommandTest, AWindows1252ListIsStoredAndExportedAsUtf8) {
  ui_.NextOpenFile(FixturePath("import_windows1252.csv"));
  MergeInto(Side::kLeft, 1, true);
  ImportCsvCommand();
  const RadioDoc& doc = CurrentDoc();
  EXPECT_STREQ(AlphaTextAt(doc, ChannelIndex(Side::kLeft, 1)), "CAF\xC3\x89");
  EXPECT_STREQ(ChannelCommentAt(doc, ChannelIndex(Side::kLeft, 1)),
               "Gr\xC3\xBC\xC3\x9F"
               "e aus K\xC3\xB6ln");
  // Every line as it stands: the one note is on the file's encoding.
  ASSERT_EQ(ui_.messages().size(), 1u);
  // The opening sentence differs from that of the mixed list: a note on the encoding alone does
  // not count as a line that was changed.
  EXPECT_EQ(ui_.messages()[0].text,
            "Every line of import_windows1252.csv was imported:\n\n"
            "The file is not UTF-8: it is read as Windows-1252 (Western "
            "European).");

  const std::string exported = ExportSideCsv(doc, Side::kLeft);
  EXPECT_TRUE(IsWellFormedUtf8(exported));
  // The commas around the name and the frequency that follows it tie the match to the name column,
  // so a hit in a comment could not pass.
  EXPECT_NE(exported.find(",CAF\xC3\x89,145.500000,"), std::string::npos);
  EXPECT_NE(exported.find("\xE2\x80\x9ERelais\xE2\x80\x9C \xE2\x80\x93 5 "
                          "\xE2\x82\xAC"),
            std::string::npos);
}

TEST_F(ImportCsvCommandTest, TextsStoredAsOtherBytesAreExportedAsUtf8) {
  // A comment as an older import or another program stored it: Latin-1
  // bytes, and a control character.
  RadioDoc doc;
  // A document of its own, filled through the setters, because an import would already have
  // converted these bytes to UTF-8.
  InitRadioDoc(doc);
  const int index = ChannelIndex(Side::kLeft, 1);
  SetChannelProgrammed(doc, Side::kLeft, 1, true);
  SetAlphaText(doc, index, "CAF\xC9");
  SetChannelComment(doc, index, "K\xF6ln\x01");
  const std::string exported = ExportSideCsv(doc, Side::kLeft);
  EXPECT_TRUE(IsWellFormedUtf8(exported));
  // The byte C9 is not UTF-8 on its own, so it is read as a Latin letter and written as C3 89. In
  // the comment below F6 becomes C3 B6, and the control character 01 becomes U+FFFD.
  EXPECT_NE(exported.find(",CAF\xC3\x89,"), std::string::npos) << exported;
  EXPECT_NE(exported.find(",K\xC3\xB6ln\xEF\xBF\xBD,"), std::string::npos)
      << exported;
}

TEST_F(ImportCsvCommandTest, AListThatDoesNotFitIsToldWithItsCounts) {
  // Switches alpha mode off for this document. The free channels and the highest start channel
  // expected below are those of this mode.
  ImageByte(CurrentDoc(), kAlphaModeByte) &=
      static_cast<std::uint8_t>(~kAlphaModeMask);
  const RadioDoc before = CurrentDoc();
  ui_.NextOpenFile(FixturePath("import_mixed.csv"));
  ui_.OnDialog("DlgMergeMem", [](TestDialog& d) {
    // Channels 58 and 59 are free: two of the four rows fit.
    d.Type(kEditStartChannel, "58");
    d.Click(1);
    // A refused OK leaves the dialog open, so another start channel can be tried in the same run.
    EXPECT_FALSE(d.ended());
    // 59 is free but lies above the highest permitted start, so it is refused for its range before
    // the fit is counted. That is why the second message carries no counts.
    d.Type(kEditStartChannel, "59");
    d.Click(1);
    EXPECT_FALSE(d.ended());
    d.Click(2);
  });
  ImportCsvCommand();
  EXPECT_EQ(ui_.message_texts(),
            (std::vector<std::string>{
                "Cannot fit selected memories.\n"
                "Use lower start channel, and/or select overwrite.\n"
                "4 selected, 2 fit from channel 58 without overwrite.",
                "Illegal Start Channel\n"
                "The start channel must be from 1 to 58."}));
  EXPECT_EQ(CurrentDoc(), before);
}

// The terminal tool's way: no dialog, the placement given.
TEST_F(ImportCsvCommandTest, PlacingWithoutADialogUsesTheMergeChecks) {
  const CsvChannelList list =
      ParseChannelCsv(ReadFixture("import_mixed.csv"), BandLimits());
  RadioDoc doc;
  InitRadioDoc(doc);
  MergePlacement placement;
  placement.side = Side::kRight;
  placement.start = 37;  // L2 and U2 are free, four channels do not fit
  // PlaceCsvChannels works on the document passed to it, so this test uses a local one and not the
  // session's.
  const RadioDoc before = doc;
  CsvPlacement placed = PlaceCsvChannels(list, doc, placement, BandLimits());
  EXPECT_EQ(placed.check, MergeCheck::kCannotFit);
  EXPECT_EQ(placed.selected, 4);
  EXPECT_EQ(placed.written, 0);
  // The fit is checked before anything is written. A refused placement still reports four selected
  // channels, but it does not place the part of them that would have fitted.
  EXPECT_EQ(doc, before);

  placement.start = 3;
  placed = PlaceCsvChannels(list, doc, placement, BandLimits());
  EXPECT_EQ(placed.check, MergeCheck::kOk);
  EXPECT_EQ(placed.written, 4);
  // The four channels fill 3 to 6, so channel 6 holds the last one, 145.825 MHz in units of 10 Hz.
  EXPECT_EQ(RxFrequency(ChannelRecordAt(doc, Side::kRight, 6)), 14582500);
  // The same six notes as in the dialog's message, in line order from 3 to 9. The Right Side adds
  // none.
  ASSERT_EQ(placed.notes.size(), 6u);
  EXPECT_EQ(placed.notes.front().line, 3);
  EXPECT_EQ(placed.notes.back().line, 9);
}

TEST(CsvNoteLines, LongReportsAreCut) {
  std::vector<CsvRowNote> notes;
  for (int line = 2; line <= 6; ++line) notes.push_back({line, false, "bad"});
  EXPECT_EQ(NoteLines(notes, 3),
            "Line 2: not imported: bad\nLine 3: not imported: bad\n"
            "Line 4: not imported: bad\n... and 2 more notes");
  // The limit equals the number of notes here, so all are shown and no closing count is added.
  // With a limit of 3 above, 5 - 3 = 2 are only counted.
  EXPECT_EQ(NoteLines(notes, 5).find("more"), std::string::npos);
}

}  // namespace
}  // namespace corvane
