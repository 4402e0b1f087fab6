// Reading radio data files: the five checks with their messages, and what a
// good file gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/bytes.h"
#include "document/rdf_file.h"
#include "document/visible_text.h"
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
using testfiles::RunAsOrdinaryUser;
using testfiles::TempDir;
using testfiles::WriteFileBytes;

// Feeds good and broken radio data files to LoadRadioFile, which reports a failure in a message
// box, and to ReadRdfFile and ReadRdfBytes, which hand the failure and its text back. One table of
// broken files drives three of the tests, so loading, reading from disk and reading from memory
// are held to the same wording. The fixture gives the shared buffers and the file state known
// contents before a test, which lets a test show that a load changed nothing but its target.
// Further tests cover long paths, pipes, unreadable files and odd characters in names.
class OwnerWindow : public Window {};

class RdfLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first, so that the contents set below are what a test starts from.
    ResetSession();
    // Distinct contents in every buffer, to see which one a load touches.
    CurrentDoc() = PatternDoc(1);
    ScratchDoc() = PatternDoc(2);
    ReferenceDoc() = PatternDoc(3);
    // Reading a file must leave the title, path and flags to the caller; the failure test looks
    // for exactly these values afterwards.
    Files().FileTitle = "KEEP.RDF";
    Files().FilePath = "/somewhere/KEEP.RDF";
    Files().ModifiedFlag = true;
    Files().UntitledFlag = false;
  }

  // A valid file: a new document with a recognisable body.
  static Bytes ValidFile() {
    RadioDoc doc = PatternDoc(42);
    // InitRadioDoc runs after the pattern and gives a header that passes the load checks; the two
    // marks must follow it, or it would clear them.
    InitRadioDoc(doc);
    // First byte of the second comment entry, as entries are 32 bytes long.
    doc.bytes[kChannelCommentOffset + 32] = 'x';
    // The last byte of the document, so that a read which stops one byte early is noticed.
    doc.bytes[kRadioDocSize - 1] = 0x5A;
    return DocBytes(doc);
  }

  // Records message boxes in messages(). The fixture is built anew for a test, so the list starts
  // empty there and then grows over the cases of a loop.
  ScriptedUi ui_;
  OwnerWindow owner_;
  TempDir dir_;
};

struct LoadFailureCase {
  // Also becomes the file name, with "read-" or "mem-" before it in two tests, so it must be
  // unique in the table and fit in a path.
  const char* name;
  // Makes the file (or whatever stands at the path); the path is given.
  std::function<void(const std::string&)> make;
  // The message; "%s" stands for the path.
  std::string message;
};

// Starts from a valid new document and lets the caller alter its raw bytes, so that a case breaks
// just the check it is meant for.
Bytes WithHeaderChange(const std::function<void(std::uint8_t*)>& change) {
  RadioDoc doc;
  InitRadioDoc(doc);
  change(doc.data());
  return DocBytes(doc);
}

// Needs a type of at least four characters and a name no longer than its field. The field is
// cleared first, so a short name ends in zeros, while one of 40 characters fills it and has no
// NUL.
void WriteTypeAndName(std::uint8_t* header, const char* type,
                      const char* name) {
  std::memcpy(header + kRdfRadioTypeOffset, type, 4);
  std::memset(header + kRdfRadioNameOffset, 0, kRdfRadioNameSize);
  std::memcpy(header + kRdfRadioNameOffset, name, std::strlen(name));
}

