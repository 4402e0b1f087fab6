// Comparing two documents field by field. The images are laid over each
// other as their exclusive-or; every field whose bits differ becomes an item
// and takes its bits out of it, so that what is left at the end are the
// differing bits outside every field shown: the bytes no editor interprets,
// the carried bits of records, the content of channels free in both.
//
// A comparison runs before a Send and after every read-back, over whole
// documents: it works on words, passes over every region whose bits are all
// equal, reads each channel's state from one word per Side and builds no
// text. The words of a line are made only when the lines are asked for.
#include "model/document_difference.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
#include <immintrin.h>
// The image is laid over in 32-byte blocks where the processor has them,
// chosen when the program runs: the package runs on every x86-64.
#define CORVANE_WIDE_XOR 1
#endif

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

// Sixteen bytes as two words, in the processor's order: masks and the bits
// they test are read alike.
struct Words16 {
  std::uint64_t w[2];
};

Words16 LoadWords(const std::uint8_t* bytes) {
  Words16 words;
  std::memcpy(words.w, bytes, sizeof words.w);
  return words;
}

void StoreWords(std::uint8_t* bytes, const Words16& words) {
  std::memcpy(bytes, words.w, sizeof words.w);
}

// The eight bytes of a slot bitmap as one word: bit n for slot n.
std::uint64_t SlotWord(const std::uint8_t* bitmap) {
  static_assert(kBitmapSize == 8, "a bitmap is one word");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  std::uint64_t word;
  std::memcpy(&word, bitmap, sizeof word);
  return word;
#else
  std::uint64_t word = 0;
  for (int i = 0; i < kBitmapSize; ++i)
    word |= static_cast<std::uint64_t>(bitmap[i]) << (8 * i);
  return word;
#endif
}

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
  Words16 words;  // the mask as two words, for quick tests
};

RecordFieldMask FieldMask(std::uint32_t field, const RecordMask& mask) {
  return RecordFieldMask{field, mask, LoadWords(mask.data())};
}

constexpr std::size_t kRecordFieldCount = 10;
using RecordFieldMasks = std::array<RecordFieldMask, kRecordFieldCount>;

// Record fields in the order their line reads.
const RecordFieldMasks& RecordFields() {
  static const RecordFieldMasks fields = {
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

// A set of record fields with all their bits.
struct FieldSet {
  std::uint32_t fields = 0;
  Words16 bits{{0, 0}};
};

// Tells which fields of a record hold differing bits by table rather than
// field by field. Every byte of the record's two words belongs to at most
// one field, or is shared by several (the flag bytes): the fields of the
// first kind come from which bytes are not zero, those of a shared byte
// from its value.
class RecordFieldFinder {
 public:
  RecordFieldFinder() {
    const RecordFieldMasks& masks = RecordFields();
    for (const RecordFieldMask& f : masks) {
      for (int w = 0; w < 2; ++w) {
        disjoint_ = disjoint_ && (all_.w[w] & f.words.w[w]) == 0;
        all_.w[w] |= f.words.w[w];
      }
    }
    for (int w = 0; w < 2; ++w) {
      std::array<std::uint32_t, 8> owner{};  // the one field of each byte
      for (int byte = 0; byte < 8; ++byte) {
        const int shift = 8 * byte;
        int owners = 0;
        for (const RecordFieldMask& f : masks) {
          if (((f.words.w[w] >> shift) & 0xFF) == 0) continue;
          ++owners;
          owner[byte] = f.field;
        }
        if (owners < 2) continue;
        owner[byte] = 0;
        // The byte's place in the record: the words are in the processor's
        // order.
        const std::uint16_t one = 1;
        std::uint8_t first;
        std::memcpy(&first, &one, 1);
        SharedByte shared{8 * w + (first == 1 ? byte : 7 - byte), {}};
        for (int value = 0; value < 256; ++value)
          for (const RecordFieldMask& f : masks)
            if (((f.words.w[w] >> shift) & static_cast<unsigned>(value)) != 0)
              shared.fields[value] |= f.field;
        shared_[shared_count_++] = shared;
      }
      for (int nonzero = 0; nonzero < 256; ++nonzero)
        for (int byte = 0; byte < 8; ++byte)
          if ((nonzero >> byte) & 1) by_bytes_[w][nonzero] |= owner[byte];
    }
    // The tables side by side, for one base address in a loop.
    for (int i = 0; i < 256; ++i) {
      tables_[i] = by_bytes_[0][i];
      tables_[256 + i] = by_bytes_[1][i];
      for (int k = 0; k < 2 && k < shared_count_; ++k)
        tables_[512 + 256 * k + i] = shared_[k].fields[i];
    }
  }

  FieldSet Set(std::uint32_t fields) const {
    FieldSet set;
    set.fields = fields;
    for (const RecordFieldMask& f : RecordFields()) {
      if ((fields & f.field) == 0) continue;
      set.bits.w[0] |= f.words.w[0];
      set.bits.w[1] |= f.words.w[1];
    }
    return set;
  }

  // The tables for one set of wanted fields, held apart from the finder so
  // that a loop over records keeps them in registers.
  struct Tables {
    // By the nonzero bytes of the first word, of the second word, then by
    // the value of each shared byte.
    const std::uint32_t* fields;
    int flag_bytes[2];
#if defined(__SSE2__)
    __m128i all;
    __m128i wanted_bits;
#endif
    Words16 all_words;
    Words16 wanted_words;
    std::uint32_t wanted;
  };

  // Whether the tables serve: the fields are disjoint and share at most two
  // bytes, as a record's are.
  bool HasTables() const { return disjoint_ && shared_count_ <= 2; }

  Tables TablesFor(const FieldSet& wanted) const {
    Tables t;
    t.fields = tables_.data();
    for (int i = 0; i < 2; ++i)
      t.flag_bytes[i] = i < shared_count_ ? shared_[i].byte : 0;
#if defined(__SSE2__)
    t.all = _mm_loadu_si128(reinterpret_cast<const __m128i*>(all_.w));
    t.wanted_bits =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(wanted.bits.w));
#endif
    t.all_words = all_;
    t.wanted_words = wanted.bits;
    t.wanted = wanted.fields;
    return t;
  }

  // The fields the tables want whose bits differ in the record's sixteen
  // bytes of differing bits at `x`; their bits are taken out of it.
  __attribute__((always_inline)) static std::uint32_t Take(const Tables& t,
                                                           std::uint8_t* x) {
#if defined(__SSE2__)
    const __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
    // Bit n: byte n holds differing bits of a field.
    const unsigned nonzero =
        ~static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_and_si128(bits, t.all), _mm_setzero_si128()))) &
        0xFFFF;
    if (nonzero == 0) return 0;
    const std::uint32_t fields =
        t.fields[nonzero & 0xFF] | t.fields[256 + (nonzero >> 8)] |
        t.fields[512 + x[t.flag_bytes[0]]] | t.fields[768 + x[t.flag_bytes[1]]];
    // The bits of the wanted fields that do not differ are zero already.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(x),
                     _mm_andnot_si128(t.wanted_bits, bits));
