// Send, then Radio > Verify Radio... through the simulated FT-51 on a
// pseudo-terminal: the window's own dialogs and the termios driver at the
// real pace. The radio that sends back what it got holds exactly what was
// sent; one byte it changed is the one line of the difference. The open
// document stays as it was in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clone_e2e_fixture.h"
#include "link/clone_commands.h"
#include "link/compare_commands.h"
#include "link/compare_dialog.h"

namespace corvane {
namespace {

using e2e::Bytes;
using e2e::CloneTransferE2eTest;
using e2e::ReadFile;
using e2e::WriteFile;

class CompareE2eTest : public CloneTransferE2eTest {
 protected:
  CompareE2eTest() {
    AppSettings().Backups = true;
    AppSettings().UseTemplate = false;
  }

  // The window's Send of CurrentDoc to a radio in its "In" mode; the image
  // the radio got.
  Bytes Send() {
    StartRadio({"in", Path("radio.img")});
    ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
      d.Click(kIdOk);
      EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, e2e::kSendTimeoutMs));
    });
    ui_.OnDialog("DlgWriteFT51Done", [](TestDialog& d) { d.Click(kIdOk); });
    SendDataCommand();
    EXPECT_EQ(sim_->Wait(5000), 0);
    ClosePort();
    return ReadFile(Path("radio.img"));
  }

  // Verify Radio while the radio sends `image` from its "Out" mode.
  void VerifyAgainst(const Bytes& image) {
    WriteFile(Path("back.img"), image.data(), static_cast<int>(image.size()));
    StartRadio({"out", Path("back.img"), "--start-delay", "500"});
    ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
      EXPECT_TRUE(
          ui_.RunUntil([&] { return d.ended(); }, e2e::kReceiveTimeoutMs));
    });
    VerifyRadioCommand();
    ClosePort();
  }
};

TEST_F(CompareE2eTest, TheRadioHoldsExactlyWhatWasSent) {
  CurrentDoc() = NamedRadio();
  const RadioDoc open = CurrentDoc();
  VerifyAgainst(Send());
  EXPECT_EQ(ui_.message_texts(),
            std::vector<std::string>{kRadioHoldsWhatWasSent});
  EXPECT_EQ(CurrentDoc(), open);
}

TEST_F(CompareE2eTest, AByteTheRadioChangedIsTheOneLine) {
  CurrentDoc() = NamedRadio();
  const RadioDoc open = CurrentDoc();
  Bytes back = Send();
  ASSERT_EQ(back.size(), static_cast<std::size_t>(kCloneImageSize));
  back[0xD60] ^= 0x01;
  std::vector<std::string> lines;
  ui_.OnDialog(kCompareDialog, [&lines](TestDialog& d) {
    for (int i = 0; i < d.EntryCount(kCompareLinesId); ++i)
      lines.push_back(d.EntryText(kCompareLinesId, i));
    d.Click(kIdCancel);
  });
  VerifyAgainst(back);
  EXPECT_EQ(lines, std::vector<std::string>{
                       "1 byte outside the edited fields differs: 0xD60"});
  EXPECT_TRUE(ui_.messages().empty());
  EXPECT_EQ(CurrentDoc(), open);
}

}  // namespace
}  // namespace corvane
