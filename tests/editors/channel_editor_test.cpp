// The channel editor driven as an operator would: typed frequencies and
// shifts, validation, the warnings, freeing a channel, the record fields it
// writes and the ones it must carry, titles and the per-band defaults.
#include <gtest/gtest.h>

#include <vector>

#include "channel_test_support.h"
#include "editors/channel_editor_dialog.h"
#include "model/display_text.h"
#include "session/band_limits.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

// VFO and call channel edits open this dialog, while memory channels open kEditMemory. A script
// has to be registered under the name of the dialog that will open.
constexpr const char* kEditVfo = "DlgEditVfo";

// Scripts address controls by number: 105 receive, 104 transmit, 121 shift, 103 alpha text, 123
// comment, 107 to 110 Simplex, Minus, Plus and TX Frequency, 111 tone, 122 step, 124 power, 125
// Band Defaults, 1 OK, 2 Cancel. Memory channel edits work on ScratchDoc, VFO and call channel
// edits on CurrentDoc, so each test has to compare the right document.
class ChannelEditorTest : public ChannelEditingTest {
 protected:
  // Runs the memory channel editor on ScratchDoc with `script`.
  int Edit(Side side, int ch, const ScriptedUi::DialogScript& script) {
    // The script must be registered first, because it runs inside the call below. The result is 1
    // when OK changed something, 0 when OK changed nothing, and -1 when the dialog was cancelled
    // or did not open.
    ui.OnDialog(kEditMemory, script);
    return EditMemoryChannel(side, ch);
  }
};

// Frequencies and offsets are stored in units of 10 Hz: 146.520 MHz is 14652000 and the 600 kHz
// shift is 60000. With Minus the transmit field shows 146.520 - 0.600 = 145.920, but the record
// keeps the offset, not the result.
TEST_F(ChannelEditorTest, ReceiveWithMinusShiftShowsTransmitOnLeavingField) {
  const int result = Edit(kL, 2, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(121), "600 kHz");  // VHF default for a free channel
    d.Click(108);                           // Minus
    d.Type(105, "146.52");
    // Leaving the field is what rewrites "146.52" with three decimals.
    d.Leave(105);
    EXPECT_EQ(d.ItemText(105), "146.520");
    EXPECT_EQ(d.ItemText(104), "145.920");
    d.Click(1);
  });
  EXPECT_EQ(result, 1);
  const Record r = RecordOf(ScratchDoc(), kL, 2);
  EXPECT_TRUE(IsChannelProgrammed(ScratchDoc(), kL, 2));
  EXPECT_EQ(RxFrequency(r.data()), 14652000);
  EXPECT_EQ(ShiftMode(r.data()), kShiftMinus);
  EXPECT_EQ(OffsetOrTx(r.data()), 60000);
}

// A bare "600" counts as 600 kHz, so transmit becomes 146.520 + 0.600 = 147.120 at once, while
// typing goes on. The shift text itself gets its unit only when the receive field is left, so the
// operator's typing is not overwritten midway.
TEST_F(ChannelEditorTest, ShiftTypedWithoutUnitIsKilohertzAndReformatsLater) {
  Edit(kL, 2, [](TestDialog& d) {
    d.Type(105, "146.520");
    d.Click(109);  // Plus
    d.Type(121, "600");
    EXPECT_EQ(d.ItemText(104), "147.120");
    EXPECT_EQ(d.ItemText(121), "600");  // typing is not re-formatted
    d.Leave(105);
    EXPECT_EQ(d.ItemText(121), "600 kHz");
    d.Click(2);
  });
}

// Picking a list entry has to act like typing: transmit follows at once, without any field being
// left.
TEST_F(ChannelEditorTest, ChoosingAShiftFromTheListRecomputesTransmit) {
  Edit(kL, 2, [](TestDialog& d) {
    d.Type(105, "146.520");
    d.Click(109);
    d.Choose(121, 1);  // "1 MHz"
    EXPECT_EQ(d.ItemText(121), "1 MHz");
    EXPECT_EQ(d.ItemText(104), "147.520");
    d.Click(2);
  });
}

// One row of the recompute table. A null shift or transmit leaves the field as the dialog opened
// it, whereas an empty string really empties it, as SeparateTxEmptyStaysEmpty needs.
struct RecomputeCase {
  const char* name;
  int shift_button;
  const char *receive, *shift, *transmit;  // typed; null: left as it was
  const char *shown_receive, *shown_transmit;
};

