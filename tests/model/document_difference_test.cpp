// The difference of two documents in words: every single change an editor
// can make reads as exactly one line, worded in the radio's terms.
#include "model/document_difference.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/display_text.h"
#include "model/general_settings.h"
#include "model/paging_fields.h"
#include "model/shown_settings.h"
#include "model_test_support.h"

namespace corvane {
namespace {

using testing_support::DocImage;
using testing_support::NewDoc;

// The pointer leads into the document's own bytes, so a setter called on it edits that document in
// place; each copy needs its own call.
std::uint8_t* Record(RadioDoc& doc, Side side, int channel) {
  return ChannelRecordAt(doc, side, channel);
}

// A name lives in three places that have to agree: the document's text, the tag in the image and
// the record's flag that a tag exists. Setting only the text would leave the image unnamed.
void Program(RadioDoc& doc, Side side, int channel, std::int32_t rx,
             const char* name) {
  SetChannelProgrammed(doc, side, channel, true);
  std::uint8_t* r = Record(doc, side, channel);
  SetRxFrequency(r, rx);
  SetAlphaText(doc, ChannelIndex(side, channel), name);
  WriteAlphaTag(doc, side, channel, name);
  // An empty name leaves the flag off, which is how Left 13 comes to read as "(none)".
  SetHasAlphaTag(r, *name != '\0');
}

// Left 12 at 146.520 with tone 88.5 encode, named RPTR; Right 3 programmed;
// a few messages and autodial digits.
RadioDoc Base() {
  // The expected lines quote the values set here and also defaults of NewDoc(), such as Left VFO A
  // at 145.000. A change to either has to be carried into those texts.
  RadioDoc doc = NewDoc();
  Program(doc, Side::kLeft, 12, 14652000, "RPTR");
  SetToneMode(Record(doc, Side::kLeft, 12), ToneMode::kEncode);
  // Index 8 reads as 88.5. Left 13 gets no index here, yet its kept tone reads 88.5 too, so
  // swapping 12 and 13 changes the tone mode but shows no change of kept tone.
  SetToneIndex(Record(doc, Side::kLeft, 12), 8);
  Program(doc, Side::kLeft, 13, 14700000, "");
  Program(doc, Side::kRight, 3, 44600000, "");
  // The first byte counts the digits, which follow one to a byte. The last of the seven is
  // therefore entry[7], the byte the AutodialDigit case turns from 4 into 5.
  std::uint8_t* entry = ImageAt(doc, AutodialEntryOffset(1));
  entry[0] = 7;
  const std::uint8_t digits[] = {5, 5, 5, 1, 2, 3, 4};
  std::memcpy(entry + 1, digits, sizeof digits);
  // Comes last so that the operating copies already match. A case that refreshes again then adds
  // only the effect of its own change.
  RefreshOperatingChannels(doc);
  return doc;
}

std::vector<std::string> Lines(const RadioDoc& a, const RadioDoc& b,
                               CompareScope scope = CompareScope::kDocument) {
  return DescribeDifference(a, b, scope);
}

// The line is the whole expected text. Its bytes E2 86 92 are the UTF-8 form of the arrow; the
// space after them also ends the hex escape, since a digit placed there would be taken into it.
struct SingleChange {
  const char* name;
  std::function<void(RadioDoc&)> change;
  const char* line;
};

TEST(DocumentDifferenceTest, EverySingleChangeIsOneLine) {
  // The last three cases touch bytes that belong to no field. Image bytes are named by a hex image
  // offset: byte 14 of Left 12's record is 0x135. The header byte is named by its offset in the
  // file, 8.
  const SingleChange cases[] = {
      {"Receive",
       [](RadioDoc& d) {
         // Frequencies count units of 10 Hz, so 14654000 reads as 146.540.
         SetRxFrequency(Record(d, Side::kLeft, 12), 14654000);
       },
       "Left 12: Receive 146.520 \xE2\x86\x92 146.540"},
      {"Tone",
       [](RadioDoc& d) {
         // Only the mode changes, so the line says plain "none". The kept tone is named in the
         // ToneKeptWhileOff case, where both sides read "none" and the index alone differs.
         SetToneMode(Record(d, Side::kLeft, 12), ToneMode::kNone);
       },
       "Left 12: Tone 88.5 encode \xE2\x86\x92 none"},
      {"ToneDecode",
       [](RadioDoc& d) {
         SetToneMode(Record(d, Side::kLeft, 12), ToneMode::kEncodeDecode);
       },
       "Left 12: Tone 88.5 encode \xE2\x86\x92 88.5 encode and decode"},
      {"ToneKeptWhileOff",
       [](RadioDoc& d) { SetToneIndex(Record(d, Side::kLeft, 13), 12); },
       "Left 13: Tone none (88.5 kept) \xE2\x86\x92 none (100.0 kept)"},
      {"Shift",
       [](RadioDoc& d) { SetShiftMode(Record(d, Side::kLeft, 12), 1); },
       "Left 12: Shift simplex \xE2\x86\x92 minus 600 kHz"},
      {"Step", [](RadioDoc& d) { SetStepIndex(Record(d, Side::kLeft, 12), 2); },
       "Left 12: Step 5 kHz \xE2\x86\x92 12.5 kHz"},
      {"Power",
       [](RadioDoc& d) { SetPowerChoice(Record(d, Side::kLeft, 12), 0); },
       "Left 12: Power High \xE2\x86\x92 Economy"},
      {"Page", [](RadioDoc& d) { SetPageMode(Record(d, Side::kLeft, 12), 3); },
       "Left 12: Page None \xE2\x86\x92 Code"},
      {"Skip",
       [](RadioDoc& d) {
         // Skip is held both for the channel and in its record. Both are set, and the comparison
         // still has to tell them as one change.
         SetChannelSkipped(d, Side::kLeft, 12, true);
         SetSkipScan(Record(d, Side::kLeft, 12), true);
       },
       "Left 12: Skip off \xE2\x86\x92 on"},
      {"AmReceive",
       [](RadioDoc& d) { SetAmReceive(Record(d, Side::kLeft, 12), true); },
       "Left 12: AM receive off \xE2\x86\x92 on"},
      {"Name",
       [](RadioDoc& d) {
         // Undoes all three places that Program() fills; the text, the tag and the flag together
         // make one Name entry.
         SetAlphaText(d, ChannelIndex(Side::kLeft, 12), "");
         WriteAlphaTag(d, Side::kLeft, 12, "");
         SetHasAlphaTag(Record(d, Side::kLeft, 12), false);
       },
       "Left 12: Name RPTR \xE2\x86\x92 (none)"},
      {"Comment",
       [](RadioDoc& d) {
         SetChannelComment(d, ChannelIndex(Side::kLeft, 12), "club");
       },
       "Left 12: Comment (none) \xE2\x86\x92 club"},
      {"ScanLimitChannel",
       [](RadioDoc& d) {
         // A new document is in A/N mode, where channels 36 to 39 are the scan limits, so 36 reads
         // as L1. A newly programmed channel also tells its receive frequency in the same line.
         SetChannelProgrammed(d, Side::kLeft, 36, true);
         SetRxFrequency(Record(d, Side::kLeft, 36), 14400000);
       },
       "Left L1: free \xE2\x86\x92 programmed, Receive 144.000"},
      {"Cleared", [](RadioDoc& d) { ClearChannel(d, Side::kRight, 3); },
       "Right 3: programmed \xE2\x86\x92 free"},
      {"CallChannel",
       [](RadioDoc& d) {
         // The call channel has no channel number, so its record is reached through a selector
         // instead of Record().
         SetRxFrequency(EditRecordAt(d, Side::kRight, RecordSelector::Call()),
                        44000000);
       },
       "Right call channel: Receive 433.000 \xE2\x86\x92 440.000"},
      {"VfoAFollowedByTheOperatingCopy",
       [](RadioDoc& d) {
         SetRxFrequency(EditRecordAt(d, Side::kLeft, RecordSelector::VfoA()),
                        14600000);
         // The left side operates on VFO A here, so the refresh copies the new frequency into the
         // operating channel. That second change in the image must not give a line of its own.
         RefreshOperatingChannels(d);
       },
       "Left VFO A: Receive 145.000 \xE2\x86\x92 146.000"},
      {"OperatingChannel",
       [](RadioDoc& d) {
         // The refresh after this replaces the whole operating copy, yet the line names only where
         // the channel now comes from, not the fields that changed with it.
         ImageByte(d, 0x9E5) = 0x04;  // memory mode on channel 1
         RefreshOperatingChannels(d);
       },
       "Left operating channel: VFO A \xE2\x86\x92 memory channel 1"},
      {"BatterySaver",
       [](RadioDoc& d) { SetImageField(d, kBatterySaverBits, 6); },
       "Battery Saver: Automatic \xE2\x86\x92 1 second"},
      {"DuplexWithItsAudioLevels",
       [](RadioDoc& d) { SetDuplexMode(d, kDuplexReducedAudio); },
       "Duplex Mode: On, normal audio \xE2\x86\x92 On, reduced audio"},
      {"AlphaModeSwitchedOff", [](RadioDoc& d) { SwitchAlphaModeOff(d); },
       "Memory A/N display: on \xE2\x86\x92 off"},
      {"PageCode",
       [](RadioDoc& d) {
         // Cell 4 holds code 3. The digits are the low half of the first byte and both halves of
         // the second: 0x89 and 0x07 read as 907.
         std::uint8_t* cell = ImageAt(d, PageCodeCellOffset(Side::kLeft, 4));
         cell[0] = 0x89;
         cell[1] = 0x07;
       },
       "Left page code 3: 000 \xE2\x86\x92 907 decode"},
      {"PersonalIdOnBothSides",
       [](RadioDoc& d) {
         // The ID is stored once for each side. With the same value in both, 0x84 and 0x56 reading
         // as 456, one line without a side stands for the two cells.
         for (Side side : {Side::kLeft, Side::kRight}) {
           std::uint8_t* cell =
               ImageAt(d, PageCodeCellOffset(side, kPersonalIdCell));
           cell[0] = 0x84;
           cell[1] = 0x56;
         }
       },
       "Personal ID (P): 000 \xE2\x86\x92 456"},
      {"TxMessage",
       [](RadioDoc& d) {
         std::uint8_t* field = ImageAt(d, TxMessageFieldOffset(1));
         EncodeDisplayText(field, "QSY W", 12);
         // The five characters fill places 0 to 4, so the end mark belongs at 5. It goes in after
         // the encoding, which is given all 12 places to write.
         field[5] = kTxMessageTerminator;
       },
       "Transmit message 1: QSY V \xE2\x86\x92 QSY W"},
      {"AutodialDigit",
       [](RadioDoc& d) { ImageAt(d, AutodialEntryOffset(1))[7] = 5; },
       "Autodial 1: Number 555-1234 \xE2\x86\x92 555-1235"},
      {"AutodialName",
       [](RadioDoc& d) {
         // The name starts at byte 17 of the entry, behind the number, and has 8 places. Lower
         // case typed here reads back as HOME.
         EncodeDisplayText(ImageAt(d, AutodialEntryOffset(0)) + 17, "home", 8);
       },
       "Autodial 0: Name USER BP \xE2\x86\x92 HOME"},
      {"AnswerBack", [](RadioDoc& d) { SetImageField(d, kAnswerBackBits, 1); },
       "Answer Back: Off \xE2\x86\x92 Answer"},
      {"FileComment",
       [](RadioDoc& d) {
         testing_support::PutText(d, kDocCommentOffset, "Club repeaters");
       },
       "File comment: (none) \xE2\x86\x92 Club repeaters"},
      {"ByteOutsideEveryField",
       [](RadioDoc& d) { ImageByte(d, 0xB19) ^= 0x10; },
       "1 byte outside the edited fields differs: 0xB19"},
      {"CarriedRecordBit",
       [](RadioDoc& d) { Record(d, Side::kLeft, 12)[14] = 0x01; },
       "1 byte outside the edited fields differs: 0x135"},
      {"FileHeaderByte", [](RadioDoc& d) { d.bytes[8] = 2; },
       "1 byte of the file outside the image and its texts differs: 8"},
  };
  const RadioDoc base = Base();
  for (const SingleChange& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps one change from showing up in the next.
    RadioDoc changed = base;
    c.change(changed);
    // Comparing whole vectors checks the count as well as the wording: a second line fails the
    // case even if the first is right.
    EXPECT_EQ(Lines(base, changed), std::vector<std::string>{c.line});
  }
}

TEST(DocumentDifferenceTest, EveryGeneralSettingReadsByItsLabel) {
  const RadioDoc base = Base();
  for (const auto* settings : {&PanelSettings(), &PagingOptionSettings()}) {
    for (const ShownSetting& s : *settings) {
      SCOPED_TRACE(s.label);
      RadioDoc changed = base;
      // A check box toggles, a list goes to its first entry or from it.
      SetImageField(changed, s.bits, ImageField(base, s.bits) == 0 ? 1 : 0);
      const std::vector<std::string> lines = Lines(base, changed);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], std::string(s.label) + ": " +
                              ShownSettingText(base, s) + " \xE2\x86\x92 " +
                              ShownSettingText(changed, s));
      // Guards the wording above: two values with the same shown text would take the bracketed
      // form that the next test checks.
      EXPECT_NE(ShownSettingText(base, s), ShownSettingText(changed, s));
    }
  }
}

