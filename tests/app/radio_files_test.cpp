// Reading and writing radio files answer with an outcome: the kind of
// failure and the message, shown once where the file was asked for.
#include "session/radio_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/shell_fixture.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::Bytes;
using shelltest::ScratchDir;
using shelltest::ShellTest;
using shelltest::WriteRadioFileAt;

// Fixture that adds a window of its own to the shell set-up. The tests pass it as owner, so the
// owner recorded with a message box can be compared by address.
class RadioFilesTest : public ShellTest {
 protected:
  Window owner_;
};

TEST_F(RadioFilesTest, AFileThatCannotBeUsedIsAFileFailureShownOnce) {
  ScratchDir dir;
  const std::string missing = dir.File("missing.rdf");
  // Nothing was ever created at this path in the fresh directory, so the load fails at opening,
  // before any content is looked at.
  const Outcome loaded = LoadRadioFile(&owner_, ScratchDoc(), missing);
  EXPECT_EQ(loaded.failure, FailureKind::kFile);
  EXPECT_TRUE(loaded.shown);
  EXPECT_EQ(loaded.message.caption.text(), kProductName.text());
  EXPECT_EQ(loaded.message.icon, Icon::kError);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, loaded.message.BoxText());
  EXPECT_EQ(ui.messages()[0].owner, &owner_);
  // rfind with start position 0 can match at index 0 alone, which makes this a prefix test: what
  // follows the path in the message is left open.
  EXPECT_EQ(loaded.message.text.rfind("Cannot open file:\n" + missing, 0), 0u);

  // The folder "no" does not exist in the scratch directory, so the file cannot be created there.
  const Outcome written = WriteRadioFile(&owner_, dir.File("no/such.rdf"));
  EXPECT_EQ(written.failure, FailureKind::kFile);
  EXPECT_TRUE(written.shown);
  ASSERT_EQ(ui.messages().size(), 2u);
  EXPECT_EQ(ui.messages()[1].text, written.message.BoxText());

  // What works says nothing.
  const std::string good = dir.File("good.rdf");
  WriteRadioFileAt(good, "good");
  EXPECT_TRUE(LoadRadioFile(&owner_, ScratchDoc(), good).ok());
  EXPECT_TRUE(WriteRadioFile(&owner_, dir.File("again.rdf")).ok());
  // Still the two messages of the failures above; the two successful calls added none.
  EXPECT_EQ(ui.messages().size(), 2u);
}

TEST_F(RadioFilesTest, ATemplateThatDoesNotNameItselfIsNamedOnALineBelow) {
  ScratchDir dir;
  const std::string cut = dir.File("cut.rdf");
  Bytes bytes = WriteRadioFileAt(cut, "cut");
  bytes.resize(bytes.size() - 100);  // a whole header, a short document
  {
    // Mode "wb" empties the complete file written above, so just the shortened bytes remain.
    std::FILE* file = std::fopen(cut.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // Closing flushes the buffered bytes, which must be on disk before the load below reads the
    // file.
    std::fclose(file);
  }
  RadioDoc buffer;
  const Outcome loaded = LoadTemplateFile(&owner_, buffer, cut);
  EXPECT_EQ(loaded.failure, FailureKind::kFile);
  EXPECT_EQ(loaded.message.text, "Radio data file has invalid format");
  // The message text names no file, so the path arrives as a separate reason. The box then shows
  // text and reason joined by a line break.
  EXPECT_EQ(loaded.message.reasons,
            std::vector<std::string>{"Template file:\n" + cut});
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>{
                "Radio data file has invalid format\nTemplate file:\n" + cut});
}

}  // namespace
}  // namespace corvane
