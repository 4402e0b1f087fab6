#include "link/line_tests.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "link/serial_port.h"

namespace corvane {
namespace {

constexpr int kReceiveQueue = 2048;
constexpr int kTransmitQueue = 512;
constexpr int kPollMs = 50;
constexpr int kQuietAfterBytesMs = 1500;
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
    handle_ = serial_.Open(device, kReceiveQueue, kTransmitQueue, &reason_);
    if (handle_ >= 0)
      configured_ = serial_.Configure(handle_, kCloneLineSettings);
  }
  ~TestPort() {
    if (handle_ >= 0) serial_.Close(handle_);
  }
  TestPort(const TestPort&) = delete;
  TestPort& operator=(const TestPort&) = delete;

  bool open() const { return handle_ >= 0; }
  bool configured() const { return configured_; }
  bool busy() const { return handle_ == kSerialBusy; }
  int handle() const { return handle_; }
  // Why the open failed, in a few words.
  std::string Failure(const std::string& device) const {
    std::string why =
        handle_ == kSerialBusy ? "another program is using it" : reason_;
    if (why.empty()) why = "the system refused it";
    return device + " cannot be opened: " + why + ".";
  }

 private:
  SerialDriver& serial_;
  int handle_ = -1;
  bool configured_ = false;
  std::string reason_;
};

std::string ErrorKinds(int bits) {
  std::string kinds;
  auto add = [&kinds](const char* kind) {
    if (!kinds.empty()) kinds += ", ";
    kinds += kind;
  };
  if (bits & kLineFraming) add("framing");
  if (bits & kLineOverrun) add("overrun");
  if (bits & kLineParity) add("parity");
  return kinds;
}

std::string Plural(long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

ConnectionFinding CheckLineSettings(SerialDriver& serial,
                                    const std::string& device, bool* busy) {
  TestPort port(serial, device);
  if (busy != nullptr) *busy = port.busy();
  if (!port.open())
    return Finding(FindingState::kProblem, "Line settings",
                   port.Failure(device));
  if (!port.configured())
    return Finding(FindingState::kProblem, "Line settings",
                   device +
                       " refuses the clone settings (9600 baud, 8 data bits, 2 "
                       "stop bits, no parity). The adapter or its driver "
                       "cannot carry the radio's line; try another cable.");
  return Finding(FindingState::kFine, "Line settings",
                 device +
                     " accepts the clone settings: 9600 baud, 8 data bits, 2 "
                     "stop bits, no parity.");
}

ConnectionFinding ListenTest(SerialDriver& serial, const std::string& device,
                             int seconds, LineTestHost& host) {
  TestPort port(serial, device);
  if (!port.open())
    return Finding(FindingState::kProblem, "Listen test", port.Failure(device));
  serial.Flush(port.handle(), SerialQueue::kReceive);
  serial.TakeErrors(port.handle());

  const long long start = host.NowMs();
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
    if (last >= 0 && now - last >= kQuietAfterBytesMs) break;
    if (!host.Wait(kPollMs)) {
      stopped = true;
      break;
    }
    for (;;) {
      const int got = serial.Read(port.handle(), buffer, sizeof buffer);
      if (got < 0) gone = true;
      if (got <= 0) break;
      if (first < 0) first = host.NowMs();
      last = host.NowMs();
      bytes += got;
    }
    if (const int bits = serial.TakeErrors(port.handle())) {
      ++error_reports;
      error_bits |= bits;
    }
    if (gone) break;
  }

  const long long listened = host.NowMs() - start;
  char seconds_text[32];
  std::snprintf(seconds_text, sizeof seconds_text, "%.1f s",
                static_cast<double>(listened) / 1000.0);
  if (gone)
    return Finding(FindingState::kProblem, "Listen test",
                   "The device went away after " +
                       Plural(bytes, "byte", "bytes") +
                       " (unplugged, or the cable pulled). Plug it in firmly "
                       "and look again.");
  if (bytes == 0) {
    std::string text = std::string("Nothing was heard in ") + seconds_text;
    if (error_reports > 0)
      text += ", only " + Plural(error_reports, "line error", "line errors") +
              " (" + ErrorKinds(error_bits) + ")";
    text += stopped ? " before the test was stopped." : ".";
    text +=
        " Check that the radio was started in clone \"Out\" mode, that the "
        "plug sits fully in the radio's socket, and that this is the cable's "
        "port.";
    return Finding(FindingState::kProblem, "Listen test", text);
  }
  const long long span = last > first ? last - first : 0;
  std::string text = "Heard " + Plural(bytes, "byte", "bytes");
  if (span > 0) {
    char rate[64];
    std::snprintf(rate, sizeof rate, " in %.1f s, %ld bytes a second",
                  static_cast<double>(span) / 1000.0,
                  static_cast<long>(bytes * 1000 / span));
    text += rate;
    text += " (the clone line carries about " +
            std::to_string(kLineBytesPerSecond) + ")";
  }
  if (error_reports > 0) {
    text += ", with " + Plural(error_reports, "line error", "line errors") +
            " (" + ErrorKinds(error_bits) +
            "). One at the start is the radio's power-on glitch; more point to "
            "a loose plug or a weak cable.";
    return Finding(FindingState::kWarning, "Listen test", text);
  }
  text += ", without line errors";
  if (bytes == kCloneStreamSize) {
    text += ": an image and its checksum. The radio is heard.";
    return Finding(FindingState::kFine, "Listen test", text);
  }
  if (bytes > kCloneStreamSize) {
    text += ", " + Plural(bytes - kCloneStreamSize, "byte", "bytes") +
            " more than an image and its checksum: a glitch when the radio "
            "was switched on, or noise on the line. The radio is heard; the "
            "checksum of a Get catches such damage.";
    return Finding(FindingState::kWarning, "Listen test", text);
  }
  text += ", fewer than the " + std::to_string(kCloneStreamSize) +
          " bytes of an image and its checksum: the radio stopped early or "
          "bytes were lost. The radio is heard; check the plug.";
  return Finding(FindingState::kWarning, "Listen test", text);
}

