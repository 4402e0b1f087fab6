// Memory channel numbers, slots, labels, bitmaps, tags and the channel-level
// operations every editor uses. Invalid arguments give neutral results.
#pragma once

#include <cstdint>
#include <string>

#include "document/radio_doc.h"
#include "model/record_selector.h"
#include "model/side.h"

namespace corvane {

inline constexpr int kChannelCountAlpha = 39;  // A/N mode on
inline constexpr int kChannelCountPlain = 59;  // A/N mode off
inline constexpr int kMaxChannelCount = 59;
inline constexpr int kChannelsPerSideIndex = 60;  // ChannelIndex stride

// SideMode bits (image 0x9E5 + 2 x side) and the VfoSelect bit.
inline constexpr std::uint8_t kSideModeCallChannel = 0x01;
inline constexpr std::uint8_t kSideModeClearedByRefresh = 0x02;
inline constexpr std::uint8_t kSideModeMemory = 0x04;
inline constexpr std::uint8_t kVfoSelectB = 0x01;
// CurrentMemorySlot of channel 1, the fallback of every refresh.
inline constexpr int kFirstChannelSlot = 5;

// Image offsets of a Side's structures.
int SideBlockOffset(Side side);
int RecordOffset(Side side, int slot);
int TagOffset(Side side, int slot);  // A/N mode only, slots 0-39
int SideModeOffset(Side side);
int VfoEntryOffset(Side side, bool vfo_b);
// The bit of `slot` in the bitmap at `bitmap_offset` (kUsedBitmapOffset or
// kSkipBitmapOffset, the Left one).
struct BitmapBit {
  int offset;
  std::uint8_t mask;
};
BitmapBit SlotBitmapBit(int bitmap_offset, Side side, int slot);

bool IsAlphaMode(const RadioDoc& doc);
int ChannelCount(const RadioDoc& doc);
int SlotOfChannel(const RadioDoc& doc, Side side, int channel);
// The channel number of slot 1-59, 0 for a slot the document has no
// channel in (the call channel's slot 0, slots 40-59 in A/N mode).
int ChannelOfSlot(const RadioDoc& doc, int slot);
std::uint8_t* ChannelRecordAt(RadioDoc& doc, Side side, int channel);
const std::uint8_t* ChannelRecordAt(const RadioDoc& doc, Side side,
                                    int channel);
std::string ChannelLabel(const RadioDoc& doc, Side side, int channel);
bool IsChannelProgrammed(const RadioDoc& doc, Side side, int channel);
void SetChannelProgrammed(RadioDoc& doc, Side side, int channel,
                          bool programmed);
bool IsChannelSkipped(const RadioDoc& doc, Side side, int channel);
void SetChannelSkipped(RadioDoc& doc, Side side, int channel, bool skipped);
std::uint8_t* AlphaTagAt(RadioDoc& doc, Side side, int channel);
const std::uint8_t* AlphaTagAt(const RadioDoc& doc, Side side, int channel);
// `out` receives 8 characters and a NUL, or the empty text.
void ReadAlphaTag(const RadioDoc& doc, Side side, int channel, char* out);
std::string ReadAlphaTag(const RadioDoc& doc, Side side, int channel);
void WriteAlphaTag(RadioDoc& doc, Side side, int channel, const char* text);
// True when the channel has an AlphaTag and `text`, encoded for the display,
// gives exactly its codes: the radio shows that name (letters folded, what it
// cannot show as spaces), so the name as typed is still the channel's name.
bool AlphaTagShows(const RadioDoc& doc, Side side, int channel,
                   const std::string& text);
int ChannelIndex(Side side, int channel);
// The record the selector names in `doc`; null when it names none.
std::uint8_t* EditRecordAt(RadioDoc& doc, Side side, RecordSelector selector);
const std::uint8_t* EditRecordAt(const RadioDoc& doc, Side side,
                                 RecordSelector selector);
void SwapChannels(RadioDoc& doc, Side side, int a, int b);
void CopyChannel(RadioDoc& doc, Side side, int destination, int source);
void ClearChannel(RadioDoc& doc, Side side, int channel);
// The channels L1, U1, L2 and U2 end every Side; deleting or inserting a
// channel never moves them.
inline constexpr int kScanLimitChannels = 4;
int LastRegularChannel(const RadioDoc& doc);
// The memory list's Delete: regular channel `channel` goes, the regular
// channels after it move up one place and the last regular one is free.
void DeleteChannel(RadioDoc& doc, Side side, int channel);
// The memory list's Insert Blank: the regular channels from `channel` on
// move down one place (the last regular one is lost) and `channel` is free.
void InsertBlankChannel(RadioDoc& doc, Side side, int channel);
void RefreshOperatingChannels(RadioDoc& doc);

// What RefreshOperatingChannels makes of a Side's state: its SideMode and
// CurrentMemorySlot, and the image offsets of the record and tag it copies
// into the OperatingChannel. The document is not changed.
struct OperatingState {
  std::uint8_t side_mode = 0;
  std::uint8_t memory_slot = 0;
  int record_offset = 0;
  int tag_offset = 0;
};
OperatingState RefreshedOperatingState(const RadioDoc& doc, Side side);
// Image offset of a Side's OperatingChannel (record 16 + tag 8).
int OperatingChannelOffset(Side side);
// Whether the Side's OperatingChannel holds what a refresh would copy there.
bool IsOperatingChannelCurrent(const RadioDoc& doc, Side side);

// The channel's name as the channel editor shows it, given its name as
// typed: the typed name as long as the radio shows it (letters folded, what
// it cannot show as spaces), the radio's own name when the channel shows
// another one in A/N mode; trailing spaces removed.
std::string ShownChannelName(const RadioDoc& doc, Side side, int channel,
                             const std::string& typed);

// Per-channel document texts, addressed by ChannelIndex (null for indexes 0
// and 60, which no channel uses, and for indexes outside the table).
char* AlphaTextAt(RadioDoc& doc, int channel_index);  // 9 bytes
const char* AlphaTextAt(const RadioDoc& doc, int channel_index);
char* ChannelCommentAt(RadioDoc& doc, int channel_index);  // 32 bytes
const char* ChannelCommentAt(const RadioDoc& doc, int channel_index);
// Stores `text` cut to the entry's room (8 or 31 bytes, never inside a
// UTF-8 character) and a NUL.
void SetAlphaText(RadioDoc& doc, int channel_index, const std::string& text);
void SetChannelComment(RadioDoc& doc, int channel_index,
                       const std::string& text);
// After an image came from the radio: every channel's name as typed
// becomes its name as the radio shows it.
void TakeNamesFromAlphaTags(RadioDoc& doc);

}  // namespace corvane
