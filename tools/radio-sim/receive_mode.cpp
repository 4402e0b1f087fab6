// "in" mode: the radio takes 3869 image bytes and their checksum, checks the
// sum and keeps the image. Every read of the cable is logged with its time,
// which shows how the sender paced its writes.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "clone_image_file.h"
#include "line_pacer.h"
#include "pty_link.h"
#include "sim_modes.h"

namespace radiosim {
namespace {

constexpr int kPollStepMs = 20;

struct ReadRecord {
  double ms = 0;  // since the first byte
  std::size_t count = 0;
  std::size_t offset = 0;  // of its first byte in the stream
};

bool WriteLog(const std::string& path, const std::vector<ReadRecord>& reads) {
  if (path.empty()) return true;
  std::ofstream log(path, std::ios::trunc);
  log << "# corvane-radio-sim in: one line per read of the cable\n"
      << "# ms_since_first_byte bytes stream_offset\n";
  char line[64];
  for (const ReadRecord& read : reads) {
    std::snprintf(line, sizeof line, "%.3f %zu %zu\n", read.ms, read.count,
                  read.offset);
    log << line;
  }
  log.close();
  if (!log) {
    std::fprintf(stderr, "corvane-radio-sim: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int RunReceive(const ReceiveOptions& options) {
  PtyLink link;
  link.set_echo(options.echo);
  std::string error;
  if (!link.Create(options.link_path, &error)) {
    std::fprintf(stderr, "corvane-radio-sim: %s\n", error.c_str());
    return kExitUsage;
  }
  std::printf("%s\n", link.device().c_str());
  std::fflush(stdout);

  const std::size_t limit =
      options.hangup_after >= 0
          ? std::min(kStreamSize,
                     static_cast<std::size_t>(options.hangup_after))
          : kStreamSize;
  Bytes stream;
  bool stalled = false;
  bool echoing = link.echo();
  std::vector<ReadRecord> reads;
  std::int64_t first_byte_ns = 0;

  std::fprintf(stderr, "Waiting for a program to open %s.\n",
               link.device().c_str());
  if (!link.WaitForOpen()) return kExitIncomplete;
  std::fprintf(stderr, "Receiving (clone \"In\" mode).\n");

  while (stream.size() < limit) {
    if (StopRequested()) {
      WriteLog(options.log_path, reads);
      return kExitIncomplete;
    }
    if (!stalled && options.stall_after >= 0 &&
        stream.size() >= static_cast<std::size_t>(options.stall_after)) {
      // The radio stops taking bytes for a while; the program's writes wait
      // in the cable meanwhile.
      stalled = true;
      std::fprintf(stderr, "Stalling for %ld ms after %zu bytes.\n",
                   options.stall_ms, stream.size());
      poll(nullptr, 0, static_cast<int>(options.stall_ms));
    }
    std::uint8_t buffer[512];
    std::size_t want = std::min(sizeof buffer, limit - stream.size());
    if (!stalled && options.stall_after >= 0)
      want = std::min(
          want, static_cast<std::size_t>(options.stall_after) - stream.size());
    const ssize_t got = read(link.master(), buffer, want);
    if (got > 0) {
      // The echo goes back while the program listens; one that finds the
      // device closed (the program took the last bytes and let go) is no
      // failure of the transfer.
      if (echoing && !link.WriteAll(buffer, static_cast<std::size_t>(got)))
        echoing = false;
      if (options.corrupt_at >= 0 &&
          static_cast<std::size_t>(options.corrupt_at) >= stream.size() &&
          static_cast<std::size_t>(options.corrupt_at) <
              stream.size() + static_cast<std::size_t>(got))
        buffer[options.corrupt_at - static_cast<long>(stream.size())] ^= 0x01;
      const std::int64_t now = MonotonicNs();
      if (stream.empty()) first_byte_ns = now;
      reads.push_back({static_cast<double>(now - first_byte_ns) / 1e6,
                       static_cast<std::size_t>(got), stream.size()});
      stream.insert(stream.end(), buffer, buffer + got);
      continue;
    }
    if (!link.DeviceOpen()) {
      if (stream.empty()) {
        // Opened and closed again before sending (a port set up anew).
        if (!link.WaitForOpen()) return kExitIncomplete;
        continue;
      }
      std::fprintf(stderr, "The device was closed after %zu bytes.\n",
                   stream.size());
      WriteLog(options.log_path, reads);
      return kExitIncomplete;
    }
    pollfd input{link.master(), POLLIN, 0};
    poll(&input, 1, kPollStepMs);
  }

  if (stream.size() < kStreamSize) {
    std::fprintf(stderr, "Pulling the cable after %zu bytes.\n", stream.size());
    link.Close();
    WriteLog(options.log_path, reads);
    return kExitIncomplete;
  }

  const Bytes image(stream.begin(), stream.begin() + kImageSize);
  const std::uint8_t checksum = stream[kImageSize];
  const bool ok = Checksum(image) == checksum;
  bool saved = SaveImage(options.image_path, image, &error);
  if (!saved) std::fprintf(stderr, "corvane-radio-sim: %s\n", error.c_str());
  saved = WriteLog(options.log_path, reads) && saved;
  std::printf("%s\n", ok ? "checksum ok" : "checksum bad");
  std::fflush(stdout);
  if (!saved) return kExitUsage;
  return ok ? kExitOk : kExitChecksumBad;
}

}  // namespace radiosim