#else
    Words16 words = LoadWords(x);
    const unsigned nonzero = NonzeroBytes(words.w[0] & t.all_words.w[0]) |
                             NonzeroBytes(words.w[1] & t.all_words.w[1]) << 8;
    if (nonzero == 0) return 0;
    const std::uint32_t fields =
        t.fields[nonzero & 0xFF] | t.fields[256 + (nonzero >> 8)] |
        t.fields[512 + x[t.flag_bytes[0]]] | t.fields[768 + x[t.flag_bytes[1]]];
    words.w[0] &= ~t.wanted_words.w[0];
    words.w[1] &= ~t.wanted_words.w[1];
    StoreWords(x, words);
#endif
    return fields & t.wanted;
  }

  // The fields of `wanted` whose bits differ in the record's sixteen bytes
  // of differing bits at `x`; their bits are taken out of it.
  std::uint32_t Take(std::uint8_t* x, const FieldSet& wanted) const {
    if (HasTables()) return Take(TablesFor(wanted), x);
    Words16 words = LoadWords(x);
    const std::uint32_t fields = TakeOneByOne(words, wanted.fields);
    StoreWords(x, words);
    return fields;
  }

 private:
  struct SharedByte {
    int byte;                               // within the record
    std::array<std::uint32_t, 256> fields;  // by the byte's value
  };

  // Bit n set when byte n of the word (bits 8n to 8n + 7) is not zero.
  static unsigned NonzeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t high = (((word & kLow7) + kLow7) | word) & ~kLow7;
    // The eight high bits gathered into one byte.
    return static_cast<unsigned>(((high >> 7) * 0x0102040810204080ull) >> 56);
  }

  // Fields whose bits overlap: each takes its bits in the order of its line.
  static std::uint32_t TakeOneByOne(Words16& x, std::uint32_t wanted) {
    std::uint32_t fields = 0;
    for (const RecordFieldMask& f : RecordFields()) {
      const std::uint64_t low = x.w[0] & f.words.w[0];
      const std::uint64_t high = x.w[1] & f.words.w[1];
      if ((wanted & f.field) == 0 || (low | high) == 0) continue;
      fields |= f.field;
      x.w[0] ^= low;
      x.w[1] ^= high;
    }
    return fields;
  }

  Words16 all_{{0, 0}};
  bool disjoint_ = true;
  std::array<std::array<std::uint32_t, 256>, 2> by_bytes_{};
  std::array<std::uint32_t, 4 * 256> tables_{};
  std::array<SharedByte, 16> shared_{};
  int shared_count_ = 0;
};

// The finder and the sets of fields the comparison asks for.
struct RecordFieldSets {
  RecordFieldFinder finder;
  FieldSet channel = finder.Set(kVfoFields | kFieldSkip | kFieldName);
  FieldSet channel_but_name = finder.Set(kVfoFields | kFieldSkip);
  FieldSet name = finder.Set(kFieldName);
  FieldSet vfo = finder.Set(kVfoFields);
};

const RecordFieldSets& FieldSets() {
  static const RecordFieldSets sets;
  return sets;
}

// Which channel each slot holds in either A/N mode, as the model numbers
// them, read once.
struct SlotChannels {
  std::array<int, kSlotsPerSide> channel{};  // 0: no channel in the slot
  std::uint64_t slots = 0;                   // bit n: slot n holds one
};

const SlotChannels& SlotChannelsOf(bool alpha_mode) {
  static const std::array<SlotChannels, 2> tables = [] {
    std::array<SlotChannels, 2> made{};
    static RadioDoc doc;
    for (int mode = 0; mode < 2; ++mode) {
      ImageByte(doc, kAlphaModeByte) = mode == 1 ? kAlphaModeMask : 0;
      for (int slot = 0; slot < kSlotsPerSide; ++slot) {
        const int channel = ChannelOfSlot(doc, slot);
        made[mode].channel[slot] = channel;
        if (channel != 0) made[mode].slots |= std::uint64_t{1} << slot;
      }
    }
    return made;
  }();
  return tables[alpha_mode ? 1 : 0];
}

static_assert(kAlphaTagSize == 8, "a tag is one word");

// ---------------------------------------------------------------------------
// The exclusive-or of the two images, from which fields take their bits.

// The exclusive-or is kept from nine bytes before the image on, so that
// every record, tag and VFO entry (all at image offsets of 7 modulo 8)
// starts one of its 8-byte words, and in groups of eight words. A bit per
// word tells where any bit differs at all; it is set before fields take
// their bits, so that a set bit says only that the word may differ.
constexpr int kLead = 9;
constexpr int kWord = 8;
constexpr int kGroup = 64;
constexpr int kGroupCount = (kLead + kCloneImageSize + kGroup - 1) / kGroup;
constexpr int kSpan = kGroupCount * kGroup;
constexpr int kWordCount = kSpan / kWord;
static_assert(kLead <= kCloneImageOffset &&
                  kCloneImageOffset - kLead + kSpan <= kRadioDocSize,
              "the span stays inside the document");
static_assert((kLead + kSideBlockOffset) % kChannelRecordSize == 0 &&
                  kSideBlockSize % kChannelRecordSize == 0 &&
                  kAlphaTagBlockOffset % kWord == 0,
              "records and tags start words");
static_assert(kChannelRecordSize == 2 * kWord, "a record is two words");
static_assert(kGroupCount <= 64, "a group's bits fill a byte of a word");

// Bits of differing words, bit n of word n / 64 for word n.
using WordBits = std::array<std::uint64_t, (kWordCount + 63) / 64>;

// Writes the exclusive-or of the span at `x` and `y` to `bits` and marks
// the words that differ in `words`.
void XorSpan(const std::uint8_t* x, const std::uint8_t* y, std::uint8_t* bits,
             WordBits& words) {
  // Marks gathered in a register: the stores to `bits` could reach any
  // memory.
  std::uint64_t gathered = 0;
  for (int group = 0; group < kGroupCount; ++group) {
    std::uint64_t marks = 0;
    for (int w = 0; w < kGroup / kWord; ++w) {
      const int i = group * kGroup + w * kWord;
      std::uint64_t u;
      std::uint64_t v;
      std::memcpy(&u, x + i, sizeof u);
      std::memcpy(&v, y + i, sizeof v);
      u ^= v;
      std::memcpy(bits + i, &u, sizeof u);
      marks |= std::uint64_t{u != 0} << w;
    }
    gathered |= marks << (group % 8 * 8);
    if (group % 8 == 7 || group == kGroupCount - 1) {
      words[group / 8] = gathered;
      gathered = 0;
    }
  }
}

