// A folder of its own for one test, and reading and writing whole files in
// it: what the tests of every subsystem need to put radio files, channel
// lists and settings on disk and to look at what the program wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/file_contents.h"

namespace corvane {

// A fresh folder under the test temporary folder, named `prefix` and a
// unique ending; removed with everything in it when the object goes, parts
// a test made read-only included.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "corvane");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // A subfolder, created on first use.
  std::string Sub(const std::string& name) const;
  // Names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string path_;
};

// Writes `bytes` as the whole content of the file at `path`; a failure
// fails the test.
void WriteFileBytes(const std::string& path,
                    const std::vector<std::uint8_t>& bytes);
void WriteFileText(const std::string& path, const std::string& text);

}  // namespace corvane
