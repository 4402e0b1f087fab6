// Opening the channel editor and pressing OK without touching a field must
// leave every byte of the document: names the radio cannot show, texts with
// control characters, and any record whose values the editor can show.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "channel_test_support.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "editors/channel_editor_dialog.h"
#include "model/display_text.h"
#include "session/band_limits.h"
#include "session/documents.h"

namespace corvane {
namespace {

using namespace testsupport;

constexpr const char* kEditVfo = "DlgEditVfo";

class ChannelEditorNoChangeTest : public ChannelEditingTest {
 protected:
  void SetUp() override {
    ChannelEditingTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("corvane-no-change-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // `doc` saved to a file and read back into ScratchDoc and CurrentDoc.
  void LoadAsFile(const RadioDoc& doc) {
    const std::string path = (dir_ / "channels.rdf").string();
    ASSERT_TRUE(WriteRdfFile(doc, path).ok());
    ASSERT_TRUE(ReadRdfFile(ScratchDoc(), path).ok());
    CurrentDoc() = ScratchDoc();
  }

  // OK without a change on every memory channel of both Sides (on
  // ScratchDoc, as the list runs it) and on every VFO and call channel.
  void OkOnEveryRecord() {
    const RadioDoc before = ScratchDoc();
    for (Side side : {kL, kR}) {
      for (int ch = 1; ch <= ChannelCount(ScratchDoc()); ++ch) {
        SCOPED_TRACE(std::string(SideName(side)) + " channel " +
                     std::to_string(ch));
        ui.OnDialog(kEditMemory, [](TestDialog& d) { d.Click(1); });
        EXPECT_EQ(EditMemoryChannel(side, ch), 0);
        ASSERT_TRUE(ScratchDoc() == before);
      }
      for (RecordSelector selector :
           {RecordSelector::Call(), RecordSelector::VfoA(),
            RecordSelector::VfoB()}) {
        SCOPED_TRACE(std::string(SideName(side)) + " record " +
                     std::to_string(selector.number()));
        ui.OnDialog(kEditVfo, [](TestDialog& d) { d.Click(1); });
        EXPECT_EQ(EditVfoOrCall(side, selector), 0);
        ASSERT_TRUE(CurrentDoc() == before);
      }
    }
    EXPECT_FALSE(Files().ModifiedFlag);
  }

  std::filesystem::path dir_;
};

// Names with letters the radio shows as spaces or not at all, as typed into
// the editor, and texts from a file with control characters and stray bytes.
const char* const kNames[] = {
    "\xC3\xBC\xF0\x9F\x98\x80\xC3\xA9",  // u-umlaut, a face, e-acute
    "E\xCC\x81T\xCC\x81",                // letters with combining accents
    "QSY{",
    "{}|`",
    "\xC3\x84RGER",  // A-umlaut
};
const char* const kFileNames[] = {
    "qsy",       // lower case, as another program may have written it
    "QSY     ",  // trailing spaces, as a receive fills the entry
    "A\x01"
    "B",        // a control character
    "\x1B[2J",  // an escape sequence
    "\xB1"
    "5",  // a byte that is no UTF-8
    "AB\tCD",
};

TEST_F(ChannelEditorNoChangeTest, UndisplayableNamesSurviveReopeningAndOk) {
  for (bool alpha_mode : {true, false}) {
    SCOPED_TRACE(alpha_mode ? "A/N mode" : "A/N mode off");
    SetUp();
    SetAlphaMode(ScratchDoc(), alpha_mode);
    int ch = 1;
    for (const char* name : kNames) {
      Program(ScratchDoc(), kL, ch, RxOf(ch));
      ui.OnDialog(kEditMemory, [&](TestDialog& d) {
        d.Type(103, name);
        d.Type(123, std::string("comment ") + name);
        d.Click(1);
      });
      EXPECT_EQ(EditMemoryChannel(kL, ch), 1);
      ++ch;
    }
    // The editor shows the name as typed, even where the radio shows it
    // differently.
    ch = 1;
    for (const char* name : kNames) {
      const std::string stored = AlphaTextOf(ScratchDoc(), kL, ch);
      ui.OnDialog(kEditMemory, [&](TestDialog& d) {
        EXPECT_EQ(d.ItemText(103), stored) << name;
        d.Click(2);
      });
      EXPECT_EQ(EditMemoryChannel(kL, ch), -1);
      ++ch;
    }
    // Texts another program put into the file, straight into the tables,
    // with the tags as the A/N switch writes them.
    for (const char* name : kFileNames) {
      Program(ScratchDoc(), kR, ch, RxOf(ch), CarriedBitsRecord(), "", "");
      std::memcpy(AlphaTextAt(ScratchDoc(), ChannelIndex(kR, ch)), name,
                  std::strlen(name) + 1);
      std::memcpy(ChannelCommentAt(ScratchDoc(), ChannelIndex(kR, ch)), name,
                  std::strlen(name) + 1);
      WriteAlphaTag(ScratchDoc(), kR, ch, name);
      SetHasAlphaTag(ChannelRecordAt(ScratchDoc(), kR, ch), alpha_mode);
      ++ch;
    }
    LoadAsFile(ScratchDoc());
    OkOnEveryRecord();
  }
}

TEST_F(ChannelEditorNoChangeTest, ControlCharactersAreShownVisibly) {
  Program(ScratchDoc(), kL, 2, 14652000, CarriedBitsRecord(), "",
          "line\nbreak\x1B[2J");
  std::memcpy(AlphaTextAt(ScratchDoc(), ChannelIndex(kL, 2)),
              "A\x01"
              "B",
              4);
  ui.OnDialog(kEditMemory, [](TestDialog& d) {
    EXPECT_EQ(d.ItemText(103), std::string("A") + kReplacementCharacter + "B");
    EXPECT_EQ(d.ItemText(123), std::string("line") + kReplacementCharacter +
                                   "break" + kReplacementCharacter + "[2J");
    d.Click(2);
  });
  EditMemoryChannel(kL, 2);
}

// A record whose every field the editor shows as it is stored: frequencies
// on the 500 Hz grid and in a band, a shift below 100 MHz (a simplex one as
// the band's default, which is what the shift field shows for it), tone,
// step, page and tone modes within their lists; every other bit random.
Record ShowableRecord(std::mt19937& rng) {
  auto in = [&rng](std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(rng) / 50 *
           50;
  };
  Record r;
  for (std::uint8_t& byte : r) byte = static_cast<std::uint8_t>(rng());
  const bool uhf = rng() % 2 == 1;
  const std::int32_t rx = uhf ? in(42000000, 47000000) : in(10000000, 18000000);
  const auto in_band = [](std::int32_t f) { return IsVhf(f) || IsUhf(f); };
  SetRxFrequency(r.data(), rx);
  int mode = static_cast<int>(rng() % 4);
  std::int32_t f = BandDefaults().band[uhf ? 1 : 0].shift;
  if (mode == kShiftMinus || mode == kShiftPlus) {
    f = in(0, 2000000);
    if (!in_band(mode == kShiftMinus ? rx - f : rx + f))
      mode = mode == kShiftMinus ? kShiftPlus : kShiftMinus;
  } else if (mode == kShiftSeparateTx) {
    f = rng() % 2 == 1 ? in(42000000, 47000000) : in(10000000, 18000000);
  }
  SetShiftMode(r.data(), mode);
  SetOffsetOrTx(r.data(), f);
  SetToneIndex(r.data(), static_cast<int>(rng() % kCtcssToneCount));
  SetToneMode(r.data(), static_cast<ToneMode>(rng() % 3));
  SetStepIndex(r.data(), static_cast<int>(rng() % kStepCount));
  SetPageMode(r.data(), static_cast<int>(rng() % kPageModeCount));
  return r;
}

// A name of display characters, and a comment of printable ASCII.
std::string RandomText(std::mt19937& rng, int max_chars, bool display) {
  std::string text(rng() % (max_chars + 1), ' ');
  for (char& c : text) {
    c = display ? kDisplayAlphabet[rng() % kDisplayAlphabetSize]
                : static_cast<char>(' ' + rng() % 95);
  }
  return text;
}

TEST_F(ChannelEditorNoChangeTest, RandomShowableRecordsSurviveOk) {
  std::mt19937 rng(17);
  for (int round = 0; round < 6; ++round) {
    const bool alpha_mode = round % 2 == 0;
    SCOPED_TRACE("round " + std::to_string(round));
    SetUp();
    RadioDoc& doc = ScratchDoc();
    SetAlphaMode(doc, alpha_mode);
    for (Side side : {kL, kR}) {
      for (int ch = 1; ch <= ChannelCount(doc); ++ch) {
        if (rng() % 5 == 0) continue;  // some channels stay free
        const Record base = ShowableRecord(rng);
        const std::string name = TrimTrailingSpaces(RandomText(rng, 8, true));
        Program(doc, side, ch, RxFrequency(base.data()), base,
                IsBlankText(name) ? "" : name, RandomText(rng, 31, false));
        std::uint8_t* r = ChannelRecordAt(doc, side, ch);
        SetHasAlphaTag(r, alpha_mode && !IsBlankText(name));
        WriteAlphaTag(doc, side, ch, name.c_str());
      }
      for (RecordSelector selector :
           {RecordSelector::Call(), RecordSelector::VfoA(),
            RecordSelector::VfoB()}) {
        const Record base = ShowableRecord(rng);
        std::memcpy(EditRecordAt(doc, side, selector), base.data(),
                    base.size());
      }
    }
    RefreshOperatingChannels(doc);
    LoadAsFile(doc);
    OkOnEveryRecord();
  }
}

}  // namespace
}  // namespace corvane
