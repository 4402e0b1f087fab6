// "out" mode: after the operator starts it, the radio sends the 3869 image
// bytes and their checksum at the line's own pace, and nothing else.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "clone_image_file.h"
#include "line_pacer.h"
#include "pty_link.h"
#include "sim_modes.h"

namespace radiosim {
namespace {

constexpr int kGlitchPauseMs = 100;
constexpr int kPollStepMs = 20;

// After kDeviceClosed RunSend goes back to waiting for a program; after kStop it ends.
enum class Trigger { kStart, kDeviceClosed, kStop };

// Waits for the operator's start: the delay, or a line on standard input
// (the end of the input starts at once, and every later round too).
Trigger WaitForStart(const PtyLink& link, long delay_ms, bool* input_ended) {
  if (delay_ms >= 0 || *input_ended) {
    // With the input ended and no delay given, delay_ms is -1 and counts as 0, so the loop is
    // skipped and sending starts at once.
    std::int64_t end = MonotonicNs() + std::max(delay_ms, 0L) * 1000000;
    while (MonotonicNs() < end) {
      if (StopRequested()) return Trigger::kStop;
      if (!link.TakeWritten()) return Trigger::kDeviceClosed;
      // Waiting on the cable rather than just sleeping lets a write by the program end the step
      // early, so its echo goes back promptly.
      pollfd written{link.master(), POLLIN, 0};
      poll(&written, 1, kPollStepMs);
    }
    return Trigger::kStart;
  }
  std::fprintf(stderr,
               "Press Enter to start sending (the radio's Up Arrow key).\n");
  for (;;) {
    if (StopRequested()) return Trigger::kStop;
    if (!link.TakeWritten()) return Trigger::kDeviceClosed;
    pollfd input[2] = {{STDIN_FILENO, POLLIN, 0}, {link.master(), POLLIN, 0}};
    if (poll(input, 2, kPollStepMs) <= 0 || (input[0].revents & POLLIN) == 0)
      continue;
    char buffer[256];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    // Remembered by the caller: no Enter can come any more, so a later round must not wait for
    // one.
    if (got <= 0) {
      *input_ended = true;
      return Trigger::kStart;
    }
    // Text without a newline is dropped and the wait goes on. Several lines taken in one read
    // count as a single start.
    if (std::find(buffer, buffer + got, '\n') != buffer + got)
      return Trigger::kStart;
  }
}

enum class SendResult { kDone, kDeviceClosed, kStop };

// Sends bytes [0, count) of `stream` at 9600 baud, 8N2 (or ten times that
// with `fast`), taking what the program writes meanwhile.
SendResult SendPaced(const PtyLink& link, const Bytes& stream,
                     std::int64_t count, bool fast) {
  LinePacer pacer(fast ? 96000 : 9600);
  pacer.Start();
  std::int64_t sent = 0;
  while (sent < count) {
    if (StopRequested()) return SendResult::kStop;
    if (!link.TakeWritten()) return SendResult::kDeviceClosed;
    // The cap keeps a late wake-up from running past the end: with 3 bytes left and 10 due, 3 are
    // sent.
    const std::int64_t due = std::min(pacer.DueNow(), count);
    if (due > sent) {
      if (!link.WriteAll(stream.data() + sent,
                         static_cast<std::size_t>(due - sent)))
        return StopRequested() ? SendResult::kStop : SendResult::kDeviceClosed;
      sent = due;
      continue;
    }
    // Byte `sent` is the next one and not due yet. The result can be ignored, as the top of the
    // loop checks for a stop after an interrupted sleep.
    pacer.SleepUntilDue(sent);
  }
  std::fprintf(stderr, "Sent %lld bytes in %.0f ms.\n",
               static_cast<long long>(count), pacer.ElapsedMs());
  return SendResult::kDone;
}

}  // namespace

int RunSend(const SendOptions& options) {
  Bytes image;
  std::string error;
  // Loaded before the link is created, so a bad file ends the run before a device name is printed.
  if (!LoadImage(options.image_path, &image, &error)) {
    std::fprintf(stderr, "corvane-radio-sim: %s\n", error.c_str());
    return kExitUsage;
  }
  Bytes stream = image;
  std::uint8_t checksum = Checksum(image);
  // The cast wraps 0xFF to 0x00, so the sum is wrong for every image.
  if (options.bad_checksum) checksum = static_cast<std::uint8_t>(checksum + 1);
  stream.push_back(checksum);

  PtyLink link;
  link.set_echo(options.echo);
  if (!link.Create(options.link_path, &error)) {
    std::fprintf(stderr, "corvane-radio-sim: %s\n", error.c_str());
    return kExitUsage;
  }
  std::printf("%s\n", link.device().c_str());
  // Standard output is buffered when it goes to a pipe; without the flush a script waiting for the
  // device name would not see it.
  std::fflush(stdout);

  std::int64_t count = static_cast<std::int64_t>(stream.size());
  // A limit of -1 means none. The smaller limit wins, and one beyond the 3870 bytes of the stream
  // changes nothing.
  if (options.stop_after >= 0)
    count = std::min<std::int64_t>(count, options.stop_after);
  if (options.hangup_after >= 0)
    count = std::min<std::int64_t>(count, options.hangup_after);
  const bool interactive = options.start_delay_ms < 0;
  bool input_ended = false;

  // Each round is one transfer attempt. A program that closes the device before the image starts
  // costs just the round, while closing it during the image ends the run.
  for (;;) {
    if (!link.DeviceOpen())
      std::fprintf(stderr, "Waiting for a program to open %s.\n",
                   link.device().c_str());
    if (!link.WaitForOpen()) return kExitOk;
    const Trigger trigger =
        WaitForStart(link, options.start_delay_ms, &input_ended);
    if (trigger == Trigger::kStop) return kExitOk;
    if (trigger == Trigger::kDeviceClosed) continue;

    if (options.glitch) {
      const std::uint8_t glitch = 0x00;
      // A failed write means closed or stopped; the next round sorts that out, since WaitForOpen
      // returns false on a stop.
      if (!link.WriteAll(&glitch, 1)) continue;
      poll(nullptr, 0, kGlitchPauseMs);
    }
    std::fprintf(stderr, "Sending the image, checksum 0x%02X%s.\n", checksum,
                 options.bad_checksum ? " (wrong on purpose)" : "");
    const SendResult result = SendPaced(link, stream, count, options.fast);
    if (result == SendResult::kStop) return kExitOk;
    if (result == SendResult::kDeviceClosed) {
      std::fprintf(stderr, "The device was closed during the transfer.\n");
      return kExitIncomplete;
    }

    // True just when this limit was the one that counted: --hangup-after 5000 leaves count at
    // 3870, and --stop-after 50 with --hangup-after 100 leaves it at 50, so neither pulls the
    // cable.
    if (options.hangup_after >= 0 && count == options.hangup_after) {
      std::fprintf(stderr, "Pulling the cable after %lld bytes.\n",
                   static_cast<long long>(count));
      link.Close();
      return kExitOk;
    }
    if (count < static_cast<std::int64_t>(stream.size()))
      std::fprintf(stderr, "Stopped after %lld bytes, as asked.\n",
                   static_cast<long long>(count));

    // Another round needs someone to press Enter. With a delay or an ended input it would resend
    // by itself, so those runs send once.
    if (interactive && !input_ended) {
      std::fprintf(stderr, "Put the radio in clone mode again to resend.\n");
      continue;
    }
    std::fprintf(stderr, "Waiting for the device to be closed.\n");
    // Returning would close the master and hang up the device, so the link is held until the
    // program lets go. A stop ends the wait too, with the same exit status.
    link.WaitForClose(-1);
    return kExitOk;
  }
}

}  // namespace radiosim
