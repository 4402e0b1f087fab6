// Writing radio data files: every byte kept, and a failed save never costs
// the user the file that was there.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "document/rdf_file.h"
#include "model/clone_image_layout.h"
#include "model/new_document.h"
#include "platform/testing/scripted_ui.h"
#include "rdf_test_files.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/radio_files.h"
#include "session/session.h"

namespace corvane {
namespace {

using testfiles::Bytes;
using testfiles::DocBytes;
using testfiles::PatternDoc;
using testfiles::ReadFileBytes;
using testfiles::RunAsOrdinaryUser;
using testfiles::TempDir;
using testfiles::WriteFileBytes;

// Saves documents through WriteRadioFile, which writes CurrentDoc and reports a failure in a
// message box, and through WriteRdfFile, which writes the document it is given and returns the
// result. Success is judged by reading the file back, failure by the message, the old file's bytes
// and the list of names in the folder, where a leftover temporary file would show. Failures are
// brought about by bad paths, by permissions tried as an ordinary user, and by a limit on file
// size that cuts a write short.
class OwnerWindow : public Window {};

// Gives the permission bits without the file type, and 0 when the path cannot be looked up. It
// follows symbolic links.
mode_t ModeOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Limits the size of any file this process writes, for the scope of the
// object: the way to make a write fail half-way even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Must come before the limit is set: writing past the limit raises this signal, which ends the
    // process by default. With it ignored, the write fails with "File too large" instead.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Lowers just the soft limit. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Undoes the constructor in reverse: the limit is lifted while the signal is still ignored, and
  // then the old handler returns.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

class RdfSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetSession();
    // WriteRadioFile takes no document, so the tests set up CurrentDoc, here with a valid header
    // that can be loaded again.
    InitRadioDoc(CurrentDoc());
  }

  ScriptedUi ui_;
  OwnerWindow owner_;
  TempDir dir_;
};

TEST_F(RdfSaveTest, SaveAndReloadKeepEveryByte) {
  RadioDoc& doc = CurrentDoc();
  // Values that rise with the position show bytes that were moved as well as bytes that were lost.
  for (int i = 0; i < kRdfReservedSize; ++i) {
    doc.bytes[kRdfReservedOffset + i] = static_cast<std::uint8_t>(0xA0 + i);
  }
  for (int i = 0; i < kDocReservedSize; ++i) {
    doc.bytes[kDocReservedOffset + i] = static_cast<std::uint8_t>(0xC0 + i);
  }
  // The longest comment allowed; the copy below takes one byte more for the closing NUL.
  const std::string comment(kDocCommentMaxChars, 'c');
  std::memcpy(doc.data() + kDocCommentOffset, comment.c_str(),
              comment.size() + 1);
  // Regions no editor interprets.
  ImageByte(doc, kImageLeadOffset) = 0x33;
  ImageByte(doc, kImageB00Offset + 100) = 0x44;
  ImageByte(doc, kImageEnd) = 0x55;
  // Entry 5, counted from 0, of the 9-byte texts. Eight letters and the NUL fill it completely.
  std::memcpy(doc.data() + kAlphaTextOffset + 9 * 5, "REPEATER", 9);
  // Entry 65, counted from 0, of the 32-byte comments.
  std::memcpy(doc.data() + kChannelCommentOffset + 32 * 65, "club net", 9);
  // A copy from before the save, which also shows below that saving leaves CurrentDoc unchanged.
  const RadioDoc saved = doc;

  const std::string path = dir_.File("radio.rdf");
  ASSERT_TRUE(WriteRadioFile(&owner_, path));
  EXPECT_EQ(ReadFileBytes(path), DocBytes(saved));
  EXPECT_TRUE(CurrentDoc() == saved);

  // Loaded into another buffer, so that the result cannot be right merely because the saved
  // document was still there.
  ASSERT_TRUE(LoadRadioFile(&owner_, ScratchDoc(), path));
  EXPECT_TRUE(ScratchDoc() == saved);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(ScratchDoc().data() +
                                                      kDocCommentOffset)),
            comment);
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(RdfSaveTest, EveryByteValueSurvivesARoundTrip) {
  // The pattern covers the header too, so this test needs PatternDoc to give a signature, type and
  // size that pass the load checks.
  CurrentDoc() = PatternDoc(99);
  const std::string path = dir_.File("pattern.rdf");
  ASSERT_TRUE(WriteRadioFile(&owner_, path));
  ASSERT_TRUE(LoadRadioFile(&owner_, ScratchDoc(), path));
  EXPECT_TRUE(ScratchDoc() == CurrentDoc());
}

