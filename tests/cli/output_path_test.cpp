/*
 * Checks the reason given when an output file cannot be made at a path, with an empty text meaning
 * that it can. Each test has a scratch folder holding one subfolder and one plain file, and paths
 * are built from these. The permission check needs a user other than root, so under root it runs
 * in a child process.
 */
#include "cli/output_path.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/testing/scratch_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class OutputPathTest : public ::testing::Test {
 protected:
  OutputPathTest() {
    scratch_.Sub("folder");
    WriteFileText(scratch_.File("plain"), "x");
  }
  // Removed whole, the folder a test made read-only included.
  ScratchFolder scratch_{"corvane-output-path"};
  const std::string dir_ = scratch_.path();
};

TEST_F(OutputPathTest, SaysWhyNoFileCanBeMadeThere) {
  EXPECT_EQ(OutputFileProblem(dir_ + "/folder"), "Is a directory");
  EXPECT_EQ(OutputFileProblem(dir_ + "/missing/out.rdf"),
            "No such file or directory");
  EXPECT_EQ(OutputFileProblem(dir_ + "/plain/out.rdf"), "Not a directory");
  EXPECT_EQ(OutputFileProblem(dir_ + "/folder/out.rdf"), "");
  EXPECT_EQ(OutputFileProblem(dir_ + "/plain"), "");  // replaced whole
}

// Root writes into read-only folders, so an ordinary user looks.
TEST_F(OutputPathTest, AReadOnlyFolderIsRefused) {
  fs::permissions(dir_ + "/folder",
                  fs::perms::owner_read | fs::perms::owner_exec |
                      fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec);
  const std::string target = dir_ + "/folder/out.rdf";
  if (::geteuid() != 0) {
    EXPECT_EQ(OutputFileProblem(target), "Permission denied");
    return;
  }
  // Only the child gives up root, so the parent can still clean up.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group goes first, since changing it needs the root rights the second call drops. Status
    // 2 means the switch failed, 1 a wrong answer.
    if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) ::_exit(2);
    ::_exit(OutputFileProblem(target) == "Permission denied" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace corvane
