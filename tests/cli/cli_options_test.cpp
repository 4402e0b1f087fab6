/*
 * Feeds argument lists straight to ParseCliArguments, without the program name and without
 * starting a process or opening a port. The good lines are checked through the options they fill
 * in, including the defaults of those left out; the bad ones through the error text that CliParse
 * carries. Ports and files are therefore just names here, and none of them has to exist.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(CliOptions, ReadsEachCommandWithItsOptions) {
  // The two ways to give a value are mixed in one line: --port takes the next argument,
  // --retries=2 carries its own.
  CliParse get = ParseCliArguments(
      {"get", "--port", "/dev/ttyUSB0", "-o", "radio.rdf", "--retries=2"});
  ASSERT_TRUE(get.ok()) << get.error;
  EXPECT_EQ(get.options.command, CliCommand::kGet);
  EXPECT_EQ(get.options.port, "/dev/ttyUSB0");
  EXPECT_EQ(get.options.output, "radio.rdf");
  EXPECT_EQ(get.options.retries, 2);
  // No --wait was given, so this is the default.
  EXPECT_EQ(get.options.wait_seconds, 60);

  CliParse send = ParseCliArguments(
      {"send", "club.rdf", "--port=COM2", "--template", "mine.rdf"});
  ASSERT_TRUE(send.ok()) << send.error;
  EXPECT_EQ(send.options.files, std::vector<std::string>{"club.rdf"});
  EXPECT_EQ(send.options.template_file, "mine.rdf");
  EXPECT_FALSE(send.options.no_template);

  CliParse import =
      ParseCliArguments({"import-csv", "a.rdf", "b.csv", "--side", "right",
                         "--start", "12", "--overwrite", "-o", "c.rdf"});
  ASSERT_TRUE(import.ok()) << import.error;
  EXPECT_EQ(import.options.files, (std::vector<std::string>{"a.rdf", "b.csv"}));
  EXPECT_EQ(import.options.side, Side::kRight);
  EXPECT_EQ(import.options.start, 12);
  EXPECT_TRUE(import.options.overwrite);

  // After the bare -- an argument is a file even when it begins with a dash; without it, "-odd
  // name.rdf" would be read as an option.
  CliParse list = ParseCliArguments({"list", "--", "-odd name.rdf"});
  ASSERT_TRUE(list.ok()) << list.error;
  EXPECT_EQ(list.options.files, std::vector<std::string>{"-odd name.rdf"});
  // A side that was not given stays unset, so list can tell it from an explicit left or right.
  EXPECT_FALSE(list.options.side.has_value());
}

TEST(CliOptions, VerifyTakesAFileOrNone) {
  // With no file the list stays empty and the line is still good; --port is what verify cannot do
  // without.
  const CliParse bare = ParseCliArguments({"verify", "--port", "COM1"});
  ASSERT_TRUE(bare.ok()) << bare.error;
  EXPECT_TRUE(bare.options.files.empty());
  const CliParse file = ParseCliArguments(
      {"verify", "club.rdf", "--port", "COM1", "--no-template", "--wait=5"});
  ASSERT_TRUE(file.ok()) << file.error;
  EXPECT_EQ(file.options.files, std::vector<std::string>{"club.rdf"});
  EXPECT_TRUE(file.options.no_template);
  EXPECT_EQ(file.options.wait_seconds, 5);
  EXPECT_EQ(
      ParseCliArguments({"verify", "a.rdf", "b.rdf", "--port", "COM1"}).error,
      "the verify command takes at most one file: too many arguments");
  EXPECT_EQ(ParseCliArguments({"verify"}).error,
            "the verify command needs --port");
}

TEST(CliOptions, HelpAndVersionNeedNothingElse) {
  EXPECT_TRUE(ParseCliArguments({"--version"}).options.version);
  // Neither a file nor a port is given, yet the line parses: help lifts those demands, while the
  // command is still recorded.
  const CliParse help = ParseCliArguments({"send", "--help"});
  ASSERT_TRUE(help.ok());
  EXPECT_TRUE(help.options.help);
  EXPECT_EQ(help.options.command, CliCommand::kSend);
}

// A refused line and a part of the message it must give; the part may leave out the rest of the
// wording.
struct BadLine {
  std::vector<std::string> args;
  std::string error;
};

TEST(CliOptions, RefusesWhatNoCommandTakes) {
  // Some lines break two rules, and the expected text fixes which is told first: "get --port"
  // lacks -o as well, but the missing value is reported. An empty value, as in "--port=", counts
  // as missing. Numbers are tried just below their range, such as 0 for a start from 1, and -1
  // must be read as the value of --retries, not as an option.
  const std::vector<BadLine> lines = {
      {{}, "no command given"},
      {{"fetch"}, "unknown command fetch"},
      {{"info"}, "the info command takes one file: a file is missing"},
      {{"info", "a", "b"}, "the info command takes one file: too many"},
      {{"get", "-o", "x.rdf"}, "the get command needs --port"},
      {{"get", "--port", "COM1"}, "the get command needs -o"},
      {{"get", "--port"}, "option --port needs a value"},
      {{"get", "--port=", "-o", "x"}, "option --port needs a value"},
      {{"export-csv", "a.rdf", "-o", "b.csv"},
       "the export-csv command needs --side"},
      {{"list", "a.rdf", "--side", "up"}, "--side takes left or right"},
      {{"import-csv", "a", "b", "--side", "left", "--start", "0"},
       "--start takes a channel number from 1 to 58 (1 to 38 when the file is "
       "in A/N mode)"},
      {{"get", "--port", "COM1", "-o", "x", "--retries", "-1"},
       "--retries takes a number from 0 to 1000"},
      {{"get", "--port", "COM1", "-o", "x", "--retries", "two"},
       "--retries takes a number"},
      {{"get", "--port", "COM1", "-o", "x", "--wait", "0"},
       "--wait takes a number of seconds"},
      {{"send", "a", "--port", "COM1", "--template", "t", "--no-template"},
       "--template and --no-template exclude each other"},
      {{"info", "a", "--port", "COM1"},
       "the info command has no option --port"},
      {{"send", "a", "--port", "COM1", "--wait", "5"},
       "the send command has no option --wait"},
      {{"send", "a", "--port", "COM1", "--no-template=1"},
       "option --no-template takes no value"},
  };
  for (const BadLine& line : lines) {
    const CliParse parse = ParseCliArguments(line.args);
    // An accepted line fails here as well, since no expected part is found in an empty error.
    // EXPECT lets the loop go on, so one run shows all wrong messages.
    EXPECT_NE(parse.error.find(line.error), std::string::npos)
        << "got \"" << parse.error << "\" for "
        << ::testing::PrintToString(line.args);
  }
}

}  // namespace
}  // namespace corvane