TEST_F(RdfSaveTest, ReplacingAFileLeavesNoTemporaryFileAndKeepsItsMode) {
  const std::string path = dir_.File("radio.rdf");
  // Shorter than a document and with other contents, so a file that was not replaced is noticed.
  WriteFileBytes(path, Bytes(50, 0x01));
  // Differs from the 0644 that a new file gets under the common mask 022, so the mode has to come
  // from the old file.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  ASSERT_TRUE(WriteRadioFile(&owner_, path));

  EXPECT_EQ(ReadFileBytes(path), DocBytes(CurrentDoc()));
  EXPECT_EQ(ModeOf(path), 0640u);
  // The save goes through a temporary file in the same folder, which must be gone by now.
  EXPECT_EQ(dir_.Entries(), std::vector<std::string>{"radio.rdf"});
}

TEST_F(RdfSaveTest, ANewFileGetsTheUsualModeForTheUser) {
  // The mask belongs to the whole process. It is put back before the first ASSERT, which could
  // leave the test early. With 022, the usual 0666 becomes 0644.
  const mode_t mask = ::umask(022);
  const std::string path = dir_.File("new.rdf");
  const bool written = WriteRadioFile(&owner_, path).ok();
  ::umask(mask);
  ASSERT_TRUE(written);
  EXPECT_EQ(ModeOf(path), 0644u);
}