ConnectionFinding EchoTest(SerialDriver& serial, const std::string& device,
                           LineTestHost& host) {
  TestPort port(serial, device);
  if (!port.open())
    return Finding(FindingState::kProblem, "Echo test", port.Failure(device));
  serial.Flush(port.handle(), SerialQueue::kReceive);
  serial.TakeErrors(port.handle());
  std::string reason;
  int written = 0;
  const long long start = host.NowMs();
  while (written < kEchoPatternSize && host.NowMs() - start < kEchoWaitMs) {
    const int took = serial.Write(port.handle(), kEchoPattern + written,
                                  kEchoPatternSize - written, &reason);
    if (took < 0)
      return Finding(FindingState::kProblem, "Echo test",
                     device + " refused the test bytes: " + reason + ".");
    written += took;
    if (written < kEchoPatternSize && !host.Wait(kPollMs / 5)) break;
  }

  std::vector<std::uint8_t> back;
  const long long sent = host.NowMs();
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
  const std::string sent_text = Plural(written, "byte", "bytes");
  if (back.empty())
    return Finding(FindingState::kFine, "Echo test",
                   "Silent: nothing of the " + sent_text +
                       " sent came back. The cable keeps transmit and receive "
                       "apart (or nothing is connected).");
  const std::vector<std::uint8_t> expected(kEchoPattern,
                                           kEchoPattern + written);
  if (back == expected)
    return Finding(FindingState::kFine, "Echo test",
                   "Echoing: the " + sent_text +
                       " sent came back unchanged. A cable that joins "
                       "transmit and receive does this, which is normal for "
                       "single-wire cables; Corvane copes with it.");
  return Finding(FindingState::kWarning, "Echo test",
                 Plural(static_cast<long>(back.size()), "byte", "bytes") +
                     " came back for the " + sent_text +
                     " sent, not the same ones. The line is noisy or runs at "
                     "another speed; check the plug and the cable.");
}

}  // namespace corvane
