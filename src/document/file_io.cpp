#include "document/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace corvane {
namespace {

// Longest part of the target's name kept in the temporary file's name, so
// that the temporary name stays within the file system's name limit.
constexpr std::size_t kTempNameStemMax = 200;

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Part of `path` up to and including its last '/', empty for a bare name.
std::string DirectoryPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Saving through a symbolic link replaces the file it points to and keeps
// the link; anything else is saved where it is named.
std::string ResolveSaveTarget(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;  // a dangling link is replaced
  std::string target = resolved;
  std::free(resolved);
  return target;
}

// Makes sure the directory entry of a just-renamed file is on disk too.
void SyncDirectoryOf(const std::string& path) {
  const std::string prefix = DirectoryPrefix(path);
  const int fd = ::open(prefix.empty() ? "." : prefix.c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::Close() {
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

int OpenRegularFileForReading(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::size_t ReadUpTo(int fd, std::uint8_t* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

ReplaceResult ReplaceFileContents(const std::string& path,
                                  const std::uint8_t* bytes,
                                  std::size_t count) {
  if (path.empty()) return ReplaceResult::kCannotCreate;
  const std::string target = ResolveSaveTarget(path);

  // A file that is replaced keeps its permission bits; a new one gets the
  // usual ones for a file the user creates. A file the user may not write
  // (a read-only radio file kept as a reference) is refused as opening it
  // for writing would be, although the rename below could replace it.
  struct stat info;
  mode_t mode = 0666 & ~CurrentUmask();
  if (::stat(target.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) ||
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      return ReplaceResult::kCannotCreate;
    }
    mode = info.st_mode & 07777;
  }

  std::string temp = DirectoryPrefix(target) + "." +
                     BaseName(target).substr(0, kTempNameStemMax) + "-XXXXXX";
  FileDescriptor file(::mkstemp(&temp[0]));
  if (file.get() < 0) return ReplaceResult::kCannotCreate;
  // Not every file system keeps permission bits (a FAT memory stick does
  // not); the save goes on without them there.
  ::fchmod(file.get(), mode);

  const bool written = WriteAll(file.get(), bytes, count) &&
                       ::fsync(file.get()) == 0 && file.Close() &&
                       ::rename(temp.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temp.c_str());
    return ReplaceResult::kWriteFailed;
  }
  SyncDirectoryOf(target);
  return ReplaceResult::kDone;
}

}  // namespace corvane