TEST_F(RdfSaveTest, SavingThroughASymbolicLinkUpdatesTheFileItNames) {
  const std::string real = dir_.File("real.rdf");
  const std::string link = dir_.File("link.rdf");
  WriteFileBytes(real, Bytes(10, 0x00));
  // The target is relative and is resolved from the link's own folder, not from the working
  // directory.
  ASSERT_EQ(::symlink("real.rdf", link.c_str()), 0);

  ASSERT_TRUE(WriteRadioFile(&owner_, link));

  struct stat info;
  // lstat looks at the link itself. Renaming a new file over the path would have turned the link
  // into a regular file.
  ASSERT_EQ(::lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(ReadFileBytes(real), DocBytes(CurrentDoc()));
  EXPECT_EQ(dir_.Entries(), (std::vector<std::string>{"link.rdf", "real.rdf"}));
}

TEST_F(RdfSaveTest, PathsLongerThan127CharactersAreNotCut) {
  std::string deep = dir_.path();
  while (deep.size() < 200) {
    deep += "/a-rather-long-directory-name";
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  }
  const std::string path = deep + "/radio.rdf";
  ASSERT_TRUE(WriteRadioFile(&owner_, path));
  // Reading back by the full path shows that the file was not written under a shortened one.
  EXPECT_EQ(ReadFileBytes(path), DocBytes(CurrentDoc()));
}

struct SaveFailureCase {
  const char* name;
  // Prepares the directory; returns the path to save to.
  std::function<std::string(TempDir&)> prepare;
  // Runs the save under whatever condition makes it fail.
  std::function<bool(Window*, const std::string&)> save;
  const char* message;  // "%s" stands for the path
};

// Turns the result into the plain bool that the table's save member returns, for cases whose path
// alone makes the save fail.
bool PlainSave(Window* owner, const std::string& path) {
  return WriteRadioFile(owner, path).ok();
}

// As long as a document but with other bytes, so that a file which was partly overwritten differs
// even though its length is right.
const Bytes kPreviousFile(10429, 0x77);

const SaveFailureCase kSaveFailures[] = {
    {"DirectoryDoesNotExist",
     [](TempDir& dir) { return dir.File("missing/radio.rdf"); }, PlainSave,
     "Cannot create file:\n%s\nNo such file or directory"},
    {"EmptyPath", [](TempDir&) { return std::string(); }, PlainSave,
     "Cannot create file:\n%s\nNo such file or directory"},
    {"TargetIsADirectory",
     [](TempDir& dir) {
       ::mkdir(dir.File("radio.rdf").c_str(), 0700);
       return dir.File("radio.rdf");
     },
     PlainSave, "Cannot create file:\n%s\nIs a directory"},
    {"WriteFailsHalfWay",
     [](TempDir& dir) {
       WriteFileBytes(dir.File("radio.rdf"), kPreviousFile);
       return dir.File("radio.rdf");
     },
     [](Window* owner, const std::string& path) {
       // A document of 10429 bytes passes 4096 part of the way through, so creating the file works
       // and writing it fails. The limit ends with this function, before the test examines the
       // folder.
       FileSizeLimit limit(4096);
       return WriteRadioFile(owner, path).ok();
     },
     "Error writing file:\n%s\nFile too large"},
};

// Writing itself shows nothing and writes the document it is given.
TEST_F(RdfSaveTest, WritingAloneAnswersWithTheFailureAndItsText) {
  RadioDoc doc = PatternDoc(9);
  InitRadioDoc(doc);
  const std::string path = dir_.File("given.rdf");
  const RdfResult written = WriteRdfFile(doc, path);
  EXPECT_TRUE(written.ok());
  EXPECT_EQ(ReadFileBytes(path), DocBytes(doc));

  const std::string missing = dir_.File("missing/radio.rdf");
  const RdfResult refused = WriteRdfFile(doc, missing);
  EXPECT_EQ(refused.failure, RdfFailure::kCannotCreate);
  EXPECT_EQ(refused.message,
            "Cannot create file:\n" + missing + "\nNo such file or directory");

  const std::string full = dir_.File("full.rdf");
  RdfResult cut;
  {
    FileSizeLimit limit(4096);
    cut = WriteRdfFile(doc, full);
  }
  EXPECT_EQ(cut.failure, RdfFailure::kWriteFailed);
  EXPECT_EQ(cut.message, "Error writing file:\n" + full + "\nFile too large");
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(RdfSaveTest, AFailedSaveKeepsThePreviousFileAndSaysWhy) {
  for (const SaveFailureCase& c : kSaveFailures) {
    SCOPED_TRACE(c.name);
    // A folder of its own for each case, because two of them use the name radio.rdf, once as a
    // directory and once as a file.
    TempDir dir;
    const std::string path = c.prepare(dir);
    // Taken after the preparation, so the list holds what the case put there and nothing from the
    // save.
    const std::vector<std::string> entries = dir.Entries();
    // Just the half-way case has an old file. For a missing path or a directory the read must come
    // back empty.
    const bool had_file = !ReadFileBytes(path).empty();
    const RadioDoc current = CurrentDoc();
    const std::size_t before = ui_.messages().size();

    EXPECT_FALSE(c.save(&owner_, path));

    ASSERT_EQ(ui_.messages().size(), before + 1);
    const ScriptedUi::MessageRecord& box = ui_.messages().back();
    std::string expected = c.message;
    // Needs the placeholder in every message of this table; without it, replace would throw.
    expected.replace(expected.find("%s"), 2, path);
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.caption, "Corvane");
    EXPECT_EQ(box.icon, Icon::kError);
    EXPECT_EQ(box.buttons, Buttons::kOk);
    EXPECT_EQ(box.owner, &owner_);
    // Nothing left behind, nothing lost.
    EXPECT_EQ(dir.Entries(), entries);
    if (had_file) {
      EXPECT_EQ(ReadFileBytes(path), kPreviousFile);
    }
    EXPECT_TRUE(CurrentDoc() == current);
    EXPECT_FALSE(Files().ModifiedFlag);
  }
}

// What the user may not write is refused before anything is written, even
// where the directory would let a renamed file replace it.
TEST_F(RdfSaveTest, AFileOrFolderTheUserMayNotWriteKeepsThePreviousFile) {
  // The modes are set on the folder and the old file; reason is the part of the message after the
  // path.
  struct Case {
    const char* name;
    mode_t directory_mode;
    mode_t file_mode;
    const char* reason;
  };
  // A writable file in a read-only folder gets the longer explanation, since the file's own mode
  // does not show why the save is refused. A read-only file is refused for itself, even in a 0777
  // folder where renaming over it would succeed.
  for (const Case& c :
       {Case{"ReadOnlyDirectory", 0555, 0666,
             "Permission denied\nThe folder is read-only, and Corvane saves "
             "through a temporary file beside the file it replaces."},
        Case{"ReadOnlyFileInWritableDirectory", 0777, 0444,
             "Permission denied"},
        Case{"ReadOnlyFileInReadOnlyDirectory", 0555, 0444,
             "Permission denied"}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("radio.rdf");
    WriteFileBytes(path, kPreviousFile);
    ASSERT_EQ(::chmod(path.c_str(), c.file_mode), 0);
    // The folder is closed after the file is in it, and opened again once the save has been tried
    // so that its contents can be removed.
    ASSERT_EQ(::chmod(dir.path().c_str(), c.directory_mode), 0);

    // 0: refused with the right message; 1: saved; 2: another message.
    const int outcome = RunAsOrdinaryUser([&] {
      const std::size_t before = ui_.messages().size();
      if (WriteRadioFile(&owner_, path)) return 1;
      const bool told = ui_.messages().size() == before + 1 &&
                        ui_.messages().back().text ==
                            "Cannot create file:\n" + path + "\n" + c.reason;
      return told ? 0 : 2;
    });

    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(ReadFileBytes(path), kPreviousFile);
    EXPECT_EQ(ModeOf(path), c.file_mode);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"radio.rdf"});
  }
}

