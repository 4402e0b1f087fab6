// PrintText: the finished text of a printout, its lines in printing order,
// kept as consecutive records in one growable buffer: a 16-bit little-endian
// length L, the L characters and a zero byte; a record of length 0xFFFF (and
// its zero byte) ends the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class PrintText {
 public:
  static constexpr std::size_t kInitialBytes = 5000;
  static constexpr std::size_t kGrowthBytes = 2500;
  // A growth that would reach this size is refused: 57500 bytes is the
  // largest buffer.
  static constexpr std::size_t kRefusedBytes = 60000;
  static constexpr std::size_t kMaxLineChars = 2496;
  // Room left over after the end record that is given back.
  static constexpr std::size_t kGiveBackBytes = 100;

  PrintText();

  // Appends one line (bytes of UTF-8 text). A line longer than
  // kMaxLineChars, or one the buffer cannot grow for, discards the whole
  // text; every later append then does nothing.
  void Append(const std::string& line);
  // Appends the end record and gives back unused room.
  void Finish();

  bool discarded() const { return discarded_; }
  bool finished() const { return finished_; }
  // Bytes of the records so far; the reserved room of the buffer.
  std::size_t size() const { return bytes_.size(); }
  std::size_t capacity() const { return capacity_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // The lines of the records, in order, up to the end record.
  std::vector<std::string> Lines() const;

 private:
  // Makes room for `record_bytes` more; false when the text is discarded.
  bool Reserve(std::size_t record_bytes);
  void AppendRecord(std::uint16_t length, const char* text);
  void Discard();

  std::vector<std::uint8_t> bytes_;
  std::size_t capacity_ = kInitialBytes;
  bool discarded_ = false;
  bool finished_ = false;
};

}  // namespace corvane
