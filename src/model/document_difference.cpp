// Comparing two documents field by field. The images are laid over each
// other as their exclusive-or; every field whose bits differ becomes an item
// and takes its bits out of it, so that what is left at the end are the
// differing bits outside every field shown: the bytes no editor interprets,
// the carried bits of records, the content of channels free in both.
#include "model/document_difference.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/entry_text.h"
#include "model/frequency.h"
#include "model/paging_fields.h"
#include "model/shown_settings.h"

namespace corvane {
namespace {

constexpr const char* kArrow = " \xE2\x86\x92 ";  // " → "
constexpr const char* kNoText = "(none)";
constexpr int kScanLimitSlots = 4;
constexpr int kSlotsPerSide = 60;
// Offsets listed in the line of bytes outside the fields; more are counted.
constexpr std::size_t kListedOffsets = 32;
// Room for every channel of both Sides without growing.
constexpr std::size_t kReservedItems = 2 * kSlotsPerSide + 16;

// ---------------------------------------------------------------------------
// Where the fields lie.

int MemorySlotOffsetOf(Side side) {
  return kCurrentMemorySlotOffset + SideIndex(side);
}
int VfoSelectOffsetOf(Side side) { return kVfoSelectOffset + SideIndex(side); }

// The bits of a channel record that each field covers, found from the
// record codec itself: a record of all ones with the field set to zero
// keeps exactly the other bits.
using RecordMask = std::array<std::uint8_t, kChannelRecordSize>;

template <typename Clear>
RecordMask MaskOf(Clear clear) {
  std::uint8_t record[kChannelRecordSize];
  std::memset(record, 0xFF, sizeof record);
  clear(record);
  RecordMask mask{};
  for (int i = 0; i < kChannelRecordSize; ++i)
    mask[i] = static_cast<std::uint8_t>(~record[i]);
  return mask;
}

struct RecordFieldMask {
  std::uint32_t field;
  RecordMask mask;
  std::uint64_t words[2];  // the mask as two words, for quick tests
};

RecordFieldMask FieldMask(std::uint32_t field, const RecordMask& mask) {
  RecordFieldMask f{field, mask, {0, 0}};
  std::memcpy(f.words, mask.data(), sizeof f.words);
  return f;
}

// Record fields in the order their line reads.
const std::vector<RecordFieldMask>& RecordFields() {
  static const std::vector<RecordFieldMask> fields = {
      FieldMask(kFieldReceive,
                MaskOf([](std::uint8_t* r) { SetRxFrequency(r, 0); })),
      FieldMask(kFieldShift, MaskOf([](std::uint8_t* r) {
                  SetOffsetOrTx(r, 0);
                  SetShiftMode(r, 0);
                })),
      FieldMask(kFieldTone, MaskOf([](std::uint8_t* r) {
                  SetToneMode(r, ToneMode::kNone);
                  SetToneIndex(r, 0);
                })),
      FieldMask(kFieldStep,
                MaskOf([](std::uint8_t* r) { SetStepIndex(r, 0); })),
      FieldMask(kFieldPower, MaskOf([](std::uint8_t* r) {
                  SetPowerLevel(r, 0);
                  SetHighPower(r, false);
                })),
      FieldMask(kFieldPage, MaskOf([](std::uint8_t* r) { SetPageMode(r, 0); })),
      FieldMask(kFieldSkip,
                MaskOf([](std::uint8_t* r) { SetSkipScan(r, false); })),
      FieldMask(kFieldAmReceive,
                MaskOf([](std::uint8_t* r) { SetAmReceive(r, false); })),
      FieldMask(kFieldSplinter,
                MaskOf([](std::uint8_t* r) { SetSplinterFlag(r, 0); })),
      FieldMask(kFieldName,
                MaskOf([](std::uint8_t* r) { SetHasAlphaTag(r, false); })),
  };
  return fields;
}

// Fields a call channel or VFO has: no skip, name or comment.
constexpr std::uint32_t kVfoFields = kFieldReceive | kFieldShift | kFieldTone |
                                     kFieldStep | kFieldPower | kFieldPage |
                                     kFieldAmReceive | kFieldSplinter;

// ---------------------------------------------------------------------------
// The exclusive-or of the two images, from which fields take their bits.

class ImageXor {
  static constexpr int kWord = 8;
  // The image rounded up to whole words; the bytes past it stay zero.
  static constexpr int kPaddedSize =
      (kCloneImageSize + kWord - 1) / kWord * kWord;

