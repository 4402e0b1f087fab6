// The two clone modes of the simulated FT-51.
#pragma once

#include <string>

namespace radiosim {

// Exit codes of the simulator.
inline constexpr int kExitOk = 0;
inline constexpr int kExitChecksumBad = 1;
inline constexpr int kExitIncomplete = 2;  // cable pulled or device closed
inline constexpr int kExitUsage = 3;       // bad arguments or files

// "out": the radio sends its image and the checksum.
struct SendOptions {
  std::string image_path;
  long stop_after = -1;      // stop after this many bytes, then wait
  long hangup_after = -1;    // close the cable end after this many bytes
  long start_delay_ms = -1;  // start this long after the open; -1: on Enter
  bool bad_checksum = false;
  bool glitch = false;  // one 0x00 byte and 100 ms of silence first
  bool echo = false;    // a single-wire cable: the program's bytes come back
  bool fast = false;    // ten times the line's pace
  std::string link_path;
};
int RunSend(const SendOptions& options);

// "in": the radio receives an image and its checksum.
struct ReceiveOptions {
  std::string image_path;  // where the received image is saved
  std::string log_path;    // one line per read; empty: no log
  long hangup_after = -1;
  long stall_after = -1;  // stop reading for stall_ms after this many bytes
  long stall_ms = 1000;
  long corrupt_at = -1;  // this byte of the stream arrives damaged
  bool echo = false;
  std::string link_path;
};
int RunReceive(const ReceiveOptions& options);

// "off": the radio switched off, the cable alone; silent, or with `echo`
// every byte the program writes comes back. Runs until stopped.
struct CableOptions {
  bool echo = false;
  std::string link_path;
};
int RunCable(const CableOptions& options);

}  // namespace radiosim
