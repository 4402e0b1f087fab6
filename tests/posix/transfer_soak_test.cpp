// A long run of transfers through the simulated radio: 100 Gets (the radio
// sending at ten times the line's pace) and 20 Sends (the program's clock
// at ten times the wall clock), back to back, one in four with a random
// fault: the radio stalls, the checksum is wrong, the cable is pulled, or
// the cable echoes. Every transfer either delivers the exact bytes or
// reports its failure, the document stays intact, and neither open
// descriptors nor the heap grow across the run. It prints its counts.
#include <dirent.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "clone_e2e_fixture.h"
#include "link/clone_commands.h"
#include "link/serial_port.h"
#include "session/documents.h"

namespace corvane {
namespace {

using e2e::Bytes;
using e2e::CloneTransferE2eTest;
using e2e::ImageOf;
using e2e::ReadFile;
using e2e::WriteFile;

constexpr int kGets = 100;
constexpr int kSends = 20;
constexpr unsigned kSeed = 0x5EED27;

enum class Fault { kNone, kStall, kChecksum, kPulled, kEcho };
const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      return "none";
    case Fault::kStall:
      return "stall";
    case Fault::kChecksum:
      return "checksum";
    case Fault::kPulled:
      return "pulled";
    case Fault::kEcho:
      return "echo";
  }
  return "";
}

int OpenDescriptors() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  while (const dirent* entry = readdir(dir))
    if (entry->d_name[0] != '.') ++count;
  closedir(dir);
  return count - 1;  // the one opendir holds
}

long long HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks);
}

struct Tally {
  int runs = 0;
  int exact = 0;     // delivered the exact bytes
  int reported = 0;  // failed and said so
  int faults[5] = {};
};

class TransferSoakTest : public CloneTransferE2eTest {
 protected:
  Fault PickFault() {
    if (std::uniform_int_distribution<int>(0, 3)(random_) != 0)
      return Fault::kNone;
    return static_cast<Fault>(
        std::uniform_int_distribution<int>(1, 4)(random_));
  }
  int PickCut() {
    return std::uniform_int_distribution<int>(100, 3800)(random_);
  }
  RadioDoc RandomRadio() {
    RadioDoc radio;
    InitRadioDoc(radio);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < kCloneImageSize; ++i)
      radio.Image()[i] = static_cast<std::uint8_t>(byte(random_));
    return radio;
  }

  // One Get, checked against the fault it met.
  void OneGet(Tally& tally) {
    const Fault fault = PickFault();
    ++tally.runs;
    ++tally.faults[static_cast<int>(fault)];
    const RadioDoc radio = RandomRadio();
    WriteFile(Path("radio.img"), radio.Image(), kCloneImageSize);
    std::vector<std::string> args = {"out", Path("radio.img"), "--fast",
                                     "--start-delay", "300"};
    if (fault == Fault::kStall)
      args.insert(args.end(), {"--stop-after", std::to_string(PickCut())});
    if (fault == Fault::kChecksum) args.push_back("--bad-checksum");
    if (fault == Fault::kPulled)
      args.insert(args.end(), {"--hangup-after", std::to_string(PickCut())});
    if (fault == Fault::kEcho) args.push_back("--echo");
    StartRadio(args);
    // A time-out or a bad checksum asks Retry or Cancel: Cancel.
    if (fault == Fault::kStall || fault == Fault::kChecksum)
      ui_.Answer(Answer::kCancel);

    const RadioDoc before = CurrentDoc();
    const std::size_t messages = ui_.messages().size();
    ui_.OnDialog("DlgReadFT51", [this](TestDialog& d) {
      EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, 15000));
    });
    const Outcome outcome = ReceiveNewDocument(nullptr);
    ClosePort();
    sim_.reset();

    // The received document is in ScratchDoc; the document being edited is
    // replaced only after a Get that went through, as the window does.
    const bool told = ui_.messages().size() > messages;
    EXPECT_EQ(CurrentDoc(), before) << "a Get changed the document";
    if (outcome.ok()) {
      EXPECT_TRUE(fault == Fault::kNone || fault == Fault::kEcho)
          << "a Get with the fault " << FaultName(fault) << " went through";
      EXPECT_EQ(ImageOf(ScratchDoc()), ImageOf(radio));
      if (ImageOf(ScratchDoc()) == ImageOf(radio)) ++tally.exact;
      CurrentDoc() = ScratchDoc();
    } else {
      EXPECT_NE(fault, Fault::kNone) << "a clean Get failed";
      EXPECT_NE(fault, Fault::kEcho) << "a Get over an echoing cable failed";
      EXPECT_TRUE(told) << "a failed Get said nothing";
      if (told && CurrentDoc() == before) ++tally.reported;
    }
  }

  void OneSend(Tally& tally) {
    const Fault fault = PickFault();
    ++tally.runs;
    ++tally.faults[static_cast<int>(fault)];
    CurrentDoc() = RandomRadio();
    const RadioDoc before = CurrentDoc();
    const std::string got = Path("got.img");
    std::remove(got.c_str());
    std::vector<std::string> args = {"in", got};
    if (fault == Fault::kStall)
      args.insert(args.end(), {"--stall-after", std::to_string(PickCut()),
                               "--stall-ms", "300"});
    if (fault == Fault::kChecksum)
      args.insert(args.end(), {"--corrupt-at", std::to_string(PickCut())});
    if (fault == Fault::kPulled)
      args.insert(args.end(), {"--hangup-after", std::to_string(PickCut())});
    if (fault == Fault::kEcho) args.push_back("--echo");
    StartRadio(args);

    const std::size_t messages = ui_.messages().size();
    ui_.OnDialog("DlgWriteFT51", [this](TestDialog& d) {
      d.Click(kIdOk);
      EXPECT_TRUE(ui_.RunUntil([&] { return d.ended(); }, 15000));
      // The completion dialog follows a send that went through.
      if (d.result() == 0)
        ui_.OnDialog("DlgWriteFT51Done",
                     [](TestDialog& done) { done.Click(kIdOk); });
    });
    const Outcome outcome = SendCurrentDocument(nullptr);
    // A sent image is taken from the cable before the port is let go: a
    // pseudo-terminal throws away what is still in it when the program's
    // end closes, which a real cable does not.
    int radio_status = outcome.ok() ? sim_->Wait(5000) : -1;
    ClosePort();
    if (radio_status == -1) radio_status = sim_->Wait(5000);
    const std::string radio_says = sim_->Output();
    sim_.reset();

    EXPECT_EQ(CurrentDoc(), before) << "a send changed the document";
    const bool radio_ok = radio_status == 0 &&
                          radio_says.find("checksum ok") != std::string::npos;
    if (outcome.ok() && radio_ok) {
      EXPECT_EQ(ReadFile(got), ImageOf(before));
      if (ReadFile(got) == ImageOf(before)) ++tally.exact;
      EXPECT_TRUE(fault == Fault::kNone || fault == Fault::kEcho ||
                  fault == Fault::kStall)
          << FaultName(fault);
      return;
    }
    // The radio tells a damaged image on its display (here: its output);
    // a pulled cable is told by the program.
    EXPECT_NE(fault, Fault::kNone) << "a clean send failed: " << radio_says;
    EXPECT_NE(fault, Fault::kEcho)
        << "a send over an echoing cable failed: the radio ended with "
        << radio_status << ", saying " << radio_says << "; the program "
        << (outcome.ok() ? "sent it all" : outcome.message.BoxText());
    EXPECT_NE(fault, Fault::kStall) << "a stalled send failed";
    const bool told = outcome.ok()
                          ? radio_says.find("checksum bad") != std::string::npos
                          : ui_.messages().size() > messages;
    EXPECT_TRUE(told) << "a failed send was not reported (" << FaultName(fault)
                      << ")";
    if (told) ++tally.reported;
  }

  std::mt19937 random_{kSeed};
};