 public:
  ImageXor(const RadioDoc& a, const RadioDoc& b) {
    // Eight bytes at a time: the whole image is read on every compare.
    const std::uint8_t* x = a.Image();
    const std::uint8_t* y = b.Image();
    int i = 0;
    for (; i + kWord <= kCloneImageSize; i += kWord) {
      std::uint64_t u, v;
      std::memcpy(&u, x + i, kWord);
      std::memcpy(&v, y + i, kWord);
      u ^= v;
      std::memcpy(bits_.data() + i, &u, kWord);
    }
    for (; i < kCloneImageSize; ++i)
      bits_[i] = static_cast<std::uint8_t>(x[i] ^ y[i]);
    for (; i < kPaddedSize; ++i) bits_[i] = 0;
  }

  bool Differs(int offset, std::uint8_t mask) const {
    return (bits_[offset] & mask) != 0;
  }
  bool RangeDiffers(int offset, int size) const {
    for (int i = 0; i < size; ++i)
      if (bits_[offset + i] != 0) return true;
    return false;
  }
  void Take(int offset, std::uint8_t mask) {
    bits_[offset] = static_cast<std::uint8_t>(bits_[offset] & ~mask);
  }
  void TakeRange(int offset, int size) {
    std::memset(bits_.data() + offset, 0, static_cast<std::size_t>(size));
  }
  // Takes the bits of `span` when any of them differs; true then.
  bool TakeIfDiffers(int offset, std::uint8_t mask) {
    if (!Differs(offset, mask)) return false;
    Take(offset, mask);
    return true;
  }
  bool TakeRangeIfDiffers(int offset, int size) {
    if (!RangeDiffers(offset, size)) return false;
    TakeRange(offset, size);
    return true;
  }
  // The record fields among `wanted` whose bits differ at `offset`; their
  // bits are taken.
  std::uint32_t TakeRecordFields(int offset, std::uint32_t wanted) {
    std::uint64_t x[2];
    std::memcpy(x, bits_.data() + offset, sizeof x);
    if ((x[0] | x[1]) == 0) return 0;
    std::uint32_t fields = 0;
    for (const RecordFieldMask& f : record_fields_) {
      if ((x[0] | x[1]) == 0) break;  // every differing bit is placed
      if ((wanted & f.field) == 0 ||
          ((x[0] & f.words[0]) | (x[1] & f.words[1])) == 0)
        continue;
      fields |= f.field;
      x[0] &= ~f.words[0];
      x[1] &= ~f.words[1];
    }
    std::memcpy(bits_.data() + offset, x, sizeof x);
    return fields;
  }

  std::vector<int> Remaining() const {
    std::vector<int> offsets;
    for (int start = 0; start < kPaddedSize; start += kWord) {
      std::uint64_t word;
      std::memcpy(&word, bits_.data() + start, kWord);
      if (word == 0) continue;
      for (int i = start; i < start + kWord; ++i)
        if (bits_[i] != 0) offsets.push_back(i);
    }
    return offsets;
  }

 private:
  std::array<std::uint8_t, kPaddedSize> bits_;
  const std::vector<RecordFieldMask>& record_fields_ = RecordFields();
};

// ---------------------------------------------------------------------------
// Channels, compared slot by slot so that documents in different A/N modes
// line up: a slot one document has no channel in counts as free there.

struct SlotView {
  const RadioDoc& doc;
  int channel;  // 0 when the document has no channel in the slot
  bool programmed;
};

SlotView ViewSlot(const RadioDoc& doc, Side side, int slot) {
  const int channel = ChannelOfSlot(doc, slot);
  const BitmapBit used = SlotBitmapBit(kUsedBitmapOffset, side, slot);
  return {doc, channel,
          channel != 0 && (ImageByte(doc, used.offset) & used.mask) == 0};
}

// The entry's text: what lies before its NUL, within its room.
const char* EntryAt(const SlotView& v, Side side, bool comment) {
  if (v.channel == 0) return "";
  const int index = ChannelIndex(side, v.channel);
  return comment ? ChannelCommentAt(v.doc, index) : AlphaTextAt(v.doc, index);
}

bool SameEntryText(const char* a, const char* b, int room) {
  for (int i = 0; i < room; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == '\0') return true;
  }
  return true;
}

std::string TypedName(const SlotView& v, Side side) {
  if (v.channel == 0) return std::string();
  return EntryText(AlphaTextAt(v.doc, ChannelIndex(side, v.channel)),
                   kAlphaTextSize);
}

std::string Comment(const SlotView& v, Side side) {
  if (v.channel == 0) return std::string();
  return EntryText(ChannelCommentAt(v.doc, ChannelIndex(side, v.channel)),
                   kChannelCommentSize);
}

// The channel's name as it shows: in the image alone only the radio's name
// counts, in the document the name as typed too.
std::string ShownName(const SlotView& v, Side side, CompareScope scope) {
  if (v.channel == 0) return std::string();
  return ShownChannelName(
      v.doc, side, v.channel,
      scope == CompareScope::kDocument ? TypedName(v, side) : std::string());
}

class Comparer {
 public:
  Comparer(const RadioDoc& a, const RadioDoc& b, CompareScope scope)
      : a_(a), b_(b), scope_(scope), x_(a, b) {
    alpha_a_ = IsAlphaMode(a);
    alpha_b_ = IsAlphaMode(b);
    texts_differ_ =
        scope == CompareScope::kDocument &&
        (std::memcmp(a.data() + kAlphaTextOffset, b.data() + kAlphaTextOffset,
                     kAlphaTextSize * kChannelTableEntries) != 0 ||
         std::memcmp(a.data() + kChannelCommentOffset,
                     b.data() + kChannelCommentOffset,
                     kChannelCommentSize * kChannelTableEntries) != 0);
  }

