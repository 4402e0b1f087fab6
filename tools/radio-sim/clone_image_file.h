// The clone image the simulated radio holds: read from a radio data file or
// a raw image file, and written back after a receive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace radiosim {

inline constexpr std::size_t kImageSize = 3869;       // the radio's memory
inline constexpr std::size_t kRdfSize = 10429;        // a radio data file
inline constexpr std::size_t kRdfImageOffset = 1620;  // where its image lies
inline constexpr std::size_t kStreamSize = kImageSize + 1;  // + checksum

using Bytes = std::vector<std::uint8_t>;

// The sum of the image bytes, modulo 256: the byte sent after the image.
std::uint8_t Checksum(const Bytes& image);

// Reads the image of `path`: bytes 1620 to 5488 of a 10429-byte radio data
// file, or a whole 3869-byte raw image. False with `error` set otherwise.
bool LoadImage(const std::string& path, Bytes* image, std::string* error);

// Writes the image to `path`, replacing it.
bool SaveImage(const std::string& path, const Bytes& image, std::string* error);

}  // namespace radiosim