// With no old file to replace, the message is the plain reason, without the sentence about the
// temporary file.
TEST_F(RdfSaveTest, ANewFileInAReadOnlyFolderSaysWhy) {
  TempDir dir;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  const std::string path = dir.File("new.rdf");
  const int outcome = RunAsOrdinaryUser([&] {
    const std::size_t before = ui_.messages().size();
    if (WriteRadioFile(&owner_, path)) return 1;
    return ui_.messages().size() == before + 1 &&
                   ui_.messages().back().text ==
                       "Cannot create file:\n" + path + "\nPermission denied"
               ? 0
               : 2;
  });
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(outcome, 0);
  EXPECT_TRUE(dir.Entries().empty());
}

// Under a file-size limit (ulimit -f) the save fails like one on a full
// disk: the program is not ended by the limit's signal, the message says
// why, no temporary file is left and the file that was there stays.
TEST_F(RdfSaveTest, AFileSizeLimitFailsTheSaveAndTheProgramGoesOn) {
  const std::string path = dir_.File("limited.rdf");
  WriteFileBytes(path, kPreviousFile);
  const std::vector<std::string> entries = dir_.Entries();
  // The signal's default action and the limit are set in a child process, so neither can end or
  // hinder the test program.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The limit's signal as a fresh program has it: it ends the process.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The child has its own copy of ui_, and messages added there do not reach the parent. They
    // are checked here and reported through the exit code: 0 as expected, 1 saved, 2 a wrong
    // message or a second save that succeeded.
    const std::size_t before = ui_.messages().size();
    // _exit leaves without running destructors, so the child does not remove the folder that the
    // parent still has to examine.
    if (WriteRadioFile(&owner_, path)) ::_exit(1);
    const bool told = ui_.messages().size() == before + 1 &&
                      ui_.messages().back().text ==
                          "Error writing file:\n" + path + "\nFile too large";
    // Still running: a second save fails the same way.
    const bool again = !WriteRadioFile(&owner_, path);
    ::_exit(told && again ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Checked before the exit code, which means nothing if a signal ended the child.
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFileBytes(path), kPreviousFile);
  EXPECT_EQ(dir_.Entries(), entries);
}

}  // namespace
}  // namespace corvane
