// The checks corvane-cli makes of an output path before it starts, so that
// nobody waits for a whole transfer to learn that the file cannot be made.
#pragma once

#include <string>

namespace corvane {

// The output path that stands for standard output.
inline constexpr const char* kStandardOutputPath = "-";

// Why no file can be made at `path` (the system's words: "Is a directory",
// "No such file or directory", "Permission denied", ...), or empty when
// its folder takes new files. The file goes in through a temporary file
// renamed over it, so an existing file needs its folder writable, not
// itself.
std::string OutputFileProblem(const std::string& path);

}  // namespace corvane