#if defined(CORVANE_WIDE_XOR)
__attribute__((target("avx2"))) void XorSpanWide(const std::uint8_t* x,
                                                 const std::uint8_t* y,
                                                 std::uint8_t* bits,
                                                 WordBits& words) {
  const __m256i zero = _mm256_setzero_si256();
  std::uint64_t gathered = 0;
  for (int group = 0; group < kGroupCount; ++group) {
    const int i = group * kGroup;
    const __m256i low = _mm256_xor_si256(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i)),
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i)));
    const __m256i high = _mm256_xor_si256(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i + 32)),
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i + 32)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bits + i), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bits + i + 32), high);
    // One bit per word that is zero.
    const unsigned equal =
        static_cast<unsigned>(_mm256_movemask_pd(
            _mm256_castsi256_pd(_mm256_cmpeq_epi64(low, zero)))) |
        static_cast<unsigned>(_mm256_movemask_pd(
            _mm256_castsi256_pd(_mm256_cmpeq_epi64(high, zero))))
            << 4;
    gathered |= std::uint64_t{~equal & 0xFFu} << (group % 8 * 8);
    if (group % 8 == 7 || group == kGroupCount - 1) {
      words[group / 8] = gathered;
      gathered = 0;
    }
  }
}
#endif

void XorImages(const RadioDoc& a, const RadioDoc& b, std::uint8_t* bits,
               WordBits& words) {
  const std::uint8_t* x = a.Image() - kLead;
  const std::uint8_t* y = b.Image() - kLead;
#if defined(CORVANE_WIDE_XOR)
  static const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  if (wide) {
    XorSpanWide(x, y, bits, words);
    return;
  }
#endif
  XorSpan(x, y, bits, words);
}

// Marks the words that hold the bytes from image offset `offset` on.
void MarkWords(WordBits& words, int offset, int size) {
  for (int w = (kLead + offset) / kWord;
       w <= (kLead + offset + size - 1) / kWord; ++w)
    words[static_cast<std::size_t>(w / 64)] |= std::uint64_t{1} << (w % 64);
}

// The words a list of settings reads, with the audio levels the duplex rule
// moves with the mode.
WordBits SettingWords(const std::vector<ShownSetting>& settings) {
  WordBits words{};
  for (const ShownSetting& s : settings) {
    MarkWords(words, s.bits.offset, 1);
    if (s.kind == SettingKind::kDuplex)
      MarkWords(words, kAudioLevelsOffset, kAudioLevelsSize);
  }
  return words;
}

// The two bits of each slot's record folded into one: bit n of the result
// for bits 2n and 2n + 1.
std::uint64_t FoldPairs(std::uint64_t bits) {
  bits = (bits | bits >> 1) & 0x5555555555555555ull;
  bits = (bits | bits >> 1) & 0x3333333333333333ull;
  bits = (bits | bits >> 2) & 0x0F0F0F0F0F0F0F0Full;
  bits = (bits | bits >> 4) & 0x00FF00FF00FF00FFull;
  bits = (bits | bits >> 8) & 0x0000FFFF0000FFFFull;
  return (bits | bits >> 16) & 0x00000000FFFFFFFFull;
}

class ImageXor {
 public:
  ImageXor(const RadioDoc& a, const RadioDoc& b) {
    XorImages(a, b, bits_.data(), words_);
    // The bytes around the image are not compared.
    std::memset(bits_.data(), 0, kLead);
    std::memset(bits_.data() + kLead + kCloneImageSize, 0,
                kSpan - kLead - kCloneImageSize);
  }

  bool Differs(int offset, std::uint8_t mask) const {
    return (*At(offset) & mask) != 0;
  }
  bool RangeDiffers(int offset, int size) const {
    const int first = (kLead + offset) / kWord;
    const int last = (kLead + offset + size - 1) / kWord;
    if (!AnyWordMarked(first, last)) return false;
    const std::uint8_t* bytes = At(offset);
    int i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, sizeof word);
      if (word != 0) return true;
    }
    for (; i < size; ++i)
      if (bytes[i] != 0) return true;
    return false;
  }
  void Take(int offset, std::uint8_t mask) {
    std::uint8_t* byte = At(offset);
    *byte = static_cast<std::uint8_t>(*byte & ~mask);
  }
  void TakeRange(int offset, int size) {
    std::memset(At(offset), 0, static_cast<std::size_t>(size));
  }
  // Takes the bits of `mask` at `offset` when any of them differs; true
  // then.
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
  // Whether any of `words` is marked.
  bool AnyMarked(const WordBits& words) const {
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < words.size(); ++i) any |= words[i] & words_[i];
    return any != 0;
  }
  // The bitmap at `offset` as a word: bit n for slot n.
  std::uint64_t SlotBits(int offset) const { return SlotWord(At(offset)); }
  // Slots 0-59 of the records from `offset` on that may differ, bit n for
  // slot n; no field has taken their bits yet.
  std::uint64_t RecordsMarked(int offset) const {
    const int first = (kLead + offset) / kWord;
    return FoldPairs(Marks(first, 64)) | FoldPairs(Marks(first + 64, 56)) << 32;
  }
  // `count` tags of 8 bytes from `offset` on that may differ, bit n for
  // tag n.
  std::uint64_t WordsMarked(int offset, int count) const {
    return Marks((kLead + offset) / kWord, count);
  }
  // The differing bits from image offset `offset` on.
  std::uint8_t* BitsAt(int offset) { return At(offset); }
  // The record fields among `wanted` whose bits differ at `offset`; their
  // bits are taken.
  // Inlined into the loops over channels, the hot part of a comparison.
  __attribute__((always_inline)) std::uint32_t TakeRecordFields(
      int offset, const FieldSet& wanted) {
    return sets_.finder.Take(At(offset), wanted);
  }

  std::vector<int> Remaining() const {
    std::vector<int> offsets;
    // The groups with a marked word, in order: byte n of a word of marks
    // holds the marks of its group n.
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (std::uint64_t marks = words_[w]; marks != 0;) {
        const int byte = __builtin_ctzll(marks) / 8;
        marks &= ~(std::uint64_t{0xFF} << (8 * byte));
        const int group = static_cast<int>(8 * w) + byte;
        const std::uint8_t* start = bits_.data() + group * kGroup;
        if (!AnyBit(start)) continue;
        for (int i = 0; i < kGroup; ++i)
          if (start[i] != 0) offsets.push_back(group * kGroup + i - kLead);
      }
    }
    return offsets;
  }

 private:
  // Whether any of the 64 bytes at `group` is not zero.
  static bool AnyBit(const std::uint8_t* group) {
#if defined(__SSE2__)
    const __m128i* blocks = reinterpret_cast<const __m128i*>(group);
    const __m128i any = _mm_or_si128(
        _mm_or_si128(_mm_load_si128(blocks), _mm_load_si128(blocks + 1)),
        _mm_or_si128(_mm_load_si128(blocks + 2), _mm_load_si128(blocks + 3)));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) !=
           0xFFFF;
