// The transmit message editor driven as an operator would: the texts it
// shows from the terminated fields, and the bytes OK writes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/display_text.h"
#include "paging/tx_messages_dialog.h"
#include "paging_test_support.h"
#include "session/documents.h"

namespace corvane {
namespace {

using pagingtest::Bytes;
using pagingtest::ChangedImageOffsets;
using pagingtest::ImageBytes;
using pagingtest::SetImageBytes;

constexpr const char* kDialog = "DlgTxMsg";
constexpr int kId = 201;
constexpr int Message(int k) { return 201 + k; }
constexpr int FieldAt(int k) { return 0x956 + 13 * k; }

constexpr std::uint8_t kEnd = 0x3D;
constexpr std::uint8_t kSp = 0x24;

// The display codes of `text` (characters of the radio's alphabet only).
Bytes Codes(const std::string& text) {
  Bytes codes(text.size());
  EncodeDisplayText(codes.data(), text.c_str(), static_cast<int>(text.size()));
  return codes;
}

// A field as this editor writes it for `text`; byte 12 given.
Bytes Written(const std::string& text, std::uint8_t byte12) {
  Bytes field = Codes(text);
  if (field.size() < 12) field.push_back(kEnd);
  while (field.size() < 12) field.push_back(kSp);
  field.push_back(field.size() == 12 && text.size() == 12 ? kEnd : byte12);
  return field;
}

class TxMessagesTest : public pagingtest::PagingEditorTest {
 protected:
  bool Run(const ScriptedUi::DialogScript& script) {
    ui.OnDialog(kDialog, script);
    return OpenTxMessages();
  }
  Bytes FieldBytes(int k) { return ImageBytes(CurrentDoc(), FieldAt(k), 13); }
};

TEST_F(TxMessagesTest, NewDocumentShowsTheRadioTexts) {
  const std::vector<std::string> texts = {
      "YAESU",  "QSY V",  "QSY U",  "QSY ",   "SIMPLX",
      "GO2RPT", "IN CAR", "ATHOME", "CALLME", "EMERG"};
  Run([&](TestDialog& d) {
    EXPECT_EQ(d.Title(), "Transmit Message Memories");
    EXPECT_TRUE(d.centred());
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(d.ItemText(Message(k)), texts[k]) << k;
      EXPECT_EQ(d.limit(Message(k)), 12) << k;
    }
    d.PressEscape();
  });
}

TEST_F(TxMessagesTest, OkWithoutChangesLeavesTheDocumentAsItWas) {
  const RadioDoc before = CurrentDoc();
  EXPECT_TRUE(Run([](TestDialog& d) { d.Click(1); }));
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
}

TEST_F(TxMessagesTest, TypedTextsAreStoredWithTheirTerminator) {
  const RadioDoc before = CurrentDoc();
  SetImageBytes(CurrentDoc(), FieldAt(4) + 12, {0x11});  // byte 12 of msg 4
  EXPECT_TRUE(Run([](TestDialog& d) {
    d.Type(kId, "");
    d.Type(Message(1), "cq dx");
    d.Type(Message(4), "AB  ");
    d.Type(Message(9), "ABCDEFGHIJKLMNOP");  // typing stops at 12
    d.Click(1);
  }));
  EXPECT_EQ(FieldBytes(0), Bytes({kEnd, kSp, kSp, kSp, kSp, kSp, kSp, kSp, kSp,
                                  kSp, kSp, kSp, kEnd}));
  EXPECT_EQ(FieldBytes(1), Written("CQ DX", kEnd));
  // Trailing spaces count: the terminator follows them, and byte 12 keeps
  // what it held.
  EXPECT_EQ(FieldBytes(4), Written("AB  ", 0x11));
  EXPECT_EQ(FieldBytes(9), Written("ABCDEFGHIJKL", kEnd));
  EXPECT_TRUE(Files().ModifiedFlag);
  // Nothing outside the four fields changed.
  for (int offset : ChangedImageOffsets(before, CurrentDoc())) {
    const int field = (offset - FieldAt(0)) / 13;
    EXPECT_TRUE(offset >= FieldAt(0) &&
                (field == 0 || field == 1 || field == 4 || field == 9))
        << std::hex << offset;
  }

  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kId), "");
    EXPECT_EQ(d.ItemText(Message(1)), "CQ DX");
    EXPECT_EQ(d.ItemText(Message(4)), "AB  ");
    EXPECT_EQ(d.ItemText(Message(9)), "ABCDEFGHIJKL");
    d.PressEscape();
  });
}

TEST_F(TxMessagesTest, CharactersTheRadioCannotShowBecomeSpaces) {
  Run([](TestDialog& d) {
    d.Type(Message(2), "{HI}");
    d.Type(Message(3),
           "\xC3\x9C"
           "BER");  // a letter of two bytes: one place
    d.Click(1);
  });
  EXPECT_EQ(FieldBytes(2), Written(" HI ", kEnd));
  EXPECT_EQ(FieldBytes(3), Written(" BER", kEnd));
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Message(2)), " HI ");
    EXPECT_EQ(d.ItemText(Message(3)), " BER");
    d.PressEscape();
  });
}

TEST_F(TxMessagesTest, FieldsWithoutTerminatorAndUnknownCodesAreShown) {
  // Twelve codes and no terminator among them: all twelve are the text.
  Bytes twelve = Codes("TWELVE CODES");
  twelve.push_back(0x00);
  SetImageBytes(CurrentDoc(), FieldAt(5), twelve);
  // A code above 59 before the terminator shows as "?".
  SetImageBytes(CurrentDoc(), FieldAt(6), {0x0A, 0x50, 0x0B, kEnd});
  const RadioDoc before = CurrentDoc();
  Run([](TestDialog& d) {
    EXPECT_EQ(d.ItemText(Message(5)), "TWELVE CODES");
    EXPECT_EQ(d.ItemText(Message(6)), "A?B");
    d.Click(1);
  });
  // Stored back, the twelve codes get their terminator in byte 12 and the
  // "?" becomes its own code.
  Bytes expected_twelve = Codes("TWELVE CODES");
  expected_twelve.push_back(kEnd);
  EXPECT_EQ(FieldBytes(5), expected_twelve);
  EXPECT_EQ(ImageBytes(CurrentDoc(), FieldAt(6), 4),
            Bytes({0x0A, 49, 0x0B, kEnd}));
  EXPECT_NE(CurrentDoc(), before);
}

TEST_F(TxMessagesTest, CancelAndCloseKeepTheDocument) {
  ExpectCancelAndCloseKeepTheDocument(
      kDialog, OpenTxMessages,
      [](TestDialog& d) { d.Type(Message(1), "CHANGED"); });
}

TEST_F(TxMessagesTest, HelpOpensTheTransmitMessagesTopic) {
  ExpectHelpTopic(kDialog, OpenTxMessages, 101);
}

}  // namespace
}  // namespace corvane