// Values snap to a 500 Hz grid with halves going up: 146.52025 lies midway between 146.5200 and
// 146.5205 and becomes 146.5205. A computed transmit below zero (4 - 5 MHz) or above 999 MHz (998
// + 5) falls back to the receive frequency. Text that cannot be read stays as typed, so the
// operator can correct it.
TEST_F(ChannelEditorTest, LeavingReceiveRecomputesBothFrequencyFields) {
  const RecomputeCase cases[] = {
      {"Simplex", 107, "146.52", nullptr, nullptr, "146.520", "146.520"},
      {"Minus", 108, "146.52", "600 kHz", nullptr, "146.520", "145.920"},
      {"HalfStepRoundsUp", 109, "146.52025", "1 MHz", nullptr, "146.5205",
       "147.5205"},
      {"BelowZeroFallsBackToReceive", 108, "4.000", "5 MHz", nullptr, "4.000",
       "4.000"},
      {"Above999MHzFallsBackToReceive", 109, "998.000", "5 MHz", nullptr,
       "998.000", "998.000"},
      {"SeparateTxAsTyped", 110, "146.52", nullptr, "445", "146.520",
       "445.000"},
      {"NoReceiveMeansNoTransmit", 110, "", nullptr, "147.000", "", ""},
      {"SeparateTxEmptyStaysEmpty", 110, "146.52", nullptr, "", "146.520", ""},
      {"UnreadableReceiveStaysAsTyped", 109, "abc", "600 kHz", nullptr, "abc",
       ""},
      {"CommaIsTheDecimalPoint", 108, "146,52", "600 kHz", nullptr, "146.520",
       "145.920"},
      {"UnreadableTxStaysAsTyped", 110, "146.52", nullptr, "147,0,0", "146.520",
       "147,0,0"},
  };
  for (const RecomputeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Edit(kL, 2, [&](TestDialog& d) {
      // The shift button comes first because the transmit field is enabled only under TX
      // Frequency. Receive is typed last, so that leaving it recomputes from all the other inputs
      // of the row.
      d.Click(c.shift_button);
      if (c.shift != nullptr) d.Type(121, c.shift);
      if (c.transmit != nullptr) d.Type(104, c.transmit);
      d.Type(105, c.receive);
      d.Leave(105);
      EXPECT_EQ(d.ItemText(105), c.shown_receive);
      EXPECT_EQ(d.ItemText(104), c.shown_transmit);
      // Cancelling keeps channel 2 free, so every row starts from the same empty dialog.
      d.Click(2);
    });
  }
}

// The same record field holds an offset or a complete transmit frequency, and the shift mode tells
// which. Under TX Frequency it holds 14700000, which is 147.000 MHz, rather than a difference to
// the receive frequency.
TEST_F(ChannelEditorTest, TxFrequencyIsStoredInOffsetOrTx) {
  const int result = Edit(kL, 2, [](TestDialog& d) {
    EXPECT_FALSE(d.IsEnabled(104));
    d.Type(105, "146.520");
    d.Click(110);  // TX Frequency
    EXPECT_TRUE(d.IsEnabled(104));
    d.Type(104, "147.0");
    d.Leave(104);
    EXPECT_EQ(d.ItemText(104), "147.000");
    d.Click(109);  // another shift button disables the field again
    EXPECT_FALSE(d.IsEnabled(104));
    d.Click(110);
    // Transmit is typed again after the detour through Plus, so the saved value does not depend on
    // what that switch left in the field.
    d.Type(104, "147.0");
    d.Click(1);
  });
  EXPECT_EQ(result, 1);
  const Record r = RecordOf(ScratchDoc(), kL, 2);
  EXPECT_EQ(ShiftMode(r.data()), kShiftSeparateTx);
  EXPECT_EQ(OffsetOrTx(r.data()), 14700000);
}

// 178.000 is accepted for receiving, but 178 + 5 = 183 MHz is not accepted for transmitting. The
// field still shows the computed 183.000, since the bands are checked on OK and not while typing.
TEST_F(ChannelEditorTest, TransmitOutsideTheBandsIsRefusedAndKeepsTheDialog) {
  const RadioDoc before = ScratchDoc();
  const int result = Edit(kL, 2, [&](TestDialog& d) {
    d.Type(105, "178.000");
    d.Click(109);  // Plus
    d.Type(121, "5 MHz");
    EXPECT_EQ(d.ItemText(104), "183.000");
    d.Click(1);
    // A refused OK leaves the dialog open with the focus on the field at fault. The document is
    // compared while the dialog is still open, to prove that nothing was written before the check
    // failed.
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.focus(), 104);
    EXPECT_TRUE(ScratchDoc() == before);
    d.Click(2);
  });
  EXPECT_EQ(result, -1);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, "A valid transmit frequency is required");
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kError);
  EXPECT_TRUE(ScratchDoc() == before);
}

TEST_F(ChannelEditorTest, ReceiveOutsideTheBandsIsRefused) {
  Edit(kL, 2, [](TestDialog& d) {
    d.Type(105, "200");
    d.Click(1);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.focus(), 105);
    // Closing the window ends the dialog here, since the refused OK did not.
    d.PressClose();
  });
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"A valid receive frequency is required"});
}

// The button also decides which field gets the text: 110 means Transmit, and any other button
// means Receive.
struct TypedCase {
  const char* typed;
  int shift_button;  // Transmit is typed only with TX Frequency
};