#else
    std::uint64_t any = 0;
    for (int w = 0; w < kGroup; w += kWord) {
      std::uint64_t word;
      std::memcpy(&word, group + w, sizeof word);
      any |= word;
    }
    return any != 0;
#endif
  }
  std::uint8_t* At(int offset) { return bits_.data() + kLead + offset; }
  const std::uint8_t* At(int offset) const {
    return bits_.data() + kLead + offset;
  }
  // The marks of `count` (1-64) words from word `first` on, bit n for word
  // first + n.
  std::uint64_t Marks(int first, int count) const {
    const int shift = first % 64;
    const std::size_t index = static_cast<std::size_t>(first / 64);
    std::uint64_t marks = words_[index] >> shift;
    if (shift != 0 && index + 1 < words_.size())
      marks |= words_[index + 1] << (64 - shift);
    return count == 64 ? marks : marks & ((std::uint64_t{1} << count) - 1);
  }
  bool AnyWordMarked(int first, int last) const {
    for (int w = first; w <= last; w += 64) {
      if (Marks(w, std::min(64, last - w + 1)) != 0) return true;
    }
    return false;
  }

  alignas(kGroup) std::array<std::uint8_t, kSpan> bits_;
  WordBits words_{};
  const RecordFieldSets& sets_ = FieldSets();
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

// A table of per-channel texts of a document (the names as typed or the
// comments), entries of `kRoom` bytes.
template <int kRoom>
class TextTable {
 public:
  TextTable(const RadioDoc& doc, int offset)
      : first_(reinterpret_cast<const char*>(doc.data()) + offset) {}
  // The entry of `channel` of the Side whose channel 0 has the index
  // `side_index` (ChannelIndex(side, 0)); null for channel 0, which has no
  // entry.
  const char* Entry(int side_index, int channel) const {
    if (channel == 0) return nullptr;
    return first_ + kRoom * (side_index + channel);
  }

 private:
  const char* first_;
};

// Whether two entries of `room` bytes hold different texts; a missing entry
// holds the empty text. Entries with the same bytes are passed over at once.
bool EntriesDiffer(const char* a, const char* b, int room) {
  if (a != nullptr && b != nullptr &&
      std::memcmp(a, b, static_cast<std::size_t>(room)) == 0)
    return false;
  return !SameEntryText(a != nullptr ? a : "", b != nullptr ? b : "", room);
}

// Whether two entries of `kRoom` bytes hold different texts, eight bytes at
// a time: the texts differ when a byte up to the first zero byte differs.
template <int kRoom>
bool TextsDiffer(const char* a, const char* b) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  int i = 0;
  for (; i + 8 <= kRoom; i += 8) {
    std::uint64_t wa;
    std::uint64_t wb;
    std::memcpy(&wa, a + i, sizeof wa);
    std::memcpy(&wb, b + i, sizeof wb);
    // The lowest bit set marks the first zero byte of `a`'s word; bits
    // above it may be set wrongly and are not read.
    const std::uint64_t zeros = (wa - kOnes) & ~wa & kHighs;
    // The bytes up to the first zero byte, all eight when there is none.
    const std::uint64_t text = zeros ^ (zeros - 1);
    if (((wa ^ wb) & text) != 0) return true;
    if (zeros != 0) return false;  // both texts end in this word
  }
  for (; i < kRoom; ++i) {
    if (a[i] != b[i]) return true;
    if (a[i] == '\0') return false;
  }
  return false;
#else
  return !SameEntryText(a, b, kRoom);
#endif
}

class Comparer {
 public:
  Comparer(const RadioDoc& a, const RadioDoc& b, CompareScope scope)
      : a_(a),
        b_(b),
        scope_(scope),
        x_(a, b),
        alpha_a_(IsAlphaMode(a)),
        alpha_b_(IsAlphaMode(b)),
        slots_a_(SlotChannelsOf(alpha_a_)),
        slots_b_(SlotChannelsOf(alpha_b_)),
        names_a_(a, kAlphaTextOffset),
        names_b_(b, kAlphaTextOffset),
        comments_a_(a, kChannelCommentOffset),
        comments_b_(b, kChannelCommentOffset) {
    const bool texts = scope == CompareScope::kDocument;
    names_differ_ =
        texts &&
        std::memcmp(a.data() + kAlphaTextOffset, b.data() + kAlphaTextOffset,
                    kAlphaTextSize * kChannelTableEntries) != 0;
    comments_differ_ =
        texts && std::memcmp(a.data() + kChannelCommentOffset,
                             b.data() + kChannelCommentOffset,
                             kChannelCommentSize * kChannelTableEntries) != 0;
    // Across a switch of A/N mode a slot holds another channel number in
    // each document: the texts of a slot are compared whenever either
    // table changed.
    if (alpha_a_ != alpha_b_)
      names_differ_ = comments_differ_ = names_differ_ || comments_differ_;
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
    static const WordBits panel = SettingWords(PanelSettings());
    CompareSettings(PanelSettings(), panel, DifferenceGroup::kPanelSetting);
    ComparePageCodes();
    CompareTxMessages();
    static const WordBits paging = SettingWords(PagingOptionSettings());
    CompareSettings(PagingOptionSettings(), paging,
                    DifferenceGroup::kPagingOption);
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
    // Written in place: an item built aside and copied in is read back
    // before its parts have settled.
    DifferenceItem& item = items_->emplace_back();
    item.group = group;
    item.side = side;
    item.index = index;
    item.fields = fields;
  }

  // What a Side's slots hold, one bit per slot, read once per Side.
  struct SideSlots {
    Side side;
    std::uint64_t programmed_a;
    std::uint64_t programmed_b;
    std::uint64_t skip_differs;
    // In the same A/N mode: the typed names and the comments that differ.
    std::uint64_t names;
    std::uint64_t comments;
    int records;     // the offset of slot 0's record
    int tags;        // the offset of slot 0's tag
    int text_index;  // ChannelIndex(side, 0)
  };

