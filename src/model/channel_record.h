// The 16-byte ChannelRecord of a memory channel, call channel or VFO: field
// accessors that touch only their bits, the packed-decimal codec and the
// value tables the small fields index.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "document/radio_doc.h"
#include "model/tone_mode.h"

namespace corvane {

inline constexpr int kChannelRecordSize = 16;

// Packed decimal, most significant digit in the high nibble of byte 0.
std::int32_t UnpackBcd(const std::uint8_t* source, int digits);
void PackBcd(std::uint8_t* destination, std::int32_t value, int digits);

// Field accessors over a record's bytes (bits named in the record table).
std::int32_t RxFrequency(const std::uint8_t* record);
void SetRxFrequency(std::uint8_t* record, std::int32_t value);
std::int32_t OffsetOrTx(const std::uint8_t* record);
void SetOffsetOrTx(std::uint8_t* record, std::int32_t value);
ToneMode ToneModeOf(const std::uint8_t* record);  // byte 8 bits 0-1
void SetToneMode(std::uint8_t* record, ToneMode mode);
bool HasAlphaTag(const std::uint8_t* record);  // byte 8 bit 2
void SetHasAlphaTag(std::uint8_t* record, bool on);
bool AmReceive(const std::uint8_t* record);  // byte 8 bit 3
void SetAmReceive(std::uint8_t* record, bool on);
int ShiftMode(const std::uint8_t* record);  // byte 8 bits 4-5
void SetShiftMode(std::uint8_t* record, int value);
bool SkipScan(const std::uint8_t* record);  // byte 8 bit 6
void SetSkipScan(std::uint8_t* record, bool on);
int ToneIndex(const std::uint8_t* record);  // byte 9 bits 0-5
void SetToneIndex(std::uint8_t* record, int value);
int StepIndex(const std::uint8_t* record);  // byte 10 bits 0-2
void SetStepIndex(std::uint8_t* record, int value);
int PageMode(const std::uint8_t* record);  // byte 11 bits 4-6
void SetPageMode(std::uint8_t* record, int value);
int PowerLevel(const std::uint8_t* record);  // byte 12 bits 0-1
void SetPowerLevel(std::uint8_t* record, int value);
bool HighPower(const std::uint8_t* record);  // byte 12 bit 2
void SetHighPower(std::uint8_t* record, bool on);
int SplinterFlag(const std::uint8_t* record);  // byte 12 bits 4-5
void SetSplinterFlag(std::uint8_t* record, int value);

// The largest value the eight packed-decimal digits of RxFrequency and
// OffsetOrTx hold.
inline constexpr std::int32_t kLargestRecordValue = 99999999;

// SplinterFlag: 0 for a receive frequency of whole kHz, 3 for one off that
// grid (1 and 2 are the radio's own and kept as found).
inline constexpr int kSplinterWholeKhz = 0;
inline constexpr int kSplinterOffGrid = 3;

inline constexpr int kShiftSimplex = 0;
inline constexpr int kShiftMinus = 1;
inline constexpr int kShiftPlus = 2;
inline constexpr int kShiftSeparateTx = 3;

// CTCSS tones in 0.1 Hz, index 0-38.
inline constexpr int kCtcssToneCount = 39;
extern const std::array<std::uint16_t, kCtcssToneCount> CtcssToneTable;
int ToneIndexOf(std::uint16_t tone_tenths);  // -1 when not in the table

inline constexpr int kStepCount = 7;
extern const std::array<const char*, kStepCount> kStepTexts;  // "5 kHz"...
inline constexpr int kPowerChoiceCount = 5;
extern const std::array<const char*, kPowerChoiceCount>
    kPowerTexts;  // "Economy"...
inline constexpr int kPowerChoiceHigh = 4;
inline constexpr int kPageModeCount = 5;
extern const std::array<const char*, kPageModeCount>
    kPageModeTexts;  // "None"...

// The fields as the editors show them: a ToneIndex above 38 as the first
// tone, a StepIndex of 7 as "50 kHz", a PageMode of 5-7 as none, and a
// ToneMode of 3 as no tone (ToneMode's own rule).
int ShownToneIndex(const std::uint8_t* record);
int ShownStepIndex(const std::uint8_t* record);
int ShownPageMode(const std::uint8_t* record);
// A tone of the CtcssToneTable as its list shows it ("88.5").
std::string ToneText(int tone_index);

// Power choice 0-4 as the editor shows it, and its write-back.
int PowerChoice(const std::uint8_t* record);
void SetPowerChoice(std::uint8_t* record, int choice);

// Receive frequency moved by the shift mode (32-bit, no range correction).
std::int32_t TransmitFrequency(const std::uint8_t* record);

}  // namespace corvane
