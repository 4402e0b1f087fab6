// corvane-cli's command line as a script meets it: help and version on
// stdout with status 0, a wrong line on stderr with status 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_process.h"
#include "platform/testing/scratch_folder.h"

namespace corvane {
namespace {

using cli_test::CliResult;
using cli_test::RunCli;

class CliUsageTest : public ::testing::Test {
 protected:
  ScratchFolder scratch_{"corvane-cli-usage"};
  // Declared after scratch_, because members are initialised in order and this one copies its
  // path.
  const std::string dir_ = scratch_.path();
};

// Position 0 in the search means the help must begin with the usage line of that very command,
// while the exit statuses may stand anywhere in it. The general help is only searched for a
// fragment of each command's usage.
TEST_F(CliUsageTest, VersionAndHelpOfEachCommand) {
  const CliResult version = RunCli({"--version"}, dir_);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "corvane-cli 1.0\n");

  for (const char* command : {"info", "list", "get", "send", "export-csv",
                              "import-csv", "diff", "verify"}) {
    SCOPED_TRACE(command);
    const CliResult help = RunCli({command, "--help"}, dir_);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.find(std::string("Usage: corvane-cli ") + command), 0u)
        << help.out;
    EXPECT_NE(help.out.find("130  interrupted"), std::string::npos);
    EXPECT_NE(help.out.find("5    diff, verify"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
  }
  const CliResult help = RunCli({"--help"}, dir_);
  EXPECT_EQ(help.status, 0);
  for (const char* command :
       {"info FILE", "list FILE", "get --port", "send FILE", "export-csv",
        "import-csv", "diff FILE1 FILE2", "verify --port PORT [FILE]"})
    EXPECT_NE(help.out.find(command), std::string::npos) << command;
}

// An error is two lines, the reason and then a hint. The hint names the command when one was
// given, and the tool alone when the line was empty.
TEST_F(CliUsageTest, WrongLineIsExplainedWithStatus1) {
  const CliResult missing = RunCli({"get", "-o", "x.rdf"}, dir_);
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.out.empty());
  EXPECT_EQ(missing.err,
            "corvane-cli: the get command needs --port\n"
            "Try 'corvane-cli get --help'.\n");
  const CliResult nothing = RunCli({}, dir_);
  EXPECT_EQ(nothing.status, 1);
  EXPECT_EQ(nothing.err,
            "corvane-cli: no command given\nTry 'corvane-cli --help'.\n");
}

// COM0 and COM10 are wrong port numbers, not device paths to try; and a
// radio file never goes to standard output.
TEST_F(CliUsageTest, WrongPortNumbersAndOutputToAPipeAreLineErrors) {
  // The cases cover both spellings of the option, "--port X" and "--port=X", and the message
  // repeats the port as typed, com10 staying in lower case. None of the named input files exists,
  // so these errors must come before a file is opened.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"get", "--port", "COM0", "-o", "x.rdf"},
       "corvane-cli: --port COM0: the ports are COM1 to COM9, or give a device "
       "path\nTry 'corvane-cli get --help'.\n"},
      {{"send", "x.rdf", "--port=com10"},
       "corvane-cli: --port com10: the ports are COM1 to COM9, or give a "
       "device path\nTry 'corvane-cli send --help'.\n"},
      {{"get", "--port", "COM1", "-o", "-"},
       "corvane-cli: the get command writes a radio file: -o - (standard "
       "output) is for export-csv only\nTry 'corvane-cli get --help'.\n"},
      {{"import-csv", "x.rdf", "y.csv", "--side", "left", "-o", "-"},
       "corvane-cli: the import-csv command writes a radio file: -o - "
       "(standard output) is for export-csv only\nTry 'corvane-cli "
       "import-csv --help'.\n"},
  };
  for (const auto& c : cases) {
    // The third argument tells the two get cases apart, as "get COM0" and "get COM1"; each case
    // therefore needs at least three arguments.
    SCOPED_TRACE(c.args[0] + " " + c.args[2]);
    const CliResult cli = RunCli(c.args, dir_);
    EXPECT_EQ(cli.status, 1);
    EXPECT_EQ(cli.err, c.error);
    EXPECT_TRUE(cli.out.empty());
  }
  // Nothing was created for the refused command lines.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/x.rdf"));
  // A file named "-" would show that the dash had been taken for an ordinary file name.
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/-"));
}

}  // namespace
}  // namespace corvane
