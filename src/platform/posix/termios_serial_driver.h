// The serial driver on a POSIX tty: a USB clone cable (/dev/ttyUSB0,
// /dev/ttyACM0) or a built-in port (/dev/ttyS0).
//
// - Open takes the device non-blocking and exclusively (TIOCEXCL plus an
//   flock), so a second program gets "busy" instead of sharing the line.
// - Configure applies a mode text such as "9600,N,8,2": raw 8-bit input and
//   output, no flow control in either direction, NUL bytes kept, RTS and DTR
//   asserted. Close drops RTS and DTR before releasing the device.
// - Line errors come from the tty layer's own marking (INPCK + PARMRK, see
//   ParmrkDecoder) and, where the adapter supports it, from the TIOCGICOUNT
//   counters (framing, overrun, parity, buffer overrun). An error becomes
//   pending once the bytes received up to it have been read (see
//   LineErrorQueue); discarding the receive queue discards the errors of
//   the bytes in it.
// - Received bytes wait in a receive queue of the size given to Open; the
//   event loop watches the device for as long as it is open, so bytes are
//   queued (and a full queue loses the excess as an overrun) as a UART
//   driver would. With notification on, whenever new bytes bring the queue
//   to the threshold the callback gets kNotifyReceived, line errors give
//   kNotifyEvent, and a device that went away (unplugged, read error) gives
//   kNotifyHangUp once.
// - A device that went away is released at once, so that an adapter
//   plugged in again gets its old name back; reads and writes on the handle
//   then fail, IsHungUp says so, and only Close remains to be done.
// - The transmit queue holds at most the size given to Open; a write that
//   finds it full takes fewer bytes, or 0, and is not an error.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/serial_driver.h"
#include "platform/ui.h"

namespace corvane {

class TermiosSerialDriver : public SerialDriver {
 public:
  // `ui` delivers the device's readable events through the event loop.
  explicit TermiosSerialDriver(Ui& ui);
  ~TermiosSerialDriver() override;
  TermiosSerialDriver(const TermiosSerialDriver&) = delete;
  TermiosSerialDriver& operator=(const TermiosSerialDriver&) = delete;

  int Open(const std::string& device, int rx_queue, int tx_queue,
           std::string* reason) override;
  bool Configure(int handle, const std::string& mode) override;
  void Close(int handle) override;
  int Read(int handle, std::uint8_t* buffer, int n) override;
  int Write(int handle, const std::uint8_t* bytes, int n,
            std::string* reason) override;
  void Flush(int handle, SerialQueue queue) override;
  int TakeErrors(int handle) override;
  bool TakeErrorEvent(int handle) override;
  bool EnableNotification(int handle, std::function<void(int)> notify,
                          int rx_threshold) override;
  bool IsHungUp(int handle) override;

 private:
  struct Port;
  std::shared_ptr<Port> Find(int handle) const;
  int FreeHandle() const;
  // Moves what the kernel holds into the receive queue, up to its size.
  // With `discard_overflow` bytes beyond it are read and dropped as an
  // overrun, so that a watched device does not stay readable for ever.
  // Returns how many bytes were added.
  std::size_t Pump(Port& port, bool discard_overflow);
  void CollectCounterErrors(Port& port);
  // Stops watching and releases the device that went away.
  void MarkHungUp(Port& port, const std::string& why);
  void StopWatching(Port& port);
  void OnReadable(int handle);
  // Calls the port's callback with `flags` (and with what arrives while it
  // runs), never from inside itself.
  void Deliver(const std::shared_ptr<Port>& port, int flags);

  Ui& ui_;
  std::map<int, std::shared_ptr<Port>> ports_;
};

}  // namespace corvane
