// The termios driver on a pseudo-terminal: the test holds the cable end (the
// master side) and the driver opens the device side, as it would a USB
// adapter. A pseudo-terminal carries no framing errors and has no modem
// lines, so those paths are covered by the decoder tests and by the driver
// not failing here.
#include "platform/posix/termios_serial_driver.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing/scratch_folder.h"
#include "platform/testing/scripted_ui.h"
#include "realtime_ui.h"

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

class PtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    device_ = ptsname(master_);
    termios raw{};
    ASSERT_EQ(tcgetattr(master_, &raw), 0);
    cfmakeraw(&raw);
    ASSERT_EQ(tcsetattr(master_, TCSANOW, &raw), 0);
  }
  void TearDown() override { CloseMaster(); }

  void CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }
  // Opens and configures the device side for the clone line.
  int OpenClone(TermiosSerialDriver& driver, int rx_queue = 2048) {
    std::string reason;
    const int handle = driver.Open(device_, rx_queue, 512, &reason);
    EXPECT_GE(handle, 0) << reason;
    EXPECT_TRUE(driver.Configure(handle, "9600,N,8,2"));
    return handle;
  }
  // What the radio sends.
  void RadioSends(const Bytes& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  }
  // What reached the radio, waiting up to two seconds for `n` bytes.
  Bytes RadioReceives(std::size_t n) {
    Bytes got;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
    while (got.size() < n && Clock::now() < end) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) continue;
      std::uint8_t buffer[512];
      const ssize_t count = read(master_, buffer, sizeof buffer);
      if (count > 0) got.insert(got.end(), buffer, buffer + count);
    }
    return got;
  }
  // Reads through the driver until `n` bytes came or two seconds passed.
  Bytes ReadThrough(int handle, std::size_t n, int chunk = 4096) {
    Bytes got;
    ui_.RunUntil([&] {
      std::vector<std::uint8_t> buffer(chunk);
      const int count = driver_.Read(handle, buffer.data(), chunk);
      if (count > 0)
        got.insert(got.end(), buffer.begin(), buffer.begin() + count);
      return got.size() >= n;
    });
    return got;
  }

  int master_ = -1;
  std::string device_;
  // The scripted backend with a real event loop for the watched descriptors.
  e2e::RealTimeUi ui_;
  TermiosSerialDriver driver_{ui_};
};

Bytes EveryByteValue() {
  Bytes bytes;
  for (int round = 0; round < 2; ++round)
    for (int value = 0; value < 256; ++value)
      bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0x00, 0xFF});
  return bytes;
}

TEST_F(PtyTest, ConfiguresARawCloneLine) {
  const int handle = OpenClone(driver_);
  // The cable end sees the device side's settings.
  termios line{};
  ASSERT_EQ(tcgetattr(master_, &line), 0);
  EXPECT_EQ(cfgetispeed(&line), static_cast<speed_t>(B9600));
  EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B9600));
  EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_NE(line.c_cflag & CSTOPB, 0u);
  EXPECT_EQ(line.c_cflag & (PARENB | CRTSCTS), 0u);
  EXPECT_NE(line.c_cflag & CLOCAL, 0u);
  EXPECT_NE(line.c_cflag & CREAD, 0u);
  EXPECT_EQ(line.c_iflag, static_cast<tcflag_t>(INPCK | PARMRK));
  EXPECT_EQ(line.c_oflag, 0u);
  EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);

  // (A pseudo-terminal keeps the rate but always runs 8 bits, no parity.)
  EXPECT_TRUE(driver_.Configure(handle, "19200,E,7,1"));
  ASSERT_EQ(tcgetattr(master_, &line), 0);
  EXPECT_EQ(cfgetospeed(&line), static_cast<speed_t>(B19200));

  EXPECT_FALSE(driver_.Configure(handle, "9600,X,8,2"));
  EXPECT_FALSE(driver_.Configure(handle, "12345,N,8,2"));  // no such rate
  EXPECT_FALSE(driver_.Configure(handle + 1, "9600,N,8,2"));
}

