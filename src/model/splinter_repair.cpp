#include "model/splinter_repair.h"

#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/frequency.h"

namespace corvane {
namespace {

// Corrects one record; true when it changed. Flags 1 and 2 are left alone.
bool RepairRecord(std::uint8_t* record) {
  const bool off_grid = RxFrequency(record) % 100 != 0;
  const int flag = SplinterFlag(record);
  if (off_grid && flag == kSplinterWholeKhz) {
    SetSplinterFlag(record, kSplinterOffGrid);
    return true;
  }
  if (!off_grid && flag == kSplinterOffGrid) {
    SetSplinterFlag(record, kSplinterWholeKhz);
    return true;
  }
  return false;
}

}  // namespace

bool RepairSplinterFlags(RadioDoc& doc) {
  bool changed = false;
  const int count = ChannelCount(doc);
  for (Side side : {Side::kLeft, Side::kRight}) {
    // VFO B, VFO A and the call channel always; memory channels when used.
    for (int number = RecordSelector::VfoB().number(); number <= count;
         ++number) {
      const RecordSelector selector = RecordSelector::FromNumber(number);
      if (selector.IsChannel() &&
          !IsChannelProgrammed(doc, side, selector.channel())) {
        continue;
      }
      std::uint8_t* record = EditRecordAt(doc, side, selector);
      if (record != nullptr && RepairRecord(record)) changed = true;
    }
  }
  return changed;
}

}  // namespace corvane
