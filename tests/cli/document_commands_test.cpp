// corvane-cli info, list, export-csv and import-csv run on fixture files,
// as a script runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_process.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
#include "editors/memory_list_dialog.h"
#include "fixture_files.h"
#include "model/channel_csv_export.h"
#include "model/channel_slots.h"
#include "model/channel_summary.h"
#include "model/clone_image_layout.h"
#include "model/csv_placement.h"
#include "model/frequency.h"
#include "model/new_document.h"
#include "platform/testing/scratch_folder.h"
#include "sample_document.h"
#include "session/band_limits.h"

namespace corvane {
namespace {

using cli_test::CliResult;
using exchange_test::FixturePath;
using exchange_test::ReadFile;
using exchange_test::ReadFixture;
using exchange_test::SampleDocument;

// Gives each test a scratch folder of its own, in which files are saved and the commands run.
// Tests check what a command did through its exit status, its two output streams and the files it
// leaves.
class CliDocumentTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Save(const RadioDoc& doc, const std::string& name) {
    // The summary is rebuilt in a copy, so the file can differ from the document the caller still
    // holds. A test that compares the two afterwards has to call BuildChannelSummary on its own
    // document first.
    RadioDoc copy = doc;
    BuildChannelSummary(copy);
    // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(WriteRdfFile(copy, Path(name)).ok());
    return Path(name);
  }
  CliResult Cli(const std::vector<std::string>& args) {
    return cli_test::RunCli(args, dir_);
  }

