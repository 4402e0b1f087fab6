// What the transfers answer their callers: the kind of failure and the
// message the dialog showed, so that nothing needs to read a message box to
// learn why a transfer did not go through.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "link/clone_commands.h"
#include "link/receive_dialog.h"
#include "link/send_dialog.h"
#include "link_fixture.h"
#include "session/app_settings.h"
#include "session/documents.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::CloneStream;
using linktest::PatternImage;
using linktest::Slice;

// Calls ReceiveImage and SendImage directly, without the commands around them, so that a test sees
// the Outcome itself. Each helper queues its dialog script first, since the dialog runs inside the
// call.
class TransferOutcomeTest : public linktest::LinkFixture {
 protected:
  Outcome Receive(std::function<void(TestDialog&)> script) {
    Bytes target(kCloneImageSize, 0xEE);
    ui_.OnDialog("DlgReadFT51", std::move(script));
    // The target must have room for kCloneImageSize bytes; the caller owns it.
    return ReceiveImage(nullptr, target.data());
  }
  Outcome Send(std::function<void(TestDialog&)> script) {
    // SendImage gets the scratch copy, so anything written into that image while sending cannot
    // reach the current document.
    ScratchDoc() = CurrentDoc();
    ui_.OnDialog("DlgWriteFT51", std::move(script));
    return SendImage(nullptr, ScratchDoc().Image());
  }
};

// One row of the table: what is done to the dialog and what the Outcome must then say. A row whose
// message box offers Retry has to set asks, or no answer is queued for it.
struct ReceiveCase {
  const char* name;
  std::function<void(TestDialog&)> what_happens;
  FailureKind failure;
  const char* text;   // the message shown, "" for none
  bool asks = false;  // the dialog asks Retry/Cancel (answered Cancel)
};

TEST_F(TransferOutcomeTest, AReceiveSaysWhyItEnded) {
  const Bytes stream = CloneStream(PatternImage());
  Bytes bad_sum = stream;
  bad_sum.back() ^= 0xFF;
  const ReceiveCase cases[] = {
      {"whole image", [&](TestDialog& d) { RadioSends(d, stream); },
       FailureKind::kNone, ""},
      {"operator cancels", [](TestDialog& d) { d.Click(kIdCancel); },
       FailureKind::kCancelled, ""},
      {"stream stops, Cancel",
       [&](TestDialog& d) {
         // The stream breaks off at 2000 bytes and the ticks then pass in silence, so only the
         // timeout can bring up the message.
         RadioSends(d, Slice(stream, 0, 2000));
         TicksUntilEnd(d, 20);
       },
       FailureKind::kTransfer, kReceiveTimeoutMessage, true},
      {"wrong checksum, Cancel", [&](TestDialog& d) { RadioSends(d, bad_sum); },
       FailureKind::kTransfer, kReceiveChecksumMessage, true},
      {"cable pulled",
       [&](TestDialog& d) {
         RadioSends(d, Slice(stream, 0, 1000));
         // The device is gone before the notification arrives, so the dialog finds a dead port
         // when it reacts.
         serial_.HangUp();
         serial_.Notify(kNotifyHangUp);
       },
       FailureKind::kPort, ""},
  };
  for (const ReceiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = ui_.messages().size();
    // Queued before the dialog runs, because the box that needs the answer comes up inside
    // Receive.
    if (c.asks) ui_.Answer(Answer::kCancel);
    const Outcome outcome = Receive(c.what_happens);
    EXPECT_EQ(outcome.failure, c.failure);
    if (c.failure == FailureKind::kNone ||
        c.failure == FailureKind::kCancelled) {
      // Success and the operator's own Cancel need no explanation, so both leave the message empty
      // and show no box.
      EXPECT_TRUE(outcome.message.empty());
      EXPECT_EQ(ui_.messages().size(), before);
      continue;
    }
    // The outcome carries what the dialog showed, and says it was shown.
    EXPECT_TRUE(outcome.shown);
    ASSERT_EQ(ui_.messages().size(), before + 1);
    EXPECT_EQ(outcome.message.BoxText(), ui_.messages().back().text);
    EXPECT_EQ(outcome.message.caption.text(), ui_.messages().back().caption);
    // The pulled cable does show a message, but its row gives no text; for it only the match
    // between outcome and box is checked.
    if (*c.text != '\0') {
      EXPECT_EQ(outcome.message.text, c.text);
    }
    // A row that lost the port opens it again, so the rows do not depend on their order.
    if (!IsPortOpen()) {
      EXPECT_TRUE(OpenPort(nullptr, kCloneLineSettings));
    }
  }
}

