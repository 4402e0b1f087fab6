/*
 * Reads a whole regular file into a byte vector or a string through one shared template. A path
 * that is no regular file, or a file that cannot be opened, gives an empty result.
 */
#include "platform/testing/file_contents.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace corvane {
namespace {

bool IsRegularFile(const std::string& path) {
  // stat follows symbolic links, so a link to a regular file counts as one.
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

template <typename Text>
Text ReadWhole(const std::string& path) {
  if (!IsRegularFile(path)) return Text();
  std::ifstream in(path, std::ios::binary);
  return Text(std::istreambuf_iterator<char>(in),
              std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  return ReadWhole<std::vector<std::uint8_t>>(path);
}

std::string ReadFileText(const std::string& path) {
  return ReadWhole<std::string>(path);
}

}  // namespace corvane