// Signs, a second separator, inner spaces and trailing letters must all be refused instead of
// being read up to the first bad character. The ten nines just fit the field's limit of 10
// characters, yet exceed what 32 bits can hold.
TEST_F(ChannelEditorTest, TextThatIsNoFrequencyIsRefusedAndKeptAsTyped) {
  const TypedCase cases[] = {
      {"abc", 107},      {"-146", 107},       {"+146.52", 107},
      {"146.52.1", 107}, {"146,52.1", 107},   {"146 520", 107},
      {"146.52x", 107},  {"9999999999", 107}, {"abc", 110},
      {"-445", 110},     {"445.0.1", 110},    {"9999999999", 110},
  };
  for (const TypedCase& c : cases) {
    const bool transmit = c.shift_button == 110;
    const int field = transmit ? 104 : 105;
    SCOPED_TRACE(std::string(c.typed) + (transmit ? " in Transmit" : ""));
    // A fresh setup for each row keeps the rows independent of one another.
    SetUp();
    Record base = CarriedBitsRecord();
    // The stored mode opens the dialog with the matching button already set, so the transmit rows
    // find field 104 enabled without a click. The second value has to suit the mode: 147.000 MHz
    // as a transmit frequency, or 600 kHz as an offset.
    SetShiftMode(base.data(), transmit ? kShiftSeparateTx : kShiftSimplex);
    SetOffsetOrTx(base.data(), transmit ? 14700000 : 60000);
    Program(ScratchDoc(), kL, 3, 14652000, base, "RPT", "home");
    const RadioDoc before = ScratchDoc();
    // Messages are counted from here, so the check holds whatever the list already contains.
    const std::size_t shown = ui.messages().size();
    EXPECT_EQ(Edit(kL, 3,
                   [&](TestDialog& d) {
                     d.Type(field, c.typed);
                     d.Leave(field);
                     EXPECT_EQ(d.ItemText(field), c.typed);
                     d.Click(1);
                     EXPECT_FALSE(d.ended());
                     EXPECT_EQ(d.focus(), field);
                     EXPECT_EQ(d.ItemText(field), c.typed);
                     d.Click(2);
                   }),
              -1);
    ASSERT_EQ(ui.messages().size(), shown + 1);
    EXPECT_EQ(ui.messages().back().text,
              transmit ? "A valid transmit frequency is required"
                       : "A valid receive frequency is required");
    // Only an empty receive field frees a channel. Unreadable text must not be taken for an empty
    // one, or a typing slip would delete the channel.
    EXPECT_TRUE(IsChannelProgrammed(ScratchDoc(), kL, 3));
    EXPECT_TRUE(ScratchDoc() == before);
  }
}

// No field is left before OK, so OK itself has to read the comma as a decimal point: "146,5125"
// becomes 14651250.
TEST_F(ChannelEditorTest, CommaTypedFrequenciesAreStored) {
  Program(ScratchDoc(), kL, 3, 14500000);
  EXPECT_EQ(Edit(kL, 3,
                 [](TestDialog& d) {
                   d.Type(105, "146,5125");
                   d.Click(110);
                   d.Type(104, "147,0");
                   d.Click(1);
                 }),
            1);
  const Record r = RecordOf(ScratchDoc(), kL, 3);
  EXPECT_EQ(RxFrequency(r.data()), 14651250);
  EXPECT_EQ(OffsetOrTx(r.data()), 14700000);
  EXPECT_TRUE(ui.messages().empty());
}

// The distance is 445.000 - 146.520 = 298.48 MHz, well over 99.95. Unlike a frequency outside the
// bands this only informs: the dialog ends and the record is saved.
TEST_F(ChannelEditorTest, LargeOffsetWarnsAndSaves) {
  const int result = Edit(kL, 2, [](TestDialog& d) {
    d.Type(105, "146.520");
    d.Click(110);
    d.Type(104, "445.000");
    d.Click(1);
  });
  EXPECT_EQ(result, 1);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Warning: Transmit offset greater than 99.95 Mhz is not supported "
            "by the FT-51.");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kInformation);
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  const Record r = RecordOf(ScratchDoc(), kL, 2);
  EXPECT_EQ(ShiftMode(r.data()), kShiftSeparateTx);
  EXPECT_EQ(OffsetOrTx(r.data()), 44500000);
}

// The flag is worked out anew on each save: 146.5125 MHz gives 3, and going back to 146.520 has to
// reset it to 0 instead of leaving the old value behind.
TEST_F(ChannelEditorTest, SplinterFlagFollowsTheSavedFrequencies) {
  Program(ScratchDoc(), kL, 2, 14500000);
  Edit(kL, 2, [](TestDialog& d) {
    d.Type(105, "146.5125");
    d.Click(1);
  });
  Record r = RecordOf(ScratchDoc(), kL, 2);
  EXPECT_EQ(RxFrequency(r.data()), 14651250);
  EXPECT_EQ(SplinterFlag(r.data()), 3);

  Edit(kL, 2, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(105), "146.5125");
    d.Type(105, "146.520");
    d.Click(107);
    d.Type(121, "600 kHz");
    d.Click(1);
  });
  r = RecordOf(ScratchDoc(), kL, 2);
  EXPECT_EQ(SplinterFlag(r.data()), 0);
  EXPECT_EQ(r[12] & 0xC8, 0xC8);  // the carried bits beside the flag stay
}

// Freeing a channel clears its programmed mark, its name and its comment but leaves the record
// bytes alone. Code that reads a record must therefore ask IsChannelProgrammed first, as old
// frequencies may still be there.
TEST_F(ChannelEditorTest, EmptyReceiveFreesAProgrammedChannel) {
  Program(ScratchDoc(), kL, 3, 14652000, CarriedBitsRecord(), "RPT", "home");
  const Record before = RecordOf(ScratchDoc(), kL, 3);
  EXPECT_EQ(Edit(kL, 3,
                 [](TestDialog& d) {
                   d.Type(105, "");
                   d.Click(1);
                 }),
            1);
  EXPECT_FALSE(IsChannelProgrammed(ScratchDoc(), kL, 3));
  EXPECT_EQ(testsupport::AlphaTextOf(ScratchDoc(), kL, 3), "");
  EXPECT_EQ(testsupport::CommentOf(ScratchDoc(), kL, 3), "");
  EXPECT_EQ(RecordOf(ScratchDoc(), kL, 3), before);  // record bytes remain
  EXPECT_TRUE(ui.messages().empty());
}

// An empty receive field is no error on a free channel: it simply stays free, and the result is 0.
TEST_F(ChannelEditorTest, EmptyReceiveOnAFreeChannelChangesNothing) {
  const RadioDoc before = ScratchDoc();
  EXPECT_EQ(Edit(kL, 4, [](TestDialog& d) { d.Click(1); }), 0);
  EXPECT_TRUE(ScratchDoc() == before);
}

