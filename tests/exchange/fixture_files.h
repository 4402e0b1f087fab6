// The channel list files of the exchange tests, read as they are stored.
#pragma once

#include <string>

#include "platform/testing/scratch_folder.h"

namespace corvane::exchange_test {

inline std::string FixturePath(const std::string& name) {
  return std::string(CORVANE_EXCHANGE_FIXTURES) + "/" + name;
}

inline std::string ReadFile(const std::string& path) {
  return ReadFileText(path);
}

inline std::string ReadFixture(const std::string& name) {
  return ReadFile(FixturePath(name));
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  WriteFileText(path, bytes);
}

// A directory of its own for one test, removed with everything in it.
class ScratchDir : public ScratchFolder {
 public:
  ScratchDir() : ScratchFolder("corvane-exchange") {}
};

}  // namespace corvane::exchange_test
