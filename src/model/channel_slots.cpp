// Channel numbers, slots, labels, bitmaps and tags of a Side, and the
// channel-level operations the editors share. Every function works on the
// document it is given; invalid sides or channels give neutral results.
#include "model/channel_slots.h"

#include <algorithm>
#include <cstring>

#include "document/bytes.h"
#include "model/channel_record.h"
#include "model/clone_image_layout.h"
#include "model/display_text.h"
#include "model/utf8_text.h"

namespace corvane {
namespace {

// One byte of each entry is kept back for the closing NUL that StoreCutText writes.
inline constexpr int kAlphaTextMaxBytes = kAlphaTextSize - 1;
inline constexpr int kCommentMaxBytes = kChannelCommentSize - 1;

bool IsValidSide(Side side) {
  return side == Side::kLeft || side == Side::kRight;
}

// Byte and mask of a channel's bit in the bitmap at `bitmap_offset` (Left),
// or false when the channel is not valid.
bool ChannelBitmapBit(const RadioDoc& doc, Side side, int channel,
                      int bitmap_offset, int* byte_offset, std::uint8_t* mask) {
  // Slot 0 is the sign of an invalid side or channel. The two outputs are then left as they were,
  // so callers must look at the result first.
  const int slot = SlotOfChannel(doc, side, channel);
  if (slot == 0) return false;
  const BitmapBit bit = SlotBitmapBit(bitmap_offset, side, slot);
  *byte_offset = bit.offset;
  *mask = bit.mask;
  return true;
}

// An invalid channel reads as a clear bit. Where a clear bit carries a meaning, as in the used
// bitmap, the caller has to check the channel beforehand.
bool ReadBitmap(const RadioDoc& doc, Side side, int channel,
                int bitmap_offset) {
  int byte_offset = 0;
  std::uint8_t mask = 0;
  if (!ChannelBitmapBit(doc, side, channel, bitmap_offset, &byte_offset,
                        &mask)) {
    return false;
  }
  return GetBit(ImageByte(doc, byte_offset), mask);
}

// Writing to an invalid channel does nothing, so no bit of a neighbour can change.
void WriteBitmap(RadioDoc& doc, Side side, int channel, int bitmap_offset,
                 bool on) {
  int byte_offset = 0;
  std::uint8_t mask = 0;
  if (ChannelBitmapBit(doc, side, channel, bitmap_offset, &byte_offset,
                       &mask)) {
    SetBit(ImageByte(doc, byte_offset), mask, on);
  }
}

bool IsValidChannel(const RadioDoc& doc, Side side, int channel) {
  return SlotOfChannel(doc, side, channel) != 0;
}

void SwapBytes(std::uint8_t* a, std::uint8_t* b, int size) {
  std::swap_ranges(a, a + size, b);
}

// The offset is not checked here; the text lookups check their index before they call this.
std::uint8_t* DocBytes(RadioDoc& doc, int offset) {
  return doc.data() + offset;
}

// Stores `text` (up to its first NUL) cut to `max_bytes` between characters
// and a NUL at `entry`; the bytes after the NUL keep what they held, as an
// edit field's text write leaves them.
void StoreCutText(char* entry, const std::string& text, int max_bytes) {
  // Going through c_str() is what ends the text at its first NUL.
  const std::string kept =
      CutToBytes(text.c_str(), static_cast<std::size_t>(max_bytes));
  std::memcpy(entry, kept.data(), kept.size());
  entry[kept.size()] = '\0';
}

}  // namespace

int SideBlockOffset(Side side) {
  return kSideBlockOffset + kSideBlockSize * SideIndex(side);
}

// Slot 0 is the call channel's record; the memory channels begin at slot 1.
int RecordOffset(Side side, int slot) {
  return SideBlockOffset(side) + kChannelRecordSize * slot;
}

// The tags stand in a block of their own inside the side block, in the same slot order as the
// records.
int TagOffset(Side side, int slot) {
  return SideBlockOffset(side) + kAlphaTagBlockOffset + kAlphaTagSize * slot;
}

int SideModeOffset(Side side) {
  return kSideModeOffset + kSideModeStride * SideIndex(side);
}

// Each Side has two entries, A and then B, each holding a record with its tag directly behind it.
int VfoEntryOffset(Side side, bool vfo_b) {
  return kVfoEntryOffset + kVfoSideStride * SideIndex(side) +
         (vfo_b ? kVfoEntrySize : 0);
}

// Eight slots share a byte, lowest bit first: slot 13 falls in byte 1 of the Side's bitmap with
// mask 0x20.
BitmapBit SlotBitmapBit(int bitmap_offset, Side side, int slot) {
  return {bitmap_offset + kSideBitmapStride * SideIndex(side) + slot / 8,
          static_cast<std::uint8_t>(1u << (slot % 8))};
}

bool IsAlphaMode(const RadioDoc& doc) {
  return GetBit(ImageByte(doc, kAlphaModeByte), kAlphaModeMask);
}

// The count follows alpha mode, so changing that mode also changes which channel numbers are scan
// limits and which slots they map to.
int ChannelCount(const RadioDoc& doc) {
  return IsAlphaMode(doc) ? kChannelCountAlpha : kChannelCountPlain;
}

// Scan-limit channels have the highest numbers but the lowest slots, and regular channels follow
// them. Were the count 50 with four scan limits, channel 1 would be slot 5, channel 46 slot 50,
// channel 47 slot 1 and channel 50 slot 4. The result 0 means invalid here, although slot 0 itself
// is the call channel.
int SlotOfChannel(const RadioDoc& doc, Side side, int channel) {
  const int count = ChannelCount(doc);
  if (!IsValidSide(side) || channel < 1 || channel > count) return 0;
  if (channel + kScanLimitChannels - 1 < count) {
    return channel + kScanLimitChannels;
  }
  return kScanLimitChannels - (count - channel);
}

// The inverse of SlotOfChannel. With the same count of 50, slot 1 gives channel 47 and slot 5
// gives channel 1; the call channel's slot 0 gives 0, which is no channel.
int ChannelOfSlot(const RadioDoc& doc, int slot) {
  const int count = ChannelCount(doc);
  if (slot < 1 || slot > count) return 0;
  if (slot <= kScanLimitChannels) return count - kScanLimitChannels + slot;
  return slot - kScanLimitChannels;
}

// The pointer leads into the document itself, so writes through it change the image. It is null
// for an invalid side or channel.
std::uint8_t* ChannelRecordAt(RadioDoc& doc, Side side, int channel) {
  const int slot = SlotOfChannel(doc, side, channel);
  return slot == 0 ? nullptr : ImageAt(doc, RecordOffset(side, slot));
}

// The cast only shares the lookup; nothing is written, and the const result keeps callers from
// writing.
const std::uint8_t* ChannelRecordAt(const RadioDoc& doc, Side side,
                                    int channel) {
  return ChannelRecordAt(const_cast<RadioDoc&>(doc), side, channel);
}

// Scan limits are named by slot, since their channel numbers move with the channel count.
std::string ChannelLabel(const RadioDoc& doc, Side side, int channel) {
  static const char* const kScanLimitLabels[kScanLimitChannels] = {"L1", "U1",
                                                                   "L2", "U2"};
  const int slot = SlotOfChannel(doc, side, channel);
  if (slot == 0) return std::string();
  if (slot <= kScanLimitChannels) return kScanLimitLabels[slot - 1];
  return std::to_string(channel);
}

// The used bitmap is inverted: a set bit marks a free channel. Validity is tested first because
// ReadBitmap gives false for an invalid channel, which would come out here as programmed.
bool IsChannelProgrammed(const RadioDoc& doc, Side side, int channel) {
  if (!IsValidChannel(doc, side, channel)) return false;
  return !ReadBitmap(doc, side, channel, kUsedBitmapOffset);
}

// Inverted to match IsChannelProgrammed; the two have to change together.
void SetChannelProgrammed(RadioDoc& doc, Side side, int channel,
                          bool programmed) {
  WriteBitmap(doc, side, channel, kUsedBitmapOffset, !programmed);
}

// Unlike the used bitmap, this one is stored as it reads: a set bit means skipped.
bool IsChannelSkipped(const RadioDoc& doc, Side side, int channel) {
  return ReadBitmap(doc, side, channel, kSkipBitmapOffset);
}

void SetChannelSkipped(RadioDoc& doc, Side side, int channel, bool skipped) {
  WriteBitmap(doc, side, channel, kSkipBitmapOffset, skipped);
}

// Tags exist only in alpha mode. Outside it the result is null even for a valid channel, so every
// caller needs its own test.
std::uint8_t* AlphaTagAt(RadioDoc& doc, Side side, int channel) {
  const int slot = SlotOfChannel(doc, side, channel);
  if (slot == 0 || !IsAlphaMode(doc)) return nullptr;
  return ImageAt(doc, TagOffset(side, slot));
}

const std::uint8_t* AlphaTagAt(const RadioDoc& doc, Side side, int channel) {
  return AlphaTagAt(const_cast<RadioDoc&>(doc), side, channel);
}

// Without a tag the buffer still receives an empty text, so the caller never reads stale bytes.
void ReadAlphaTag(const RadioDoc& doc, Side side, int channel, char* out) {
  const std::uint8_t* tag = AlphaTagAt(doc, side, channel);
  if (tag == nullptr) {
    out[0] = '\0';
    return;
  }
  DecodeDisplayText(out, tag, kAlphaTagSize);
}

std::string ReadAlphaTag(const RadioDoc& doc, Side side, int channel) {
  const std::uint8_t* tag = AlphaTagAt(doc, side, channel);
  return tag == nullptr ? std::string() : DecodeDisplayText(tag, kAlphaTagSize);
}

// A missing tag or a null text leaves the image unchanged.
void WriteAlphaTag(RadioDoc& doc, Side side, int channel, const char* text) {
  std::uint8_t* tag = AlphaTagAt(doc, side, channel);
  if (tag != nullptr && text != nullptr) {
    EncodeDisplayText(tag, text, kAlphaTagSize);
  }
}

// The text is encoded first and compared in the radio's codes, so the answer is whether
// WriteAlphaTag with this text would leave the tag as it is.
bool AlphaTagShows(const RadioDoc& doc, Side side, int channel,
                   const std::string& text) {
  const std::uint8_t* tag = AlphaTagAt(doc, side, channel);
  if (tag == nullptr) return false;
  std::uint8_t codes[kAlphaTagSize];
  EncodeDisplayText(codes, text.c_str(), kAlphaTagSize);
  return std::memcmp(codes, tag, kAlphaTagSize) == 0;
}

// Numbers the channels of both Sides in one row for the text tables: Left first, Right moved up by
// kChannelsPerSideIndex. Invalid input gives 0, an index the text lookups refuse.
int ChannelIndex(Side side, int channel) {
  if (!IsValidSide(side) || channel < 0 || channel >= kChannelsPerSideIndex) {
    return 0;
  }
  return channel + kChannelsPerSideIndex * SideIndex(side);
}

// The call channel and the VFOs have fixed places and do not depend on the channel count; only a
// memory channel goes through the slot mapping. Null means an invalid side or channel.
std::uint8_t* EditRecordAt(RadioDoc& doc, Side side, RecordSelector selector) {
  if (!IsValidSide(side)) return nullptr;
  if (selector.IsCall()) return ImageAt(doc, RecordOffset(side, 0));
  if (selector.IsVfoA()) return ImageAt(doc, VfoEntryOffset(side, false));
  if (selector.IsVfoB()) return ImageAt(doc, VfoEntryOffset(side, true));
  return ChannelRecordAt(doc, side, selector.channel());
}

const std::uint8_t* EditRecordAt(const RadioDoc& doc, Side side,
                                 RecordSelector selector) {
  // The same lookup as the mutable form; nothing is written through it.
  return EditRecordAt(const_cast<RadioDoc&>(doc), side, selector);
}

// Both channels are checked before anything is touched, so an invalid one leaves the other whole.
// The flags of both are read first, because writing one channel's flags would otherwise lose the
// values the other needs.
void SwapChannels(RadioDoc& doc, Side side, int a, int b) {
  if (!IsValidChannel(doc, side, a) || !IsValidChannel(doc, side, b)) return;
  const bool programmed_a = IsChannelProgrammed(doc, side, a);
  const bool skipped_a = IsChannelSkipped(doc, side, a);
  const bool programmed_b = IsChannelProgrammed(doc, side, b);
  const bool skipped_b = IsChannelSkipped(doc, side, b);

  SwapBytes(ChannelRecordAt(doc, side, a), ChannelRecordAt(doc, side, b),
            kChannelRecordSize);
  SetChannelProgrammed(doc, side, a, programmed_b);
  SetChannelSkipped(doc, side, a, skipped_b);
  SetChannelProgrammed(doc, side, b, programmed_a);
  SetChannelSkipped(doc, side, b, skipped_a);

  // The texts are found by channel index and not by slot, as they lie in tables apart from the
  // side blocks.
  const int index_a = ChannelIndex(side, a);
  const int index_b = ChannelIndex(side, b);
  SwapBytes(reinterpret_cast<std::uint8_t*>(AlphaTextAt(doc, index_a)),
            reinterpret_cast<std::uint8_t*>(AlphaTextAt(doc, index_b)),
            kAlphaTextSize);
  SwapBytes(reinterpret_cast<std::uint8_t*>(ChannelCommentAt(doc, index_a)),
            reinterpret_cast<std::uint8_t*>(ChannelCommentAt(doc, index_b)),
            kChannelCommentSize);
  // AlphaTagAt gives null outside alpha mode, so the tags may be exchanged only under this test.
  if (IsAlphaMode(doc)) {
    SwapBytes(AlphaTagAt(doc, side, a), AlphaTagAt(doc, side, b),
              kAlphaTagSize);
  }
}

// Carries over everything that SwapChannels exchanges: record, both flags, name, comment and, in
// alpha mode, the tag. The destination's old contents are lost.
void CopyChannel(RadioDoc& doc, Side side, int destination, int source) {
  if (!IsValidChannel(doc, side, destination) ||
      !IsValidChannel(doc, side, source)) {
    return;
  }
  // memmove: copying a channel onto itself is allowed and changes nothing.
  std::memmove(ChannelRecordAt(doc, side, destination),
               ChannelRecordAt(doc, side, source), kChannelRecordSize);
  SetChannelProgrammed(doc, side, destination,
                       IsChannelProgrammed(doc, side, source));
  SetChannelSkipped(doc, side, destination,
                    IsChannelSkipped(doc, side, source));
  const int to = ChannelIndex(side, destination);
  const int from = ChannelIndex(side, source);
  std::memmove(AlphaTextAt(doc, to), AlphaTextAt(doc, from), kAlphaTextSize);
  std::memmove(ChannelCommentAt(doc, to), ChannelCommentAt(doc, from),
               kChannelCommentSize);
  if (IsAlphaMode(doc)) {
    std::memmove(AlphaTagAt(doc, side, destination),
                 AlphaTagAt(doc, side, source), kAlphaTagSize);
  }
}

// Only marks the channel free and empties its texts. The record bytes and the tag stay, so readers
// must go by IsChannelProgrammed and not by the record.
void ClearChannel(RadioDoc& doc, Side side, int channel) {
  if (!IsValidChannel(doc, side, channel)) return;
  SetChannelProgrammed(doc, side, channel, false);
  SetChannelSkipped(doc, side, channel, false);
  const int index = ChannelIndex(side, channel);
  AlphaTextAt(doc, index)[0] = '\0';
  ChannelCommentAt(doc, index)[0] = '\0';
}

// The scan limits take the last numbers, so the regular channels end right before them.
int LastRegularChannel(const RadioDoc& doc) {
  return ChannelCount(doc) - kScanLimitChannels;
}

void DeleteChannel(RadioDoc& doc, Side side, int channel) {
  const int last = LastRegularChannel(doc);
  if (channel < 1 || channel > last) return;
  // Runs upwards so that each source is read before it is overwritten. Deleting 3 with 6 as the
  // last copies 4 to 3, 5 to 4 and 6 to 5; channel 6 would then stand twice and is cleared.
  for (int k = channel; k < last; ++k) CopyChannel(doc, side, k, k + 1);
  ClearChannel(doc, side, last);
}

void InsertBlankChannel(RadioDoc& doc, Side side, int channel) {
  const int last = LastRegularChannel(doc);
  if (channel < 1 || channel > last) return;
  // Runs downwards for the same reason as the upward run in DeleteChannel. Nothing is moved beyond
  // the last regular channel, so its former contents are dropped.
  for (int k = last; k > channel; --k) CopyChannel(doc, side, k, k - 1);
  ClearChannel(doc, side, channel);
}

// Works out the corrected mode and slot on copies and leaves the document alone, so that
// RefreshOperatingChannels can store the result and IsOperatingChannelCurrent can merely compare
// with it.
OperatingState RefreshedOperatingState(const RadioDoc& doc, Side side) {
  OperatingState state;
  state.side_mode = ImageByte(doc, SideModeOffset(side));
  state.memory_slot =
      ImageByte(doc, kCurrentMemorySlotOffset + SideIndex(side));
  std::uint8_t& mode = state.side_mode;
  std::uint8_t& slot = state.memory_slot;

  // The call channel stays active only with slot 0; a memory slot is
  // either a programmed scan-limit channel or falls back to channel 1.
  if (!GetBit(mode, kSideModeCallChannel) || slot != 0) {
    SetBit(mode, kSideModeCallChannel, false);
    int channel = 1;
    if (slot >= 1 && slot <= kScanLimitChannels) {
      channel = ChannelCount(doc) - kScanLimitChannels + slot;
    } else {
      slot = kFirstChannelSlot;
    }
    // For channel 1 this changes nothing, as slot is already kFirstChannelSlot; channel 1 is
    // therefore chosen even when it is free.
    if (!IsChannelProgrammed(doc, side, channel)) slot = kFirstChannelSlot;
  }
  SetBit(mode, kSideModeClearedByRefresh, false);

  // The call channel outranks memory mode, and memory mode outranks the VFO. The offsets have to
  // be taken after the slot is corrected above.
  if (GetBit(mode, kSideModeCallChannel)) {
    SetBit(mode, kSideModeMemory, false);
    state.record_offset = RecordOffset(side, 0);
    state.tag_offset = TagOffset(side, 0);
  } else if (GetBit(mode, kSideModeMemory)) {
    state.record_offset = RecordOffset(side, slot);
    state.tag_offset = TagOffset(side, slot);
  } else {
    const bool vfo_b =
        GetBit(ImageByte(doc, kVfoSelectOffset + SideIndex(side)), kVfoSelectB);
    state.record_offset = VfoEntryOffset(side, vfo_b);
    // A VFO's tag follows its record directly and is not in the tag block that TagOffset
    // addresses.
    state.tag_offset = state.record_offset + kChannelRecordSize;
  }
  return state;
}

int OperatingChannelOffset(Side side) {
  return kOperatingChannelOffset + kOperatingChannelStride * SideIndex(side);
}

// Stores the corrected mode and slot, then copies the chosen record and tag into the operating
// channel. It has to run after an edit to the source record for the copy to match again.
void RefreshOperatingChannels(RadioDoc& doc) {
  for (Side side : {Side::kLeft, Side::kRight}) {
    const OperatingState state = RefreshedOperatingState(doc, side);
    ImageByte(doc, SideModeOffset(side)) = state.side_mode;
    ImageByte(doc, kCurrentMemorySlotOffset + SideIndex(side)) =
        state.memory_slot;
    std::uint8_t* operating = ImageAt(doc, OperatingChannelOffset(side));
    std::memmove(operating, ImageAt(doc, state.record_offset),
                 kChannelRecordSize);
    std::memmove(operating + kChannelRecordSize, ImageAt(doc, state.tag_offset),
                 kAlphaTagSize);
  }
}

// Compares only the record and tag bytes; a mode or slot byte that a refresh would correct does
// not by itself make the result false.
bool IsOperatingChannelCurrent(const RadioDoc& doc, Side side) {
  const OperatingState state = RefreshedOperatingState(doc, side);
  const std::uint8_t* operating = ImageAt(doc, OperatingChannelOffset(side));
  return std::memcmp(operating, ImageAt(doc, state.record_offset),
                     kChannelRecordSize) == 0 &&
         std::memcmp(operating + kChannelRecordSize,
                     ImageAt(doc, state.tag_offset), kAlphaTagSize) == 0;
}

// The radio's tag wins over the typed name only if the record says it has one, alpha mode is on
// and the typed name would encode differently. When both encode alike the typed form is kept,
// since it may hold more than the tag can show.
std::string ShownChannelName(const RadioDoc& doc, Side side, int channel,
                             const std::string& typed) {
  const std::uint8_t* record = ChannelRecordAt(doc, side, channel);
  const bool radio_name = record != nullptr && HasAlphaTag(record) &&
                          IsAlphaMode(doc) &&
                          !AlphaTagShows(doc, side, channel, typed);
  return TrimTrailingSpaces(radio_name ? ReadAlphaTag(doc, side, channel)
                                       : typed);
}

namespace {

// Index 0 and index kChannelsPerSideIndex would be channel 0 of the Left and Right Side, which
// does not exist.
bool IsChannelTextIndex(int channel_index) {
  return channel_index > 0 && channel_index < kChannelTableEntries &&
         channel_index != kChannelsPerSideIndex;
}

}  // namespace

// The pointer leads to an entry of kAlphaTextSize bytes inside the document, or is null for an
// index without a channel.
char* AlphaTextAt(RadioDoc& doc, int channel_index) {
  if (!IsChannelTextIndex(channel_index)) return nullptr;
  return reinterpret_cast<char*>(
      DocBytes(doc, kAlphaTextOffset + kAlphaTextSize * channel_index));
}

const char* AlphaTextAt(const RadioDoc& doc, int channel_index) {
  return AlphaTextAt(const_cast<RadioDoc&>(doc), channel_index);
}

char* ChannelCommentAt(RadioDoc& doc, int channel_index) {
  if (!IsChannelTextIndex(channel_index)) return nullptr;
  return reinterpret_cast<char*>(DocBytes(
      doc, kChannelCommentOffset + kChannelCommentSize * channel_index));
}

const char* ChannelCommentAt(const RadioDoc& doc, int channel_index) {
  return ChannelCommentAt(const_cast<RadioDoc&>(doc), channel_index);
}

// The index comes from ChannelIndex; its 0 for invalid input gives a null entry, and the text is
// dropped.
void SetAlphaText(RadioDoc& doc, int channel_index, const std::string& text) {
  char* entry = AlphaTextAt(doc, channel_index);
  if (entry != nullptr) StoreCutText(entry, text, kAlphaTextMaxBytes);
}

void SetChannelComment(RadioDoc& doc, int channel_index,
                       const std::string& text) {
  char* entry = ChannelCommentAt(doc, channel_index);
  if (entry != nullptr) StoreCutText(entry, text, kCommentMaxBytes);
}

// Goes through all channels of both Sides, scan limits included, and decodes each tag straight
// into the name entry, replacing the name there. Outside alpha mode there are no tags, so each
// name becomes empty.
void TakeNamesFromAlphaTags(RadioDoc& doc) {
  for (Side side : {Side::kLeft, Side::kRight}) {
    const int count = ChannelCount(doc);
    for (int channel = 1; channel <= count; ++channel) {
      char* text = AlphaTextAt(doc, ChannelIndex(side, channel));
      if (text != nullptr) ReadAlphaTag(doc, side, channel, text);
    }
  }
}

}  // namespace corvane