// A VFO cannot be freed as a memory channel can, so here an empty receive field is refused with
// the same message as an invalid one.
TEST_F(ChannelEditorTest, VfoRefusesAnEmptyReceiveField) {
  const RadioDoc before = CurrentDoc();
  ui.OnDialog(kEditVfo, [](TestDialog& d) {
    d.Type(105, "");
    d.Click(1);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.focus(), 105);
    d.Click(2);
  });
  EXPECT_EQ(EditVfoOrCall(kL, RecordSelector::VfoA()), -1);
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{"A valid receive frequency is required"});
  EXPECT_TRUE(CurrentDoc() == before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

// Decoding without encoding cannot be chosen. Checking 112 also checks 113, and unchecking 113
// also clears 112, so the saved tone mode goes straight from kEncodeDecode to kNone.
TEST_F(ChannelEditorTest, DecodeImpliesEncodeAndDroppingEncodeDropsDecode) {
  Program(ScratchDoc(), kL, 2, 14652000);
  Edit(kL, 2, [](TestDialog& d) {
    d.Click(112);  // RX Decode
    EXPECT_TRUE(d.IsChecked(113));
    d.Click(1);
  });
  EXPECT_EQ(ToneModeOf(RecordOf(ScratchDoc(), kL, 2).data()),
            ToneMode::kEncodeDecode);

  // Opened a second time, the dialog shows what was read back from the record, which tests loading
  // as well as saving.
  Edit(kL, 2, [](TestDialog& d) {
    EXPECT_TRUE(d.IsChecked(112));
    EXPECT_TRUE(d.IsChecked(113));
    d.Click(113);  // TX Encode off
    EXPECT_FALSE(d.IsChecked(112));
    d.Click(1);
  });
  EXPECT_EQ(ToneModeOf(RecordOf(ScratchDoc(), kL, 2).data()), ToneMode::kNone);
}

// The low three bits of byte 12 hold a level in bits 0 and 1 and the high power bit in bit 2.
// Choosing High over level 2 gives 4 + 2 = 0x06, so the level survives. Choosing Low 1 clears the
// high bit and stores 0x01.
TEST_F(ChannelEditorTest, HighPowerKeepsTheLowPowerLevel) {
  Record base = CarriedBitsRecord();
  SetPowerLevel(base.data(), 2);
  Program(ScratchDoc(), kL, 2, 14652000, base);
  Edit(kL, 2, [](TestDialog& d) {
    EXPECT_EQ(d.Selection(124), 2);
    d.Choose(124, 4);  // High
    d.Click(1);
  });
  EXPECT_EQ(RecordOf(ScratchDoc(), kL, 2)[12] & 0x07, 0x06);

  Edit(kL, 2, [](TestDialog& d) {
    EXPECT_EQ(d.Selection(124), 4);
    d.Choose(124, 1);  // Low 1
    d.Click(1);
  });
  EXPECT_EQ(RecordOf(ScratchDoc(), kL, 2)[12] & 0x07, 0x01);
}

// The name is put in capitals and kept in full, while the tag holds one code for each of its 8
// positions. The brace gets 36, the same code as the four unused positions after it.
TEST_F(ChannelEditorTest, AlphaTextOutsideTheDisplaySetWarnsOnceAndTagsSpaces) {
  Program(ScratchDoc(), kL, 2, 14652000);
  EXPECT_EQ(Edit(kL, 2,
                 [](TestDialog& d) {
                   d.Type(103, "qsy{");
                   d.Click(1);
                 }),
            1);
  EXPECT_EQ(testsupport::AlphaTextOf(ScratchDoc(), kL, 2), "QSY{");
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Some characters in Alpha Display field cannot be displayed on the "
            "FT-51.\nThey will be shown as spaces.");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kError);
  const std::uint8_t* tag = AlphaTagAt(ScratchDoc(), kL, 2);
  ASSERT_NE(tag, nullptr);
  const std::uint8_t expected[8] = {26, 28, 34, 36, 36, 36, 36, 36};
  EXPECT_EQ(0, std::memcmp(tag, expected, 8));
  EXPECT_TRUE(HasAlphaTag(RecordOf(ScratchDoc(), kL, 2).data()));

  // The list shows the tag, the editor the name as typed, which the radio
  // still shows that way.
  Edit(kL, 2, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(103), "QSY{");
    d.Type(103, "   ");
    d.Click(1);
  });
  // A name of spaces only counts as no name: the text is emptied and the tag bit cleared. Spaces
  // can be displayed, so the message count stays at one.
  EXPECT_EQ(testsupport::AlphaTextOf(ScratchDoc(), kL, 2), "");
  EXPECT_FALSE(HasAlphaTag(RecordOf(ScratchDoc(), kL, 2).data()));
  EXPECT_EQ(ui.messages().size(), 1u);
}

TEST_F(ChannelEditorTest, WithoutAlphaModeTheTypedNameIsKeptAndShown) {
  // This must come first, since channel 56 exists only with A/N mode off. With it on, the bank
  // ends at 39.
  testsupport::SetAlphaMode(ScratchDoc(), false);
  // A scan-limit channel keeps its tag bit when A/N mode is switched off.
  Record base = CarriedBitsRecord();
  SetHasAlphaTag(base.data(), true);
  Program(ScratchDoc(), kL, 56, 14652000, base, "HOME", "");
  EXPECT_EQ(Edit(kL, 56,
                 [](TestDialog& d) {
                   EXPECT_EQ(d.ItemText(103), "HOME");
                   d.Type(121, "600 kHz");
                   d.Click(1);
                 }),
            1);  // the stale tag bit is cleared
  EXPECT_EQ(testsupport::AlphaTextOf(ScratchDoc(), kL, 56), "HOME");
  EXPECT_FALSE(HasAlphaTag(RecordOf(ScratchDoc(), kL, 56).data()));
}

