// Shared set-up of the channel editor, memory list and clipboard tests: a
// new document in CurrentDoc, the run-long editor state back at its start,
// and helpers that program channels the way a radio would hold them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "document/radio_doc.h"
#include "editors/channel_clipboard.h"
#include "editors/copy_many_dialog.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/frequency.h"
#include "model/new_document.h"
#include "platform/testing/scripted_ui.h"
#include "session/band_limits.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace testsupport {

using Record = std::array<std::uint8_t, kChannelRecordSize>;

inline constexpr Side kL = Side::kLeft;
inline constexpr Side kR = Side::kRight;

// The dialogs the tests drive, by resource name.
inline constexpr const char* kList = "DlgListMemory";
inline constexpr const char* kEditMemory = "DlgEditMemory";

// Controls of the memory list.
inline constexpr int kLines = 101;
inline constexpr int kDelete = 102;
inline constexpr int kMoveUp = 103;
inline constexpr int kMoveDown = 104;
inline constexpr int kInsertBlank = 105;
inline constexpr int kOk = 106;
inline constexpr int kClear = 107;
inline constexpr int kCopyOne = 108;
inline constexpr int kOtherSide = 109;
inline constexpr int kPaste = 110;
inline constexpr int kCopyRange = 111;

// A receive frequency of its own for every channel: 144 MHz + 25 kHz x ch.
inline std::int32_t RxOf(int ch) { return 14400000 + 2500 * ch; }

// A record with every carried bit set: byte 8 bit 7, byte 9 bits 6-7,
// byte 10 bits 3-7, byte 11 bits 0-3 and 7, byte 12 bits 3, 6, 7 and
// bytes 13-15. Fields: 146.520 MHz, simplex, offset 600 kHz, tone 8.
inline Record CarriedBitsRecord() {
  Record r = {0x14, 0x65, 0x20, 0x00, 0x00, 0x06, 0x00, 0x00,
              0x80, 0xC8, 0xF8, 0x8F, 0xC8, 0xA5, 0x5A, 0x3C};
  return r;
}

// The bits of a record that no editor interprets.
inline Record CarriedBits(const std::uint8_t* r) {
  Record carried{};
  carried[8] = r[8] & 0x80;
  carried[9] = r[9] & 0xC0;
  carried[10] = r[10] & 0xF8;
  carried[11] = r[11] & 0x8F;
  carried[12] = r[12] & 0xC8;
  carried[13] = r[13];
  carried[14] = r[14];
  carried[15] = r[15];
  return carried;
}

inline Record RecordOf(const RadioDoc& doc, Side side,
                       RecordSelector selector) {
  Record r{};
  const std::uint8_t* p = EditRecordAt(doc, side, selector);
  if (p != nullptr) std::memcpy(r.data(), p, r.size());
  return r;
}
inline Record RecordOf(const RadioDoc& doc, Side side, int channel) {
  return RecordOf(doc, side, RecordSelector::Channel(channel));
}

inline void SetAlphaMode(RadioDoc& doc, bool on) {
  std::uint8_t& byte = doc.Image()[kAlphaModeByte];
  byte = static_cast<std::uint8_t>(on ? (byte | kAlphaModeMask)
                                      : (byte & ~kAlphaModeMask));
}

// Programs channel `ch` with `rx` (10 Hz units), the other fields taken from
// the record `base`, and the given names.
inline void Program(RadioDoc& doc, Side side, int ch, std::int32_t rx,
                    Record base = CarriedBitsRecord(),
                    const std::string& alpha = "",
                    const std::string& comment = "") {
  std::uint8_t* r = ChannelRecordAt(doc, side, ch);
  ASSERT_NE(r, nullptr) << "channel " << ch;
  std::memcpy(r, base.data(), base.size());
  SetRxFrequency(r, rx);
  SetChannelProgrammed(doc, side, ch, true);
  SetChannelSkipped(doc, side, ch, SkipScan(r));
  SetAlphaText(doc, ChannelIndex(side, ch), alpha);
  SetChannelComment(doc, ChannelIndex(side, ch), comment);
}

inline std::string AlphaTextOf(const RadioDoc& doc, Side side, int ch) {
  return AlphaTextAt(doc, ChannelIndex(side, ch));
}
inline std::string CommentOf(const RadioDoc& doc, Side side, int ch) {
  return ChannelCommentAt(doc, ChannelIndex(side, ch));
}

class ChannelEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSession();
    InitRadioDoc(CurrentDoc());
    ScratchDoc() = CurrentDoc();
  }

  // Opens the memory list of `side` with `script` answering it.
  void RunList(Side side, const ScriptedUi::DialogScript& script) {
    ui.OnDialog(kList, script);
    ShowMemoryList(side);
  }

  ScriptedUi ui;
};

}  // namespace testsupport
}  // namespace corvane