TEST_F(PtyTest, EveryByteValuePassesBothWays) {
  const int handle = OpenClone(driver_);
  const Bytes bytes = EveryByteValue();
  RadioSends(bytes);
  EXPECT_EQ(ReadThrough(handle, bytes.size()), bytes);
  EXPECT_EQ(driver_.TakeErrors(handle), 0);

  std::string reason;
  int sent = 0;
  while (sent < static_cast<int>(bytes.size())) {
    const int taken =
        driver_.Write(handle, bytes.data() + sent,
                      static_cast<int>(bytes.size()) - sent, &reason);
    ASSERT_GE(taken, 0) << reason;
    sent += taken;
    if (taken == 0) ui_.RunFor(5);
  }
  EXPECT_EQ(RadioReceives(bytes.size()), bytes);
}

// A one-byte receive queue makes the driver take the kernel's bytes one at a
// time, so every doubled 0xFF is split between two reads. (The event loop
// stays still: it would drop what does not fit as an overrun.)
TEST_F(PtyTest, ADoubled0xFFSplitBetweenReadsIsOneByte) {
  const int handle = OpenClone(driver_, 1);
  const Bytes bytes = {0xFF, 0x00, 0xFF, 0xFF, 0x41, 0xFF};
  RadioSends(bytes);
  Bytes got;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(2);
  while (got.size() < bytes.size() && Clock::now() < end) {
    std::uint8_t byte = 0;
    const int count = driver_.Read(handle, &byte, 1);
    ASSERT_GE(count, 0);
    if (count == 1)
      got.push_back(byte);
    else
      usleep(1000);
  }
  EXPECT_EQ(got, bytes);
  EXPECT_EQ(driver_.TakeErrors(handle), 0);
}

TEST_F(PtyTest, ASecondOpenOfTheDeviceIsRefused) {
  const int handle = OpenClone(driver_);
  std::string reason;
  // Another program (here another driver) gets "busy", even as root.
  TermiosSerialDriver other(ui_);
  EXPECT_EQ(other.Open(device_, 2048, 512, &reason), kSerialBusy);
  EXPECT_EQ(reason, "another program is using it");
  // This driver knows it has the device already.
  EXPECT_EQ(driver_.Open(device_, 2048, 512, &reason), kSerialAlreadyOpen);

  driver_.Close(handle);
  const int again = other.Open(device_, 2048, 512, &reason);
  EXPECT_GE(again, 0) << reason;
  other.Close(again);
}

TEST_F(PtyTest, OpenFailuresAreTold) {
  ScratchFolder scratch("corvane-open");
  const std::string file_path = scratch.File("not-a-tty");
  WriteFileText(file_path, "");
  const std::string folder_path = scratch.Sub("dir");

  struct Case {
    std::string device;
    int code;
    std::string reason;
  };
  const Case cases[] = {
      {"/dev/corvane-no-such-tty", kSerialNoDevice,
       "No such file or directory"},
      {"", kSerialNoDevice, "no device named"},
      {file_path, kSerialNoDevice, "a regular file, not a serial device"},
      {folder_path, kSerialOtherError, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    std::string reason;
    EXPECT_EQ(driver_.Open(c.device, 2048, 512, &reason), c.code);
    EXPECT_EQ(reason, c.reason);
  }
}

TEST_F(PtyTest, NotifiesOnceTheThresholdWaits) {
  const int handle = OpenClone(driver_);
  std::vector<int> notes;
  ASSERT_TRUE(driver_.EnableNotification(
      handle, [&](int flags) { notes.push_back(flags); }, 8));

  RadioSends({1, 2, 3, 4, 5});
  ui_.RunFor(100);
  EXPECT_TRUE(notes.empty());  // 5 bytes: the timer pass picks them up

  RadioSends({6, 7, 8});
  ASSERT_TRUE(ui_.RunUntil([&] { return !notes.empty(); }));
  EXPECT_EQ(notes, std::vector<int>{kNotifyReceived});
  std::uint8_t buffer[16];
  EXPECT_EQ(driver_.Read(handle, buffer, sizeof buffer), 8);
  EXPECT_EQ(driver_.Read(handle, buffer, sizeof buffer), 0);

  // Off: bytes are still queued, but nobody is called.
  ASSERT_TRUE(driver_.EnableNotification(handle, {}, 0));
  notes.clear();
  RadioSends(Bytes(20, 0x55));
  ui_.RunFor(100);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(ReadThrough(handle, 20), Bytes(20, 0x55));
}

TEST_F(PtyTest, ACallbackMayCloseThePort) {
  const int handle = OpenClone(driver_);
  int calls = 0;
  ASSERT_TRUE(driver_.EnableNotification(
      handle,
      [&](int) {
        ++calls;
        driver_.Close(handle);
      },
      1));
  RadioSends({0x10, 0x20});
  ASSERT_TRUE(ui_.RunUntil([&] { return calls > 0; }));
  ui_.RunFor(50);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ui_.watch_count(), 0u);
  std::uint8_t byte;
  EXPECT_EQ(driver_.Read(handle, &byte, 1), -1);
}