// Field values 1 and 0 both show as Pause, so the texts alone would read as no change. The
// brackets add what is stored, 40 against 00.
TEST(DocumentDifferenceTest, StoredValuesThatShowAlikeSayHowTheyDiffer) {
  RadioDoc base = Base();
  SetImageField(base, kScanStopLeftBits, 1);  // pause
  RadioDoc changed = base;
  SetImageField(changed, kScanStopLeftBits, 0);  // shown as pause as well
  EXPECT_EQ(Lines(base, changed),
            std::vector<std::string>{
                "Scan Stop Mode Left: Pause [40] \xE2\x86\x92 Pause [00]"});
}

TEST(DocumentDifferenceTest, SwappedChannelsReadAsTwoChannelLines) {
  const RadioDoc base = Base();
  RadioDoc swapped = base;
  // Each channel's changed fields are joined by semicolons in one line, and the second line is the
  // first one reversed.
  SwapChannels(swapped, Side::kLeft, 12, 13);
  EXPECT_EQ(Lines(base, swapped),
            (std::vector<std::string>{
                "Left 12: Receive 146.520 \xE2\x86\x92 147.000; Tone 88.5 "
                "encode \xE2\x86\x92 none; Name RPTR \xE2\x86\x92 (none)",
                "Left 13: Receive 147.000 \xE2\x86\x92 146.520; Tone none "
                "\xE2\x86\x92 88.5 encode; Name (none) \xE2\x86\x92 RPTR"}));
}