TEST_F(TransferOutcomeTest, APortThatCannotBeArmedIsAPortFailure) {
  // With notification refused, both calls end without a dialog script, so none is queued.
  serial_.RefuseNotification(true);
  Bytes target(kCloneImageSize);
  const Outcome received = ReceiveImage(nullptr, target.data());
  EXPECT_EQ(received.failure, FailureKind::kPort);
  EXPECT_EQ(received.message.text, kCannotAccessPortMessage);
  EXPECT_TRUE(received.shown);
  const Outcome sent = SendImage(nullptr, target.data());
  EXPECT_EQ(sent.failure, FailureKind::kPort);
  EXPECT_EQ(ui_.messages().size(), 2u);  // each shown once, by its dialog
}

TEST_F(TransferOutcomeTest, ASendSaysWhyNothingWasSent) {
  AppSettings().UseTemplate = true;
  AppSettings().TemplateFile.clear();
  // OK without a template is refused and the dialog stays up. The Cancel that then closes it does
  // not hide the reason: the outcome is kNoTemplate, not kCancelled.
  Outcome outcome = Send([](TestDialog& d) {
    d.Click(kIdOk);
    EXPECT_FALSE(d.ended());
    d.Click(kIdCancel);
  });
  EXPECT_EQ(outcome.failure, FailureKind::kNoTemplate);
  EXPECT_EQ(outcome.message.text, kNoTemplateMessage);
  EXPECT_TRUE(outcome.shown);

  AppSettings().TemplateFile = "/nonexistent/corvane/template.rdf";
  ui_.Answer(Answer::kOk);
  outcome = Send([](TestDialog& d) {
    d.Click(kIdOk);
    d.Click(kIdCancel);
  });
  // A path that is set but cannot be read is a file failure, kept apart from having no template at
  // all.
  EXPECT_EQ(outcome.failure, FailureKind::kFile);
  EXPECT_TRUE(outcome.shown);

  // Switched off after the refusal and sent, then cancelled mid-way: the
  // refusal no longer stands, the operator stopped the send.
  outcome = Send([&](TestDialog& d) {
    d.Click(kIdOk);
    d.SetChecked(kUseTemplateCheck, false);
    d.Click(kIdOk);
    // Ten ticks put the Cancel in the middle of the transfer, after sending has begun.
    ui_.Advance(10 * kTransferTickMs);
    d.Click(kIdCancel);
  });
  EXPECT_EQ(outcome.failure, FailureKind::kCancelled);

  // The driver's own error text has to come through into the message, which is why the expected
  // text is built from the same string.
  serial_.FailWritesAfter(100, "Input/output error");
  AppSettings().UseTemplate = false;
  outcome = Send([&](TestDialog& d) {
    d.Click(kIdOk);
    TicksUntilEnd(d, 50);
  });
  EXPECT_EQ(outcome.failure, FailureKind::kPort);
  EXPECT_EQ(outcome.message.text, SendWriteFailedMessage("Input/output error"));
}

TEST_F(TransferOutcomeTest, APortThatDoesNotOpenTellsNobodyUntilShown) {
  ClosePort();
  serial_.SetOpenResult("/dev/ttyUSB0", kSerialBusy,
                        "in use by another program");
  // TryOpenPort only reports; the text and its reasons stay apart until Show joins them line by
  // line into one box.
  const Outcome opened = TryOpenPort(nullptr, kCloneLineSettings);
  EXPECT_EQ(opened.failure, FailureKind::kPort);
  EXPECT_EQ(opened.message.text, "COM1: Device in use.");
  EXPECT_EQ(opened.message.reasons,
            (std::vector<std::string>{"/dev/ttyUSB0: in use by another program",
                                      kCheckConnectionReason}));
  EXPECT_TRUE(ui_.messages().empty());
  // Show returns an outcome marked as shown. That returned value, not the first one, is what keeps
  // the second call silent.
  const Outcome shown = Show(nullptr, opened);
  EXPECT_TRUE(shown.shown);
  EXPECT_EQ(ui_.message_texts(),
            std::vector<std::string>{
                "COM1: Device in use.\n/dev/ttyUSB0: in use by another "
                "program\n" +
                std::string(kCheckConnectionReason)});
  Show(nullptr, shown);  // shown once only
  EXPECT_EQ(ui_.messages().size(), 1u);

  AppSettings().Com = 0;  // no port chosen: nothing to tell
  EXPECT_TRUE(TryOpenPort(nullptr, kCloneLineSettings).message.empty());
}

}  // namespace
}  // namespace corvane
