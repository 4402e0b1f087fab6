/*
 * Runs three separate checks on a serial device and turns what happens into a ConnectionFinding
 * with text for the operator. Each check opens the port through a TestPort on its own stack, so
 * every return path closes it and nothing carries over from one check to the next. The listen and
 * echo tests first discard old input and pending errors, then poll the driver between calls to the
 * host's Wait, which also lets the operator stop them. Time is taken only from the host, so its
 * clock decides when they end.
 */
#include "link/line_tests.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "link/serial_port.h"
#include "platform/translation.h"

namespace corvane {
namespace {

constexpr int kReceiveQueue = 2048;
constexpr int kTransmitQueue = 512;
// At about 872 bytes a second, one poll gathers roughly 44 bytes, far below the receive queue and
// the 512-byte read buffer.
constexpr int kPollMs = 50;
// Must stay longer than a pause inside a transmission, or the listen test would end early and
// report too few bytes.
constexpr int kQuietAfterBytesMs = 1500;
// Limits the writing and the wait for the echo separately. Sixteen bytes of 11 bits take about 18
// ms at 9600 baud, so this leaves ample room.
constexpr int kEchoWaitMs = 500;
// What the radio sends in clone "Out" mode: the image and a checksum byte.
constexpr long kCloneStreamSize = 3869 + 1;
// The clone line carries one byte in 11 bits at 9600 baud.
constexpr int kLineBytesPerSecond = 9600 / 11;

// Bytes that show a line's faults: letters, both extremes and both
// alternating bit patterns.
constexpr std::uint8_t kEchoPattern[kEchoPatternSize] = {
    'C',  'O',  'R',  'V',  'A',  'N',  'E',  ' ',
    0x00, 0xFF, 0x55, 0xAA, 0x0F, 0xF0, 0x7E, 0x81};

ConnectionFinding Finding(FindingState state, const char* subject,
                          const std::string& text) {
  return ConnectionFinding{state, subject, text};
}

// An open, configured port for one test, closed when it goes.
class TestPort {
 public:
  TestPort(SerialDriver& serial, const std::string& device) : serial_(serial) {
    // A negative handle means the open failed; Configure is then skipped and configured_ stays
    // false.
    handle_ = serial_.Open(device, kReceiveQueue, kTransmitQueue, &reason_);
    if (handle_ >= 0)
      configured_ = serial_.Configure(handle_, kCloneLineSettings);
  }
  ~TestPort() {
    if (handle_ >= 0) serial_.Close(handle_);
  }
  // A copy would close the same handle a second time.
  TestPort(const TestPort&) = delete;
  TestPort& operator=(const TestPort&) = delete;

  bool open() const { return handle_ >= 0; }
  bool configured() const { return configured_; }
  bool busy() const { return handle_ == kSerialBusy; }
  int handle() const { return handle_; }
  // Why the open failed, in a few words.
  std::string Failure(const std::string& device) const {
    // Meant for a port that did not open. Busy has its own wording, otherwise the driver's reason
    // is used, and a general phrase stands in when the driver gave none.
    std::string why =
        handle_ == kSerialBusy ? Tr("another program is using it") : reason_;
    if (why.empty()) why = Tr("the system refused it");
    return TrFormat("%s cannot be opened: %s.", device, why);
  }

