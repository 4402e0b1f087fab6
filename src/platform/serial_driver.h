// The serial driver the radio link talks to: one port with receive and
// transmit queues, line settings, control lines, line errors and
// data-received notifications. The termios driver runs the real cable; a
// scripted driver feeds bytes and line errors in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace corvane {

// Open failures, as the port messages distinguish them: the negative
// results of Open.
enum SerialOpenFailure : int {
  kSerialBusy = -10,        // in use by another program
  kSerialAlreadyOpen = -2,  // already open by us
  kSerialNoDevice = -1,     // no such device
  kSerialOtherError = -3,   // anything else
};

// Line-error bits reported by TakeErrors, or-ed together.
enum LineErrorBits : int {
  kLineFraming = 0x01,
  kLineOverrun = 0x02,
  kLineParity = 0x04,
};

// Notification bits passed to the notify callback, or-ed together.
enum SerialNotifyBits : int {
  kNotifyReceived = 0x0001,
  kNotifyEvent = 0x0004,   // an enabled line-error event
  kNotifyHangUp = 0x0100,  // device gone or read error
};

enum class SerialQueue { kTransmit = 0, kReceive = 1 };

class SerialDriver {
 public:
  virtual ~SerialDriver() = default;

  // Opens `device` (a path) with the given queue sizes; returns a handle
  // of 0 or more, or one of the negative codes above. `reason` receives the
  // system's explanation of a failure.
  virtual int Open(const std::string& device, int rx_queue, int tx_queue,
                   std::string* reason) = 0;
  // Applies a mode text such as "9600,N,8,2": raw 8-bit, no flow control,
  // NULs kept, RTS and DTR asserted.
  virtual bool Configure(int handle, const std::string& mode) = 0;
  // Drops RTS and DTR and releases the port.
  virtual void Close(int handle) = 0;

  // Reads up to `n` waiting bytes: the count, 0 when nothing waits, below 0
  // on an error.
  virtual int Read(int handle, std::uint8_t* buffer, int n) = 0;
  // Hands `n` bytes to the transmit queue: the count taken, below 0 on an
  // error (device gone, I/O error); `reason` then says why.
  virtual int Write(int handle, const std::uint8_t* bytes, int n,
                    std::string* reason) = 0;
  virtual void Flush(int handle, SerialQueue queue) = 0;
  // Pending line errors (kLine* bits), cleared by reading; 0 when none.
  virtual int TakeErrors(int handle) = 0;
  // Whether a line-error event occurred since the last call; cleared.
  virtual bool TakeErrorEvent(int handle) = 0;

  // Calls `notify` with kNotify* flags from the event loop when at least
  // `rx_threshold` bytes wait, when a line error occurs and when the device
  // hangs up. An empty function turns notification off. False when the
  // driver cannot notify.
  virtual bool EnableNotification(int handle, std::function<void(int)> notify,
                                  int rx_threshold) = 0;

  // Whether the device of an open handle has gone away (unplugged, cable
  // end closed): it can no longer carry data and must be opened again.
  virtual bool IsHungUp(int /*handle*/) { return false; }
};

// The driver of this run, from the Platform: termios in the program,
// scripted in tests.
SerialDriver& TheSerialDriver();

}  // namespace corvane
