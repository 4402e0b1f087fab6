// Whole-file reading and writing for the documents and exports Corvane
// keeps: reads that never block on a special file, and writes that go to a
// temporary file renamed over the target, so that a failed write never
// destroys the file that was there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane {

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (a delayed write
  // error can show up only here).
  bool Close();

 private:
  int fd_;
};

// Opens `path` for reading when it names a regular file (non-blocking, so
// that a named pipe cannot hang the program); -1 otherwise, with the
// system's reason in `reason` ("No such file or directory", "Is a
// directory", ...) when it is given.
int OpenRegularFileForReading(const std::string& path,
                              std::string* reason = nullptr);

// Reads up to `count` bytes, continuing after short reads and interrupted
// calls. Returns the number of bytes read: fewer only at the end of the file
// or on a read error.
std::size_t ReadUpTo(int fd, std::uint8_t* out, std::size_t count);

enum class ReplaceResult {
  kDone,
  kCannotCreate,  // no temporary file, or a target the user may not write
  kWriteFailed,   // the write, the flush or the rename failed
};

// Writes `count` bytes as the whole new content of `path`. A file that is
// replaced keeps its permission bits; saving through a symbolic link
// replaces the file it points to. On failure the temporary file is gone
// and `reason`, when given, receives the system's reason. A file-size limit
// makes the write fail (the signal it raises is ignored while the file is
// written) instead of ending the program.
ReplaceResult ReplaceFileContents(const std::string& path,
                                  const std::uint8_t* bytes, std::size_t count,
                                  std::string* reason = nullptr);

}  // namespace corvane