  void CompareChannels(Side side) {
    const int used = SlotBitmapBit(kUsedBitmapOffset, side, 0).offset;
    const int skip = SlotBitmapBit(kSkipBitmapOffset, side, 0).offset;
    // A bit set in the used bitmap is a free slot.
    SideSlots s{side,
                ~SlotWord(ImageAt(a_, used)) & slots_a_.slots,
                ~SlotWord(ImageAt(b_, used)) & slots_b_.slots,
                x_.SlotBits(skip),
                0,
                0,
                RecordOffset(side, 0),
                TagOffset(side, 0),
                ChannelIndex(side, 0)};
    const std::uint64_t slots = SlotsToCompare(s);
    // The list's order: channels 1 up, then L1, U1, L2, U2.
    constexpr std::uint64_t kScanLimits = ((std::uint64_t{1} << 4) - 1) << 1;
    constexpr std::uint64_t kChannels =
        ((std::uint64_t{1} << kSlotsPerSide) - 1) & ~kScanLimits & ~1ull;
    static_assert(kScanLimitSlots == 4, "L1, U1, L2 and U2 in slots 1-4");
    // The Side's items in the list's order, added at once.
    std::array<DifferenceItem, kSlotsPerSide> found;
    int count = 0;
    const RecordFieldFinder& finder = sets_.finder;
    if (alpha_a_ != alpha_b_ || !finder.HasTables()) {
      for (std::uint64_t order : {kChannels, kScanLimits}) {
        for (std::uint64_t rest = slots & order; rest != 0; rest &= rest - 1) {
          const int slot = __builtin_ctzll(rest);
          const std::uint32_t fields = CompareSlot(s, slot);
          if (fields != 0)
            found[count++] =
                DifferenceItem{DifferenceGroup::kChannel, side, slot, fields};
        }
      }
    } else {
      // The same A/N mode in both: a loop whose tables and bits stay in
      // registers.
      const RecordFieldFinder::Tables tables = finder.TablesFor(sets_.channel);
      std::uint8_t* records = x_.BitsAt(s.records);
      const std::uint64_t state_changed = s.programmed_a ^ s.programmed_b;
      const std::uint64_t programmed = s.programmed_a & ~state_changed;
      const std::uint64_t names = s.names;
      const std::uint64_t comments = s.comments;
      // Slots whose state, skip bit or tag may differ are compared first,
      // so that the loop in the list's order calls nothing; no slot's
      // comparison takes another slot's bits.
      const std::uint64_t special =
          slots &
          (state_changed | s.skip_differs |
           (alpha_a_ ? x_.WordsMarked(s.tags, kChannelCountAlpha + 1) : 0));
      std::array<std::uint32_t, kSlotsPerSide> special_fields;
      for (std::uint64_t rest = special; rest != 0; rest &= rest - 1) {
        const int slot = __builtin_ctzll(rest);
        special_fields[slot] = CompareSlot(s, slot);
      }
      for (std::uint64_t order : {kChannels, kScanLimits}) {
        for (std::uint64_t rest = slots & order; rest != 0; rest &= rest - 1) {
          const int slot = __builtin_ctzll(rest);
          const std::uint64_t bit = std::uint64_t{1} << slot;
          std::uint32_t fields;
          if ((special & bit) != 0) {
            fields = special_fields[slot];
          } else {
            fields =
                static_cast<std::uint32_t>((names >> slot) & 1) * kFieldName |
                static_cast<std::uint32_t>((comments >> slot) & 1) *
                    kFieldComment;
            if ((programmed & bit) != 0)
              fields |= RecordFieldFinder::Take(
                  tables, records + kChannelRecordSize * slot);
          }
          if (fields != 0)
            found[count++] =
                DifferenceItem{DifferenceGroup::kChannel, side, slot, fields};
        }
      }
    }
    items_->insert(items_->end(), found.begin(), found.begin() + count);
  }

  // The slots that can hold a difference, found from bits alone: the
  // others have equal records, tags, bitmap bits and texts. In the same
  // A/N mode the texts that differ are noted in `s`.
  std::uint64_t SlotsToCompare(SideSlots& s) const {
    // A Side has 60 slots; the bits above them in the bitmap words belong
    // to no slot and are left to the bytes outside the fields.
    constexpr std::uint64_t kSideSlots =
        (std::uint64_t{1} << kSlotsPerSide) - 1;
    // Across a switch of A/N mode a name can show or hide in any slot.
    if (alpha_a_ != alpha_b_) return kSideSlots;
    std::uint64_t slots = (s.programmed_a ^ s.programmed_b) | s.skip_differs |
                          x_.RecordsMarked(s.records);
    if (alpha_a_)
      slots |= x_.WordsMarked(s.tags, kChannelCountAlpha + 1) & ~1ull;
    // The same channel in both documents.
    const int count = alpha_a_ ? kChannelCountAlpha : kChannelCountPlain;
    if (names_differ_)
      s.names = SlotsOfChannels(TextsDifferBits<kAlphaTextSize>(
                                    names_a_.Entry(s.text_index, 1),
                                    names_b_.Entry(s.text_index, 1), count),
                                count);
    if (comments_differ_)
      s.comments =
          SlotsOfChannels(TextsDifferBits<kChannelCommentSize>(
                              comments_a_.Entry(s.text_index, 1),
                              comments_b_.Entry(s.text_index, 1), count),
                          count);
    return (slots | s.names | s.comments) & kSideSlots;
  }

  // The channels 1 to `count` whose texts differ, bit n for channel n,
  // from the entries of channel 1 on.
  template <int kRoom>
  static std::uint64_t TextsDifferBits(const char* a, const char* b,
                                       int count) {
    std::uint64_t channels = 0;
    for (int channel = 1; channel <= count; ++channel) {
      channels |= std::uint64_t{TextsDiffer<kRoom>(a, b)} << channel;
      a += kRoom;
      b += kRoom;
    }
    return channels;
  }

  // The slots of channels 1 to `count`, bit n for channel n: the regular
  // channels follow the four scan limits' slots, which hold the last four
  // channels.
  static std::uint64_t SlotsOfChannels(std::uint64_t channels, int count) {
    const int regular = count - kScanLimitSlots;
    const std::uint64_t regular_bits =
        channels & (((std::uint64_t{1} << regular) - 1) << 1);
    return regular_bits << kScanLimitSlots | (channels >> regular & 0x1E);
  }

  // The slot's fields that differ; inlined into the loops over slots for the
  // usual case of the same A/N mode and the same programmed state in both.
  __attribute__((always_inline)) std::uint32_t CompareSlot(const SideSlots& s,
                                                           int slot) {
    const std::uint64_t bit = std::uint64_t{1} << slot;
    if (alpha_a_ != alpha_b_ ||
        ((s.programmed_a ^ s.programmed_b) & bit) != 0) {
      return CompareChannel(s, slot);
    }
    std::uint32_t fields = 0;
    if ((s.programmed_a & bit) != 0) {
      const int record = s.records + kChannelRecordSize * slot;
      fields = x_.TakeRecordFields(record, sets_.channel);
      if ((s.skip_differs & bit) != 0) {
        const BitmapBit skip = SlotBitmapBit(kSkipBitmapOffset, s.side, slot);
        x_.Take(skip.offset, skip.mask);
        fields |= kFieldSkip;
      }
      if (alpha_a_ && slot < kChannelCountAlpha + 1 &&
          x_.TakeRangeIfDiffers(s.tags + kAlphaTagSize * slot, kAlphaTagSize))
        fields |= kFieldName;
    }
    if ((s.names & bit) != 0) fields |= kFieldName;
    if ((s.comments & bit) != 0) fields |= kFieldComment;
    return fields;
  }

