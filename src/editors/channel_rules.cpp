#include "editors/channel_rules.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "document/visible_text.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/display_text.h"
#include "model/entry_text.h"
#include "model/frequency.h"
#include "model/utf8_text.h"
#include "platform/headless_dialog.h"  // FirstChars
#include "session/band_limits.h"

namespace corvane {
namespace {

// Longest text each field is read with when a frequency is recomputed.
constexpr int kFrequencyReadChars = 14;
constexpr int kShiftReadChars = 24;
constexpr int kBandDefaultsReadChars = 19;

// A computed transmit frequency above this (999.999 MHz) is not used.
constexpr std::int32_t kHighestTransmit = 99999900;
// Frequencies that are not whole kilohertz mark a splinter channel.
constexpr std::int32_t kWholeKilohertz = 100;

std::string FrequencyText(std::int32_t value) {
  return value == 0 ? std::string() : FormatFrequency(value);
}

// The frequency typed in `text` (its first `max_chars` characters) on the
// 500 Hz grid; nothing when the text is not one the editor can read whole.
std::optional<std::int32_t> TypedFrequency(const std::string& text,
                                           int max_chars) {
  const std::optional<std::int32_t> value =
      ReadTypedFrequency(FirstChars(text, max_chars));
  if (!value) return std::nullopt;
  return RoundToGrid(*value);
}

bool InBand(std::int32_t value) { return IsVhf(value) || IsUhf(value); }

// The transmit frequency the radio would use, or rx when it makes no sense.
std::int32_t UsableTransmit(std::int32_t rx, std::int32_t tx) {
  if (tx < 0 || tx > kHighestTransmit || rx == 0) return rx;
  return tx;
}

// A list position as selecting it leaves it: -1 outside the entries.
int ListPosition(int pos, int count) {
  return pos >= 0 && pos < count ? pos : -1;
}

std::string UpperAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void SelectBandDefaults(ChannelFields& fields, int band) {
  const BandDefault& defaults = BandDefaults().band[band == kBandUhf ? 1 : 0];
  fields.shift = FormatShift(defaults.shift);
  fields.tone = ListPosition(defaults.tone, kCtcssToneCount);
  fields.step = ListPosition(defaults.step, kStepCount);
  fields.power = ListPosition(defaults.power, kPowerChoiceCount);
}

void ReadRecord(const RadioDoc& doc, Side side, RecordSelector selector,
                const std::uint8_t* record, ChannelFields& fields) {
  // On the Right Side AM reception can only be switched off.
  fields.am_enabled = side == Side::kLeft || AmReceive(record);

  const std::int32_t rx = RxFrequency(record);
  const std::int32_t f = OffsetOrTx(record);
  const int band = IsUhf(rx) ? kBandUhf : kBandVhf;
  const int mode = ShiftMode(record);
  std::int32_t tx = rx;
  switch (mode) {
    case kShiftMinus:
      tx = rx - f;
      break;
    case kShiftPlus:
      tx = rx + f;
      break;
    case kShiftSeparateTx:
      tx = f;
      break;
    default:
      break;
  }
  // A shift of its own only with a minus or plus shift; the band's otherwise.
  fields.shift = FormatShift(mode == kShiftMinus || mode == kShiftPlus
                                 ? f
                                 : BandDefaults().band[band].shift);
  if (tx < 0 || tx > kHighestTransmit) tx = rx;
  fields.receive = FrequencyText(rx);
  fields.transmit = tx == rx ? fields.receive : FrequencyText(tx);
  fields.transmit_enabled = mode == kShiftSeparateTx;

  fields.tone = ListPosition(ShownToneIndex(record), kCtcssToneCount);
  const ToneMode tone_mode = ToneModeOf(record);
  fields.encode = EncodesTone(tone_mode);
  fields.decode = DecodesTone(tone_mode);

  fields.shift_mode =
      mode >= kShiftSimplex && mode <= kShiftSeparateTx ? mode : kShiftSimplex;
  const int page = ShownPageMode(record);
  fields.page_mode = page >= 0 && page < kPageModeCount ? page : 0;
  fields.step = ListPosition(ShownStepIndex(record), kStepCount);
  fields.power = ListPosition(PowerChoice(record), kPowerChoiceCount);
  fields.am_receive = AmReceive(record);

  if (!selector.IsChannel()) return;
  fields.skip = SkipScan(record);
  const int index = ChannelIndex(side, selector.channel());
  // The tag only means something in A/N mode; otherwise the typed name is
  // the channel's name even when the record still has its tag bit set. The
  // name as typed is shown as long as the radio shows it, even with letters
  // the radio shows as spaces; the radio's own name only when it shows
  // another one.
  fields.texts_shown = true;
  fields.opened_alpha =
      ShownChannelName(doc, side, selector.channel(),
                       EntryText(AlphaTextAt(doc, index), kAlphaTextSize));
  fields.shown_alpha = VisibleText(fields.opened_alpha);
  fields.alpha = fields.shown_alpha;
  fields.shown_comment =
      VisibleText(EntryText(ChannelCommentAt(doc, index), kChannelCommentSize));
  fields.comment = fields.shown_comment;
}

void ReadFreeChannel(Side side, ChannelFields& fields) {
  fields.am_enabled = side == Side::kLeft;
  fields.shift_mode = kShiftSimplex;
  fields.page_mode = 0;
  fields.transmit_enabled = false;
  SelectBandDefaults(fields, BandDefaults().last_band);
  fields.receive.clear();
  fields.transmit.clear();
  fields.alpha.clear();
  fields.comment.clear();
  fields.encode = fields.decode = fields.skip = fields.am_receive = false;
}

// The steps of OK that only a memory channel has: its name, its tag in
// A/N mode and its comment; true when anything changed.
bool StoreMemoryFields(RadioDoc& doc, Side side, int channel,
                       const ChannelFields& fields, std::uint8_t* work,
                       std::vector<RuleMessage>& messages) {
  const int index = ChannelIndex(side, channel);
  bool changed = false;

  SetHasAlphaTag(work, false);
  // A name left as it was shown keeps the channel's entry byte for byte
  // (case, trailing spaces, characters shown differently), and its tag is
  // written from the name it was shown from.
  const bool alpha_kept =
      fields.texts_shown && fields.alpha == fields.shown_alpha;
  // The document holds 8 bytes of name: cut there, between characters.
  std::string alpha = UpperAscii(
      CutToBytes(alpha_kept ? fields.opened_alpha
                            : FirstChars(fields.alpha, kAlphaFieldChars),
                 kAlphaFieldChars));
  if (IsBlankText(alpha)) alpha.clear();
  if (!alpha_kept &&
      alpha != EntryText(AlphaTextAt(doc, index), kAlphaTextSize)) {
    changed = true;
    SetAlphaText(doc, index, alpha);
    for (char c : alpha) {
      if (!IsDisplayChar(c)) {
        messages.push_back({kAlphaWarning, Icon::kError});
        break;
      }
    }
  }
  if (IsAlphaMode(doc)) {
    SetHasAlphaTag(work, !alpha.empty());
    std::uint8_t* tag = AlphaTagAt(doc, side, channel);
    std::array<std::uint8_t, 8> before{};
    if (tag != nullptr) std::memcpy(before.data(), tag, before.size());
    WriteAlphaTag(doc, side, channel, alpha.c_str());
    // The radio shows the tag, so a new tag is a change of the channel.
    if (tag != nullptr && std::memcmp(before.data(), tag, before.size()) != 0)
      changed = true;
  }

  if (fields.texts_shown && fields.comment == fields.shown_comment)
    return changed;
  const std::string comment = CutToBytes(
      FirstChars(fields.comment, kCommentFieldChars), kCommentFieldChars);
  if (comment != EntryText(ChannelCommentAt(doc, index), kChannelCommentSize)) {
    SetChannelComment(doc, index, comment);
    changed = true;
  }
  return changed;
}

}  // namespace

bool ChannelFields::operator==(const ChannelFields& o) const {
  return receive == o.receive && transmit == o.transmit &&
         transmit_enabled == o.transmit_enabled && shift == o.shift &&
         shift_mode == o.shift_mode && tone == o.tone && encode == o.encode &&
         decode == o.decode && page_mode == o.page_mode && step == o.step &&
         power == o.power && am_receive == o.am_receive &&
         am_enabled == o.am_enabled && skip == o.skip && alpha == o.alpha &&
         comment == o.comment && texts_shown == o.texts_shown &&
         opened_alpha == o.opened_alpha && shown_alpha == o.shown_alpha &&
         shown_comment == o.shown_comment;
}

bool ReadChannelFields(const RadioDoc& doc, Side side, RecordSelector selector,
                       ChannelFields& fields) {
  const std::uint8_t* record = EditRecordAt(doc, side, selector);
  if (record == nullptr) return false;
  fields = ChannelFields();
  if (!selector.IsChannel() ||
      IsChannelProgrammed(doc, side, selector.channel()))
    ReadRecord(doc, side, selector, record, fields);
  else
    ReadFreeChannel(side, fields);
  return true;
}

void UpdateFrequencyFields(ChannelFields& fields, bool reformat_shift) {
  const std::optional<std::int32_t> typed_rx =
      TypedFrequency(fields.receive, kFrequencyReadChars);
  const std::int32_t off =
      ParseShift(FirstChars(fields.shift, kShiftReadChars));
  if (reformat_shift) fields.shift = FormatShift(off);
  // A text that is no frequency stays as typed, for OK to refuse it; the
  // fields are not rewritten from a value the operator never typed.
  if (!typed_rx) return;
  const std::int32_t rx = *typed_rx;
  const std::optional<std::int32_t> typed_tx =
      TypedFrequency(fields.transmit, kFrequencyReadChars);
  if (fields.shift_mode == kShiftSeparateTx && !typed_tx) {
    fields.receive = FrequencyText(rx);
    return;
  }
  std::int32_t tx = typed_tx.value_or(0);
  switch (fields.shift_mode) {
    case kShiftSimplex:
      tx = rx;
      break;
    case kShiftMinus:
      tx = rx - off;
      break;
    case kShiftPlus:
      tx = rx + off;
      break;
    default:  // a separate transmit frequency stays as typed
      break;
  }
  tx = UsableTransmit(rx, tx);
  fields.receive = FrequencyText(rx);
  fields.transmit = FrequencyText(tx);
}

void ChooseShiftMode(ChannelFields& fields, int mode) {
  fields.shift_mode = mode;
  UpdateFrequencyFields(fields, true);
  fields.transmit_enabled = mode == kShiftSeparateTx;
}

void TakeBandDefaults(ChannelFields& fields) {
  const std::int32_t rx =
      TypedFrequency(fields.receive, kBandDefaultsReadChars).value_or(0);
  const int band = IsVhf(rx)   ? kBandVhf
                   : IsUhf(rx) ? kBandUhf
                               : BandDefaults().last_band;
  SelectBandDefaults(fields, band);
  UpdateFrequencyFields(fields, false);
}

ChannelStoreResult StoreChannelFields(RadioDoc& doc, Side side,
                                      RecordSelector selector,
                                      ChannelFields& fields) {
  ChannelStoreResult out;
  const bool memory = selector.IsChannel();
  UpdateFrequencyFields(fields, true);
  bool changed = false;
  const std::optional<std::int32_t> typed_rx =
      TypedFrequency(fields.receive, 0x7FFF);
  const std::optional<std::int32_t> typed_tx =
      TypedFrequency(fields.transmit, 0x7FFF);
  const std::int32_t rx = typed_rx.value_or(0);
  const std::int32_t tx = typed_tx.value_or(0);

  if (!typed_rx || !InBand(rx)) {
    // An empty receive field is how a memory channel is freed; a text that
    // is no frequency is refused like one outside the bands.
    if (memory && typed_rx && rx == 0) {
      if (IsChannelProgrammed(doc, side, selector.channel())) {
        ClearChannel(doc, side, selector.channel());
        changed = true;
      }
      out.result = changed ? 1 : 0;
      return out;
    }
    out.refused = kNeedReceive;
    out.refused_field = RefusedField::kReceive;
    return out;
  }
  if (!typed_tx || !InBand(tx)) {
    out.refused = kNeedTransmit;
    out.refused_field = RefusedField::kTransmit;
    return out;
  }
  if (std::abs(rx - tx) > kLargestTransmitOffset)
    out.messages.push_back({kOffsetWarning, Icon::kInformation});

  std::uint8_t* stored = EditRecordAt(doc, side, selector);
  if (stored == nullptr) {
    out.result = -1;
    return out;
  }
  std::array<std::uint8_t, kChannelRecordSize> work;
  std::memcpy(work.data(), stored, kChannelRecordSize);

  if (memory) {
    const int channel = selector.channel();
    if (!IsChannelProgrammed(doc, side, channel) ||
        fields.skip != SkipScan(stored))
      changed = true;
    SetChannelProgrammed(doc, side, channel, true);
    SetSkipScan(work.data(), fields.skip);
    SetChannelSkipped(doc, side, channel, fields.skip);
  }

  SetRxFrequency(work.data(), rx);
  const std::int32_t off = ParseShift(fields.shift);
  const int mode = fields.shift_mode;
  SetShiftMode(work.data(), mode);
  SetOffsetOrTx(work.data(), mode == kShiftSeparateTx ? tx : off);
  SetPageMode(work.data(), fields.page_mode);

  if (fields.tone >= 0 && fields.tone < kCtcssToneCount)
    SetToneIndex(work.data(), fields.tone);
  SetToneMode(work.data(), ToneModeFor(fields.encode, fields.decode));
  SetPowerChoice(work.data(), fields.power);
  SetAmReceive(work.data(), fields.am_receive);
  if (fields.step >= 0 && fields.step < kStepCount)
    SetStepIndex(work.data(), fields.step);

  if (memory && StoreMemoryFields(doc, side, selector.channel(), fields,
                                  work.data(), out.messages))
    changed = true;

  if (std::memcmp(work.data(), stored, kChannelRecordSize) != 0) {
    std::memcpy(stored, work.data(), kChannelRecordSize);
    changed = true;
  }

  if (changed) {
    const bool splinter = RxFrequency(stored) % kWholeKilohertz != 0 ||
                          OffsetOrTx(stored) % kWholeKilohertz != 0;
    SetSplinterFlag(stored, splinter ? kSplinterOffGrid : kSplinterWholeKhz);

    BandDefaultSet& defaults = BandDefaults();
    const int band = IsUhf(rx) ? kBandUhf : kBandVhf;
    defaults.last_band = band;
    defaults.band[band].power = PowerChoice(stored);
    defaults.band[band].shift = off;
    defaults.band[band].step = StepIndex(stored);
    defaults.band[band].tone = ToneIndex(stored);
  }
  out.result = changed ? 1 : 0;
  return out;
}

}  // namespace corvane
