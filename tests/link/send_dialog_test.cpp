/*
 * Runs whole sends against a fake port that records the writes, in scripted time that moves as the
 * tests advance it. Send() copies the current document to the scratch document and sends from
 * there, so a merged template leaves the current one alone. The dialog writes nothing until OK,
 * then offers one chunk per tick until the checksum is out. A completed send opens a second
 * dialog, which the test must script beforehand; a cancelled or failed one must not open it. Write
 * records pile up for the length of a test, so loops count from a saved size.
 */
#include "link/send_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "link/send_done_dialog.h"
#include "link/template_fields.h"
#include "link_fixture.h"
#include "platform/testing/scratch_folder.h"
#include "session/documents.h"

namespace corvane {
namespace {

using linktest::Bytes;
using linktest::PacedWriteSizes;
using linktest::PatternImage;

constexpr int kUseTemplate = 102;
constexpr int kBrowse = 103;
constexpr int kTemplateLabelId = 104;
// One tick for each write: 1 of 7 bytes, 126 of 16, 32 of 56, 1 of 54 and 1 for the checksum.
constexpr int kTicksForWholeSend = 161;

// Adds up the bytes itself instead of calling CloneChecksum, so a mistake there can't hide in the
// expected value. The largest sum, 3869 x 255 = 986,595, fits, and the cast keeps its low eight
// bits.
Bytes WithChecksum(Bytes image) {
  unsigned sum = 0;
  for (std::uint8_t b : image) sum += b;
  image.push_back(static_cast<std::uint8_t>(sum));
  return image;
}

class CloneSendTest : public linktest::LinkFixture {
 protected:
  // The template is off unless a test switches it on, and DataDir is the folder that the Browse
  // test expects its file dialog to start in.
  CloneSendTest() {
    const Bytes image = PatternImage(11);
    std::copy(image.begin(), image.end(), CurrentDoc().Image());
    AppSettings().UseTemplate = false;
    AppSettings().DataDir = "/home/ham/radio";
  }

  Bytes DocImage() const {
    return Bytes(CurrentDoc().Image(), CurrentDoc().Image() + kCloneImageSize);
  }

  // Writes a valid radio file whose image is `image`; returns its path.
  std::string WriteTemplate(const Bytes& image) {
    // The image is just part of the file, so the whole document is set up before the image goes
    // in. The file name is fixed: a second call in the same test replaces the first template.
    RadioDoc doc;
    InitRadioDoc(doc);
    std::copy(image.begin(), image.end(), doc.Image());
    template_path_ = scratch_.File("template.rdf");
    WriteFileBytes(template_path_,
                   Bytes(doc.data(), doc.data() + kRadioDocSize));
    return template_path_;
  }

  // Runs the send of a copy of CurrentDoc as the Send command does.
  bool Send(std::function<void(TestDialog&)> script) {
    // The template is merged into this copy. It is renewed for each send, so nothing merged by an
    // earlier one in the same test remains.
    ScratchDoc() = CurrentDoc();
    ui_.OnDialog("DlgWriteFT51", std::move(script));
    return SendImage(nullptr, ScratchDoc().Image()).ok();
  }
  // Registers the script, which runs later, once a send has completed. Help comes first because OK
  // ends the dialog.
  void ExpectCompletionDialog() {
    ui_.OnDialog("DlgWriteFT51Done", [this](TestDialog& d) {
      EXPECT_TRUE(d.centred());
      d.Click(kIdHelp);
      d.Click(kIdOk);
      ASSERT_FALSE(ui_.help_requests().empty());
      EXPECT_EQ(ui_.help_requests().back().context, 104);
    });
  }
  // Sizes as offered to the port: a write that was cut short counts in full here, while
  // serial_.written() holds just the bytes that were taken.
  std::vector<int> WriteSizes() const {
    std::vector<int> sizes;
    for (const auto& w : serial_.writes())
      sizes.push_back(static_cast<int>(w.bytes.size()));
    return sizes;
  }