  DocumentDifference Run() {
    DocumentDifference d;
    d.scope = scope_;
    d.items.reserve(kReservedItems);
    items_ = &d.items;
    // A switch of A/N mode rewrites the space of slots 40-59 (records on
    // one side, names on the other): the setting's line stands for it.
    if (alpha_a_ != alpha_b_) {
      for (Side side : {Side::kLeft, Side::kRight})
        x_.TakeRange(SideBlockOffset(side) + kAlphaTagBlockOffset,
                     kPageCodeBlockInSide - kAlphaTagBlockOffset);
    }
    for (Side side : {Side::kLeft, Side::kRight}) CompareChannels(side);
    for (Side side : {Side::kLeft, Side::kRight}) CompareVfos(side);
    CompareSettings(PanelSettings(), DifferenceGroup::kPanelSetting);
    ComparePageCodes();
    CompareTxMessages();
    CompareSettings(PagingOptionSettings(), DifferenceGroup::kPagingOption);
    CompareAutodial();
    if (scope_ == CompareScope::kDocument) {
      CompareFileComment();
      CompareFileBytes(d.file_offsets);
    }
    d.image_offsets = x_.Remaining();
    return d;
  }

 private:
  void Add(DifferenceGroup group, Side side, int index, std::uint32_t fields) {
    items_->push_back(DifferenceItem{group, side, index, fields});
  }

  void CompareChannels(Side side) {
    // The list's order: channels 1 up, then L1, U1, L2, U2.
    for (int slot = kScanLimitSlots + 1; slot < kSlotsPerSide; ++slot)
      CompareChannel(side, slot);
    for (int slot = 1; slot <= kScanLimitSlots; ++slot)
      CompareChannel(side, slot);
  }

  void CompareChannel(Side side, int slot) {
    const SlotView va = ViewSlot(a_, side, slot);
    const SlotView vb = ViewSlot(b_, side, slot);
    const BitmapBit used = SlotBitmapBit(kUsedBitmapOffset, side, slot);
    const BitmapBit skip = SlotBitmapBit(kSkipBitmapOffset, side, slot);
    const int record = RecordOffset(side, slot);
    // Tags are tags only where both documents hold them.
    const bool tags = alpha_a_ && alpha_b_ && slot < kChannelCountAlpha + 1;
    const int tag = TagOffset(side, slot);

    if (va.programmed != vb.programmed) {
      // Everything the channel owns goes with its programmed state.
      x_.Take(used.offset, used.mask);
      x_.Take(skip.offset, skip.mask);
      x_.TakeRange(record, kChannelRecordSize);
      if (tags) x_.TakeRange(tag, kAlphaTagSize);
      Add(DifferenceGroup::kChannel, side, slot, kFieldProgrammed);
      return;
    }

    std::uint32_t fields = 0;
    const bool typed_differs =
        texts_differ_ &&
        !SameEntryText(EntryAt(va, side, false), EntryAt(vb, side, false),
                       kAlphaTextSize);
    const bool comment_differs =
        texts_differ_ &&
        !SameEntryText(EntryAt(va, side, true), EntryAt(vb, side, true),
                       kChannelCommentSize);
    if (va.programmed) {
      std::uint32_t wanted = kVfoFields | kFieldSkip | kFieldName;
      if (alpha_a_ != alpha_b_) {
        // The switch of A/N mode sets or clears whether each channel shows
        // its tag: the setting's line says so, the name says the rest.
        x_.TakeRecordFields(record, kFieldName);
        wanted &= ~kFieldName;
      }
      fields = x_.TakeRecordFields(record, wanted);
      if (x_.TakeIfDiffers(skip.offset, skip.mask)) fields |= kFieldSkip;
      if (tags && x_.TakeRangeIfDiffers(tag, kAlphaTagSize))
        fields |= kFieldName;
      // A name that A/N mode shows or hides.
      if ((fields & kFieldName) == 0 && !typed_differs &&
          alpha_a_ != alpha_b_ &&
          ShownName(va, side, scope_) != ShownName(vb, side, scope_))
        fields |= kFieldName;
    }
    if (typed_differs) fields |= kFieldName;
    if (comment_differs) fields |= kFieldComment;
    if (fields != 0) Add(DifferenceGroup::kChannel, side, slot, fields);
  }