// The cases follow the order of the checks: opening, signature and header length, radio type,
// stated size, then the bytes really there.
const LoadFailureCase kLoadFailures[] = {
    {"Missing", [](const std::string&) {},
     "Cannot open file:\n%s\nNo such file or directory"},
    {"Directory", [](const std::string& p) { ::mkdir(p.c_str(), 0700); },
     "Cannot open file:\n%s\nIs a directory"},
    {"Empty", [](const std::string& p) { WriteFileBytes(p, {}); },
     "Not a radio data file:\n%s"},
    {"ShortHeader",
     [](const std::string& p) {
       Bytes bytes = WithHeaderChange([](std::uint8_t*) {});
       // One byte less than the 180 of the header.
       bytes.resize(179);
       WriteFileBytes(p, bytes);
     },
     "Not a radio data file:\n%s"},
    {"WrongSignature",
     [](const std::string& p) {
       // The fourth signature byte is a NUL in a valid file, so a comparison that stops at the end
       // of the string "RDF" would miss this change.
       WriteFileBytes(p, WithHeaderChange([](std::uint8_t* h) { h[3] = '1'; }));
     },
     "Not a radio data file:\n%s"},
    {"OtherRadio",
     [](const std::string& p) {
       WriteFileBytes(p, WithHeaderChange([](std::uint8_t* h) {
                        WriteTypeAndName(h, "VX10", "Yaesu VX-10");
                      }));
     },
     "Radio data file for for different radio:\nYaesu VX-10"},
    {"OtherRadioNameFillsItsField",
     [](const std::string& p) {
       WriteFileBytes(p, WithHeaderChange([](std::uint8_t* h) {
                        WriteTypeAndName(
                            h, "FT50",
                            "0123456789012345678901234567890123456789");
                        // The name runs from 16 to 55 and this byte is at 56. A reader that looks
                        // for a NUL beyond the field would show the 'Z' in the message.
                        h[kRdfEntryCountOffset] = 'Z';  // next field, no NUL
                      }));
     },
     "Radio data file for for different radio:\n"
     "0123456789012345678901234567890123456789"},
    {"OtherRadioEmptyName",
     [](const std::string& p) {
       WriteFileBytes(p, WithHeaderChange([](std::uint8_t* h) {
                        // Lower case differs from "FT51", so the type is compared byte by byte.
                        // With an empty name the message ends right after its line break.
                        WriteTypeAndName(h, "ft51", "");
                      }));
     },
     "Radio data file for for different radio:\n"},
    {"SizeOneLarger",
     [](const std::string& p) {
       WriteFileBytes(p, WithHeaderChange([](std::uint8_t* h) {
                        // The file itself keeps its 10429 bytes; just the stated size, 10430, is
                        // off. That gives the header message, not the format message.
                        WriteLe32(h + kRdfDocSizeOffset, kRadioDocSize + 1);
                      }));
     },
     "Radio data file has invalid header"},
    {"HeaderOnly",
     [](const std::string& p) {
       Bytes bytes = WithHeaderChange([](std::uint8_t*) {});
       // The header is whole and still states 10429 bytes, but nothing follows it.
       bytes.resize(kRdfHeaderSize);
       WriteFileBytes(p, bytes);
     },
     "Radio data file has invalid format"},
    {"FiveThousandBytes",
     [](const std::string& p) {
       Bytes bytes = WithHeaderChange([](std::uint8_t*) {});
       bytes.resize(5000);
       WriteFileBytes(p, bytes);
     },
     "Radio data file has invalid format"},
    {"OneByteShort",
     [](const std::string& p) {
       Bytes bytes = WithHeaderChange([](std::uint8_t*) {});
       // 10428 bytes, the longest file that is still too short.
       bytes.resize(kRadioDocSize - 1);
       WriteFileBytes(p, bytes);
     },
     "Radio data file has invalid format"},
};

TEST_F(RdfLoadTest, EachFailedCheckShowsItsMessageAndTouchesOnlyTheTarget) {
  for (const LoadFailureCase& c : kLoadFailures) {
    SCOPED_TRACE(c.name);
    // Messages from earlier cases stay in the list, so the count is taken relative to this point.
    const std::size_t before = ui_.messages().size();
    const std::string path = dir_.File(std::string(c.name) + ".rdf");
    c.make(path);
    // Copies, not references: they must keep the contents from before the load for the comparison
    // below.
    const RadioDoc current = CurrentDoc();
    const RadioDoc reference = ReferenceDoc();

    // ScratchDoc is the target and is left out of the comparisons below, because a failed load may
    // have written to it.
    EXPECT_FALSE(LoadRadioFile(&owner_, ScratchDoc(), path));

    ASSERT_EQ(ui_.messages().size(), before + 1);
    const ScriptedUi::MessageRecord& box = ui_.messages().back();
    std::string expected = c.message;
    // The header and format messages name no path, so the placeholder may be absent.
    const std::size_t at = expected.find("%s");
    if (at != std::string::npos) expected.replace(at, 2, path);
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.caption, "Corvane");
    EXPECT_EQ(box.icon, Icon::kError);
    EXPECT_EQ(box.buttons, Buttons::kOk);
    EXPECT_EQ(box.owner, &owner_);
    EXPECT_TRUE(CurrentDoc() == current);
    EXPECT_TRUE(ReferenceDoc() == reference);
    EXPECT_EQ(Files().FileTitle, "KEEP.RDF");
    EXPECT_EQ(Files().FilePath, "/somewhere/KEEP.RDF");
    EXPECT_TRUE(Files().ModifiedFlag);
    EXPECT_FALSE(Files().UntitledFlag);
  }
}

