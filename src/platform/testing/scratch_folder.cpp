/*
 * Gives a test its own uniquely named folder, lists and extends it, and deletes the whole tree at
 * the end. Both file writers go through WriteWhole, which reports a failure to the test framework
 * without stopping the test. An empty path_ marks a folder that could not be made, and the
 * destructor then removes nothing.
 */
#include "platform/testing/scratch_folder.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace corvane {
namespace {

void RemoveTree(const std::string& path) {
  struct stat info;
  // lstat does not follow links: a link to a folder is unlinked itself, and the tree it points to
  // is left alone.
  if (::lstat(path.c_str(), &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    ::chmod(path.c_str(), 0700);  // a test may have made it read-only
    if (DIR* dir = ::opendir(path.c_str())) {
      while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Descending into "." or ".." would recurse without end or leave the folder.
        if (name != "." && name != "..") RemoveTree(path + "/" + name);
      }
      ::closedir(dir);
    }
    ::rmdir(path.c_str());
  } else {
    ::unlink(path.c_str());
  }
}

void WriteWhole(const std::string& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  // Closing flushes the buffer, so a write error that appears only then is still caught by the
  // check below.
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& prefix) {
  std::string pattern = ::testing::TempDir() + prefix + "-XXXXXX";
  // The X characters are replaced in place by the unique ending.
  if (::mkdtemp(&pattern[0]) == nullptr) {
    ADD_FAILURE() << "cannot make a scratch folder from " << pattern;
    return;
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (!path_.empty()) RemoveTree(path_);
}

std::string ScratchFolder::Sub(const std::string& name) const {
  const std::string sub = File(name);
  std::error_code ignored;
  // Also makes missing parents and accepts an existing folder; an error is not reported.
  std::filesystem::create_directories(sub, ignored);
  return sub;
}

std::vector<std::string> ScratchFolder::Entries() const {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(path_.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  // readdir gives no fixed order, so sorting lets tests compare the list directly.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteFileBytes(const std::string& path,
                    const std::vector<std::uint8_t>& bytes) {
  WriteWhole(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void WriteFileText(const std::string& path, const std::string& text) {
  WriteWhole(path, text.data(), text.size());
}

}  // namespace corvane