  void CompareVfos(Side side) {
    const std::uint32_t call =
        x_.TakeRecordFields(RecordOffset(side, 0), kVfoFields);
    if (call != 0) Add(DifferenceGroup::kCallChannel, side, 0, call);
    const std::uint32_t vfo_a =
        x_.TakeRecordFields(VfoEntryOffset(side, false), kVfoFields);
    if (vfo_a != 0) Add(DifferenceGroup::kVfoA, side, 0, vfo_a);
    const std::uint32_t vfo_b =
        x_.TakeRecordFields(VfoEntryOffset(side, true), kVfoFields);
    if (vfo_b != 0) Add(DifferenceGroup::kVfoB, side, 0, vfo_b);

    bool operating = false;
    operating |= x_.TakeIfDiffers(SideModeOffset(side),
                                  kSideModeCallChannel | kSideModeMemory);
    operating |= x_.TakeIfDiffers(MemorySlotOffsetOf(side), 0xFF);
    operating |= x_.TakeIfDiffers(VfoSelectOffsetOf(side), kVfoSelectB);
    if (operating) Add(DifferenceGroup::kOperating, side, 0, 0);
    // The radio's copy of the operating channel follows from the rest
    // while it is what a refresh makes of it in both documents.
    const int copy = OperatingChannelOffset(side);
    if (x_.RangeDiffers(copy, kOperatingChannelStride) &&
        IsOperatingChannelCurrent(a_, side) &&
        IsOperatingChannelCurrent(b_, side))
      x_.TakeRange(copy, kOperatingChannelStride);
  }

  void CompareSettings(const std::vector<ShownSetting>& settings,
                       DifferenceGroup group) {
    for (std::size_t i = 0; i < settings.size(); ++i) {
      const ShownSetting& s = settings[i];
      bool differs = x_.TakeIfDiffers(s.bits.offset, s.bits.mask);
      // The duplex rule moves the audio levels with the mode.
      if (s.kind == SettingKind::kDuplex)
        differs |= x_.TakeRangeIfDiffers(kAudioLevelsOffset, kAudioLevelsSize);
      if (differs) Add(group, Side::kLeft, static_cast<int>(i), 0);
    }
  }

  bool TakeCell(Side side, int cell) {
    return x_.TakeRangeIfDiffers(PageCodeCellOffset(side, cell),
                                 kPageCodeCellSize);
  }

  void ComparePageCodes() {
    // The Personal ID is one value for the operator: one line when both
    // Sides changed alike.
    const int left = PageCodeCellOffset(Side::kLeft, kPersonalIdCell);
    const int right = PageCodeCellOffset(Side::kRight, kPersonalIdCell);
    const bool alike = std::memcmp(ImageAt(a_, left), ImageAt(a_, right),
                                   kPageCodeCellSize) == 0 &&
                       std::memcmp(ImageAt(b_, left), ImageAt(b_, right),
                                   kPageCodeCellSize) == 0;
    if (alike && x_.RangeDiffers(left, kPageCodeCellSize)) {
      TakeCell(Side::kLeft, kPersonalIdCell);
      TakeCell(Side::kRight, kPersonalIdCell);
      Add(DifferenceGroup::kPersonalId, Side::kLeft, 0, 0);
    }
    for (Side side : {Side::kLeft, Side::kRight}) {
      if (TakeCell(side, kPersonalIdCell))
        Add(DifferenceGroup::kPersonalId, side, 1, 0);
      for (int code = 1; code <= kCodeMemoryCount; ++code)
        if (TakeCell(side, kFirstCodeMemoryCell + code - 1))
          Add(DifferenceGroup::kPageCode, side, code, 0);
    }
  }

  void CompareTxMessages() {
    for (int k = 0; k < kTxMessageCount; ++k) {
      const int offset = TxMessageFieldOffset(k);
      // The text and its terminator; what follows the terminator is not
      // part of the message.
      const int used = std::max(TxMessageLength(ImageAt(a_, offset)),
                                TxMessageLength(ImageAt(b_, offset))) +
                       1;
      if (x_.TakeRangeIfDiffers(offset, used))
        Add(DifferenceGroup::kTxMessage, Side::kLeft, k, 0);
    }
  }