// A new comment alone is enough for a result of 1, although no other field was touched.
TEST_F(ChannelEditorTest, CommentIsStoredAndChangesTheChannel) {
  Program(ScratchDoc(), kR, 2, 44600000);
  EXPECT_EQ(Edit(kR, 2,
                 [](TestDialog& d) {
                   EXPECT_EQ(d.limit(123), 31);
                   d.Type(123, "club repeater");
                   d.Click(1);
                 }),
            1);
  EXPECT_EQ(testsupport::CommentOf(ScratchDoc(), kR, 2), "club repeater");
}

// One row: the control that gets the text, what is typed, and what must remain after saving.
struct StoredTextCase {
  const char* name;
  int field;
  std::string typed;
  std::string stored;
};

TEST_F(ChannelEditorTest, NamesAndCommentsAreStoredAsWholeCharacters) {
  // The entries hold 8 and 31 bytes; a character that does not fit whole is
  // left out rather than stored in half.
  const std::string ae = "\xC3\x84", oe = "\xC3\xB6";
  const std::string thirty(30, 'x');
  // "ABCDEFG" plus a two-byte letter needs 9 bytes and the name holds 8, so the letter is dropped.
  // Likewise 30 + 2 = 32 bytes exceed the 31 of the comment. In names only the ASCII letters
  // become capitals here; the o-umlaut stays small.
  const StoredTextCase cases[] = {
      {"NameFits", 103, "k" + oe + "ln", "K" + oe + "LN"},
      {"NameEndsInAWideCharacter", 103, "ABCDEFG" + ae, "ABCDEFG"},
      {"CommentFits", 123, "Relais K" + oe + "ln", "Relais K" + oe + "ln"},
      {"CommentEndsInAWideCharacter", 123, thirty + oe, thirty},
  };
  for (const StoredTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    testsupport::SetAlphaMode(ScratchDoc(), false);  // the name as typed
    Program(ScratchDoc(), kL, 2, 14652000);
    EXPECT_EQ(Edit(kL, 2,
                   [&](TestDialog& d) {
                     d.Type(c.field, c.typed);
                     d.Click(1);
                   }),
              1);
    const std::string stored =
        c.field == 103 ? testsupport::AlphaTextOf(ScratchDoc(), kL, 2)
                       : testsupport::CommentOf(ScratchDoc(), kL, 2);
    EXPECT_EQ(stored, c.stored);
    // Opened again, the field shows what was stored and OK changes nothing.
    EXPECT_EQ(Edit(kL, 2,
                   [&](TestDialog& d) {
                     // Reading back must be stable: a text that was cut or put in capitals once is
                     // not changed again, hence the result 0.
                     EXPECT_EQ(d.ItemText(c.field), c.stored);
                     d.Click(1);
                   }),
              0);
  }
}

// One row: the Side, whether the channel is programmed, its AM bit, and whether the AM box can
// then be used. A free channel has no record to take the bit from, so its rows have it off.
struct AmCase {
  Side side;
  bool programmed;
  bool am;
  bool enabled;
};

// On the right Side the box is enabled only while the stored bit is set, which lets the operator
// clear it but not set it. The left Side leaves it enabled in every row.
TEST_F(ChannelEditorTest, RightSideCanOnlySwitchAmReceiveOff) {
  const AmCase cases[] = {
      {kL, false, false, true},  {kL, true, false, true},
      {kR, false, false, false}, {kR, true, false, false},
      {kR, true, true, true},
  };
  for (const AmCase& c : cases) {
    SCOPED_TRACE(testing::Message() << SideName(c.side) << " programmed "
                                    << c.programmed << " am " << c.am);
    SetUp();
    if (c.programmed) {
      Record base = CarriedBitsRecord();
      SetAmReceive(base.data(), c.am);
      Program(ScratchDoc(), c.side, 2, 14652000, base);
    }
    Edit(c.side, 2, [&](TestDialog& d) {
      EXPECT_EQ(d.IsEnabled(126), c.enabled);
      EXPECT_EQ(d.IsChecked(126), c.am);
      d.Click(2);
    });
  }
}

// Saving stores shift, tone, step and power as the defaults of the band used, and the next free
// channel opens with them. The shift direction is not carried over: Plus was saved, yet the new
// channel opens on Simplex with an empty receive field.
TEST_F(ChannelEditorTest, NewChannelProposesWhatWasLastSavedForUhf) {
  Edit(kR, 2, [](TestDialog& d) {
    d.Type(105, "446.000");
    d.Click(109);
    d.Choose(121, 1);   // 1 MHz
    d.Choose(111, 12);  // 100.0 Hz
    d.Choose(122, 3);   // 15 kHz
    d.Choose(124, 2);   // Low 2
    d.Click(1);
  });
  EXPECT_EQ(BandDefaults().last_band, kBandUhf);
  Edit(kR, 3, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(121), "1 MHz");
    EXPECT_EQ(d.Selection(111), 12);
    EXPECT_EQ(d.Selection(122), 3);
    EXPECT_EQ(d.Selection(124), 2);
    EXPECT_TRUE(d.IsChecked(107));
    EXPECT_TRUE(d.IsChecked(115));
    EXPECT_EQ(d.ItemText(105), "");
    // "Band Defaults" picks the band of the typed frequency.
    d.Type(105, "146.52");
    // 146.52 lies in the other band, so the VHF values appear, untouched by the UHF save before.
    // The button also reformats the receive field.
    d.Click(125);
    EXPECT_EQ(d.ItemText(121), "600 kHz");
    EXPECT_EQ(d.Selection(111), 0);
    EXPECT_EQ(d.Selection(122), 0);
    EXPECT_EQ(d.Selection(124), 0);
    EXPECT_EQ(d.ItemText(105), "146.520");
    d.Click(2);
  });
}

