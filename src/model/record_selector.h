// A record selector names any ChannelRecord of a Side by the one signed
// number the radio's editors use: 1 to N a memory channel, 0 the call
// channel, -1 VFO A, -2 VFO B. Any other number names no record; looking
// one up gives none.
#pragma once

#include <limits>

namespace corvane {

class RecordSelector {
 public:
  // Memory channel `channel`; below 1 it names no record, so that a bad
  // channel number never selects the call channel or a VFO.
  static constexpr RecordSelector Channel(int channel) {
    return RecordSelector(channel >= 1 ? channel : kNoRecord);
  }
  static constexpr RecordSelector Call() { return RecordSelector(kCall); }
  static constexpr RecordSelector VfoA() { return RecordSelector(kVfoA); }
  static constexpr RecordSelector VfoB() { return RecordSelector(kVfoB); }
  // The selector of a number as counted above (any value).
  static constexpr RecordSelector FromNumber(int number) {
    return RecordSelector(number);
  }

  constexpr int number() const { return number_; }
  constexpr bool IsChannel() const { return number_ >= 1; }
  constexpr bool IsCall() const { return number_ == kCall; }
  constexpr bool IsVfoA() const { return number_ == kVfoA; }
  constexpr bool IsVfoB() const { return number_ == kVfoB; }
  constexpr bool IsVfoOrCall() const {
    return number_ >= kVfoB && number_ <= kCall;
  }
  // The memory channel number; meaningful only when IsChannel().
  constexpr int channel() const { return number_; }

  friend constexpr bool operator==(RecordSelector a, RecordSelector b) {
    return a.number_ == b.number_;
  }
  friend constexpr bool operator!=(RecordSelector a, RecordSelector b) {
    return a.number_ != b.number_;
  }

 private:
  static constexpr int kCall = 0;
  static constexpr int kVfoA = -1;
  static constexpr int kVfoB = -2;
  static constexpr int kNoRecord = std::numeric_limits<int>::min();

  explicit constexpr RecordSelector(int number) : number_(number) {}

  int number_;
};

}  // namespace corvane