  void CompareAutodial() {
    // Rows 1-9, then the row labelled "0".
    for (int row = 1; row <= kAutodialCount; ++row) {
      const int entry = row == kAutodialCount ? 0 : row;
      const int offset = AutodialEntryOffset(entry);
      std::uint32_t fields = 0;
      if (x_.TakeRangeIfDiffers(offset + kAutodialNameByte, kAutodialNameChars))
        fields |= kFieldAutodialName;
      // The count and the digits in use; digits past both counts are not
      // part of the number.
      const int digits = std::max(AutodialDigitCount(ImageAt(a_, offset)),
                                  AutodialDigitCount(ImageAt(b_, offset)));
      if (x_.TakeRangeIfDiffers(offset + kAutodialCountByte, 1 + digits))
        fields |= kFieldAutodialNumber;
      if (fields != 0)
        Add(DifferenceGroup::kAutodial, Side::kLeft, entry, fields);
    }
  }

  void CompareFileComment() {
    if (FileComment(a_) != FileComment(b_))
      Add(DifferenceGroup::kFileComment, Side::kLeft, 0, 0);
  }

  void CompareFileBytes(std::vector<int>& offsets) const {
    // The header before the comment, and the reserved bytes after the
    // image.
    for (int i = 0; i < kDocCommentOffset; ++i)
      if (a_.bytes[i] != b_.bytes[i]) offsets.push_back(i);
    for (int i = kDocReservedOffset; i < kDocReservedOffset + kDocReservedSize;
         ++i)
      if (a_.bytes[i] != b_.bytes[i]) offsets.push_back(i);
  }

 public:
  static std::string FileComment(const RadioDoc& doc) {
    return EntryText(
        reinterpret_cast<const char*>(doc.data()) + kDocCommentOffset,
        kDocCommentSize);
  }

