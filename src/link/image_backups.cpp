#include "link/image_backups.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "document/rdf_file.h"
#include "model/channel_summary.h"
#include "platform/translation.h"

namespace corvane {
namespace {

constexpr const char* kReadSuffix = "_read";
constexpr const char* kSentSuffix = "_sent";
constexpr const char* kExtension = ".rdf";
// "YYYY-MM-DD_HHMM": the part of every backup name before its kind.
constexpr std::size_t kStampLength = 15;
// Backups of one minute beyond this many are refused rather than looked
// for endlessly.
constexpr int kMaxSequence = 999;
constexpr long long kSecondsPerDay = 24 * 60 * 60;

const char* SuffixOf(BackupKind kind) {
  return kind == BackupKind::kRead ? kReadSuffix : kSentSuffix;
}

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = ::getpwuid(::getuid());
  if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/')
    return entry->pw_dir;
  return std::string();
}

// Creates `dir` and every missing folder above it, each private to the
// user; true when `dir` is a folder afterwards.
bool MakeDirectories(const std::string& dir) {
  for (std::size_t at = 1; at <= dir.size(); ++at) {
    if (at != dir.size() && dir[at] != '/') continue;
    const std::string part = dir.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info;
  return ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Join(const std::string& dir, const std::string& name) {
  return !dir.empty() && dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool AllDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int Number(const std::string& text, std::size_t from, std::size_t count) {
  return std::atoi(text.substr(from, count).c_str());
}

struct BackupName {
  std::time_t made;
  BackupKind kind;
  int sequence;  // 1, or N of "-N": the order within one minute
};

// The time and kind of a backup file name; nothing for any other name.
std::optional<BackupName> ParseBackupName(const std::string& name) {
  if (name.size() < kStampLength + 5 + 4) return std::nullopt;
  if (!AllDigits(name, 0, 4) || name[4] != '-' || !AllDigits(name, 5, 2) ||
      name[7] != '-' || !AllDigits(name, 8, 2) || name[10] != '_' ||
      !AllDigits(name, 11, 4))
    return std::nullopt;
  const std::string kind_part = name.substr(kStampLength, 5);
  BackupKind kind;
  if (kind_part == kReadSuffix)
    kind = BackupKind::kRead;
  else if (kind_part == kSentSuffix)
    kind = BackupKind::kSent;
  else
    return std::nullopt;
  // What follows the kind: ".rdf", or "-N.rdf" for a later one of the
  // same minute.
  std::string rest = name.substr(kStampLength + 5);
  if (rest.size() < 4 || rest.compare(rest.size() - 4, 4, kExtension) != 0)
    return std::nullopt;
  rest.resize(rest.size() - 4);
  int sequence = 1;
  if (!rest.empty()) {
    if (rest[0] != '-' || rest.size() < 2 || rest.size() > 5 ||
        !AllDigits(rest, 1, rest.size() - 1))
      return std::nullopt;
    sequence = Number(rest, 1, rest.size() - 1);
  }

  std::tm when{};
  when.tm_year = Number(name, 0, 4) - 1900;
  when.tm_mon = Number(name, 5, 2) - 1;
  when.tm_mday = Number(name, 8, 2);
  when.tm_hour = Number(name, 11, 2);
  when.tm_min = Number(name, 13, 2);
  when.tm_isdst = -1;
  const std::time_t made = std::mktime(&when);
  if (made == static_cast<std::time_t>(-1)) return std::nullopt;
  return BackupName{made, kind, sequence};
}

// Takes the name `path` for a new file, so that no other backup can have
// it; false when a file of that name is there.
bool ReserveName(const std::string& path) {
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

std::string BackupDirectory() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (data_home != nullptr && data_home[0] == '/') {
    base = data_home;
  } else {
    const std::string home = HomeDirectory();
    if (home.empty()) return std::string();
    base = Join(home, ".local/share");
  }
  return Join(Join(base, "corvane"), "backups");
}

std::string BackupFileName(BackupKind kind, const std::tm& when, int sequence) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d%02d",
                when.tm_year + 1900, when.tm_mon + 1, when.tm_mday,
                when.tm_hour, when.tm_min);
  std::string name = std::string(stamp) + SuffixOf(kind);
  if (sequence > 1) name += "-" + std::to_string(sequence);
  return name + kExtension;
}

BackupResult WriteBackup(const RadioDoc& doc, BackupKind kind,
                         const std::string& dir, std::time_t now) {
  BackupResult result;
  if (dir.empty()) {
    result.message = Tr("No folder for backups: the home folder is not known.");
    return result;
  }
  if (!MakeDirectories(dir)) {
    result.path = dir;
    result.message = TrFormat("Cannot create the backups folder:\n%s", dir) +
                     "\n" + std::strerror(errno);
    return result;
  }
  std::tm when{};
  ::localtime_r(&now, &when);
  for (int sequence = 1; sequence <= kMaxSequence; ++sequence) {
    result.path = Join(dir, BackupFileName(kind, when, sequence));
    if (ReserveName(result.path)) break;
    if (errno != EEXIST || sequence == kMaxSequence) {
      result.message = TrFormat("Cannot create file:\n%s", result.path);
      return result;
    }
  }
  // A backup is a radio data file like any other: its channel summary is
  // there for other readers of the file.
  RadioDoc file = doc;
  BuildChannelSummary(file);
  const RdfResult written = WriteRdfFile(file, result.path);
  if (!written.ok()) {
    ::unlink(result.path.c_str());
    result.message = written.message;
  }
  return result;
}

std::optional<BackupFile> NewestBackup(const std::string& dir,
                                       BackupKind kind) {
  if (dir.empty()) return std::nullopt;
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return std::nullopt;
  std::optional<BackupFile> newest;
  BackupName newest_name{};
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    const std::optional<BackupName> backup = ParseBackupName(name);
    if (!backup || backup->kind != kind) continue;
    if (newest && (backup->made < newest_name.made ||
                   (backup->made == newest_name.made &&
                    backup->sequence < newest_name.sequence)))
      continue;
    newest = BackupFile{Join(dir, name), name, backup->made};
    newest_name = *backup;
  }
  ::closedir(folder);
  return newest;
}

std::string BackupDateText(const BackupFile& backup) {
  // The name holds the date and time as "2026-12-24_1403".
  const std::string& n = backup.name;
  if (n.size() < kStampLength) return n;
  return n.substr(0, 10) + " " + n.substr(11, 2) + ":" + n.substr(13, 2);
}

std::vector<std::string> PruneBackups(const std::string& dir, int keep_days,
                                      std::time_t now,
                                      const std::string& keep) {
  std::vector<std::string> removed;
  if (keep_days <= 0 || dir.empty()) return removed;
  DIR* folder = ::opendir(dir.c_str());
  if (folder == nullptr) return removed;
  struct Found {
    std::string name;
    BackupName backup;
  };
  std::vector<Found> found;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (const std::optional<BackupName> backup = ParseBackupName(name))
      found.push_back({name, *backup});
  }
  ::closedir(folder);