  ScratchFolder scratch_{"corvane-template"};
  std::string template_path_;
};

TEST_F(CloneSendTest, PacesTheImageAndChecksumOneWritePerTick) {
  const Bytes image = DocImage();
  const RadioDoc before = CurrentDoc();
  ExpectCompletionDialog();
  int ticks = 0;
  const bool ok = Send([&](TestDialog& d) {
    EXPECT_TRUE(d.centred());
    EXPECT_EQ(d.ItemText(kTemplateLabelId), "");
    EXPECT_FALSE(d.IsChecked(kUseTemplate));
    // Armed but waiting for OK: ticks send nothing.
    ui_.Advance(20 * kTransferTickMs);
    EXPECT_TRUE(serial_.writes().empty());
    d.Click(kIdOk);
    // Once the send runs, the controls that could start another or change its template are off.
    EXPECT_FALSE(d.IsEnabled(kIdOk));
    EXPECT_FALSE(d.IsEnabled(kUseTemplate));
    EXPECT_FALSE(d.IsEnabled(kBrowse));
    ticks = TicksUntilEnd(d, 400);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(ticks, kTicksForWholeSend);
  EXPECT_EQ(WriteSizes(), PacedWriteSizes());
  EXPECT_EQ(serial_.written(), WithChecksum(image));
  // The first write carries the document's own lead bytes.
  EXPECT_EQ(serial_.writes().at(0).bytes,
            Bytes(image.begin(), image.begin() + 7));
  // One write per 60 ms tick.
  for (std::size_t i = 1; i < serial_.writes().size(); ++i)
    ASSERT_EQ(serial_.writes()[i].time_ms - serial_.writes()[i - 1].time_ms,
              kTransferTickMs)
        << "write " << i;
  EXPECT_EQ(Progress().percent, 100);
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(serial_.notification_enabled());
  EXPECT_TRUE(serial_.is_open());
  EXPECT_EQ(ui_.dialogs_opened(),
            (std::vector<std::string>{"DlgWriteFT51", "DlgWriteFT51Done"}));
}

// The completion box is read and dismissed: OK, Escape and the close box
// all end it.
TEST_F(CloneSendTest, CompletionBoxEndsWithOkEscapeOrTheCloseBox) {
  struct Case {
    const char* way;
    void (*leave)(TestDialog&);
    int result;
  };
  const Case cases[] = {
      {"OK", [](TestDialog& d) { d.Click(kIdOk); }, 0},
      {"Escape", [](TestDialog& d) { d.PressEscape(); }, -1},
      {"close box", [](TestDialog& d) { d.PressClose(); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    ui_.OnDialog("DlgWriteFT51Done", [&c](TestDialog& d) {
      c.leave(d);
      EXPECT_TRUE(d.ended());
    });
    // A new procedure for each way out, run without a send so that the dialog's own result can be
    // checked.
    DLGPROCWRITEFT51DONE proc;
    EXPECT_EQ(ui_.RunDialog(nullptr, DlgWriteFT51Done(), proc), c.result);
  }
}

// The offset alone picks the size. The last 16-byte chunk starts at 7 + 125 x 16 = 2007 and the
// first of 56 at 2023. At 2023 + 32 x 56 = 3815 just 54 of the 3869 bytes are left, and another 56
// would run 2 past the end.
TEST_F(CloneSendTest, PacingTable) {
  EXPECT_EQ(SendChunkSize(0), 7);
  EXPECT_EQ(SendChunkSize(7), 16);
  EXPECT_EQ(SendChunkSize(2007), 16);
  EXPECT_EQ(SendChunkSize(2023), 56);
  EXPECT_EQ(SendChunkSize(3815), 54);
}

TEST_F(CloneSendTest, TemplateFieldsAreSentAndSummedButCurrentDocStays) {
  Bytes doc_image = DocImage();
  doc_image[0x9E2] = 0x20;
  std::copy(doc_image.begin(), doc_image.end(), CurrentDoc().Image());
  Bytes template_image = PatternImage(99);
  // This byte is shared: 0x20 from the document and 0xC1 from the template must give 0xA0. The top
  // bit comes from the template, while bits 6, 5 and 0 stay as the document has them, so copying
  // the whole byte would be wrong.
  template_image[0x9E2] = 0xC1;
  AppSettings().TemplateFile = WriteTemplate(template_image);
  AppSettings().UseTemplate = true;
  const RadioDoc before = CurrentDoc();

  Bytes merged = doc_image;
  ApplyTemplate(merged.data(), template_image.data());
  // If the merge changed nothing, the checks below would pass even with the template ignored.
  ASSERT_NE(merged, doc_image);
  ExpectCompletionDialog();
  const bool ok = Send([&](TestDialog& d) {
    EXPECT_TRUE(d.IsChecked(kUseTemplate));
    EXPECT_EQ(d.ItemText(kTemplateLabelId), TemplateLabel(template_path_));
    d.Click(kIdOk);
    TicksUntilEnd(d, 400);
  });
  EXPECT_TRUE(ok);
  const Bytes sent = serial_.written();
  ASSERT_EQ(sent.size(), static_cast<std::size_t>(kCloneImageSize + 1));
  EXPECT_EQ(sent, WithChecksum(merged));
  EXPECT_EQ(sent[0x9E2], 0xA0);
  // As the two checksums differ, the match above shows that the sum was taken after the merge.
  EXPECT_NE(WithChecksum(merged).back(), WithChecksum(doc_image).back());
  EXPECT_EQ(CurrentDoc(), before);
  EXPECT_FALSE(Files().ModifiedFlag);
  // Nothing about the setting changed, so nothing was written back.
  EXPECT_TRUE(ui_.settings().writes().empty());
}

TEST_F(CloneSendTest, UseTemplateIsWrittenBackOnlyWhenChangedAtOk) {
  AppSettings().TemplateFile = WriteTemplate(PatternImage(4));
  struct Case {
    bool at_open;
    int clicks;
    std::vector<std::string> written;  // values written to "UseTemplate"
  };
  // What counts is the state at OK, not the clicks: true with one click writes "0", while two
  // clicks bring the box back and write nothing.
  const Case cases[] = {{true, 0, {}},
                        {true, 1, {"0"}},
                        {false, 1, {"1"}},
                        {false, 2, {}},
                        {true, 2, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at_open) + " clicks " +
                 std::to_string(c.clicks));
    AppSettings().UseTemplate = c.at_open;
    MemorySettings& settings = ui_.settings();
    const std::size_t before = settings.writes().size();
    Send([&](TestDialog& d) {
      for (int i = 0; i < c.clicks; ++i) d.Click(kUseTemplate);
      EXPECT_EQ(settings.writes().size(), before);  // not before OK
      d.Click(kIdOk);
      // Stops the started send before its first tick, so no completion dialog has to be scripted.
      d.Click(kIdCancel);
    });
    std::vector<std::string> written;
    for (std::size_t i = before; i < settings.writes().size(); ++i) {
      EXPECT_EQ(settings.writes()[i].section, "Corvane");
      EXPECT_EQ(settings.writes()[i].key, "UseTemplate");
      written.push_back(settings.writes()[i].value);
    }
    EXPECT_EQ(written, c.written);
    // An odd number of clicks flips the setting: true with 1 click becomes false, with 2 it stays
    // true.
    EXPECT_EQ(AppSettings().UseTemplate, c.at_open != (c.clicks % 2 == 1));
  }
}

// OK refused for want of a template, then OK again with the box switched
// back: the settings file follows the box each time.
TEST_F(CloneSendTest, UseTemplateWriteBackFollowsEveryOk) {
  AppSettings().UseTemplate = false;
  AppSettings().TemplateFile = "";
  MemorySettings& settings = ui_.settings();
  Send([&](TestDialog& d) {
    d.Click(kUseTemplate);
    // This OK is refused but has already stored "1". The next one must compare with that value,
    // not with the state at opening: false against false would write nothing and leave "1" in the
    // file.
    d.Click(kIdOk);  // "No template file specified."
    EXPECT_TRUE(d.IsEnabled(kIdOk));
    d.Click(kUseTemplate);
    d.Click(kIdOk);  // sends without the template
    EXPECT_FALSE(d.IsEnabled(kIdOk));
    d.Click(kIdCancel);
  });
  std::vector<std::string> written;
  for (const MemorySettings::WriteRecord& w : settings.writes())
    if (w.key == "UseTemplate") written.push_back(w.value);
  EXPECT_EQ(written, (std::vector<std::string>{"1", "0"}));
  EXPECT_FALSE(AppSettings().UseTemplate);
}

// Three refusals in one dialog, then a send that completes. Each refusal adds one message and has
// to leave OK enabled, so the operator can choose again.
TEST_F(CloneSendTest, MissingOrBadTemplateKeepsTheDialogOpen) {
  AppSettings().UseTemplate = true;
  AppSettings().TemplateFile = "";
  ExpectCompletionDialog();
  const bool ok = Send([&](TestDialog& d) {
    d.Click(kIdOk);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_EQ(ui_.messages()[0].text,
              "No template file specified.\nUse Browse Template to select "
              "one\nor Help for create instructions.\n");
    EXPECT_EQ(ui_.messages()[0].caption, "Corvane");
    EXPECT_EQ(ui_.messages()[0].icon, Icon::kNone);
    EXPECT_EQ(ui_.messages()[0].buttons, Buttons::kOk);
    EXPECT_TRUE(d.IsEnabled(kIdOk));

    // A template that is not a radio file: its reader says why.
    ui_.NextOpenFile(std::string("/nonexistent/dir/missing.rdf"));
    d.Click(kBrowse);
    EXPECT_EQ(d.ItemText(kTemplateLabelId), "missing.rdf");
    d.Click(kIdOk);
    EXPECT_EQ(ui_.messages().size(), 2u);
    EXPECT_TRUE(d.IsEnabled(kIdOk));
    // A refused OK must not leave a send half started: ten ticks later nothing has gone out.
    ui_.Advance(10 * kTransferTickMs);
    EXPECT_TRUE(serial_.writes().empty());

    // A radio file cut short: the message says it is the template.
    const std::string cut = WriteTemplate(DocImage());
    // Cut after a valid write, so the file can be opened and its length is what is wrong. The
    // result is asserted because an uncut file would be accepted and start the send.
    ASSERT_EQ(::truncate(cut.c_str(), 5000), 0);
    ui_.NextOpenFile(cut);
    d.Click(kBrowse);
    d.Click(kIdOk);
    ASSERT_EQ(ui_.messages().size(), 3u);
    EXPECT_EQ(ui_.messages()[2].text,
              "Radio data file has invalid format\nTemplate file:\n" + cut);
    EXPECT_TRUE(d.IsEnabled(kIdOk));

    // Switched off, the send goes ahead with the document alone.
    d.Click(kUseTemplate);
    d.Click(kIdOk);
    TicksUntilEnd(d, 400);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(serial_.written(), WithChecksum(DocImage()));
}

TEST_F(CloneSendTest, BrowseTemplateChoosesAndRemembersTheFile) {
  AppSettings().TemplateFile = "/old/place/first.rdf";
  Send([&](TestDialog& d) {
    EXPECT_EQ(d.ItemText(kTemplateLabelId), "first.rdf");
    ui_.NextOpenFile(std::nullopt);  // cancelled: nothing changes
    d.Click(kBrowse);
    EXPECT_EQ(AppSettings().TemplateFile, "/old/place/first.rdf");
    EXPECT_TRUE(ui_.settings().writes().empty());
    // The name has no extension; .rdf is added, and the completed name is what is shown and
    // stored.
    ui_.NextOpenFile(std::string("/home/ham/radio/mine"));
    d.Click(kBrowse);
    EXPECT_EQ(d.ItemText(kTemplateLabelId), "mine.rdf");
    d.Click(kIdHelp);
    d.Click(kIdCancel);
  });
  EXPECT_EQ(AppSettings().TemplateFile, "/home/ham/radio/mine.rdf");
  // A chosen file is stored at once: the single record comes from the second Browse, although the
  // dialog was cancelled afterwards.
  ASSERT_EQ(ui_.settings().writes().size(), 1u);
  EXPECT_EQ(ui_.settings().writes()[0].key, "TemplateFile");
  EXPECT_EQ(ui_.settings().writes()[0].value, "/home/ham/radio/mine.rdf");
  EXPECT_EQ(AppSettings().DataDir, "/home/ham/radio");  // unchanged

  ASSERT_EQ(ui_.file_requests().size(), 2u);
  // The cancelled request. It starts in DataDir with no name filled in, although a template in
  // another folder was already set.
  const FileDialogRequest& request = ui_.file_requests()[0];
  EXPECT_EQ(ui_.file_dialog_kinds()[0], ScriptedUi::FileDialogKind::kOpen);
  EXPECT_EQ(request.title, "Select Radio Template File");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Radio Files (*.rdf)");
  EXPECT_EQ(request.filters[0].pattern, "*.rdf");
  EXPECT_EQ(request.filters[1].description, "All files (*.*)");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
  EXPECT_EQ(request.initial_dir, "/home/ham/radio");
  EXPECT_EQ(request.initial_name, "");
  EXPECT_EQ(request.default_ext, "rdf");
  EXPECT_TRUE(request.must_exist);
  ASSERT_EQ(ui_.help_requests().size(), 1u);
  EXPECT_EQ(ui_.help_requests()[0].context, 103);
}

TEST_F(CloneSendTest, OkTwiceStartsOneSend) {
  ScratchDoc() = CurrentDoc();
  // Held here so that the script can call it directly. This goes round Send(), so the scratch copy
  // is made by hand, and no completion dialog follows RunDialog.
  DLGPROCWRITEFT51 proc(ScratchDoc().Image());
  ui_.OnDialog("DlgWriteFT51", [&](TestDialog& d) {
    d.Click(kIdOk);
    // 30 writes are out, 7 + 29 x 16 = 471 bytes. A restart now would send the lead bytes again
    // and spoil both comparisons below.
    ui_.Advance(30 * kTransferTickMs);
    d.PressEnter();  // OK is disabled: nothing happens
    // An OK that still reaches the procedure is ignored too.
    proc.OnCommand(d, kIdOk, Notify::kClicked);
    TicksUntilEnd(d, 400);
  });
  EXPECT_EQ(ui_.RunDialog(nullptr, DlgWriteFT51(), proc), 0);
  EXPECT_EQ(WriteSizes(), PacedWriteSizes());
  EXPECT_EQ(serial_.written(), WithChecksum(DocImage()));
}

TEST_F(CloneSendTest, CancelMidSendStopsWritingAndShowsNoCompletion) {
  for (bool close_box : {false, true}) {
    SCOPED_TRACE(close_box);
    const std::size_t before = serial_.writes().size();
    const bool ok = Send([&](TestDialog& d) {
      d.Click(kIdOk);
      ui_.Advance(50 * kTransferTickMs);
      if (close_box)
        d.PressClose();
      else
        d.Click(kIdCancel);
      EXPECT_FALSE(d.timer_running(kTransferTimerId));
    });
    EXPECT_FALSE(ok);
    // One write for each of the 50 ticks and none at the cancel; the writes of the first pass are
    // subtracted in the second.
    EXPECT_EQ(serial_.writes().size() - before, 50u);
    EXPECT_FALSE(serial_.notification_enabled());
  }
  EXPECT_TRUE(ui_.messages().empty());
  // No DlgWriteFT51Done: the scripted backend fails a dialog without script.
  EXPECT_EQ(ui_.dialogs_opened(),
            (std::vector<std::string>{"DlgWriteFT51", "DlgWriteFT51"}));
}

// The port refuses a write (the adapter was pulled out): the send stops at
// once with the reason, instead of reporting a completed send.
TEST_F(CloneSendTest, RefusedWriteStopsTheSendWithTheReason) {
  // 63 writes carry 7 + 62 x 16 = 999 bytes, so the limit falls one byte into the next chunk, not
  // between two chunks.
  serial_.FailWritesAfter(1000, "Input/output error");
  int ticks = 0;
  const bool ok = Send([&](TestDialog& d) {
    d.Click(kIdOk);
    ticks = TicksUntilEnd(d, 400);
    EXPECT_FALSE(d.timer_running(kTransferTimerId));
  });
  EXPECT_FALSE(ok);
  EXPECT_LT(ticks, 100);
  EXPECT_EQ(serial_.written().size(), 1000u);
  // A negative result ends the send, unlike a write that takes nothing because the queue is full,
  // which is offered again.
  EXPECT_LT(serial_.writes().back().result, 0);
  ASSERT_EQ(ui_.messages().size(), 1u);
  const ScriptedUi::MessageRecord& m = ui_.messages()[0];
  EXPECT_EQ(m.text, SendWriteFailedMessage("Input/output error"));
  // The helper stands on both sides of the comparison above, so the reason is looked for in the
  // text separately.
  EXPECT_NE(m.text.find("Input/output error"), std::string::npos);
  EXPECT_EQ(m.caption, "Communications Error");
  EXPECT_EQ(m.buttons, Buttons::kOk);
  EXPECT_EQ(m.icon, Icon::kError);
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgWriteFT51"});
}

TEST_F(CloneSendTest, HangUpDuringASendStopsIt) {
  const bool ok = Send([&](TestDialog& d) {
    d.Click(kIdOk);
    ui_.Advance(20 * kTransferTickMs);
    serial_.HangUp();
    serial_.Notify(kNotifyHangUp);
    // The event itself ends the dialog, without a further tick, so the 20 writes stay 20.
    EXPECT_TRUE(d.ended());
  });
  EXPECT_FALSE(ok);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].caption, "Communications Error");
  EXPECT_EQ(ui_.messages()[0].icon, Icon::kError);
  EXPECT_NE(ui_.messages()[0].text.find("stopped responding"),
            std::string::npos);
  EXPECT_EQ(serial_.writes().size(), 20u);
}

// A port whose transmit queue is full takes fewer bytes: the rest goes out
// first at the next tick, so the radio still gets the exact stream.
TEST_F(CloneSendTest, ShortWritesKeepTheStreamExact) {
  serial_.QueueWriteLimit(3);  // first write: 3 of the 7 lead bytes
  ExpectCompletionDialog();
  int ticks = 0;
  const bool ok = Send([&](TestDialog& d) {
    d.Click(kIdOk);
    // The first tick offers 7 bytes and 3 are taken. The second offers the 4 left over, not a new
    // chunk, which brings the send back to offset 7, where the 16-byte chunks begin.
    ui_.Advance(kTransferTickMs);
    ui_.Advance(kTransferTickMs);
    serial_.QueueWriteLimit(0);  // third write: the queue is full
    // Adds the two ticks already advanced by hand. Each of the two short writes costs one extra
    // tick, so the whole send takes 161 + 2 = 163.
    ticks = 2 + TicksUntilEnd(d, 400);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(ticks, kTicksForWholeSend + 2);
  const std::vector<int> sizes = WriteSizes();
  ASSERT_GE(sizes.size(), 4u);
  EXPECT_EQ(sizes[0], 7);
  EXPECT_EQ(sizes[1], 4);   // the rest of the lead bytes
  EXPECT_EQ(sizes[2], 16);  // offered, none taken
  EXPECT_EQ(sizes[3], 16);  // offered again
  EXPECT_EQ(serial_.written(), WithChecksum(DocImage()));
}

TEST_F(CloneSendTest, DataFromTheRadioIsDiscardedWhileSending) {
  Send([&](TestDialog& d) {
    d.Click(kIdOk);
    serial_.FeedAndNotify(Bytes(20, 0x55));
    EXPECT_EQ(serial_.queued(), 0u);
    serial_.FeedLineError(kLineFraming);
    // An error at the start of a receive uses up an allowance; during a send it means nothing, so
    // the dialog stays open.
    serial_.Notify(kNotifyEvent);
    EXPECT_FALSE(d.ended());
    d.Click(kIdCancel);
  });
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(CloneSendTest, APortThatCannotNotifyEndsTheSend) {
  serial_.RefuseNotification(true);
  ScratchDoc() = CurrentDoc();
  // The dialog does open, as the list below shows, but the refusal ends it without a click and
  // before any write.
  EXPECT_FALSE(SendImage(nullptr, ScratchDoc().Image()));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "Cannot access communications port");
  EXPECT_TRUE(serial_.writes().empty());
  EXPECT_EQ(ui_.dialogs_opened(), std::vector<std::string>{"DlgWriteFT51"});
}

}  // namespace
}  // namespace corvane