// The reading itself shows nothing: it answers with the failure and the
// text the load shows.
TEST_F(RdfLoadTest, ReadingAloneAnswersWithTheFailureAndItsText) {
  for (const LoadFailureCase& c : kLoadFailures) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.File(std::string("read-") + c.name + ".rdf");
    c.make(path);
    RadioDoc target;
    const RdfResult result = ReadRdfFile(target, path);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.failure, RdfFailure::kNone);
    std::string expected = c.message;
    const std::size_t at = expected.find("%s");
    if (at != std::string::npos) expected.replace(at, 2, path);
    EXPECT_EQ(result.message, expected);
  }
  // Pairs a case with its failure code, which the message table does not hold. One case stands for
  // each kind.
  struct Kind {
    const char* name;
    RdfFailure failure;
  };
  // Reads the files that the loop above has made, so the names must match entries of the table;
  // "Missing" still has no file.
  for (const Kind k : {Kind{"Missing", RdfFailure::kCannotOpen},
                       Kind{"Empty", RdfFailure::kNotRadioFile},
                       Kind{"OtherRadio", RdfFailure::kOtherRadio},
                       Kind{"SizeOneLarger", RdfFailure::kInvalidHeader},
                       Kind{"HeaderOnly", RdfFailure::kInvalidFormat}}) {
    SCOPED_TRACE(k.name);
    RadioDoc target;
    EXPECT_EQ(
        ReadRdfFile(target, dir_.File(std::string("read-") + k.name + ".rdf"))
            .failure,
        k.failure);
  }
  const std::string good = dir_.File("read-good.rdf");
  WriteFileBytes(good, ValidFile());
  RadioDoc target;
  const RdfResult result = ReadRdfFile(target, good);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.message, "");
  // The marks set by ValidFile have to arrive too, not just the header.
  EXPECT_EQ(DocBytes(target), ValidFile());
  EXPECT_TRUE(ui_.messages().empty());
}

