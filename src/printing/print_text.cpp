/*
 * Builds a printout as length-prefixed records in one byte buffer and reads them back as lines.
 * Append and Finish go through Reserve before AppendRecord, so a record is written whole or the
 * text is discarded. Appends after Finish are ignored.
 */
#include "printing/print_text.h"

namespace corvane {
namespace {

// No line can have this length, as Append refuses those over 2496 characters.
constexpr std::uint16_t kEndLength = 0xFFFF;
// Length word and terminating zero byte around each record's characters.
constexpr std::size_t kRecordOverhead = 3;

}  // namespace

PrintText::PrintText() { bytes_.reserve(kInitialBytes); }

void PrintText::Append(const std::string& line) {
  if (discarded_ || finished_) return;
  if (line.size() > kMaxLineChars) {
    Discard();
    return;
  }
  if (!Reserve(line.size() + kRecordOverhead)) return;
  AppendRecord(static_cast<std::uint16_t>(line.size()), line.data());
}

void PrintText::Finish() {
  if (discarded_ || finished_) return;
  if (!Reserve(kRecordOverhead)) return;
  AppendRecord(kEndLength, nullptr);
  finished_ = true;
  if (capacity_ - bytes_.size() >= kGiveBackBytes) {
    capacity_ = bytes_.size();
    bytes_.shrink_to_fit();
  }
}

std::vector<std::string> PrintText::Lines() const {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at + kRecordOverhead <= bytes_.size()) {
    const std::size_t length =
        bytes_[at] | static_cast<std::size_t>(bytes_[at + 1]) << 8;
    if (length == kEndLength) break;
    // A record cut short ends the reading instead of running past the buffer.
    if (at + length + kRecordOverhead > bytes_.size()) break;
    lines.emplace_back(reinterpret_cast<const char*>(&bytes_[at + 2]), length);
    at += length + kRecordOverhead;
  }
  return lines;
}

bool PrintText::Reserve(std::size_t record_bytes) {
  // One step is enough for the longest line, which takes 2496 + 3 = 2499 bytes against a step of
  // 2500. From 5000 the capacity climbs to 57500, where the next step would reach 60000 and is
  // refused.
  while (bytes_.size() + record_bytes > capacity_) {
    if (capacity_ + kGrowthBytes >= kRefusedBytes) {
      Discard();
      return false;
    }
    capacity_ += kGrowthBytes;
    bytes_.reserve(capacity_);
  }
  return true;
}

void PrintText::AppendRecord(std::uint16_t length, const char* text) {
  bytes_.push_back(static_cast<std::uint8_t>(length & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>(length >> 8));
  if (text != nullptr) bytes_.insert(bytes_.end(), text, text + length);
  bytes_.push_back(0);
}

void PrintText::Discard() {
  discarded_ = true;
  bytes_.clear();
  bytes_.shrink_to_fit();
  capacity_ = 0;
}

}  // namespace corvane
