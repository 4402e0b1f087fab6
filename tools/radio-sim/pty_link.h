// The simulated cable: a pseudo-terminal whose device side (/dev/pts/N) the
// program under test opens like a serial adapter, while the simulator holds
// the other end.
//
// Telling when the device side is open: the master end of a Linux
// pseudo-terminal reports POLLHUP while nobody has the device side open, but
// only once it has been opened and closed at least once. The link opens and
// closes the device side itself right after creating it, so from then on
// POLLHUP on the master means "no program has the device open", and its
// absence means one has.
#pragma once

#include <string>

namespace radiosim {

// Set by SIGINT and SIGTERM (Ctrl-C, kill): every wait below gives up.
void InstallStopHandlers();
bool StopRequested();

class PtyLink {
 public:
  PtyLink() = default;
  ~PtyLink();
  PtyLink(const PtyLink&) = delete;
  PtyLink& operator=(const PtyLink&) = delete;

  // Creates the pseudo-terminal in raw mode (8 bits, no echo, no
  // translation). With `link_path` a symbolic link of that name points at
  // the device side until the link is closed (an existing symbolic link is
  // replaced; any other file is left alone and is an error).
  bool Create(const std::string& link_path, std::string* error);
  const std::string& device() const { return device_; }
  int master() const { return master_; }

  // Whether a program has the device side open.
  bool DeviceOpen() const;
  // Waits until a program opens the device side (true) or a stop is asked.
  bool WaitForOpen() const;
  // Waits until the device side is closed or `timeout_ms` passed (-1: no
  // limit); true when it was closed. What the program writes meanwhile is
  // taken (and echoed with echo on).
  bool WaitForClose(int timeout_ms) const;

  // Writes all of `bytes`, waiting while the other side's queue is full.
  // False when the device side was closed or a stop was asked.
  bool WriteAll(const unsigned char* bytes, std::size_t n) const;

  // With echo on, every byte the program writes comes back to it, as on a
  // cable whose transmit and receive lines are joined.
  void set_echo(bool echo) { echo_ = echo; }
  bool echo() const { return echo_; }
  // Reads what the program wrote meanwhile: sends it back with echo on,
  // else drops it. False when the device side was closed.
  bool TakeWritten() const;

  // Closes the master end: the device side hangs up (the cable is pulled).
  void Close();

 private:
  bool echo_ = false;
  int master_ = -1;
  std::string device_;
  std::string link_path_;
};

}  // namespace radiosim