// Bytes held in memory go through the same checks as a file of them: the
// same failure, message and target, with the name standing for the path.
TEST_F(RdfLoadTest, BytesInMemoryReadAsTheFileOfThemReads) {
  std::vector<std::pair<std::string, Bytes>> files;
  for (const LoadFailureCase& c : kLoadFailures) {
    const std::string path = dir_.File(std::string("mem-") + c.name + ".rdf");
    c.make(path);
    struct stat info {};
    // The missing file and the directory have no bytes to hand over, so those two cases are left
    // out.
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      files.emplace_back(path, testfiles::ReadFileBytes(path));
  }
  Bytes longer = ValidFile();
  // Bytes beyond the document must be ignored in memory as they are in a file.
  longer.insert(longer.end(), 100, 0xEE);
  files.emplace_back(dir_.File("mem-valid.rdf"), ValidFile());
  files.emplace_back(dir_.File("mem-longer.rdf"), longer);
  // Keeps the loop from passing on too little: ten of the twelve table cases leave a regular file,
  // and two good ones are added.
  ASSERT_GE(files.size(), 8u);
  for (const auto& [path, bytes] : files) {
    SCOPED_TRACE(path);
    WriteFileBytes(path, bytes);
    // Both targets start out the same, so the comparison at the end also shows whether a failed
    // read left them in the same state.
    RadioDoc from_file = PatternDoc(7);
    RadioDoc from_memory = PatternDoc(7);
    const RdfResult read = ReadRdfFile(from_file, path);
    const RdfResult taken =
        ReadRdfBytes(from_memory, bytes.data(), bytes.size(), path);
    EXPECT_EQ(taken.failure, read.failure);
    EXPECT_EQ(taken.message, read.message);
    EXPECT_TRUE(from_memory == from_file);
  }
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(RdfLoadTest, AGoodFileFillsTheTargetWithoutAMessage) {
  struct Case {
    const char* name;
    // Takes its bytes by value, so a case may change them without affecting the others.
    std::function<Bytes(Bytes)> file_from;  // from a valid document
  };
  const Case cases[] = {
      {"Exact", [](Bytes b) { return b; }},
      {"LongerFile",
       [](Bytes b) {
         b.insert(b.end(), 3000, 0xEE);  // ignored beyond the document
         return b;
       }},
      {"Version2",
       [](Bytes b) {
         // The version is not compared here, whereas a merge source with version 2 counts as
         // another type.
         WriteLe32(b.data() + kRdfVersionOffset, 2);
         return b;
       }},
      {"OddGeometryAndName",
       [](Bytes b) {
         // Not validated: the geometry fields and the radio name are taken
         // as they are.
         WriteLe16(b.data() + kRdfEntryCountOffset, 7);
         // An image offset far past the end does no harm to the load, which copies the bytes and
         // follows no offset.
         WriteLe32(b.data() + kRdfImageOffsetOffset, 0xFFFFFFFF);
         b[kRdfRadioNameOffset] = '#';
         return b;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = c.file_from(ValidFile());
    const std::string path = dir_.File(std::string(c.name) + ".rdf");
    WriteFileBytes(path, file);
    const RadioDoc current = CurrentDoc();
    // Filled afresh, so that what the previous case loaded cannot pass for the result of this one.
    ScratchDoc() = PatternDoc(7);

    EXPECT_TRUE(LoadRadioFile(&owner_, ScratchDoc(), path));

    // The target takes the first 10429 bytes of the file, whatever follows them.
    EXPECT_EQ(DocBytes(ScratchDoc()),
              Bytes(file.begin(), file.begin() + 10429));
    EXPECT_TRUE(CurrentDoc() == current);
  }
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(RdfLoadTest, LoadsIntoWhicheverBufferItIsGiven) {
  const std::string path = dir_.File("a.rdf");
  WriteFileBytes(path, ValidFile());
  // A document outside the session's buffers, loaded with no owner window.
  RadioDoc own;
  EXPECT_TRUE(LoadRadioFile(nullptr, own, path));
  EXPECT_EQ(DocBytes(own), ValidFile());
}

TEST_F(RdfLoadTest, PathsLongerThan127CharactersAreNotCut) {
  std::string deep = dir_.path();
  // mkdir makes one level at a time, so the path grows by 29 characters a step until it has at
  // least 200, well past 127.
  while (deep.size() < 200) {
    deep += "/a-rather-long-directory-name";
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  }
  const std::string path = deep + "/radio.rdf";
  WriteFileBytes(path, ValidFile());
  EXPECT_TRUE(LoadRadioFile(&owner_, ScratchDoc(), path));
  EXPECT_TRUE(ui_.messages().empty());

  // The failing path must appear whole in the message as well.
  const std::string missing = deep + "/missing.rdf";
  EXPECT_FALSE(LoadRadioFile(&owner_, ScratchDoc(), missing));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "Cannot open file:\n" + missing + "\nNo such file or directory");
}

TEST_F(RdfLoadTest, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
  const std::string path = dir_.File("pipe.rdf");
  // Opening a pipe for reading normally blocks until something opens it for writing. Nothing does
  // so here, so a plain open would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(LoadRadioFile(&owner_, ScratchDoc(), path));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "Cannot open file:\n" + path + "\nNot a regular file");
}

TEST_F(RdfLoadTest, APathHoldingFormatDirectivesIsQuotedAsItStands) {
  // Were the path used as a format string, %s and %n would read or write through arguments that
  // are not there.
  const std::string path = dir_.File("%s%n%d.rdf");
  EXPECT_FALSE(LoadRadioFile(&owner_, ScratchDoc(), path));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text,
            "Cannot open file:\n" + path + "\nNo such file or directory");
}

TEST_F(RdfLoadTest, AFileTheUserMayNotReadSaysSo) {
  const std::string path = dir_.File("locked.rdf");
  WriteFileBytes(path, ValidFile());
  // Mode 0 does not stop root, hence the run as an ordinary user below.
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  // 0: refused with the reason; 1: read; 2: another message.
  const int outcome = RunAsOrdinaryUser([&] {
    const std::size_t before = ui_.messages().size();
    if (LoadRadioFile(&owner_, ScratchDoc(), path)) return 1;
    return ui_.messages().size() == before + 1 &&
                   ui_.messages().back().text ==
                       "Cannot open file:\n" + path + "\nPermission denied"
               ? 0
               : 2;
  });
  EXPECT_EQ(outcome, 0);
}

TEST_F(RdfLoadTest, ARadioNameWithControlCharactersIsShownVisibly) {
  const std::string path = dir_.File("other.rdf");
  RadioDoc doc;
  InitRadioDoc(doc);
  std::memcpy(doc.data() + kRdfRadioTypeOffset, "VX10", 4);
  std::memset(doc.data() + kRdfRadioNameOffset, 0, kRdfRadioNameSize);
  // A line break could make the name look like a second message, and the escape sequence would
  // clear a terminal. Each of the two control characters is expected as one replacement character,
  // with the text around them kept.
  const char name[] = "Fake\nCannot open file:\x1B[2J";
  // The size includes the closing NUL; the 27 bytes fit in the 40 of the field.
  std::memcpy(doc.data() + kRdfRadioNameOffset, name, sizeof name);
  WriteFileBytes(path, DocBytes(doc));
  RadioDoc target;
  const std::string r = kReplacementCharacter;
  EXPECT_EQ(ReadRdfFile(target, path).message,
            "Radio data file for for different radio:\nFake" + r +
                "Cannot open file:" + r + "[2J");
}

}  // namespace
}  // namespace corvane
