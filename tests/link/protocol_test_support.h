// Images and streams of the transfer tests, usable without any port, dialog
// or clock: the receiver and sender tests need nothing more.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "link/clone_receiver.h"

namespace corvane {
namespace linktest {

using Bytes = std::vector<std::uint8_t>;

// A 3869-byte image with every byte value, so that misplaced bytes show.
inline Bytes PatternImage(std::uint32_t seed = 1) {
  Bytes image(kCloneImageSize);
  std::uint32_t x = seed * 2654435761u + 12345u;
  for (std::uint8_t& byte : image) {
    x = x * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>(x >> 16);
  }
  return image;
}

// The image followed by its checksum, as the radio sends it.
inline Bytes CloneStream(const Bytes& image) {
  Bytes stream = image;
  stream.push_back(CloneChecksum(image.data()));
  return stream;
}

inline Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
  if (from >= bytes.size()) return Bytes();
  const std::size_t end = std::min(bytes.size(), from + count);
  return Bytes(bytes.begin() + from, bytes.begin() + end);
}

// The sizes of the writes of a whole send, in order.
inline std::vector<int> PacedWriteSizes() {
  std::vector<int> sizes = {7};
  sizes.insert(sizes.end(), 126, 16);
  sizes.insert(sizes.end(), 32, 56);
  sizes.push_back(54);
  sizes.push_back(1);  // the checksum
  return sizes;
}

}  // namespace linktest
}  // namespace corvane
