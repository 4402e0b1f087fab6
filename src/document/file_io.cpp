#include "document/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/translation.h"

namespace corvane {
namespace {

// Longest part of the target's name kept in the temporary file's name, so
// that the temporary name stays within the file system's name limit.
constexpr std::size_t kTempNameStemMax = 200;

void Tell(std::string* reason, const std::string& text) {
  if (reason != nullptr) *reason = text;
}

// The system's text for the error in errno.
std::string SystemReason() { return std::strerror(errno); }

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which by
// default ends the program and loses every unsaved change. Ignored for the
// time of a save, the write fails with EFBIG like a full disk.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    restore_ = ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
  }
  ~FileSizeSignalIgnored() {
    if (restore_) ::sigaction(SIGXFSZ, &previous_, nullptr);
  }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
  bool restore_ = false;
};

// Why a path that exists is not a regular file.
std::string NotRegularReason(const struct stat& info) {
  return S_ISDIR(info.st_mode) ? std::strerror(EISDIR)
                               : Tr("Not a regular file");
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // no progress and no error: give up all the same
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

int OpenRegularFileForReading(const std::string& path, std::string* reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    Tell(reason, SystemReason());
    return -1;
  }
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    Tell(reason, SystemReason());
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    Tell(reason, NotRegularReason(info));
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
                                  const std::uint8_t* bytes, std::size_t count,
                                  std::string* reason) {
  const FileSizeSignalIgnored no_file_size_signal;
  if (path.empty()) {
    Tell(reason, std::strerror(ENOENT));
    return ReplaceResult::kCannotCreate;
  }
  const std::string target = ResolveSaveTarget(path);

  // A file that is replaced keeps its permission bits; a new one gets the
  // usual ones for a file the user creates. A file the user may not write
  // (a read-only radio file kept as a reference) is refused as opening it
  // for writing would be, although the rename below could replace it.
  struct stat info;
  mode_t mode = 0666 & ~CurrentUmask();
  const bool replacing = ::stat(target.c_str(), &info) == 0;
  if (replacing) {
    if (!S_ISREG(info.st_mode)) {
      Tell(reason, NotRegularReason(info));
      return ReplaceResult::kCannotCreate;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      Tell(reason, SystemReason());
      return ReplaceResult::kCannotCreate;
    }
    mode = info.st_mode & 07777;
  }

  std::string temp = DirectoryPrefix(target) + "." +
                     BaseName(target).substr(0, kTempNameStemMax) + "-XXXXXX";
  FileDescriptor file(::mkstemp(&temp[0]));
  if (file.get() < 0) {
    std::string why = SystemReason();
    // The file itself could be written in place, but the save never does
    // that: say why a writable file in a read-only folder is refused.
    if (replacing && (errno == EACCES || errno == EPERM || errno == EROFS))
      why += std::string("\n") +
             Tr("The folder is read-only, and Corvane saves through a "
                "temporary file beside the file it replaces.");
    Tell(reason, why);
    return ReplaceResult::kCannotCreate;
  }
  // Not every file system keeps permission bits (a FAT memory stick does
  // not); the save goes on without them there.
  ::fchmod(file.get(), mode);

  const bool written = WriteAll(file.get(), bytes, count) &&
                       ::fsync(file.get()) == 0 && file.Close() &&
                       ::rename(temp.c_str(), target.c_str()) == 0;
  if (!written) {
    Tell(reason, SystemReason());
    ::unlink(temp.c_str());
    return ReplaceResult::kWriteFailed;
  }
  SyncDirectoryOf(target);
  return ReplaceResult::kDone;
}

}  // namespace corvane