  // Must stay declared before dir_: members are initialized in the order of declaration, and dir_
  // takes its value from this one.
  ScratchFolder scratch_{"corvane-cli"};
  const std::string dir_ = scratch_.path();
};

TEST_F(CliDocumentTest, InfoTellsNameCommentModeAndChannels) {
  RadioDoc doc = SampleDocument();
  const char comment[] = "Field day\x1b[2J";  // an escape is shown, not sent
  // The minus one leaves out the terminating zero: 13 characters are written, and the byte after
  // them keeps what the sample document has there.
  std::copy(comment, comment + sizeof comment - 1,
            doc.data() + kDocCommentOffset);
  const CliResult cli = Cli({"info", Save(doc, "sample.rdf")});
  EXPECT_EQ(cli.status, 0) << cli.err;
  // A position of 0 means the output starts with this line; the checks below accept their text
  // anywhere.
  EXPECT_EQ(cli.out.find("Radio: Yaesu FT-51\n"), 0u) << cli.out;
  EXPECT_NE(cli.out.find("A/N mode: on\n"), std::string::npos);
  // No raw escape byte may reach the output. The next check stops at "Field day", so the form in
  // which the escape is shown is left open.
  EXPECT_EQ(cli.out.find('\x1b'), std::string::npos);
  EXPECT_NE(cli.out.find("Comment: Field day"), std::string::npos);
  for (Side side : {Side::kLeft, Side::kRight}) {
    // The programmed channels are counted from the document, so the sample may change without
    // touching this test. The total of 39 is fixed text and holds only while the sample is in A/N
    // mode.
    int programmed = 0;
    for (int channel = 1; channel <= ChannelCount(doc); ++channel)
      if (IsChannelProgrammed(doc, side, channel)) ++programmed;
    EXPECT_NE(cli.out.find(std::string(SideName(side)) + ": " +
                           std::to_string(programmed) +
                           " of 39 channels programmed\n"),
              std::string::npos)
        << cli.out;
  }
  EXPECT_TRUE(cli.err.empty()) << cli.err;
}

// A file that cannot be opened as a radio file, and the message expected for it.
struct BadFile {
  const char* name;
  // Empty means that the file is never written, which makes the "missing" case.
  std::string bytes;
  std::string message;  // %s: the path
};

TEST_F(CliDocumentTest, InfoGivesOpensMessageForEveryBadFile) {
  RadioDoc other;
  InitRadioDoc(other);
  // Only the type and the name are replaced, so the file has full size and is refused for its
  // radio type alone. The count of 12 for the name takes in the terminating zero, so the message
  // ends after "Other radio".
  std::copy_n("XX99", 4, other.data() + kRdfRadioTypeOffset);
  std::copy_n("Other radio", 12, other.data() + kRdfRadioNameOffset);
  RadioDoc valid;
  InitRadioDoc(valid);
  // Four stages of refusal: no file, three bytes that are too few to tell a radio file, a whole
  // file of another radio, and a file of the right radio cut off at 5000 bytes.
  const std::vector<BadFile> files = {
      {"missing.rdf", "", "Cannot open file:\n  %s"},
      {"short.rdf", "RDF", "Not a radio data file:\n  %s"},
      {"other.rdf", std::string(other.data(), other.data() + kRadioDocSize),
       "Radio data file for for different radio:\n  Other radio"},
      {"cut.rdf", std::string(valid.data(), valid.data() + 5000),
       "Radio data file has invalid format"},
  };
  for (const BadFile& file : files) {
    SCOPED_TRACE(file.name);
    const std::string path = Path(file.name);
    if (!file.bytes.empty()) exchange_test::WriteFile(path, file.bytes);
    const CliResult cli = Cli({"info", path});
    EXPECT_EQ(cli.status, 2);
    // The failure is told on the error stream only, so a script that captures the output gets
    // nothing it could mistake for a result.
    EXPECT_TRUE(cli.out.empty());
    EXPECT_NE(cli.err.find(TextWithArgument(file.message.c_str(), path)),
              std::string::npos)
        << cli.err;
  }
}

TEST_F(CliDocumentTest, ListPrintsTheMemoryListLines) {
  const RadioDoc doc = SampleDocument();
  const std::string path = Save(doc, "sample.rdf");
  // The expected text is built with the memory list's own line function, so the command and the
  // dialog are held to the same wording.
  std::string expected;
  for (int channel = 1; channel <= ChannelCount(doc); ++channel)
    expected += MemoryListLine(doc, Side::kRight, channel) + "\n";
  const CliResult right = Cli({"list", path, "--side", "right"});
  EXPECT_EQ(right.status, 0) << right.err;
  EXPECT_EQ(right.out, expected);

  const CliResult both = Cli({"list", path});
  EXPECT_EQ(both.status, 0);
  // Without --side both lists come, the left one first and each under a heading. With --side
  // right, as above, the output is the bare lines with no heading.
  EXPECT_EQ(both.out.find("Left Memory Channels\n"), 0u);
  EXPECT_NE(both.out.find("\n\nRight Memory Channels\n" + expected),
            std::string::npos);
}

TEST_F(CliDocumentTest, ExportWritesTheSidesChannelList) {
  const std::string path = Save(SampleDocument(), "sample.rdf");
  const CliResult cli =
      Cli({"export-csv", path, "-o", Path("right.csv"), "--side", "right"});
  EXPECT_EQ(cli.status, 0) << cli.err;
  // Compared whole with the fixture, line ends included.
  EXPECT_EQ(ReadFile(Path("right.csv")), ReadFixture("export_right.csv"));
}

TEST_F(CliDocumentTest, ExportThatCannotBeWrittenLeavesNoFile) {
  const std::string path = Save(SampleDocument(), "sample.rdf");
  // The parent folder does not exist, so creating the file fails. The last check makes sure that
  // the export did not make the folder either.
  const std::string target = Path("no-such-dir/right.csv");
  const CliResult cli =
      Cli({"export-csv", path, "-o", target, "--side", "right"});
  EXPECT_EQ(cli.status, 2);
  EXPECT_NE(cli.err.find("Cannot create file:\n  " + target), std::string::npos)
      << cli.err;
  EXPECT_FALSE(std::filesystem::exists(Path("no-such-dir")));
}

// "-o -" is standard output, as Unix tools have it: the list goes to a
// pipe, and no file named "-" appears.
TEST_F(CliDocumentTest, ExportToADashWritesToStandardOutput) {
  const std::string path = Save(SampleDocument(), "sample.rdf");
  const CliResult cli = Cli({"export-csv", path, "-o", "-", "--side", "right"});
  EXPECT_EQ(cli.status, 0) << cli.err;
  // An exact comparison: any message printed to standard output beside the list would break the
  // pipe's data and fail here.
  EXPECT_EQ(cli.out, ReadFixture("export_right.csv"));
  // A file named "-" could land in the scratch folder or in the folder the test itself runs in, so
  // both are looked at.
  EXPECT_FALSE(std::filesystem::exists(Path("-")));
  EXPECT_FALSE(std::filesystem::exists("-"));
}

TEST_F(CliDocumentTest, ImportPlacesTheRowsAsTheMergeDoesAndReportsRows) {
  RadioDoc fresh;
  InitRadioDoc(fresh);
  const std::string path = Save(fresh, "fresh.rdf");
  const CliResult cli =
      Cli({"import-csv", path, FixturePath("import_mixed.csv"), "--side",
           "left", "--start", "3", "-o", Path("imported.rdf")});
  EXPECT_EQ(cli.status, 0) << cli.err;

  // What the import's placement makes of the same list.
  BandLimits() = kDefaultBandLimits;
  // Starts from the same new document that was saved above, so the command and the direct call
  // place the rows into equal channels.
  RadioDoc expected = fresh;
  MergePlacement placement;
  placement.side = Side::kLeft;
  placement.start = 3;
  const CsvPlacement placed = PlaceCsvChannels(
      ParseChannelCsv(ReadFixture("import_mixed.csv"), BandLimits()), expected,
      placement, BandLimits());
  // These two stop the test early: if the placement were refused or wrote no row, the comparison
  // below could pass on a document that was never changed.
  ASSERT_EQ(placed.check, MergeCheck::kOk);
  ASSERT_GT(placed.written, 0);
  // The saved file carries a rebuilt summary, so the expected document needs one too before the
  // two are compared whole.
  BuildChannelSummary(expected);
  RadioDoc imported;
  ASSERT_TRUE(ReadRdfFile(imported, Path("imported.rdf")).ok());
  EXPECT_EQ(imported, expected);
  // Every refused or changed row is told by its line; the source file is
  // left as it was.
  for (const CsvRowNote& note : placed.notes)
    EXPECT_NE(cli.err.find(DescribeNote(note)), std::string::npos)
        << DescribeNote(note);
  RadioDoc untouched;
  ASSERT_TRUE(ReadRdfFile(untouched, path).ok());
  // Save() built the summary only in its copy. Without this step `fresh` would still have its old
  // one when compared with the file.
  BuildChannelSummary(fresh);
  EXPECT_EQ(untouched, fresh);
}

TEST_F(CliDocumentTest, ImportThatCannotFitChangesNothing) {
  const std::string path = Save(SampleDocument(), "sample.rdf");
  // Taken as bytes, so that even a rewrite with slightly different contents would show in the last
  // check.
  const std::string before = ReadFile(path);
  // No -o is given, so a successful import would write into the source file itself. That is what
  // makes the unchanged bytes at the end worth checking.
  const CliResult cli =
      Cli({"import-csv", path, FixturePath("import_mixed.csv"), "--side",
           "right", "--start", "38"});
  EXPECT_EQ(cli.status, 2);
  // The fixed text, then the counts: four rows offered, and channel 38
  // of the Right Side is programmed.
  EXPECT_NE(cli.err.find("Cannot fit selected memories."), std::string::npos)
      << cli.err;
  EXPECT_NE(cli.err.find("4 selected, 0 fit from channel 38 without "
                         "overwrite."),
            std::string::npos)
      << cli.err;
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(CliDocumentTest, AWindows1252ListComesBackOutAsUtf8) {
  RadioDoc fresh;
  InitRadioDoc(fresh);
  const std::string path = Save(fresh, "fresh.rdf");
  // Without -o the result goes back into the same file, which the export below then reads.
  const CliResult imported =
      Cli({"import-csv", path, FixturePath("import_windows1252.csv"), "--side",
           "left", "--overwrite"});
  EXPECT_EQ(imported.status, 0) << imported.err;
  // The note on the encoding comes even though every line was imported, and it leaves the exit
  // status at 0.
  EXPECT_NE(imported.err.find("Every line of import_windows1252.csv was "
                              "imported:\n  \n  The file is not UTF-8: it is "
                              "read as Windows-1252 (Western European)."),
            std::string::npos)
      << imported.err;
  const CliResult exported =
      Cli({"export-csv", path, "-o", Path("out.csv"), "--side", "left"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  const std::string out = ReadFile(Path("out.csv"));
  EXPECT_TRUE(IsWellFormedUtf8(out));
  // C3 89 is "É" in UTF-8, which Windows-1252 holds as the single byte C9. Finding the pair shows
  // that the text was converted and not passed through.
  EXPECT_NE(out.find(",CAF\xC3\x89,"), std::string::npos) << out;
  // The literal is split after \x9F because a hex escape takes every hex digit that follows, and
  // the "e" of "Grüße" is one.
  EXPECT_NE(out.find(",Gr\xC3\xBC\xC3\x9F"
                     "e aus K\xC3\xB6ln,"),
            std::string::npos)
      << out;
}

TEST_F(CliDocumentTest, StartChannelsAreTheOnesTheHelpGives) {
  const CliResult help = Cli({"import-csv", "--help"});
  EXPECT_NE(help.out.find("from 1 to 58 (1 to 38 when the file is in A/N "
                          "mode)"),
            std::string::npos)
      << help.out;

  // The last channel of a file without A/N mode is refused as a command
  // line error, with the same range.
  RadioDoc plain;
  InitRadioDoc(plain);
  // The mode bit is cleared outright, whatever a new document starts with, since the channel range
  // depends on it. The cast brings the mask back to a byte after ~ has widened it to int.
  plain.Image()[kAlphaModeByte] &= static_cast<std::uint8_t>(~kAlphaModeMask);
  const std::string plain_path = Save(plain, "plain.rdf");
  const CliResult last =
      Cli({"import-csv", plain_path, FixturePath("import_mixed.csv"), "--side",
           "left", "--start", "59"});
  // Status 1 is for a wrong command line; a correct command that cannot be carried out gives 2, as
  // in the A/N case below.
  EXPECT_EQ(last.status, 1);
  EXPECT_NE(last.err.find("--start takes a channel number from 1 to 58 (1 to "
                          "38 when the file is in A/N mode)"),
            std::string::npos)
      << last.err;
  // 58 is the highest start allowed. Channels 58 and 59 are all that is left from there, so two of
  // the list's four rows fit even with overwrite.
  const CliResult before_last =
      Cli({"import-csv", plain_path, FixturePath("import_mixed.csv"), "--side",
           "left", "--start", "58", "--overwrite"});
  EXPECT_NE(before_last.err.find("2 fit from channel 58 with overwrite."),
            std::string::npos)
      << before_last.err;

  // In A/N mode the merge's own check refuses channel 39, and says which
  // channels are allowed.
  RadioDoc alpha;
  InitRadioDoc(alpha);
  alpha.Image()[kAlphaModeByte] |= kAlphaModeMask;
  const std::string alpha_path = Save(alpha, "alpha.rdf");
  const std::string before = ReadFile(alpha_path);
  // 39 lies within the 1 to 58 that the command line accepts, so it gets past that check and is
  // refused only once the mode of the file is known. Hence status 2 here, against 1 for channel 59
  // above.
  const CliResult refused =
      Cli({"import-csv", alpha_path, FixturePath("import_mixed.csv"), "--side",
           "left", "--start", "39"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("Illegal Start Channel\n  The start channel "
                             "must be from 1 to 38."),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(ReadFile(alpha_path), before);
}

TEST_F(CliDocumentTest, ImportOfSomethingElseIsRefused) {
  const std::string path = Save(SampleDocument(), "sample.rdf");
  // Well-formed comma-separated text, so the refusal has to come from what the columns hold and
  // not from a syntax error.
  exchange_test::WriteFile(Path("notes.csv"), "just,some\nwords,here\n");
  const CliResult cli =
      Cli({"import-csv", path, Path("notes.csv"), "--side", "left"});
  EXPECT_EQ(cli.status, 2);
  EXPECT_NE(cli.err.find("Not a channel list:\n  " + Path("notes.csv")),
            std::string::npos)
      << cli.err;
}

// The first `count` lines of `text` (CRLF line ends).
std::string FirstLines(const std::string& text, int count) {
  // The end of the lines taken so far. For "a\r\nb\r\n" and a count of 1 the search finds position
  // 1, `end` moves to 3, and "a\r\n" is returned with its line end. A count of 0 gives an empty
  // string.
  std::size_t end = 0;
  for (int i = 0; i < count && end != std::string::npos; ++i) {
    end = text.find("\r\n", end);
    if (end != std::string::npos) end += 2;
  }
  // With fewer complete lines than asked for, the search runs out and the whole text is returned,
  // a last line without a line end included.
  return end == std::string::npos ? text : text.substr(0, end);
}

TEST_F(CliDocumentTest, ImportThenExportGivesTheChannelsBack) {
  // The first four channels of an export (simplex, both shifts, AM), read into
  // the same channels of a new document in the same A/N mode, on the Left Side,
  // where AM receive is kept.
  const std::string list = FirstLines(ReadFixture("export_right.csv"), 5);
  // Five lines: the heading and the four channels.
  exchange_test::WriteFile(Path("four.csv"), list);
  RadioDoc fresh;
  InitRadioDoc(fresh);
  // Set to match the mode of the exported list; in another mode the new document would have a
  // different number of channels.
  fresh.Image()[kAlphaModeByte] |= kAlphaModeMask;
  const std::string path = Save(fresh, "fresh.rdf");
  // --overwrite lets the rows go in even where the new document already has a channel programmed.
  const CliResult imported = Cli(
      {"import-csv", path, Path("four.csv"), "--side", "left", "--overwrite"});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_TRUE(imported.err.empty()) << imported.err;  // every row as it is
  const CliResult exported =
      Cli({"export-csv", path, "-o", Path("again.csv"), "--side", "left"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  // Only the heading and the first four rows are compared; whatever the export writes after them
  // does not count.
  EXPECT_EQ(FirstLines(ReadFile(Path("again.csv")), 5), list);
}

TEST_F(CliDocumentTest, DiffOfTheSameFilesSaysSoAndExitsZero) {
  const RadioDoc doc = SampleDocument();
  // Two separate files with equal contents, so "the same" is decided by what they hold and not by
  // their paths.
  const CliResult cli = Cli({"diff", Save(doc, "a.rdf"), Save(doc, "b.rdf")});
  EXPECT_EQ(cli.status, 0) << cli.err;
  EXPECT_EQ(cli.out, "The two documents are the same.\n");
  EXPECT_TRUE(cli.err.empty()) << cli.err;
}

TEST_F(CliDocumentTest, DiffListsEachDifferenceAndExitsFive) {
  const RadioDoc doc = SampleDocument();
  RadioDoc changed = doc;
  // One bit in one byte outside the edited fields, which also brings out the singular wording, "1
  // byte ... differs", in the output.
  ImageByte(changed, 0xB19) ^= 0x01;
  // A comment with an escape: shown, never sent to the terminal.
  const char comment[] = "new\x1b[2J";
  // Here the terminating zero is copied as well, unlike in the info test, so the new comment ends
  // after its seven characters and no rest of an older one follows.
  std::copy(comment, comment + sizeof comment,
            changed.data() + kDocCommentOffset);
  const CliResult cli =
      Cli({"diff", Save(doc, "a.rdf"), Save(changed, "b.rdf")});
  EXPECT_EQ(cli.status, 5) << cli.err;
  EXPECT_NE(cli.out.find("File comment: "), std::string::npos) << cli.out;
  // The leading line end requires this to start a line of its own after the comment's line, not to
  // be the first thing printed.
  EXPECT_NE(cli.out.find("\n1 byte outside the edited fields differs: "
                         "0xB19\n"),
            std::string::npos)
      << cli.out;
  EXPECT_EQ(cli.out.find('\x1b'), std::string::npos);
}

TEST_F(CliDocumentTest, DiffOfAFileThatCannotBeReadExitsTwo) {
  const std::string good = Save(SampleDocument(), "a.rdf");
  WriteFileText(Path("text.rdf"), "not a radio file\n");
  // The unreadable file is the second argument in one run and the first in the other, so both
  // places are covered, with a missing file and with a file of another kind.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"diff", good, Path("missing.rdf")},
        std::vector<std::string>{"diff", Path("text.rdf"), good}}) {
    const CliResult cli = Cli(args);
    EXPECT_EQ(cli.status, 2) << cli.err;
    EXPECT_TRUE(cli.out.empty()) << cli.out;
    EXPECT_FALSE(cli.err.empty());
  }
  // A single path is a mistake in the command line and gives status 1, although the file itself
  // can be read.
  const CliResult one = Cli({"diff", good});
  EXPECT_EQ(one.status, 1);
  EXPECT_NE(one.err.find("two radio files"), std::string::npos) << one.err;
}

}  // namespace
}  // namespace corvane