TEST(DocumentDifferenceTest, EqualImagesSaySoInOneLine) {
  const RadioDoc base = Base();
  EXPECT_EQ(Lines(base, base, CompareScope::kImage),
            std::vector<std::string>{kSameImages});
  EXPECT_EQ(Lines(base, base), std::vector<std::string>{kSameDocuments});
  // Same() has to agree with the single line, since that line is a message and not a difference.
  EXPECT_TRUE(CompareDocuments(base, base, CompareScope::kImage).Same());
}

TEST(DocumentDifferenceTest, TheImageAloneLeavesTheComputersTextsOut) {
  const RadioDoc base = Base();
  RadioDoc changed = base;
  SetChannelComment(changed, ChannelIndex(Side::kLeft, 12), "club");
  testing_support::PutText(changed, kDocCommentOffset, "mine");
  // A byte of the file header, outside the image, so only the document scope may see it.
  changed.bytes[8] = 2;
  // Typed in lower case: the radio shows the same name.
  SetAlphaText(changed, ChannelIndex(Side::kLeft, 12), "rptr");
  EXPECT_EQ(Lines(base, changed, CompareScope::kImage),
            std::vector<std::string>{kSameImages});
  // The order of the lines is fixed too: channels first, then the file comment, then the stray
  // bytes of the file.
  EXPECT_EQ(Lines(base, changed),
            (std::vector<std::string>{
                "Left 12: Name RPTR \xE2\x86\x92 rptr; Comment (none) "
                "\xE2\x86\x92 club",
                "File comment: (none) \xE2\x86\x92 mine",
                "1 byte of the file outside the image and its texts differs: "
                "8"}));
}