  // The oldest read of all, by its time and then its sequence, stays.
  const Found* oldest_read = nullptr;
  for (const Found& f : found) {
    if (f.backup.kind != BackupKind::kRead) continue;
    if (oldest_read == nullptr || f.backup.made < oldest_read->backup.made ||
        (f.backup.made == oldest_read->backup.made &&
         f.backup.sequence < oldest_read->backup.sequence))
      oldest_read = &f;
  }
  struct stat keep_info;
  const bool has_keep = !keep.empty() && ::stat(keep.c_str(), &keep_info) == 0;
  const long long limit = static_cast<long long>(keep_days) * kSecondsPerDay;
  for (const Found& f : found) {
    if (&f == oldest_read) continue;
    if (static_cast<long long>(now) - static_cast<long long>(f.backup.made) <=
        limit)
      continue;
    const std::string path = Join(dir, f.name);
    struct stat info;
    // Only regular files go; a folder or link of that name stays.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // The file to keep, however its path is spelt.
    if (has_keep && info.st_dev == keep_info.st_dev &&
        info.st_ino == keep_info.st_ino)
      continue;
    if (::unlink(path.c_str()) == 0) removed.push_back(f.name);
  }
  std::sort(removed.begin(), removed.end());
  return removed;
}

}  // namespace corvane