void Print(const char* what, const Tally& tally) {
  std::printf(
      "%s: %d, %d delivered exactly, %d failures reported; faults: %d stall, "
      "%d checksum, %d pulled cable, %d echo; %d clean\n",
      what, tally.runs, tally.exact, tally.reported, tally.faults[1],
      tally.faults[2], tally.faults[3], tally.faults[4], tally.faults[0]);
}

TEST_F(TransferSoakTest, HundredGetsAndTwentySendsWithRandomFaults) {
  AppSettings().UseTemplate = false;
  Tally gets;
  Tally sends;
  // The first transfers settle what is made once (buffers, the first sim).
  for (int i = 0; i < 5; ++i) OneGet(gets);
  const int descriptors = OpenDescriptors();
  const long long heap = HeapInUse();
  for (int i = 5; i < kGets; ++i) OneGet(gets);
  ui_.set_clock_speed(10);
  for (int i = 0; i < kSends; ++i) OneSend(sends);
  ui_.set_clock_speed(1);

  std::printf("Seed 0x%X\n", kSeed);
  Print("Gets", gets);
  Print("Sends", sends);
  const int descriptors_after = OpenDescriptors();
  const long long heap_after = HeapInUse();
  std::printf(
      "Open descriptors %d before, %d after; heap in use %lld before, "
      "%lld after\n",
      descriptors, descriptors_after, heap, heap_after);
  EXPECT_EQ(gets.exact + gets.reported, gets.runs);
  EXPECT_EQ(sends.exact + sends.reported, sends.runs);
  EXPECT_EQ(descriptors_after, descriptors);
  // What the run holds at the end (the message and dialog records of the
  // test backend) stays far below one leaked document per transfer.
  EXPECT_LT(heap_after - heap, 200 * 1024);
}

}  // namespace
}  // namespace corvane
