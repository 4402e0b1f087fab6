// File faults through the File commands: a save after the folder of the
// document has gone, a save over a file another program holds open, and an
// open of a file that shrinks while it is read. In each the operator is
// told what went wrong, CurrentDoc and the file that was there are kept,
// and the program goes on. Each case records current_doc_intact in the test
// report (--gtest_output=xml) for the reliability table.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/shell_fixture.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::Bytes;
using shelltest::DocBytes;
using shelltest::ReadFileBytes;
using shelltest::ScratchDir;
using shelltest::ShellTest;
using shelltest::WriteFileBytes;
using shelltest::WriteRadioFileAt;

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FileFaultsTest : public ShellTest {
 protected:
  void SetUp() override {
    AppSettings().DataDir = dir.path();
    window = &CreateWindow();
    NewDocument();
  }

  // Opens the radio data file at `path` with File > Open.
  void Open(const std::string& path) {
    ui.NextOpenFile(path);
    window->Command(kCmdOpen);
  }
  // A change made through the panel, as the user would make it.
  void ChangeSomething() { panel().Click(118); }  // "Keypad beep"

  void RecordIntact(bool intact) {
    RecordProperty("current_doc_intact", intact ? "yes" : "no");
  }

  ScratchDir dir;
  TestMainWindow* window = nullptr;
};

// The folder of the open document is removed, or a file now stands in its
// place, before File > Save: the save is refused with a message, nothing is
// created, the document stays changed, and Save As elsewhere still works.
TEST_F(FileFaultsTest, SaveAfterTheFolderHasGoneIsToldAndKeepsTheDocument) {
  for (const bool file_in_its_place : {false, true}) {
    SCOPED_TRACE(file_in_its_place ? "a file in its place" : "removed");
    const std::string folder = dir.Sub(file_in_its_place ? "taken" : "gone");
    const std::string path = folder + "/radio.rdf";
    WriteRadioFileAt(path, "Before");
    Open(path);
    ASSERT_EQ(Files().FilePath, path);
    ChangeSomething();
    StoreMainPanel();
    std::filesystem::remove_all(folder);
    const Bytes in_its_place(50, 'f');
    if (file_in_its_place) WriteFileBytes(folder, in_its_place);
    const RadioDoc before = CurrentDoc();
    const std::size_t shown = ui.messages().size();

    window->Command(kCmdSave);

    ASSERT_EQ(ui.messages().size(), shown + 1);
    EXPECT_EQ(
        ui.messages().back().text.rfind("Cannot create file:\n" + path, 0), 0u)
        << ui.messages().back().text;
    EXPECT_EQ(ui.messages().back().icon, Icon::kError);
    // The summary a save rebuilds may differ; the radio's image may not.
    const bool intact = std::equal(
        before.Image(), before.Image() + kCloneImageSize, CurrentDoc().Image());
    EXPECT_TRUE(intact);
    RecordIntact(intact);
    EXPECT_EQ(Files().FilePath, path);
    EXPECT_TRUE(Files().ModifiedFlag);
    if (file_in_its_place) {
      EXPECT_EQ(ReadFileBytes(folder), in_its_place);
    } else {
      EXPECT_FALSE(std::filesystem::exists(folder));
    }

    const std::string elsewhere = dir.File(
        std::string(file_in_its_place ? "taken" : "gone") + "-again.rdf");
    ui.NextSaveFile(elsewhere);
    window->Command(kCmdSaveAs);
    EXPECT_EQ(ui.messages().size(), shown + 1);
    EXPECT_EQ(ReadFileBytes(elsewhere), DocBytes(CurrentDoc()));
    EXPECT_FALSE(Files().ModifiedFlag);
  }
}

