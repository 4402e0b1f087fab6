// Reading a whole file, for tests and for the benchmarks that run the
// programs and look at what they wrote. Needs no test framework.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// The content of the regular file at `path`; empty for anything else or no
// file.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
std::string ReadFileText(const std::string& path);

}  // namespace corvane