struct BandDefaultsCase {
  const char* receive;
  int last_band;
  const char *shift, *transmit;
  int step;
};

// A receive frequency inside a band picks that band's defaults. One in neither band, such as 200,
// or an empty field falls back to last_band. The Plus setting survives the button, so transmit is
// recomputed with the new shift: 200 + 5 = 205.000.
TEST_F(ChannelEditorTest, BandDefaultsFollowTheTypedReceiveElseTheLastBand) {
  const BandDefaultsCase cases[] = {
      {"146.52", kBandUhf, "600 kHz", "147.120", 0},
      {"446.0", kBandVhf, "5 MHz", "451.000", 5},
      {"200", kBandUhf, "5 MHz", "205.000", 5},  // in neither band
      {"200", kBandVhf, "600 kHz", "200.600", 0},
      {"", kBandUhf, "5 MHz", "", 5},
  };
  for (const BandDefaultsCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.receive << " last " << c.last_band);
    // The defaults are shared state, so each row sets the last band itself instead of relying on
    // the row before.
    BandDefaults().last_band = c.last_band;
    Edit(kL, 2, [&](TestDialog& d) {
      d.Click(109);      // Plus
      d.Type(121, "1");  // a shift the defaults replace
      // Step 3 is the default of neither band here (0 and 5), so a button that did nothing would
      // be noticed.
      d.Choose(122, 3);
      d.Type(105, c.receive);
      d.Click(125);
      EXPECT_EQ(d.ItemText(121), c.shift);
      EXPECT_EQ(d.ItemText(104), c.transmit);
      EXPECT_EQ(d.Selection(122), c.step);
      d.Click(2);
    });
  }
}

TEST_F(ChannelEditorTest, OkWithoutAChangeReturnsZeroAndKeepsDefaults) {
  Program(ScratchDoc(), kL, 2, 14652000);
  const RadioDoc before = ScratchDoc();
  EXPECT_EQ(Edit(kL, 2, [](TestDialog& d) { d.Click(1); }), 0);
  // A record written back exactly as it was: the 600 kHz offset of a simplex
  // channel is what the shift field shows.
  EXPECT_TRUE(ScratchDoc() == before);
  // An OK that changes nothing must not count as a save for the band defaults, so the step still
  // equals that of a fresh set.
  EXPECT_EQ(BandDefaults().band[0].step, BandDefaultSet{}.band[0].step);
}

struct ShownCase {
  const char* name;
  Record record;
  std::string receive, transmit, shift;
  bool transmit_enabled;
  int shift_button, page_button, tone, step, power;
  bool encode, decode;
};

// Builds a record from raw values, including some outside the editor's lists, with all other bits
// taken from CarriedBitsRecord. `f` is an offset or a transmit frequency, depending on `mode`.
// `power_byte` must stay within 0 to 7, or it would spill into the other bits of byte 12.
Record WithFields(std::int32_t rx, std::int32_t f, int mode, int tone_mode,
                  int tone, int step, int page, int power_byte) {
  Record r = CarriedBitsRecord();
  SetRxFrequency(r.data(), rx);
  SetOffsetOrTx(r.data(), f);
  SetShiftMode(r.data(), mode);
  SetToneMode(r.data(), static_cast<ToneMode>(tone_mode));
  SetToneIndex(r.data(), tone);
  SetStepIndex(r.data(), step);
  SetPageMode(r.data(), page);
  r[12] = static_cast<std::uint8_t>((r[12] & ~0x07) | power_byte);
  return r;
}

// The shift field shows the stored offset only with Minus or Plus. In the simplex row 1.6 MHz is
// stored but the UHF default of 5 MHz is shown, and with a separate transmit frequency there is no
// offset to show. Power bytes 0x04 and 0x07 both appear as entry 4, since the high bit outweighs
// the level.
TEST_F(ChannelEditorTest, OpeningShowsTheRecordFieldByField) {
  const ShownCase cases[] = {
      {"PlusShift", WithFields(14652000, 60000, 2, 1, 12, 2, 1, 0x01),
       "146.520", "147.120", "600 kHz", false, 109, 116, 12, 2, 1, true, false},
      {"SeparateTxShowsBandShift",
       WithFields(14652000, 44500000, 3, 2, 0, 0, 4, 0x04), "146.520",
       "445.000", "600 kHz", true, 110, 120, 0, 0, 4, true, true},
      {"UhfSimplexShowsUhfShift",
       WithFields(44600000, 160000, 0, 3, 45, 7, 6, 0x07), "446.000", "446.000",
       "5 MHz", false, 107, 115, 0, 6, 4, false, false},
      {"NegativeTransmitFallsBackToReceive",
       WithFields(14652000, 99999900, 1, 0, 3, 1, 2, 0x03), "146.520",
       "146.520", "999.999 MHz", false, 108, 117, 3, 1, 3, false, false},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    ui.OnDialog(kEditVfo, [&](TestDialog& d) {
      EXPECT_EQ(d.ItemText(105), c.receive);
      EXPECT_EQ(d.ItemText(104), c.transmit);
      EXPECT_EQ(d.ItemText(121), c.shift);
      EXPECT_EQ(d.IsEnabled(104), c.transmit_enabled);
      for (int id = 107; id <= 110; ++id)
        EXPECT_EQ(d.IsChecked(id), id == c.shift_button) << id;
      // Number 119 is missing on purpose: it belongs to scan skipping, not to the page buttons.
      for (int id : {115, 116, 117, 118, 120})
        EXPECT_EQ(d.IsChecked(id), id == c.page_button) << id;
      EXPECT_EQ(d.Selection(111), c.tone);
      EXPECT_EQ(d.Selection(122), c.step);
      EXPECT_EQ(d.Selection(124), c.power);
      EXPECT_EQ(d.IsChecked(113), c.encode);
      EXPECT_EQ(d.IsChecked(112), c.decode);
      EXPECT_EQ(d.focus(), 105);
      d.Click(2);
    });
    // The record goes straight into VFO B before the editor opens, so even values the editor would
    // not write itself reach the dialog.
    std::memcpy(EditRecordAt(CurrentDoc(), kL, RecordSelector::VfoB()),
                c.record.data(), c.record.size());
    EXPECT_EQ(EditVfoOrCall(kL, RecordSelector::VfoB()), -1);
  }
}