// Another program has the file open, one reading it and one holding an
// exclusive lock while writing to its own descriptor. The save replaces the
// file whole; the other programs keep reading the previous content through
// their open descriptors, and no temporary file is left behind.
TEST_F(FileFaultsTest, SaveOverAFileAnotherProgramHoldsOpenReplacesItWhole) {
  const std::string path = dir.File("shared.rdf");
  const Bytes previous = WriteRadioFileAt(path, "Previous");
  Open(path);
  ChangeSomething();
  StoreMainPanel();

  int go[2];
  int answer[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(answer), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // The other program: opens the file twice, locks one, then waits.
    const int reader = ::open(path.c_str(), O_RDONLY);
    const int writer = ::open(path.c_str(), O_RDWR);
    const bool locked = writer >= 0 && ::flock(writer, LOCK_EX) == 0;
    char byte = locked && reader >= 0 ? 'r' : 'x';
    if (::write(answer[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1)
      ::_exit(3);
    std::vector<std::uint8_t> seen(previous.size() + 1);
    const ssize_t got = ::pread(reader, seen.data(), seen.size(), 0);
    seen.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    ::_exit(seen == previous ? 0 : 1);
  }
  char ready = 0;
  ASSERT_EQ(::read(answer[0], &ready, 1), 1);
  ASSERT_EQ(ready, 'r');

  window->Command(kCmdSave);
  const std::size_t messages = ui.messages().size();
  const Bytes saved = ReadFileBytes(path);
  const char go_on = 'g';
  ASSERT_EQ(::write(go[1], &go_on, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  for (int fd : {go[0], go[1], answer[0], answer[1]}) ::close(fd);

  EXPECT_EQ(messages, 0u);
  EXPECT_EQ(saved, DocBytes(CurrentDoc()));
  EXPECT_NE(saved, previous);
  EXPECT_FALSE(Files().ModifiedFlag);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other program's view changed";
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"shared.rdf"});
  RecordIntact(saved == DocBytes(CurrentDoc()));
}

// While File > Open reads it, another program cuts the file short and
// writes it whole again, over and over. Every open either reads the whole
// file, or is refused with the message for a short file and leaves the
// document as it was; none reads a document made of part of the file.
TEST_F(FileFaultsTest, OpenOfAFileThatShrinksWhileReadIsWholeOrRefused) {
  const std::string path = dir.File("shrinking.rdf");
  const Bytes whole = WriteRadioFileAt(path, "Shrinking");
  const RadioDoc first = CurrentDoc();
  std::atomic<bool> stop{false};
  std::atomic<bool> started{false};
  std::thread other([&] {
    const int fd = ::open(path.c_str(), O_WRONLY);
    started = true;
    if (fd < 0) return;
    for (unsigned round = 0; !stop.load(); ++round) {
      const off_t cut =
          static_cast<off_t>((round * 2654435761u) % whole.size());
      if (::ftruncate(fd, cut) != 0) break;
      if (::pwrite(fd, whole.data(), whole.size(), 0) !=
          static_cast<ssize_t>(whole.size()))
        break;
      // Whole for a moment, as between two saves of the other program.
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::close(fd);
  });

  while (!started.load()) std::this_thread::yield();
  const std::string refusals[] = {"Not a radio data file:\n" + path,
                                  "Radio data file has invalid format"};
  bool intact = true;
  int read_whole = 0;
  int refused = 0;
  for (int i = 0; i < 300 && intact; ++i) {
    const RadioDoc before = CurrentDoc();
    const std::size_t shown = ui.messages().size();
    Open(path);
    if (ui.messages().size() == shown) {
      ++read_whole;
      intact = DocBytes(CurrentDoc()) == whole;
      EXPECT_TRUE(intact) << "open " << i << " read part of the file";
      continue;
    }
    ++refused;
    ASSERT_EQ(ui.messages().size(), shown + 1);
    const std::string& text = ui.messages().back().text;
    EXPECT_TRUE(text.rfind(refusals[0], 0) == 0 || text == refusals[1]) << text;
    intact = CurrentDoc() == before;
    EXPECT_TRUE(intact) << "open " << i << " changed the document";
  }
  stop = true;
  other.join();
  EXPECT_TRUE(CurrentDoc() == first || DocBytes(CurrentDoc()) == whole);
  RecordIntact(intact);
  RecordProperty("opens_read_whole", read_whole);
  RecordProperty("opens_refused", refused);
}

}  // namespace
}  // namespace corvane