TEST(DocumentDifferenceTest, BytesOutsideTheFieldsAreCountedWithOffsets) {
  const RadioDoc base = Base();
  RadioDoc changed = base;
  ImageByte(changed, 0xB19) = 0x55;
  ImageByte(changed, 0xB1A) = 0x55;
  ImageByte(changed, 0xD60) = 0x55;
  EXPECT_EQ(Lines(base, changed, CompareScope::kImage),
            std::vector<std::string>{"3 bytes outside the edited fields "
                                     "differ: 0xB19, 0xB1A, 0xD60"});
  // A long run is cut after 32 offsets, the rest counted.
  for (int i = 0; i < 40; ++i) ImageByte(changed, 0xB30 + i) ^= 0xFF;
  const std::vector<std::string> lines =
      Lines(base, changed, CompareScope::kImage);
  ASSERT_EQ(lines.size(), 1u);
  // Offsets are listed in ascending order, so 0xB30 now comes third and the earlier list can't be
  // the start of the line. Of 3 + 40 = 43 bytes, 32 are listed: 0xB19, 0xB1A and 0xB30 to 0xB4D.
  // The other 11, 0xD60 among them, are only counted.
  EXPECT_EQ(lines[0].rfind("43 bytes outside the edited fields differ: 0xB19, "
                           "0xB1A, 0xD60",
                           0),
            std::string::npos);
  EXPECT_NE(lines[0].find(", and 11 more"), std::string::npos);
}