TEST_F(PtyTest, AClosedCableEndIsAHangUp) {
  const int handle = OpenClone(driver_);
  std::vector<int> notes;
  ASSERT_TRUE(driver_.EnableNotification(
      handle, [&](int flags) { notes.push_back(flags); }, 8));
  CloseMaster();
  ASSERT_TRUE(ui_.RunUntil([&] { return !notes.empty(); }));
  ui_.RunFor(50);
  ASSERT_EQ(notes.size(), 1u);  // told once
  EXPECT_NE(notes[0] & kNotifyHangUp, 0);
  EXPECT_EQ(ui_.watch_count(), 0u);  // the device was let go

  EXPECT_TRUE(driver_.IsHungUp(handle));
  std::uint8_t byte = 0;
  EXPECT_EQ(driver_.Read(handle, &byte, 1), -1);
  std::string reason;
  EXPECT_LT(driver_.Write(handle, &byte, 1, &reason), 0);
  EXPECT_FALSE(reason.empty());
  EXPECT_FALSE(driver_.EnableNotification(
      handle, [](int) {}, 8));
  driver_.Close(handle);
}

TEST_F(PtyTest, AHangUpIsSeenWithoutTheEventLoop) {
  const int handle = OpenClone(driver_);
  EXPECT_FALSE(driver_.IsHungUp(handle));
  CloseMaster();
  EXPECT_TRUE(driver_.IsHungUp(handle));
  std::string reason;
  std::uint8_t byte = 0;
  EXPECT_LT(driver_.Write(handle, &byte, 1, &reason), 0);
  EXPECT_EQ(reason, "the device was disconnected");
}

TEST_F(PtyTest, AFullTransmitQueueTakesNothingWithoutError) {
  const int handle = OpenClone(driver_);
  // The radio never reads: the kernel's queue fills up.
  const Bytes block(512, 0xA5);
  std::string reason;
  int taken = -1;
  for (int i = 0; i < 2000 && taken != 0; ++i) {
    taken = driver_.Write(handle, block.data(), static_cast<int>(block.size()),
                          &reason);
    ASSERT_GE(taken, 0) << reason;
  }
  EXPECT_EQ(taken, 0);
}

TEST_F(PtyTest, DiscardingTheReceiveQueue) {
  const int handle = OpenClone(driver_);
  RadioSends({1, 2, 3, 0xFF});
  ui_.RunFor(50);
  driver_.Flush(handle, SerialQueue::kReceive);
  std::uint8_t buffer[8];
  EXPECT_EQ(driver_.Read(handle, buffer, sizeof buffer), 0);
  RadioSends({9});
  EXPECT_EQ(ReadThrough(handle, 1), Bytes{9});
}

TEST_F(PtyTest, AnOverflowingQueueLosesTheRestAsAnOverrun) {
  const int handle = OpenClone(driver_, 16);
  Bytes bytes;
  for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  RadioSends(bytes);
  ui_.RunFor(100);  // the event loop takes everything in

  // The overrun is due once the bytes before it have been read.
  EXPECT_EQ(driver_.TakeErrors(handle), 0);
  std::uint8_t buffer[64];
  EXPECT_EQ(driver_.Read(handle, buffer, sizeof buffer), 16);
  EXPECT_EQ(Bytes(buffer, buffer + 16),
            Bytes(bytes.begin(), bytes.begin() + 16));
  EXPECT_TRUE(driver_.TakeErrorEvent(handle));
  EXPECT_EQ(driver_.TakeErrors(handle), kLineOverrun);
  EXPECT_EQ(driver_.Read(handle, buffer, sizeof buffer), 0);
}

}  // namespace
}  // namespace corvane