  // Any slot, across a switch of A/N mode and a change of the programmed
  // state too.
  std::uint32_t CompareChannel(const SideSlots& s, int slot) {
    const Side side = s.side;
    const std::uint64_t bit = std::uint64_t{1} << slot;
    const bool programmed_a = (s.programmed_a & bit) != 0;
    const bool programmed_b = (s.programmed_b & bit) != 0;
    const int record = s.records + kChannelRecordSize * slot;
    // Tags are tags only where both documents hold them.
    const bool tags = alpha_a_ && alpha_b_ && slot < kChannelCountAlpha + 1;
    const int tag = s.tags + kAlphaTagSize * slot;

    if (programmed_a != programmed_b) {
      // Everything the channel owns goes with its programmed state.
      const BitmapBit used = SlotBitmapBit(kUsedBitmapOffset, side, slot);
      const BitmapBit skip = SlotBitmapBit(kSkipBitmapOffset, side, slot);
      x_.Take(used.offset, used.mask);
      x_.Take(skip.offset, skip.mask);
      x_.TakeRange(record, kChannelRecordSize);
      if (tags) x_.TakeRange(tag, kAlphaTagSize);
      return kFieldProgrammed;
    }

    const int channel_a = slots_a_.channel[slot];
    const int channel_b = slots_b_.channel[slot];
    const bool typed_differs =
        names_differ_ &&
        EntriesDiffer(names_a_.Entry(s.text_index, channel_a),
                      names_b_.Entry(s.text_index, channel_b), kAlphaTextSize);
    const bool comment_differs =
        comments_differ_ &&
        EntriesDiffer(comments_a_.Entry(s.text_index, channel_a),
                      comments_b_.Entry(s.text_index, channel_b),
                      kChannelCommentSize);
    std::uint32_t fields = 0;
    if (programmed_a) {
      const RecordFieldSets& sets = sets_;
      const FieldSet* wanted = &sets.channel;
      if (alpha_a_ != alpha_b_) {
        // The switch of A/N mode sets or clears whether each channel shows
        // its tag: the setting's line says so, the name says the rest.
        x_.TakeRecordFields(record, sets.name);
        wanted = &sets.channel_but_name;
      }
      fields = x_.TakeRecordFields(record, *wanted);
      if ((s.skip_differs & bit) != 0) {
        const BitmapBit skip = SlotBitmapBit(kSkipBitmapOffset, side, slot);
        x_.Take(skip.offset, skip.mask);
        fields |= kFieldSkip;
      }
      if (tags && x_.TakeRangeIfDiffers(tag, kAlphaTagSize))
        fields |= kFieldName;
      // A name that A/N mode shows or hides.
      if ((fields & kFieldName) == 0 && !typed_differs &&
          alpha_a_ != alpha_b_ &&
          ShownName(ViewSlot(a_, side, slot), side, scope_) !=
              ShownName(ViewSlot(b_, side, slot), side, scope_))
        fields |= kFieldName;
    }
    if (typed_differs) fields |= kFieldName;
    if (comment_differs) fields |= kFieldComment;
    return fields;
  }

  void CompareVfos(Side side) {
    const std::uint32_t call =
        x_.TakeRecordFields(RecordOffset(side, 0), FieldSets().vfo);
    if (call != 0) Add(DifferenceGroup::kCallChannel, side, 0, call);
    const std::uint32_t vfo_a =
        x_.TakeRecordFields(VfoEntryOffset(side, false), FieldSets().vfo);
    if (vfo_a != 0) Add(DifferenceGroup::kVfoA, side, 0, vfo_a);
    const std::uint32_t vfo_b =
        x_.TakeRecordFields(VfoEntryOffset(side, true), FieldSets().vfo);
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
                       const WordBits& words, DifferenceGroup group) {
    if (!x_.AnyMarked(words)) return;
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
    if (!x_.RangeDiffers(PageCodeCellOffset(Side::kLeft, 0),
                         kPageCodeBlockSize) &&
        !x_.RangeDiffers(PageCodeCellOffset(Side::kRight, 0),
                         kPageCodeBlockSize))
      return;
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
    if (!x_.RangeDiffers(kTxMessageOffset, kTxMessageSize * kTxMessageCount))
      return;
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
    if (!x_.RangeDiffers(kAutodialOffset, kAutodialEntrySize * kAutodialCount))
      return;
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
    if (std::memcmp(a_.data() + kDocCommentOffset,
                    b_.data() + kDocCommentOffset, kDocCommentSize) == 0)
      return;
    if (FileComment(a_) != FileComment(b_))
      Add(DifferenceGroup::kFileComment, Side::kLeft, 0, 0);
  }

  void CompareFileBytes(std::vector<int>& offsets) const {
    // The header before the comment, and the reserved bytes after the
    // image.
    AddDifferingBytes(0, kDocCommentOffset, offsets);
    AddDifferingBytes(kDocReservedOffset, kDocReservedSize, offsets);
  }

