// The channel editor's rules without a dialog: what its fields show for a
// record, how the frequency fields follow the receive frequency and the
// shift, and how OK validates the fields and writes them into the record.
// The channel editor and the channel table both run on these, so that a
// value obeys the same rules and gets the same messages wherever it is
// typed. Messages are returned; the caller shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/radio_doc.h"
#include "model/record_selector.h"
#include "model/side.h"
#include "platform/message_box.h"
#include "platform/translation.h"

namespace corvane {

// Text limits of the editor's fields.
inline constexpr int kFrequencyFieldChars = 10;
inline constexpr int kShiftFieldChars = 10;
inline constexpr int kAlphaFieldChars = 8;
inline constexpr int kCommentFieldChars = 31;

inline constexpr const char* kNeedReceive =
    TrLater("A valid receive frequency is required");
inline constexpr const char* kNeedTransmit =
    TrLater("A valid transmit frequency is required");
inline constexpr const char* kOffsetWarning = TrLater(
    "Warning: Transmit offset greater than 99.95 Mhz is not supported by the "
    "FT-51.");
inline constexpr const char* kAlphaWarning = TrLater(
    "Some characters in Alpha Display field cannot be displayed on the "
    "FT-51.\nThey will be shown as spaces.");

// What the editor's fields hold, as values: texts as typed, the chosen
// radio button of each group, list positions (-1: none) and check marks.
struct ChannelFields {
  std::string receive;
  std::string transmit;
  bool transmit_enabled = false;
  std::string shift;  // the repeater shift's text
  int shift_mode = 0;
  int tone = -1;
  bool encode = false;
  bool decode = false;
  int page_mode = 0;
  int step = -1;
  int power = -1;
  bool am_receive = false;
  bool am_enabled = true;
  // Memory channels only.
  bool skip = false;
  std::string alpha;
  std::string comment;
  // What the name and comment showed when a programmed channel was read:
  // OK leaves a field that still shows it as it was.
  bool texts_shown = false;
  std::string opened_alpha;  // the name the alpha field was filled from
  std::string shown_alpha;
  std::string shown_comment;

  bool operator==(const ChannelFields& other) const;
  bool operator!=(const ChannelFields& other) const {
    return !(*this == other);
  }
};

// The fields of the record `selector` names on `side` of `doc`, as the
// editor opens them; a free memory channel shows the band defaults. False
// when the selector names no record.
bool ReadChannelFields(const RadioDoc& doc, Side side, RecordSelector selector,
                       ChannelFields& fields);

// The receive and transmit fields after the receive frequency, the
// transmit frequency or the shift changed (the editor's reaction to
// leaving a frequency field, a shift button or a shift text); the shift
// text is rewritten in its own form when `reformat_shift`.
void UpdateFrequencyFields(ChannelFields& fields, bool reformat_shift);

// A shift button chosen: the frequency fields follow it, and the transmit
// field is typed into only for a separate transmit frequency.
void ChooseShiftMode(ChannelFields& fields, int mode);

// "Band Defaults": the shift, tone, step and power of the band of the
// receive frequency typed (the band last used when it is in none).
void TakeBandDefaults(ChannelFields& fields);

// A message of the rules, shown with its icon.
struct RuleMessage {
  const char* text;
  Icon icon;
};

enum class RefusedField { kNone, kReceive, kTransmit };

// What OK made of the fields.
struct ChannelStoreResult {
  // 1 the document changed, 0 it did not, -1 the selector names no
  // record; meaningful only when nothing was refused.
  int result = 0;
  // The message of a refused field, and which field it is.
  const char* refused = nullptr;
  RefusedField refused_field = RefusedField::kNone;
  // Messages to show in order (warnings about what was stored).
  std::vector<RuleMessage> messages;
};

// The editor's OK: brings the frequency fields up to date, validates them
// (a free receive field frees a memory channel), writes the fields into
// the record, its name and comment, and keeps the band's defaults. The
// document is untouched when the fields are refused.
ChannelStoreResult StoreChannelFields(RadioDoc& doc, Side side,
                                      RecordSelector selector,
                                      ChannelFields& fields);

}  // namespace corvane