TEST_F(ChannelEditorTest, OkStoresValuesTheRadioDoesNotUseAsShown) {
  // Tone mode 3, tone index 45, step 7 and page mode 5 are shown as no tone,
  // 67.0 Hz, 50 kHz and no page; OK stores what was shown.
  Program(ScratchDoc(), kL, 2, 14652000,
          WithFields(14652000, 60000, 0, 3, 45, 7, 5, 0x01));
  EXPECT_EQ(Edit(kL, 2, [](TestDialog& d) { d.Click(1); }), 1);
  const Record r = RecordOf(ScratchDoc(), kL, 2);
  EXPECT_EQ(ToneModeOf(r.data()), ToneMode::kNone);
  EXPECT_EQ(ToneIndex(r.data()), 0);
  // Values beyond a list are not all treated alike: step 7 is drawn back to the last entry, 6,
  // while tone index 45 falls to the first, 0.
  EXPECT_EQ(StepIndex(r.data()), 6);
  EXPECT_EQ(PageMode(r.data()), 0);
  EXPECT_EQ(CarriedBits(r.data()), CarriedBits(CarriedBitsRecord().data()));
}

// Nearly every control is changed in a single edit, so a field written with too wide a mask would
// show up as a difference in the carried bits.
TEST_F(ChannelEditorTest, SavingAnEditedRecordKeepsEveryCarriedBit) {
  Program(ScratchDoc(), kL, 2, 14652000);
  const Record before = RecordOf(ScratchDoc(), kL, 2);
  Edit(kL, 2, [](TestDialog& d) {
    d.Type(105, "147.000");
    d.Click(109);
    d.Click(112);
    d.Click(116);
    d.Click(119);
    d.Click(126);
    d.Choose(111, 20);
    d.Choose(122, 5);
    d.Choose(124, 4);
    d.Type(103, "abc");
    d.Click(1);
  });
  const Record after = RecordOf(ScratchDoc(), kL, 2);
  EXPECT_EQ(CarriedBits(after.data()), CarriedBits(before.data()));
  EXPECT_EQ(RxFrequency(after.data()), 14700000);
  EXPECT_EQ(ShiftMode(after.data()), kShiftPlus);
  EXPECT_EQ(ToneModeOf(after.data()), ToneMode::kEncodeDecode);
  EXPECT_EQ(ToneIndex(after.data()), 20);
  EXPECT_EQ(PageMode(after.data()), 1);
  EXPECT_EQ(StepIndex(after.data()), 5);
  EXPECT_TRUE(HighPower(after.data()));
  EXPECT_TRUE(AmReceive(after.data()));
  EXPECT_TRUE(SkipScan(after.data()));
  // Skipping is checked in the record and also through the document, and both have to agree after
  // a save.
  EXPECT_TRUE(IsChannelSkipped(ScratchDoc(), kL, 2));
}

struct TitleCase {
  Side side;
  RecordSelector selector;
  bool alpha_mode;
  const char* title;
};

// The same channel number can bear different names: 57 is U1 with A/N mode off, while with it on
// 39 is U2. The mode therefore has to be set before the title is built.
TEST_F(ChannelEditorTest, TitlesNameTheSideAndTheRecord) {
  const TitleCase cases[] = {
      {kR, RecordSelector::VfoB(), true, "Edit Right VFO B"},
      {kL, RecordSelector::VfoA(), true, "Edit Left VFO A"},
      {kL, RecordSelector::Call(), true, "Edit Left Call Channel"},
      {kL, RecordSelector::Channel(57), false, "Edit Left Memory Channel U1"},
      {kR, RecordSelector::Channel(5), true, "Edit Right Memory Channel 5"},
      {kR, RecordSelector::Channel(39), true, "Edit Right Memory Channel U2"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.title);
    SetUp();
    // The mode is set in CurrentDoc and then copied, because VFO and call rows read that document
    // while memory rows read ScratchDoc.
    testsupport::SetAlphaMode(CurrentDoc(), c.alpha_mode);
    ScratchDoc() = CurrentDoc();
    const bool memory = c.selector.IsChannel();
    ui.OnDialog(memory ? kEditMemory : kEditVfo, [&](TestDialog& d) {
      EXPECT_EQ(d.Title(), c.title);
      // Control 998 asks for help and leaves the dialog open, so Cancel is still needed. The help
      // context differs by dialog: 107 for memory channels, 111 for VFO and call channels.
      d.Click(998);
      d.Click(2);
    });
    if (memory)
      EditMemoryChannel(c.side, c.selector.channel());
    else
      EditVfoOrCall(c.side, c.selector);
    ASSERT_FALSE(ui.help_requests().empty());
    EXPECT_EQ(ui.help_requests().back().kind, HelpKind::kContext);
    EXPECT_EQ(ui.help_requests().back().context, memory ? 107 : 111);
  }
}