  void AddDifferingBytes(int offset, int size,
                         std::vector<int>& offsets) const {
    if (std::memcmp(a_.data() + offset, b_.data() + offset,
                    static_cast<std::size_t>(size)) == 0)
      return;
    for (int i = offset; i < offset + size; ++i)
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
  bool alpha_a_;
  bool alpha_b_;
  const SlotChannels& slots_a_;
  const SlotChannels& slots_b_;
  const RecordFieldSets& sets_ = FieldSets();
  TextTable<kAlphaTextSize> names_a_;
  TextTable<kAlphaTextSize> names_b_;
  TextTable<kChannelCommentSize> comments_a_;
  TextTable<kChannelCommentSize> comments_b_;
  bool names_differ_ = false;
  bool comments_differ_ = false;
  std::vector<DifferenceItem>* items_ = nullptr;
};

// ---------------------------------------------------------------------------
// Words, in the operator's language: labels, field names and the values as
// the editors show them are looked up; numbers, frequencies, the radio's own
// texts and the stored bytes stay as they are.

constexpr const char* kNone = TrLater("(none)");

std::string OrNone(const std::string& text) {
  return text.empty() ? std::string(Tr(kNone)) : text;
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

// A field's name or a group's label followed by what changed in it.
std::string Labelled(const char* label, const std::string& change) {
  return std::string(label) + " " + change;
}

const char* OnOff(bool on) { return on ? Tr("on") : Tr("off"); }

std::string ShiftText(const std::uint8_t* r, bool detailed) {
  switch (ShiftMode(r)) {
    case kShiftMinus:
      return TrFormat("minus %s", FormatShift(OffsetOrTx(r)));
    case kShiftPlus:
      return TrFormat("plus %s", FormatShift(OffsetOrTx(r)));
    case kShiftSeparateTx:
      return TrFormat("transmit %s", FormatFrequency(OffsetOrTx(r)));
    default:
      return detailed
                 ? TrFormat("simplex (%s kept)", FormatShift(OffsetOrTx(r)))
                 : std::string(Tr("simplex"));
  }
}

std::string ToneWords(const std::uint8_t* r, bool detailed) {
  const std::string tone = ToneText(ShownToneIndex(r));
  const ToneMode mode = ToneModeOf(r);
  if (DecodesTone(mode)) return TrFormat("%s encode and decode", tone);
  if (EncodesTone(mode)) return TrFormat("%s encode", tone);
  return detailed ? TrFormat("none (%s kept)", tone) : std::string(Tr("none"));
}

std::string PowerText(const std::uint8_t* r, bool detailed) {
  const int choice = PowerChoice(r);
  const std::string text = Tr(kPowerTexts[choice]);
  if (detailed && choice == kPowerChoiceHigh)
    return TrFormat("%s (%s kept)", text, Tr(kPowerTexts[PowerLevel(r)]));
  return text;
}

using RecordText = std::string (*)(const std::uint8_t* record, bool detailed);

struct RecordFieldWords {
  std::uint32_t field;
  const char* label;  // looked up where the line is made
  RecordText text;
};

const RecordFieldWords kRecordWords[] = {
    {kFieldReceive, TrLater("Receive"),
     [](const std::uint8_t* r, bool) {
       return FormatFrequency(RxFrequency(r));
     }},
    {kFieldShift, TrLater("Shift"), ShiftText},
    {kFieldTone, TrLater("Tone"), ToneWords},
    {kFieldStep, TrLater("Step"),
     [](const std::uint8_t* r, bool) {
       return std::string(Tr(kStepTexts[ShownStepIndex(r)]));
     }},
    {kFieldPower, TrLater("Power"), PowerText},
    {kFieldPage, TrLater("Page"),
     [](const std::uint8_t* r, bool) {
       return std::string(Tr(kPageModeTexts[ShownPageMode(r)]));
     }},
    {kFieldAmReceive, TrLater("AM receive"),
     [](const std::uint8_t* r, bool) {
       return std::string(OnOff(AmReceive(r)));
     }},
    {kFieldSplinter, TrLater("Splinter flag"),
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
      return Labelled(
          Tr(w.label),
          ChangeOrStored(before, after,
                         Hex(a, f.mask.data(), kChannelRecordSize),
                         Hex(b, f.mask.data(), kChannelRecordSize)));
    }
  }
  return Labelled(Tr(w.label), Change(before, after));
}

// Starts the next field of a line: after the label's space, or after "; ".
void NextField(std::string& line) {
  if (line.back() != ' ') line += "; ";
}

void AppendRecordFields(std::string& line, std::uint32_t fields,
                        const std::uint8_t* a, const std::uint8_t* b,
                        std::uint32_t only) {
  for (const RecordFieldWords& w : kRecordWords) {
    if ((fields & w.field & only) == 0) continue;
    NextField(line);
    line += RecordFieldChange(w, a, b);
  }
}

std::string SlotLabel(const RadioDoc& a, const RadioDoc& b, Side side,
                      int slot) {
  const int channel_a = ChannelOfSlot(a, slot);
  if (channel_a != 0) return ChannelLabel(a, side, channel_a);
  return ChannelLabel(b, side, ChannelOfSlot(b, slot));
}

// The start of a line of a Side's group, as "Left 12: ". Each Side has its
// own texts, so that a language can place the Side where it belongs.
std::string ChannelHead(Side side, const std::string& label) {
  return (side == Side::kLeft ? TrFormat("Left %s", label)
                              : TrFormat("Right %s", label)) +
         ": ";
}

std::string CallChannelHead(Side side) {
  return std::string(side == Side::kLeft ? Tr("Left call channel")
                                         : Tr("Right call channel")) +
         ": ";
}

std::string VfoHead(Side side, const char* vfo) {
  return (side == Side::kLeft ? TrFormat("Left VFO %s", vfo)
                              : TrFormat("Right VFO %s", vfo)) +
         ": ";
}

std::string OperatingHead(Side side) {
  return std::string(side == Side::kLeft ? Tr("Left operating channel")
                                         : Tr("Right operating channel")) +
         ": ";
}

std::string PersonalIdLabel(const DifferenceItem& item) {
  // Index 0: both Sides changed alike.
  if (item.index == 0) return Tr("Personal ID (P)");
  return item.side == Side::kLeft ? Tr("Left Personal ID (P)")
                                  : Tr("Right Personal ID (P)");
}

std::string PageCodeLabel(Side side, int code) {
  return side == Side::kLeft ? TrFormat("Left page code %d", code)
                             : TrFormat("Right page code %d", code);
}

// A setting's value as its control shows it.
std::string SettingText(const RadioDoc& doc, const ShownSetting& s) {
  return Tr(ShownSettingText(doc, s));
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
        return RecordLine(item, CallChannelHead(item.side),
                          RecordOffset(item.side, 0));
      case DifferenceGroup::kVfoA:
        return RecordLine(item, VfoHead(item.side, "A"),
                          VfoEntryOffset(item.side, false));
      case DifferenceGroup::kVfoB:
        return RecordLine(item, VfoHead(item.side, "B"),
                          VfoEntryOffset(item.side, true));
      case DifferenceGroup::kOperating:
        return OperatingLine(item.side);
      case DifferenceGroup::kPanelSetting:
        return SettingLine(PanelSettings()[item.index]);
      case DifferenceGroup::kPersonalId:
        return PageCodeLine(PersonalIdLabel(item), item.side, kPersonalIdCell,
                            false);
      case DifferenceGroup::kPageCode:
        return PageCodeLine(PageCodeLabel(item.side, item.index), item.side,
                            kFirstCodeMemoryCell + item.index - 1, true);
      case DifferenceGroup::kTxMessage:
        return TxMessageLine(item.index);
      case DifferenceGroup::kPagingOption:
        return SettingLine(PagingOptionSettings()[item.index]);
      case DifferenceGroup::kAutodial:
        return AutodialLine(item);
      case DifferenceGroup::kFileComment:
        return std::string(Tr("File comment")) + ": " +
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
    std::string line = ChannelHead(side, SlotLabel(a_, b_, side, slot));
    if ((item.fields & kFieldProgrammed) != 0) {
      if (va.programmed) return line + Tr("programmed") + kArrow + Tr("free");
      const std::uint8_t* r = ImageAt(b_, RecordOffset(side, slot));
      line += std::string(Tr("free")) + kArrow + Tr("programmed") + ", " +
              Labelled(Tr("Receive"), FormatFrequency(RxFrequency(r)));
      const std::string name = ShownName(vb, side, scope_);
      if (!name.empty()) line += ", " + Labelled(Tr("Name"), name);
      return line;
    }
    const std::uint8_t* ra = ImageAt(a_, RecordOffset(side, slot));
    const std::uint8_t* rb = ImageAt(b_, RecordOffset(side, slot));
    AppendRecordFields(line, item.fields, ra, rb,
                       kVfoFields & ~(kFieldAmReceive | kFieldSplinter));
    if ((item.fields & kFieldSkip) != 0) {
      NextField(line);
      const bool skip_a = IsChannelSkipped(a_, side, va.channel);
      const bool skip_b = IsChannelSkipped(b_, side, vb.channel);
      std::string before = OnOff(skip_a);
      std::string after = OnOff(skip_b);
      if (skip_a == skip_b) {
        // The scan list and the record's own skip flag disagree.
        before += " " + TrFormat("(record %s)", OnOff(SkipScan(ra)));
        after += " " + TrFormat("(record %s)", OnOff(SkipScan(rb)));
      }
      line += Labelled(Tr("Skip"), Change(before, after));
    }
    AppendRecordFields(line, item.fields, ra, rb,
                       kFieldAmReceive | kFieldSplinter);
    if ((item.fields & kFieldName) != 0) {
      NextField(line);
      line += Labelled(Tr("Name"), NameChange(va, vb, side, slot));
    }
    if ((item.fields & kFieldComment) != 0) {
      NextField(line);
      line +=
          Labelled(Tr("Comment"), Change(Comment(va, side), Comment(vb, side)));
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
      std::string text = TrFormat("shown %s", OnOff(HasAlphaTag(r)));
      if (IsAlphaMode(v.doc) && v.channel != 0)
        text =
            TrFormat("%s, tag %s", text, ReadAlphaTag(v.doc, side, v.channel));
      if (scope_ == CompareScope::kDocument)
        text = TrFormat("%s, typed %s", text, OrNone(TypedName(v, side)));
      return text;
    };
    return ChangeOrStored(before, after, stored(va), stored(vb));
  }