 private:
  SerialDriver& serial_;
  int handle_ = -1;
  bool configured_ = false;
  std::string reason_;
};

// Joins the names of the set bits in a fixed order, so framing and parity together give those two
// words with one separator between them. Other bits add nothing.
std::string ErrorKinds(int bits) {
  std::string kinds;
  auto add = [&kinds](const char* kind) {
    if (!kinds.empty()) kinds += ListSeparator();
    kinds += kind;
  };
  if (bits & kLineFraming) add(Tr("framing"));
  if (bits & kLineOverrun) add(Tr("overrun"));
  if (bits & kLineParity) add(Tr("parity"));
  return kinds;
}

// "1 byte", "3 bytes" in the operator's language.
std::string Bytes(long count) {
  return FormatText(
      TrPlural("%ld byte", "%ld bytes", static_cast<unsigned long>(count)),
      count);
}

std::string LineErrors(long count) {
  return FormatText(TrPlural("%ld line error", "%ld line errors",
                             static_cast<unsigned long>(count)),
                    count);
}

}  // namespace

ConnectionFinding CheckLineSettings(SerialDriver& serial,
                                    const std::string& device, bool* busy) {
  TestPort port(serial, device);
  // Set before the first return, so the caller learns the busy state when the open fails too.
  if (busy != nullptr) *busy = port.busy();
  if (!port.open())
    return Finding(FindingState::kProblem, TrLater("Line settings"),
                   port.Failure(device));
  if (!port.configured())
    return Finding(FindingState::kProblem, TrLater("Line settings"),
                   TrFormat("%s refuses the clone settings (9600 baud, 8 data "
                            "bits, 2 stop bits, no parity). The adapter or its "
                            "driver cannot carry the radio's line; try "
                            "another cable.",
                            device));
  return Finding(FindingState::kFine, TrLater("Line settings"),
                 TrFormat("%s accepts the clone settings: 9600 baud, 8 data "
                          "bits, 2 stop bits, no parity.",
                          device));
}

ConnectionFinding ListenTest(SerialDriver& serial, const std::string& device,
                             int seconds, LineTestHost& host) {
  TestPort port(serial, device);
  if (!port.open())
    return Finding(FindingState::kProblem, TrLater("Listen test"),
                   port.Failure(device));
  // Bytes and errors from before the test would otherwise be counted as heard from the radio.
  serial.Flush(port.handle(), SerialQueue::kReceive);
  serial.TakeErrors(port.handle());

  const long long start = host.NowMs();
  // -1 means no byte has come yet; the quiet check below depends on it.
  long long first = -1;
  long long last = -1;
  long bytes = 0;
  int error_reports = 0;
  int error_bits = 0;
  bool gone = false;
  bool stopped = false;
  std::uint8_t buffer[512];
  for (;;) {
    const long long now = host.NowMs();
    if (now - start >= seconds * 1000LL) break;
    // Silence ends the test only after a first byte. With the last byte read at 4400 ms, the loop
    // ends at the first check from 5900 ms on, or earlier if the time limit comes first.
    if (last >= 0 && now - last >= kQuietAfterBytesMs) break;
    if (!host.Wait(kPollMs)) {
      stopped = true;
      break;
    }
    // Empties the queue before waiting again: 0 means nothing is left for now, a negative result
    // that the device is gone.
    for (;;) {
      const int got = serial.Read(port.handle(), buffer, sizeof buffer);
      if (got < 0) gone = true;
      if (got <= 0) break;
      if (first < 0) first = host.NowMs();
      last = host.NowMs();
      bytes += got;
    }
    // Counts polls that reported errors, not single errors: several within one poll add one to the
    // count, while their kinds are merged.
    if (const int bits = serial.TakeErrors(port.handle())) {
      ++error_reports;
      error_bits |= bits;
    }
    if (gone) break;
  }

  const long long listened = host.NowMs() - start;
  const double listened_seconds = static_cast<double>(listened) / 1000.0;
  const char* listen = TrLater("Listen test");
  // Comes before the other verdicts, since a lost device makes the byte count meaningless as a
  // judgement of the radio.
  if (gone)
    return Finding(FindingState::kProblem, listen,
                   TrFormat("The device went away after %s (unplugged, or "
                            "the cable pulled). Plug it in firmly and look "
                            "again.",
                            Bytes(bytes)));
  if (bytes == 0) {
    std::string text =
        TrFormat("Nothing was heard in %.1f s", listened_seconds);
    if (error_reports > 0)
      text += TrFormat(", only %1$s (%2$s)", LineErrors(error_reports),
                       ErrorKinds(error_bits));
    text += stopped ? Tr(" before the test was stopped.") : SentenceEnd();
    text += std::string(" ") +
            Tr("Check that the radio was started in clone \"Out\" mode, that "
               "the plug sits fully in the radio's socket, and that this is "
               "the cable's port.");
    return Finding(FindingState::kProblem, listen, text);
  }
  // Zero when no time passed between first and last read; the rate is then left out, which also
  // avoids dividing by zero.
  const long long span = last > first ? last - first : 0;
  std::string text = TrFormat("Heard %s", Bytes(bytes));
  if (span > 0) {
    // For example, 3870 bytes over 4500 ms give 860 bytes a second, to set against 872, which is
    // 9600 / 11 rounded down.
    text += TrFormat(" in %.1f s, %ld bytes a second",
                     static_cast<double>(span) / 1000.0,
                     static_cast<long>(bytes * 1000 / span));
    text += TrFormat(" (the clone line carries about %d)",
                     static_cast<int>(kLineBytesPerSecond));
  }
  // Line errors outrank the byte count, so even exactly 3870 bytes end as a warning here.
  if (error_reports > 0) {
    text += TrFormat(
        ", with %1$s (%2$s). One at the start is the radio's "
        "power-on glitch; more point to a loose plug or a weak "
        "cable.",
        LineErrors(error_reports), ErrorKinds(error_bits));
    return Finding(FindingState::kWarning, listen, text);
  }
  text += Tr(", without line errors");
  // Only the number of bytes is compared; the checksum itself is not computed.
  if (bytes == kCloneStreamSize) {
    text += Tr(": an image and its checksum. The radio is heard.");
    return Finding(FindingState::kFine, listen, text);
  }
  if (bytes > kCloneStreamSize) {
    text += TrFormat(
        ", %s more than an image and its checksum: a glitch when "
        "the radio was switched on, or noise on the line. The "
        "radio is heard; the checksum of a Get catches such "
        "damage.",
        Bytes(bytes - kCloneStreamSize));
    return Finding(FindingState::kWarning, listen, text);
  }
  // Reached with 1 to 3869 bytes and no line errors.
  text += TrFormat(
      ", fewer than the %d bytes of an image and its checksum: "
      "the radio stopped early or bytes were lost. The radio is "
      "heard; check the plug.",
      static_cast<int>(kCloneStreamSize));
  return Finding(FindingState::kWarning, listen, text);
}

ConnectionFinding EchoTest(SerialDriver& serial, const std::string& device,
                           LineTestHost& host) {
  TestPort port(serial, device);
  if (!port.open())
    return Finding(FindingState::kProblem, TrLater("Echo test"),
                   port.Failure(device));
  serial.Flush(port.handle(), SerialQueue::kReceive);
  serial.TakeErrors(port.handle());
  std::string reason;
  int written = 0;
  const long long start = host.NowMs();
  // The driver may take only part of the pattern, so the rest is offered again after 10 ms until
  // all 16 bytes are taken, the time is up or the operator stops the test.
  while (written < kEchoPatternSize && host.NowMs() - start < kEchoWaitMs) {
    const int took = serial.Write(port.handle(), kEchoPattern + written,
                                  kEchoPatternSize - written, &reason);
    if (took < 0)
      return Finding(
          FindingState::kProblem, TrLater("Echo test"),
          TrFormat("%s refused the test bytes: %s.", device, reason));
    written += took;
    if (written < kEchoPatternSize && !host.Wait(kPollMs / 5)) break;
  }

  std::vector<std::uint8_t> back;
  const long long sent = host.NowMs();
  // Ends as soon as 16 bytes are back, so a full echo does not wait out the half second. One read
  // can bring more than 16, and the extra bytes are kept for the comparison.
  while (back.size() < static_cast<std::size_t>(kEchoPatternSize) &&
         host.NowMs() - sent < kEchoWaitMs) {
    if (!host.Wait(kPollMs / 5)) break;
    std::uint8_t buffer[64];
    for (;;) {
      const int got = serial.Read(port.handle(), buffer, sizeof buffer);
      if (got <= 0) break;
      back.insert(back.end(), buffer, buffer + got);
    }
  }
  const std::string sent_text = Bytes(written);
  if (back.empty())
    return Finding(FindingState::kFine, TrLater("Echo test"),
                   TrFormat("Silent: nothing of the %s sent came back. The "
                            "cable keeps transmit and receive apart (or "
                            "nothing is connected).",
                            sent_text));
  // Only the bytes the driver took can come back: if it took 10, the echo is compared with the
  // first 10 of the pattern.
  const std::vector<std::uint8_t> expected(kEchoPattern,
                                           kEchoPattern + written);
  if (back == expected)
    return Finding(FindingState::kFine, TrLater("Echo test"),
                   TrFormat("Echoing: the %s sent came back unchanged. A cable "
                            "that joins transmit and receive does this, which "
                            "is normal for single-wire cables; Corvane copes "
                            "with it.",
                            sent_text));
  // Any difference in length or content ends here, such as 15 bytes back for 16 sent, or 16 with
  // one altered.
  return Finding(FindingState::kWarning, TrLater("Echo test"),
                 TrFormat("%1$s came back for the %2$s sent, not the same "
                          "ones. The line is noisy or runs at another speed; "
                          "check the plug and the cable.",
                          Bytes(static_cast<long>(back.size())), sent_text));
}

}  // namespace corvane