// Channel 0 and channel 40 lie just outside either end of the bank. EditVfoOrCall also turns away
// a selector that names a memory channel, and a number that stands for no record.
TEST_F(ChannelEditorTest, ChannelOutsideTheBankOpensNoDialog) {
  // No script: a dialog that opened would fail the test.
  EXPECT_EQ(EditMemoryChannel(kL, 0), -1);
  EXPECT_EQ(EditMemoryChannel(kL, 40), -1);  // A/N mode: 39 channels
  EXPECT_EQ(EditVfoOrCall(kL, RecordSelector::Channel(1)), -1);
  EXPECT_EQ(EditVfoOrCall(kL, RecordSelector::FromNumber(-3)), -1);
  EXPECT_TRUE(ui.dialogs_opened().empty());
}

// A VFO edit is written directly to CurrentDoc and sets ModifiedFlag. The radio image holds a
// second copy of the channel in operation, which has to be rebuilt in the same step or the two
// would disagree.
TEST_F(ChannelEditorTest, VfoEditCommitsWithTheOperatingChannelRebuilt) {
  ui.OnDialog(kEditVfo, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(105), "145.000");
    d.Type(105, "144.390");
    d.Click(1);
  });
  EXPECT_EQ(EditVfoOrCall(kL, RecordSelector::VfoA()), 1);
  EXPECT_TRUE(Files().ModifiedFlag);
  const Record vfo = RecordOf(CurrentDoc(), kL, RecordSelector::VfoA());
  EXPECT_EQ(RxFrequency(vfo.data()), 14439000);
  // The Left Side operates on VFO A: its operating copy follows the edit.
  EXPECT_EQ(0, std::memcmp(CurrentDoc().Image() + kOperatingChannelOffset,
                           vfo.data(), vfo.size()));
}

// OK without a change gives 0, while Escape and the close button both give -1 and drop the typed
// 440.000. None of the three may set ModifiedFlag.
TEST_F(ChannelEditorTest, VfoEditWithoutChangeOrCancelledLeavesTheDocument) {
  const RadioDoc before = CurrentDoc();
  ui.OnDialog(kEditVfo, [](TestDialog& d) { d.Click(1); });
  EXPECT_EQ(EditVfoOrCall(kR, RecordSelector::Call()), 0);
  ui.OnDialog(kEditVfo, [](TestDialog& d) {
    d.Type(105, "440.000");
    d.PressEscape();
  });
  EXPECT_EQ(EditVfoOrCall(kR, RecordSelector::Call()), -1);
  ui.OnDialog(kEditVfo, [](TestDialog& d) {
    d.Type(105, "440.000");
    d.PressClose();
  });
  EXPECT_EQ(EditVfoOrCall(kR, RecordSelector::Call()), -1);
  EXPECT_TRUE(CurrentDoc() == before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(ChannelEditorTest, CallChannelEditKeepsItsCarriedBits) {
  std::memcpy(EditRecordAt(CurrentDoc(), kR, RecordSelector::Call()),
              CarriedBitsRecord().data(), kChannelRecordSize);
  ui.OnDialog(kEditVfo, [](TestDialog& d) {
    d.Type(105, "445.500");
    d.Click(109);
    // Entry 2 of the shift list is stored as 500000, which is 5 MHz in 10 Hz units.
    d.Choose(121, 2);
    d.Click(1);
  });
  EXPECT_EQ(EditVfoOrCall(kR, RecordSelector::Call()), 1);
  const Record call = RecordOf(CurrentDoc(), kR, RecordSelector::Call());
  EXPECT_EQ(RxFrequency(call.data()), 44550000);
  EXPECT_EQ(OffsetOrTx(call.data()), 500000);
  EXPECT_EQ(CarriedBits(call.data()), CarriedBits(CarriedBitsRecord().data()));
}

// The editor's text fields take their limits from its resources alone, for
// typing and for what OK reads back.
TEST_F(ChannelEditorTest, EveryTextFieldOpensWithItsLimit) {
  struct FieldLimit {
    int id;
    int limit;
  };
  // These three fields have the same limit in both dialogs. Alpha text and comment are checked
  // only in the memory channel dialog, where their limits match the 8 and 31 bytes that can be
  // stored.
  const std::vector<FieldLimit> both = {{105, 10}, {104, 10}, {121, 10}};
  Program(ScratchDoc(), kL, 1, 44600000);
  Edit(kL, 1, [&both](TestDialog& d) {
    for (const FieldLimit& field : both)
      EXPECT_EQ(d.limit(field.id), field.limit) << field.id;
    EXPECT_EQ(d.limit(103), 8);   // alpha text
    EXPECT_EQ(d.limit(123), 31);  // comment
    d.Click(2);
  });
  ui.OnDialog(kEditVfo, [&both](TestDialog& d) {
    for (const FieldLimit& field : both)
      EXPECT_EQ(d.limit(field.id), field.limit) << field.id;
    d.Click(2);
  });
  EXPECT_EQ(EditVfoOrCall(kL, RecordSelector::VfoA()), -1);
}

}  // namespace
}  // namespace corvane
