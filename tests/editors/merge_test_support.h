// Shared set-up of the merge tests: source files of this radio type and of
// another type written to a scratch directory, and the merge settings back
// at their start.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "channel_test_support.h"
#include "document/bytes.h"
#include "document/merge_source.h"
#include "editors/merge_dialog.h"
#include "model/channel_summary.h"
#include "model/new_document.h"
#include "platform/testing/scratch_folder.h"
#include "session/app_settings.h"

namespace corvane {
namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

inline constexpr const char* kMerge = "DlgMergeMem";

// A file of another radio type in the same container, with its own table
// geometry: entries of 16-byte summaries, 12-byte names and 40-byte
// comments, the tables in another order than this radio's.
class OtherTypeFile {
 public:
  static constexpr int kCount = 30;
  static constexpr int kSummaryStride = 16;
  static constexpr int kAlphaSize = 12;
  static constexpr int kCommentSize = 40;
  static constexpr int kCommentTable = 180;
  static constexpr int kAlphaTable = kCommentTable + kCount * kCommentSize;
  static constexpr int kSummaryTable = kAlphaTable + kCount * kAlphaSize;
  static constexpr int kTotal = kSummaryTable + kCount * kSummaryStride;

  OtherTypeFile() : bytes(kTotal, 0) {
    std::memcpy(bytes.data(), "RDF\0XR99", 8);
    WriteLe32(&bytes[8], 3);
    WriteLe32(&bytes[12], kTotal);
    const char name[] = "Other Radio 2000";
    std::memcpy(&bytes[16], name, sizeof name - 1);
    WriteLe16(&bytes[56], kCount);
    WriteLe16(&bytes[58], kSummaryStride);
    WriteLe16(&bytes[60], kAlphaSize);
    WriteLe16(&bytes[62], kCommentSize);
    WriteLe32(&bytes[64], kSummaryTable);
    WriteLe32(&bytes[68], kAlphaTable);
    WriteLe32(&bytes[72], kCommentTable);
    WriteLe32(&bytes[76], 0);
  }

  // Entry a (1..kCount): summary flags, frequencies in 10 Hz units, tone in
  // 0.1 Hz, name and comment.
  void Entry(int a, std::uint8_t flags, std::int32_t rx, std::int32_t tx,
             std::uint16_t tone, const std::string& alpha = "",
             const std::string& comment = "") {
    std::uint8_t* s = &bytes[kSummaryTable + (a - 1) * kSummaryStride];
    s[0] = flags;
    WriteLe32(s + 2, static_cast<std::uint32_t>(rx));
    WriteLe32(s + 6, static_cast<std::uint32_t>(tx));
    WriteLe16(s + 10, tone);
    std::memcpy(&bytes[kAlphaTable + (a - 1) * kAlphaSize], alpha.data(),
                alpha.size());
    std::memcpy(&bytes[kCommentTable + (a - 1) * kCommentSize], comment.data(),
                comment.size());
  }
  // A programmed simplex entry without tone.
  void Simplex(int a, std::int32_t rx, const std::string& comment = "") {
    Entry(a, 0x01, rx, rx, 0, "", comment);
  }

  Bytes bytes;
};

// The bytes of a document of this radio type as a save writes them.
inline Bytes SavedBytes(RadioDoc doc) {
  BuildChannelSummary(doc);
  return Bytes(doc.bytes.begin(), doc.bytes.end());
}

class MergeTest : public ChannelEditingTest {
 protected:
  void SetUp() override {
    ChannelEditingTest::SetUp();
    AppSettings().DataDir = "/radio/files";
  }

  std::string WriteFile(const std::string& name, const Bytes& bytes) {
    const std::string path = dir_ + "/" + name;
    WriteFileBytes(path, bytes);
    return path;
  }

  // Chooses a file of `bytes` for the merge and runs the dialog with
  // `script`.
  void Merge(const Bytes& bytes, const ScriptedUi::DialogScript& script) {
    ui.NextOpenFile(WriteFile("source.rdf", bytes));
    ui.OnDialog(kMerge, script);
    MergeFromFileCommand();
  }

  // A new document of this radio type with A/N mode `alpha`, as a source.
  static RadioDoc NewSource(bool alpha) {
    RadioDoc doc;
    InitRadioDoc(doc);
    SetAlphaMode(doc, alpha);
    return doc;
  }

  ScratchFolder scratch_{"corvane-merge"};
  const std::string dir_ = scratch_.path();
};

}  // namespace testsupport
}  // namespace corvane
