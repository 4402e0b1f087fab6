// Backup files: their folder from the environment, their names from the
// time they were made, written whole beside the ones already there, and
// pruned by age with the oldest read kept.
#include "link/image_backups.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/channel_summary.h"
#include "model/new_document.h"
#include "platform/testing/scratch_data_home.h"
#include "platform/testing/scratch_folder.h"

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

constexpr long long kDay = 24 * 60 * 60;

Bytes ReadFile(const std::string& path) { return ReadFileBytes(path); }

// A missing folder gives an empty list, and subfolders are listed like files. Directory order is
// unspecified, hence the sort. It compares bytes, and '-' comes before '.', so "read-2.rdf" stands
// before "read.rdf" in the expected lists.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  if (!fs::exists(dir)) return names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Local time `year`-`month`-`day` `hour`:`minute`.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm when{};
  // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  // A negative value lets mktime work out whether daylight saving applies. With the 0 from the
  // initialiser, a summer date would come out an hour off in zones that have it.
  when.tm_isdst = -1;
  return std::mktime(&when);
}

std::tm LocalTm(std::time_t t) {
  std::tm when{};
  ::localtime_r(&t, &when);
  return when;
}

// Sets an environment variable for one test, and puts it back.
class ScopedEnv {
 public:
  // A null `value` removes the variable, which differs from setting it to "". Only the pointer
  // `name` is kept, so it must outlive the object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string before the change, because setenv may invalidate what
    // getenv returned.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // A variable that was not set before is removed again, not left empty. Nested objects undo their
  // changes in reverse order.
  ~ScopedEnv() {
    if (previous_)
      ::setenv(name_, previous_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// The mark makes documents tell apart once written: byte 0x200 of the image is at
// kCloneImageOffset + 0x200 in the file. It is cut to one byte, so marks should stay within 0 to
// 255.
RadioDoc MarkedDoc(int mark) {
  RadioDoc doc;
  InitRadioDoc(doc);
  doc.Image()[0x200] = static_cast<std::uint8_t>(mark);
  return doc;
}

// The time is built and broken down in local time, so the expected names hold in any zone. Without
// a sequence number there is no suffix, while 2 adds "-2" before the extension. The last case
// shows the zero padding, with 3:04 on 2 January giving "2027-01-02_0304".
TEST(BackupFiles, NamesCarryDateTimeKindAndSequence) {
  const std::tm when = LocalTm(LocalTime(2026, 12, 24, 14, 3));
  EXPECT_EQ(BackupFileName(BackupKind::kRead, when),
            "2026-12-24_1403_read.rdf");
  EXPECT_EQ(BackupFileName(BackupKind::kSent, when),
            "2026-12-24_1403_sent.rdf");
  EXPECT_EQ(BackupFileName(BackupKind::kRead, when, 2),
            "2026-12-24_1403_read-2.rdf");
  EXPECT_EQ(
      BackupFileName(BackupKind::kSent, LocalTm(LocalTime(2027, 1, 2, 3, 4))),
      "2027-01-02_0304_sent.rdf");
}

TEST(BackupFiles, TheFolderFollowsXdgDataHomeOrTheHomeFolder) {
  ScopedEnv home("HOME", "/home/op");
  {
    ScopedEnv data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(BackupDirectory(), "/srv/data/corvane/backups");
  }
  // Unset, empty or relative: the default under the home folder.
  for (const char* value : {static_cast<const char*>(nullptr), "", "rel/dir"}) {
    // The object lives for one pass of the loop, so each value starts from the restored
    // environment.
    ScopedEnv data("XDG_DATA_HOME", value);
    EXPECT_EQ(BackupDirectory(), "/home/op/.local/share/corvane/backups")
        << (value ? value : "(unset)");
  }
}

class BackupWriteTest : public ::testing::Test {
 protected:
  ScratchDataHome home;
  // These are the same folders below the data home that BackupDirectory names. The function only
  // builds the path; a test that needs the folder beforehand makes it itself.
  std::string Dir() const { return home.path() + "/corvane/backups"; }
};

TEST_F(BackupWriteTest, WritesTheDocumentWholeIntoAPrivateFolder) {
  RadioDoc doc = MarkedDoc(1);
  const std::time_t now = LocalTime(2026, 12, 24, 14, 3);
  const BackupResult result = WriteBackup(doc, BackupKind::kRead, Dir(), now);
  ASSERT_TRUE(result.ok()) << result.message;
  EXPECT_EQ(result.path, Dir() + "/2026-12-24_1403_read.rdf");
  // The file is the document as a radio data file, its channel summary
  // built for other readers.
  BuildChannelSummary(doc);
  // The summary was built here only after the write, so equal bytes mean that the written file
  // carried one as well.
  EXPECT_EQ(ReadFile(result.path), Bytes(doc.bytes.begin(), doc.bytes.end()));
  struct stat info;
  ASSERT_EQ(::stat((home.path() + "/corvane").c_str(), &info), 0);
  // The mask drops the file type bits. Both levels are checked because the parent folder is
  // created along the way too.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(Dir().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Three reads in one minute become "read", "read-2" and "read-3". The send is numbered apart from
// them and gets no suffix. The marks 1 and 3 then show that the first file kept its content and
// that the third document went into the third name.
TEST_F(BackupWriteTest, ABackupOfTheSameMinuteNeverReplacesOne) {
  const std::time_t now = LocalTime(2026, 3, 1, 9, 30);
  for (int i = 1; i <= 3; ++i)
    ASSERT_TRUE(WriteBackup(MarkedDoc(i), BackupKind::kRead, Dir(), now).ok());
  ASSERT_TRUE(WriteBackup(MarkedDoc(9), BackupKind::kSent, Dir(), now).ok());
  EXPECT_EQ(Names(Dir()),
            (std::vector<std::string>{
                "2026-03-01_0930_read-2.rdf", "2026-03-01_0930_read-3.rdf",
                "2026-03-01_0930_read.rdf", "2026-03-01_0930_sent.rdf"}));
  EXPECT_EQ(
      ReadFile(Dir() + "/2026-03-01_0930_read.rdf")[kCloneImageOffset + 0x200],
      1);
  EXPECT_EQ(ReadFile(Dir() +
                     "/2026-03-01_0930_read-3.rdf")[kCloneImageOffset + 0x200],
            3);
}

TEST_F(BackupWriteTest, AFolderThatCannotBeMadeIsReportedAndNothingIsLeft) {
  // A file where the folder should be.
  fs::create_directories(home.path() + "/corvane");
  WriteFileText(Dir(), "in the way");
  const BackupResult result =
      WriteBackup(MarkedDoc(1), BackupKind::kSent, Dir(), std::time(nullptr));
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.message.find(Dir()), std::string::npos) << result.message;
  EXPECT_EQ(Names(home.path() + "/corvane"),
            std::vector<std::string>{"backups"});

  const BackupResult no_home =
      WriteBackup(MarkedDoc(1), BackupKind::kRead, "", std::time(nullptr));
  EXPECT_FALSE(no_home.ok());
}

TEST_F(BackupWriteTest, AFolderThatCannotBeWrittenLeavesNoPartialFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  fs::create_directories(Dir());
  // Read and execute still let the folder be listed and entered; only creating files in it fails.
  fs::permissions(Dir(), fs::perms::owner_read | fs::perms::owner_exec);
  const BackupResult result =
      WriteBackup(MarkedDoc(1), BackupKind::kRead, Dir(), std::time(nullptr));
  // Write permission comes back before the checks, so that the folder can be emptied afterwards
  // even if a file was left in it.
  fs::permissions(Dir(), fs::perms::owner_all);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(Names(Dir()).empty());
}

// Every file is written during the test and holds only "backup", so the ages being tested can come
// from nothing but the names. `now` is fixed to keep the day counts the same on any date.
class BackupPruneTest : public BackupWriteTest {
 protected:
  void SetUp() override { fs::create_directories(Dir()); }
  void Make(const std::string& name) {
    WriteFileText(Dir() + "/" + name, "backup");
  }
  const std::time_t now = LocalTime(2026, 12, 24, 12, 0);
};

TEST_F(BackupPruneTest, RemovesWhatIsOlderThanTheAgeButKeepsTheOldestRead) {
  Make("2024-05-01_1000_read.rdf");    // oldest read: stays whatever its age
  Make("2024-05-01_1000_sent.rdf");    // as old, but a send: goes
  Make("2025-06-01_0800_read.rdf");    // older than 365 days: goes
  Make("2025-06-01_0800_read-2.rdf");  // the same minute, later: goes
  // The limit of 365 days before `now` falls on 2025-12-24 12:00. This file is one hour younger,
  // at 364 days and 23 hours.
  Make("2025-12-24_1300_read.rdf");    // 364 days: stays
  Make("2026-12-01_0700_sent.rdf");    // recent: stays
  Make("notes.txt");                   // not a backup: never touched
  // This name and the next are past the limit but only resemble backups: one has more after the
  // extension, the other a kind that is neither read nor sent.
  Make("2025-01-01_0000_read.rdf.bak");
  Make("2025-01-01_0000_other.rdf");
  fs::create_directories(Dir() + "/2025-01-01_0000_sent.rdf");  // a folder

  // The result holds bare file names without the folder, in byte order, so "read-2" precedes
  // "read".
  EXPECT_EQ(PruneBackups(Dir(), 365, now),
            (std::vector<std::string>{"2024-05-01_1000_sent.rdf",
                                      "2025-06-01_0800_read-2.rdf",
                                      "2025-06-01_0800_read.rdf"}));
  EXPECT_EQ(Names(Dir()),
            (std::vector<std::string>{
                "2024-05-01_1000_read.rdf", "2025-01-01_0000_other.rdf",
                "2025-01-01_0000_read.rdf.bak", "2025-01-01_0000_sent.rdf",
                "2025-12-24_1300_read.rdf", "2026-12-01_0700_sent.rdf",
                "notes.txt"}));
}

// The plain name is the first of its minute although it sorts after "-2". Taking the smallest name
// as the oldest would keep the wrong file.
TEST_F(BackupPruneTest, TheOldestReadIsKeptAmongSeveralOfItsMinute) {
  Make("2020-01-01_0000_read-2.rdf");
  Make("2020-01-01_0000_read.rdf");
  PruneBackups(Dir(), 30, now);
  EXPECT_EQ(Names(Dir()), std::vector<std::string>{"2020-01-01_0000_read.rdf"});
}

// The extra "/./" makes the path differ as text while naming the same file, so comparing strings
// would not protect it. The file to keep is spared in addition to the oldest read, and only the
// 2022 send goes.
TEST_F(BackupPruneTest, AFileToKeepStaysWhateverItsAgeAndSpelling) {
  Make("2020-01-01_0000_read.rdf");  // oldest read
  Make("2021-01-01_0000_sent.rdf");  // the template, named another way
  Make("2022-01-01_0000_sent.rdf");
  EXPECT_EQ(PruneBackups(Dir(), 30, now, Dir() + "/./2021-01-01_0000_sent.rdf"),
            std::vector<std::string>{"2022-01-01_0000_sent.rdf"});
  EXPECT_EQ(Names(Dir()),
            (std::vector<std::string>{"2020-01-01_0000_read.rdf",
                                      "2021-01-01_0000_sent.rdf"}));
}

// Zero turns pruning off; it does not mean a limit of no days. Taken as a limit, it would remove
// the 2001 send and the 2003 read and leave only the oldest read.
TEST_F(BackupPruneTest, AnAgeOfZeroKeepsEverything) {
  Make("2001-01-01_0000_sent.rdf");
  Make("2002-01-01_0000_read.rdf");
  Make("2003-01-01_0000_read.rdf");
  EXPECT_TRUE(PruneBackups(Dir(), 0, now).empty());
  EXPECT_EQ(Names(Dir()).size(), 3u);
  // A missing folder is nothing to prune.
  EXPECT_TRUE(PruneBackups(Dir() + "/none", 1, now).empty());
}

}  // namespace
}  // namespace corvane