TEST(DocumentDifferenceTest, AFreeChannelsLeftoverRecordIsNoField) {
  RadioDoc base = Base();
  ClearChannel(base, Side::kRight, 3);
  RadioDoc changed = base;
  // The channel is free in both documents, so its frequency is not compared as a field, but the
  // changed byte must still be told.
  SetRxFrequency(Record(changed, Side::kRight, 3), 44000000);
  const std::vector<std::string> lines =
      Lines(base, changed, CompareScope::kImage);
  ASSERT_EQ(lines.size(), 1u);
  // Finding the text at position 0 is a test of how the line begins; the offset itself is left
  // open.
  EXPECT_EQ(lines[0].rfind("1 byte outside the edited fields differs", 0), 0u);
}

TEST(DocumentDifferenceTest, EveryChannelChangedGivesOneLineEach) {
  const RadioDoc base = Base();
  RadioDoc changed = base;
  int programmed = 0;
  for (Side side : {Side::kLeft, Side::kRight}) {
    for (int ch = 1; ch <= ChannelCount(changed); ++ch) {
      // A free channel's record would count as bytes outside the fields and add a line that
      // belongs to no channel.
      if (!IsChannelProgrammed(changed, side, ch)) continue;
      std::uint8_t* r = Record(changed, side, ch);
      // Adds 5 kHz to whatever the channel holds, so each programmed channel is sure to differ.
      SetRxFrequency(r, RxFrequency(r) + 500);
      ++programmed;
    }
  }
  RefreshOperatingChannels(changed);
  // The total is compared, so a line for an operating channel or for stray bytes would fail here
  // as well.
  EXPECT_EQ(static_cast<int>(Lines(base, changed).size()), programmed);
}

// What a comparison found, in a form two comparisons can be checked against.
std::vector<std::vector<long>> Found(const DocumentDifference& d) {
  std::vector<std::vector<long>> found;
  for (const DifferenceItem& item : d.items)
    found.push_back({static_cast<long>(item.group), SideIndex(item.side),
                     item.index, static_cast<long>(item.fields)});
  // Both offset lists are added even when empty, so they are always the last two entries and can't
  // be mistaken for items. Old and new values are left out, which lets a comparison equal its
  // reverse.
  found.push_back(
      std::vector<long>(d.image_offsets.begin(), d.image_offsets.end()));
  found.push_back(
      std::vector<long>(d.file_offsets.begin(), d.file_offsets.end()));
  return found;
}

TEST(DocumentDifferenceTest, EveryDifferingBitOfTheImageIsTold) {
  // In both A/N modes, each bit of the image changed alone shows as a field
  // or as a byte outside the fields, and the two documents compare alike
  // either way round.
  for (bool switch_mode : {false, true}) {
    RadioDoc base = Base();
    // Flips the mode bit alone, without moving channels as the real switch does. One pass runs in
    // each mode, whichever one Base() starts in.
    if (switch_mode) ImageByte(base, kAlphaModeByte) ^= kAlphaModeMask;
    for (int offset = 0; offset < kCloneImageSize; ++offset) {
      for (int bit = 0; bit < 8; ++bit) {
        RadioDoc changed = base;
        // The flipped bits include the A/N mode bit itself, so two documents in different modes
        // are compared as well.
        changed.Image()[offset] ^= static_cast<std::uint8_t>(1u << bit);
        for (CompareScope scope :
             {CompareScope::kImage, CompareScope::kDocument}) {
          const DocumentDifference forth =
              CompareDocuments(base, changed, scope);
          // Stops at the first bit that goes untold, and the message names it; going on could
          // repeat the failure for thousands of bits.
          ASSERT_FALSE(forth.Same()) << "offset " << offset << " bit " << bit;
          ASSERT_EQ(Found(forth), Found(CompareDocuments(changed, base, scope)))
              << "offset " << offset << " bit " << bit;
        }
      }
    }
  }
}

}  // namespace
}  // namespace corvane