  std::string RecordLine(const DifferenceItem& item, std::string line,
                         int offset) const {
    AppendRecordFields(line, item.fields, ImageAt(a_, offset),
                       ImageAt(b_, offset), kVfoFields);
    return line;
  }

  std::string OperatingText(const RadioDoc& doc, Side side) const {
    const std::uint8_t mode = ImageByte(doc, SideModeOffset(side));
    const int slot = ImageByte(doc, MemorySlotOffsetOf(side));
    if ((mode & kSideModeCallChannel) != 0) return Tr("call channel");
    if ((mode & kSideModeMemory) != 0) {
      const int channel = ChannelOfSlot(doc, slot);
      if (channel == 0) return TrFormat("memory slot %d", slot);
      return TrFormat("memory channel %s", ChannelLabel(doc, side, channel));
    }
    return (ImageByte(doc, VfoSelectOffsetOf(side)) & kVfoSelectB) != 0
               ? Tr("VFO B")
               : Tr("VFO A");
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
    return OperatingHead(side) + ChangeOrStored(OperatingText(a_, side),
                                                OperatingText(b_, side),
                                                stored(a_), stored(b_));
  }

  std::string SettingLine(const ShownSetting& s) const {
    auto stored = [&](const RadioDoc& doc) {
      std::string text = Hex(ImageAt(doc, s.bits.offset), &s.bits.mask, 1);
      if (s.kind == SettingKind::kDuplex)
        text = TrFormat(
            "%s, levels %s", text,
            Hex(ImageAt(doc, kAudioLevelsOffset), nullptr, kAudioLevelsSize));
      return text;
    };
    return std::string(Tr(s.label)) + ": " +
           ChangeOrStored(SettingText(a_, s), SettingText(b_, s), stored(a_),
                          stored(b_));
  }

  std::string PageCodeLine(const std::string& label, Side side, int cell,
                           bool decode_flag) const {
    auto shown = [&](const RadioDoc& doc) {
      const std::uint8_t* c = ImageAt(doc, PageCodeCellOffset(side, cell));
      std::string text = PageCodeText(c);
      if (decode_flag && !text.empty() && (c[0] & kPageCodeDecodeFlag) != 0)
        text = TrFormat("%s decode", text);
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
    // Message 0 is the ID, as the radio calls it.
    const std::string name = k == 0 ? "ID" : std::to_string(k);
    const int used = std::max(TxMessageLength(ImageAt(a_, offset)),
                              TxMessageLength(ImageAt(b_, offset))) +
                     1;
    return TrFormat("Transmit message %s", name) + ": " +
           ChangeOrStored(TxMessageText(ImageAt(a_, offset)),
                          TxMessageText(ImageAt(b_, offset)),
                          Hex(ImageAt(a_, offset), nullptr, used),
                          Hex(ImageAt(b_, offset), nullptr, used));
  }

  std::string AutodialLine(const DifferenceItem& item) const {
    const int offset = AutodialEntryOffset(item.index);
    const std::uint8_t* ea = ImageAt(a_, offset);
    const std::uint8_t* eb = ImageAt(b_, offset);
    std::string line = TrFormat("Autodial %d", item.index) + ": ";
    if ((item.fields & kFieldAutodialName) != 0) {
      line += Labelled(
          Tr("Name"),
          ChangeOrStored(
              AutodialNameText(ea), AutodialNameText(eb),
              Hex(ea + kAutodialNameByte, nullptr, kAutodialNameChars),
              Hex(eb + kAutodialNameByte, nullptr, kAutodialNameChars)));
    }
    if ((item.fields & kFieldAutodialNumber) != 0) {
      NextField(line);
      const int used =
          1 + std::max(AutodialDigitCount(ea), AutodialDigitCount(eb));
      line += Labelled(
          Tr("Number"),
          ChangeOrStored(WithStarHash(AutodialNumberText(ea), true),
                         WithStarHash(AutodialNumberText(eb), true),
                         Hex(ea, nullptr, used), Hex(eb, nullptr, used)));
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
    text = TrFormat("%s, and %d more", text,
                    static_cast<int>(offsets.size() - kListedOffsets));
  return text;
}

}  // namespace

DocumentDifference CompareDocuments(const RadioDoc& before,
                                    const RadioDoc& after, CompareScope scope) {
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
    lines.push_back(TrFormatPlural(
        n, "%d byte outside the edited fields differs: %s",
        "%d bytes outside the edited fields differ: %s", static_cast<int>(n),
        OffsetList(difference.image_offsets, "0x%03X")));
  }
  if (!difference.file_offsets.empty()) {
    const std::size_t n = difference.file_offsets.size();
    lines.push_back(TrFormatPlural(
        n, "%d byte of the file outside the image and its texts differs: %s",
        "%d bytes of the file outside the image and its texts differ: %s",
        static_cast<int>(n), OffsetList(difference.file_offsets, "%d")));
  }
  return lines;
}

std::vector<std::string> DescribeDifference(const RadioDoc& before,
                                            const RadioDoc& after,
                                            CompareScope scope) {
  const DocumentDifference difference = CompareDocuments(before, after, scope);
  if (difference.Same())
    return {Tr(scope == CompareScope::kImage ? kSameImages : kSameDocuments)};
  return DifferenceLines(before, after, difference);
}

}  // namespace corvane
