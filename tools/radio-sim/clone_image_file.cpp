/*
 * Moves the clone image between disk and memory and sums its bytes. LoadImage tells the two
 * accepted formats apart by size alone and changes *image just on success. SaveImage writes the
 * bytes it is given, whatever their number.
 */
#include "clone_image_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace radiosim {

std::uint8_t Checksum(const Bytes& image) {
  unsigned sum = 0;
  for (std::uint8_t byte : image) sum += byte;
  return static_cast<std::uint8_t>(sum & 0xFF);
}

bool LoadImage(const std::string& path, Bytes* image, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  // Read at most one byte more than the largest size accepted.
  Bytes content(kRdfSize + 1);
  in.read(reinterpret_cast<char*>(content.data()),
          static_cast<std::streamsize>(content.size()));
  // A file shorter than the buffer fails the read, which is normal here, so gcount gives the true
  // size. A file over 10429 bytes ends up as 10430 and matches neither format.
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (content.size() == kRdfSize) {
    image->assign(content.begin() + kRdfImageOffset,
                  content.begin() + kRdfImageOffset + kImageSize);
    return true;
  }
  if (content.size() == kImageSize) {
    *image = content;
    return true;
  }
  *error = path +
           ": not a radio data file (10429 bytes) nor a clone image (3869 "
           "bytes)";
  return false;
}

bool SaveImage(const std::string& path, const Bytes& image,
               std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) {
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    // Closing flushes the buffer, so a late write error still shows in the test below.
    out.close();
  }
  if (!out) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace radiosim