 private:
  const RadioDoc& a_;
  const RadioDoc& b_;
  CompareScope scope_;
  ImageXor x_;
  bool alpha_a_ = false;
  bool alpha_b_ = false;
  bool texts_differ_ = false;
  std::vector<DifferenceItem>* items_ = nullptr;
};

// ---------------------------------------------------------------------------
// Words.

std::string OrNone(const std::string& text) {
  return text.empty() ? std::string(kNoText) : text;
}

std::string Change(const std::string& before, const std::string& after) {
  return OrNone(before) + kArrow + OrNone(after);
}

std::string Hex(const std::uint8_t* bytes, const std::uint8_t* masks,
                int count) {
  std::string text;
  char cell[4];
  for (int i = 0; i < count; ++i) {
    if (masks != nullptr && masks[i] == 0) continue;
    const unsigned value = masks != nullptr ? (bytes[i] & masks[i]) : bytes[i];
    std::snprintf(cell, sizeof cell, "%02X", value);
    if (!text.empty()) text += ' ';
    text += cell;
  }
  return text;
}

// Two shown values of a field. When they read the same although the stored
// bits differ, the stored bytes say how.
std::string ChangeOrStored(std::string before, std::string after,
                           const std::string& stored_before,
                           const std::string& stored_after) {
  if (before == after) {
    before = OrNone(before) + " [" + stored_before + "]";
    after = OrNone(after) + " [" + stored_after + "]";
  }
  return Change(before, after);
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

std::string ShiftText(const std::uint8_t* r, bool detailed) {
  switch (ShiftMode(r)) {
    case kShiftMinus:
      return "minus " + FormatShift(OffsetOrTx(r));
    case kShiftPlus:
      return "plus " + FormatShift(OffsetOrTx(r));
    case kShiftSeparateTx:
      return "transmit " + FormatFrequency(OffsetOrTx(r));
    default:
      return detailed ? "simplex (" + FormatShift(OffsetOrTx(r)) + " kept)"
                      : "simplex";
  }
}

std::string ToneWords(const std::uint8_t* r, bool detailed) {
  const std::string tone = ToneText(ShownToneIndex(r));
  const ToneMode mode = ToneModeOf(r);
  if (DecodesTone(mode)) return tone + " encode and decode";
  if (EncodesTone(mode)) return tone + " encode";
  return detailed ? "none (" + tone + " kept)" : "none";
}

std::string PowerText(const std::uint8_t* r, bool detailed) {
  const int choice = PowerChoice(r);
  std::string text = kPowerTexts[choice];
  if (detailed && choice == kPowerChoiceHigh)
    text += std::string(" (") + kPowerTexts[PowerLevel(r)] + " kept)";
  return text;
}

using RecordText = std::string (*)(const std::uint8_t* record, bool detailed);

struct RecordFieldWords {
  std::uint32_t field;
  const char* label;
  RecordText text;
};

const RecordFieldWords kRecordWords[] = {
    {kFieldReceive, "Receive",
     [](const std::uint8_t* r, bool) {
       return FormatFrequency(RxFrequency(r));
     }},
    {kFieldShift, "Shift", ShiftText},
    {kFieldTone, "Tone", ToneWords},
    {kFieldStep, "Step",
     [](const std::uint8_t* r, bool) {
       return std::string(kStepTexts[ShownStepIndex(r)]);
     }},
    {kFieldPower, "Power", PowerText},
    {kFieldPage, "Page",
     [](const std::uint8_t* r, bool) {
       return std::string(kPageModeTexts[ShownPageMode(r)]);
     }},
    {kFieldAmReceive, "AM receive",
     [](const std::uint8_t* r, bool) {
       return std::string(OnOff(AmReceive(r)));
     }},
    {kFieldSplinter, "Splinter flag",
     [](const std::uint8_t* r, bool) {
       return std::to_string(SplinterFlag(r));
     }},
};

// The record field's words: its label and both values, the stored bits
// when the values read the same.
std::string RecordFieldChange(const RecordFieldWords& w, const std::uint8_t* a,
                              const std::uint8_t* b) {
  std::string before = w.text(a, false);
  std::string after = w.text(b, false);
  if (before == after) {
    before = w.text(a, true);
    after = w.text(b, true);
  }
  if (before == after) {
    for (const RecordFieldMask& f : RecordFields()) {
      if (f.field != w.field) continue;
      return std::string(w.label) + " " +
             ChangeOrStored(before, after,
                            Hex(a, f.mask.data(), kChannelRecordSize),
                            Hex(b, f.mask.data(), kChannelRecordSize));
    }
  }
  return std::string(w.label) + " " + Change(before, after);
}

void AppendRecordFields(std::string& line, std::uint32_t fields,
                        const std::uint8_t* a, const std::uint8_t* b,
                        std::uint32_t only) {
  for (const RecordFieldWords& w : kRecordWords) {
    if ((fields & w.field & only) == 0) continue;
    if (line.back() != ' ') line += "; ";
    line += RecordFieldChange(w, a, b);
  }
}

std::string SlotLabel(const RadioDoc& a, const RadioDoc& b, Side side,
                      int slot) {
  const int channel_a = ChannelOfSlot(a, slot);
  if (channel_a != 0) return ChannelLabel(a, side, channel_a);
  return ChannelLabel(b, side, ChannelOfSlot(b, slot));
}

class Wording {
 public:
  Wording(const RadioDoc& a, const RadioDoc& b, CompareScope scope)
      : a_(a), b_(b), scope_(scope) {}

  std::string Line(const DifferenceItem& item) const {
    switch (item.group) {
      case DifferenceGroup::kChannel:
        return ChannelLine(item);
      case DifferenceGroup::kCallChannel:
        return RecordLine(item, "call channel", RecordOffset(item.side, 0));
      case DifferenceGroup::kVfoA:
        return RecordLine(item, "VFO A", VfoEntryOffset(item.side, false));
      case DifferenceGroup::kVfoB:
        return RecordLine(item, "VFO B", VfoEntryOffset(item.side, true));
      case DifferenceGroup::kOperating:
        return OperatingLine(item.side);
      case DifferenceGroup::kPanelSetting:
        return SettingLine(PanelSettings()[item.index]);
      case DifferenceGroup::kPersonalId:
        return PageCodeLine(item.index == 0 ? "Personal ID (P)"
                                            : std::string(SideName(item.side)) +
                                                  " Personal ID (P)",
                            item.side, kPersonalIdCell, false);
      case DifferenceGroup::kPageCode:
        return PageCodeLine(std::string(SideName(item.side)) + " page code " +
                                std::to_string(item.index),
                            item.side, kFirstCodeMemoryCell + item.index - 1,
                            true);
      case DifferenceGroup::kTxMessage:
        return TxMessageLine(item.index);
      case DifferenceGroup::kPagingOption:
        return SettingLine(PagingOptionSettings()[item.index]);
      case DifferenceGroup::kAutodial:
        return AutodialLine(item);
      case DifferenceGroup::kFileComment:
        return "File comment: " +
               Change(Comparer::FileComment(a_), Comparer::FileComment(b_));
    }
    return std::string();
  }

 private:
  std::string ChannelLine(const DifferenceItem& item) const {
    const Side side = item.side;
    const int slot = item.index;
    const SlotView va = ViewSlot(a_, side, slot);
    const SlotView vb = ViewSlot(b_, side, slot);
    std::string line = std::string(SideName(side)) + " " +
                       SlotLabel(a_, b_, side, slot) + ": ";
    if ((item.fields & kFieldProgrammed) != 0) {
      if (va.programmed) return line + "programmed" + kArrow + "free";
      const std::uint8_t* r = ImageAt(b_, RecordOffset(side, slot));
      line += std::string("free") + kArrow + "programmed, Receive " +
              FormatFrequency(RxFrequency(r));
      const std::string name = ShownName(vb, side, scope_);
      if (!name.empty()) line += ", Name " + name;
      return line;
    }
    const std::uint8_t* ra = ImageAt(a_, RecordOffset(side, slot));
    const std::uint8_t* rb = ImageAt(b_, RecordOffset(side, slot));
    AppendRecordFields(line, item.fields, ra, rb,
                       kVfoFields & ~(kFieldAmReceive | kFieldSplinter));
    if ((item.fields & kFieldSkip) != 0) {
      if (line.back() != ' ') line += "; ";
      const bool skip_a = IsChannelSkipped(a_, side, va.channel);
      const bool skip_b = IsChannelSkipped(b_, side, vb.channel);
      std::string before = OnOff(skip_a);
      std::string after = OnOff(skip_b);
      if (before == after) {
        // The scan list and the record's own skip flag disagree.
        before += std::string(" (record ") + OnOff(SkipScan(ra)) + ")";
        after += std::string(" (record ") + OnOff(SkipScan(rb)) + ")";
      }
      line += "Skip " + Change(before, after);
    }
    AppendRecordFields(line, item.fields, ra, rb,
                       kFieldAmReceive | kFieldSplinter);
    if ((item.fields & kFieldName) != 0) {
      if (line.back() != ' ') line += "; ";
      line += "Name " + NameChange(va, vb, side, slot);
    }
    if ((item.fields & kFieldComment) != 0) {
      if (line.back() != ' ') line += "; ";
      line += "Comment " + Change(Comment(va, side), Comment(vb, side));
    }
    return line;
  }

  std::string NameChange(const SlotView& va, const SlotView& vb, Side side,
                         int slot) const {
    const std::string before = ShownName(va, side, scope_);
    const std::string after = ShownName(vb, side, scope_);
    if (before != after) return Change(before, after);
    // The same name shows: say what is stored differently.
    auto stored = [&](const SlotView& v) {
      const std::uint8_t* r = ImageAt(v.doc, RecordOffset(side, slot));
      std::string text = std::string("shown ") + OnOff(HasAlphaTag(r));
      if (IsAlphaMode(v.doc) && v.channel != 0)
        text += ", tag " + ReadAlphaTag(v.doc, side, v.channel);
      if (scope_ == CompareScope::kDocument)
        text += ", typed " + OrNone(TypedName(v, side));
      return text;
    };
    return ChangeOrStored(before, after, stored(va), stored(vb));
  }

  std::string RecordLine(const DifferenceItem& item, const char* what,
                         int offset) const {
    std::string line = std::string(SideName(item.side)) + " " + what + ": ";
    AppendRecordFields(line, item.fields, ImageAt(a_, offset),
                       ImageAt(b_, offset), kVfoFields);
    return line;
  }

  std::string OperatingText(const RadioDoc& doc, Side side) const {
    const std::uint8_t mode = ImageByte(doc, SideModeOffset(side));
    const int slot = ImageByte(doc, MemorySlotOffsetOf(side));
    if ((mode & kSideModeCallChannel) != 0) return "call channel";
    if ((mode & kSideModeMemory) != 0) {
      const int channel = ChannelOfSlot(doc, slot);
      if (channel == 0) return "memory slot " + std::to_string(slot);
      return "memory channel " + ChannelLabel(doc, side, channel);
    }
    return (ImageByte(doc, VfoSelectOffsetOf(side)) & kVfoSelectB) != 0
               ? "VFO B"
               : "VFO A";
  }

  std::string OperatingLine(Side side) const {
    auto stored = [&](const RadioDoc& doc) {
      const std::uint8_t bytes[] = {
          static_cast<std::uint8_t>(ImageByte(doc, SideModeOffset(side)) &
                                    (kSideModeCallChannel | kSideModeMemory)),
          ImageByte(doc, MemorySlotOffsetOf(side)),
          static_cast<std::uint8_t>(ImageByte(doc, VfoSelectOffsetOf(side)) &
                                    kVfoSelectB)};
      return Hex(bytes, nullptr, 3);
    };
    return std::string(SideName(side)) + " operating channel: " +
           ChangeOrStored(OperatingText(a_, side), OperatingText(b_, side),
                          stored(a_), stored(b_));
  }

  std::string SettingLine(const ShownSetting& s) const {
    auto stored = [&](const RadioDoc& doc) {
      std::string text = Hex(ImageAt(doc, s.bits.offset), &s.bits.mask, 1);
      if (s.kind == SettingKind::kDuplex)
        text += ", levels " + Hex(ImageAt(doc, kAudioLevelsOffset), nullptr,
                                  kAudioLevelsSize);
      return text;
    };
    return std::string(s.label) + ": " +
           ChangeOrStored(ShownSettingText(a_, s), ShownSettingText(b_, s),
                          stored(a_), stored(b_));
  }

  std::string PageCodeLine(const std::string& label, Side side, int cell,
                           bool decode_flag) const {
    auto shown = [&](const RadioDoc& doc) {
      const std::uint8_t* c = ImageAt(doc, PageCodeCellOffset(side, cell));
      std::string text = PageCodeText(c);
      if (decode_flag && !text.empty() && (c[0] & kPageCodeDecodeFlag) != 0)
        text += " decode";
      return text;
    };
    auto stored = [&](const RadioDoc& doc) {
      return Hex(ImageAt(doc, PageCodeCellOffset(side, cell)), nullptr,
                 kPageCodeCellSize);
    };
    return label + ": " +
           ChangeOrStored(shown(a_), shown(b_), stored(a_), stored(b_));
  }

  std::string TxMessageLine(int k) const {
    const int offset = TxMessageFieldOffset(k);
    const std::string name = k == 0 ? "ID" : std::to_string(k);
    const int used = std::max(TxMessageLength(ImageAt(a_, offset)),
                              TxMessageLength(ImageAt(b_, offset))) +
                     1;
    return "Transmit message " + name + ": " +
           ChangeOrStored(TxMessageText(ImageAt(a_, offset)),
                          TxMessageText(ImageAt(b_, offset)),
                          Hex(ImageAt(a_, offset), nullptr, used),
                          Hex(ImageAt(b_, offset), nullptr, used));
  }

  std::string AutodialLine(const DifferenceItem& item) const {
    const int offset = AutodialEntryOffset(item.index);
    const std::uint8_t* ea = ImageAt(a_, offset);
    const std::uint8_t* eb = ImageAt(b_, offset);
    std::string line = "Autodial " + std::to_string(item.index) + ": ";
    if ((item.fields & kFieldAutodialName) != 0) {
      line += "Name " +
              ChangeOrStored(
                  AutodialNameText(ea), AutodialNameText(eb),
                  Hex(ea + kAutodialNameByte, nullptr, kAutodialNameChars),
                  Hex(eb + kAutodialNameByte, nullptr, kAutodialNameChars));
    }
    if ((item.fields & kFieldAutodialNumber) != 0) {
      if (line.back() != ' ') line += "; ";
      const int used =
          1 + std::max(AutodialDigitCount(ea), AutodialDigitCount(eb));
      line += "Number " +
              ChangeOrStored(WithStarHash(AutodialNumberText(ea), true),
                             WithStarHash(AutodialNumberText(eb), true),
                             Hex(ea, nullptr, used), Hex(eb, nullptr, used));
    }
    return line;
  }

  const RadioDoc& a_;
  const RadioDoc& b_;
  CompareScope scope_;
};

std::string OffsetList(const std::vector<int>& offsets, const char* format) {
  std::string text;
  char cell[16];
  for (std::size_t i = 0; i < offsets.size() && i < kListedOffsets; ++i) {
    std::snprintf(cell, sizeof cell, format, offsets[i]);
    if (!text.empty()) text += ", ";
    text += cell;
  }
  if (offsets.size() > kListedOffsets)
    text +=
        ", and " + std::to_string(offsets.size() - kListedOffsets) + " more";
  return text;
}

std::string CountOf(std::size_t count, const char* what) {
  return std::to_string(count) + " " + what;
}

}  // namespace

DocumentDifference CompareDocuments(const RadioDoc& before,
                                    const RadioDoc& after, CompareScope scope) {
  if (before == after) {
    DocumentDifference same;
    same.scope = scope;
    return same;
  }
  return Comparer(before, after, scope).Run();
}

std::vector<std::string> DifferenceLines(const RadioDoc& before,
                                         const RadioDoc& after,
                                         const DocumentDifference& difference) {
  std::vector<std::string> lines;
  const Wording wording(before, after, difference.scope);
  for (const DifferenceItem& item : difference.items)
    lines.push_back(wording.Line(item));
  if (!difference.image_offsets.empty()) {
    const std::size_t n = difference.image_offsets.size();
    lines.push_back(CountOf(n, n == 1 ? "byte" : "bytes") +
                    " outside the edited fields " +
                    (n == 1 ? "differs: " : "differ: ") +
                    OffsetList(difference.image_offsets, "0x%03X"));
  }
  if (!difference.file_offsets.empty()) {
    const std::size_t n = difference.file_offsets.size();
    lines.push_back(CountOf(n, n == 1 ? "byte" : "bytes") +
                    " of the file outside the image and its texts " +
                    (n == 1 ? "differs: " : "differ: ") +
                    OffsetList(difference.file_offsets, "%d"));
  }
  return lines;
}

std::vector<std::string> DescribeDifference(const RadioDoc& before,
                                            const RadioDoc& after,
                                            CompareScope scope) {
  const DocumentDifference difference = CompareDocuments(before, after, scope);
  if (difference.Same())
    return {scope == CompareScope::kImage ? kSameImages : kSameDocuments};
  return DifferenceLines(before, after, difference);
}

}  // namespace corvane
