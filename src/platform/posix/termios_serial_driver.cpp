/*
 * Drives serial ports through termios, non-blocking reads and the event loop's watch on readable
 * descriptors. Open claims a device and files a Port under a small handle; Configure then sets the
 * line. Pump moves bytes from the kernel through the mark decoder into the port's receive queue
 * and files line errors by byte position; Read takes the bytes out and thereby releases their
 * errors. OnReadable runs the same Pump from the event loop and reports to the callback through
 * Deliver. A hang-up closes the descriptor but keeps the Port until Close, so queued bytes can
 * still be read.
 */
#include "platform/posix/termios_serial_driver.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <utility>
#include <vector>

#include "platform/posix/line_error_queue.h"
#include "platform/posix/line_mode.h"
#include "platform/posix/open_failure_reason.h"
#include "platform/posix/parmrk_decoder.h"
#include "platform/translation.h"

namespace corvane {

struct TermiosSerialDriver::Port {
  int handle = -1;
  int fd = -1;
  std::string device;
  // The device number is the same for every path to one device, symlinks included; Open compares
  // it to find a port that is already open.
  dev_t rdev = 0;
  std::size_t rx_capacity = 0;
  int tx_capacity = 0;
  bool parity = false;  // parity checking on: a mark may be either error

  // Receive queue. Positions count every byte ever queued or taken out.
  std::deque<std::uint8_t> rx;
  std::uint64_t queued_total = 0;
  std::uint64_t taken_total = 0;
  ParmrkDecoder decoder;

  LineErrorQueue errors;

  bool counters_supported = true;
  // False until a first reading is stored, as there is nothing to compare with before that.
  bool counters_valid = false;
  serial_icounter_struct counters{};

  std::function<void(int)> notify;
  std::size_t threshold = 1;
  int watch_id = -1;
  // True while a callback runs; flags raised meanwhile gather in deferred_flags.
  bool notifying = false;
  int deferred_flags = 0;

  // Set once and never cleared: a device that comes back needs a new Open.
  bool hung_up = false;
  bool hangup_reported = false;
  std::string hangup_reason;
  bool closed = false;
};

namespace {

constexpr int kMaxHandle = 0x7FFF;

int OpenErrorCode(int error) {
  switch (error) {
    case EBUSY:
      return kSerialBusy;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTTY:
      return kSerialNoDevice;
    default:
      return kSerialOtherError;
  }
}

// termios takes its own speed constants, so a baud that is not in the table is refused, not
// rounded: 9600 gives B9600, 9601 gives false.
bool ToSpeed(int baud, speed_t* speed) {
  static const std::pair<int, speed_t> kSpeeds[] = {
      {50, B50},           {75, B75},           {110, B110},
      {134, B134},         {150, B150},         {200, B200},
      {300, B300},         {600, B600},         {1200, B1200},
      {1800, B1800},       {2400, B2400},       {4800, B4800},
      {9600, B9600},       {19200, B19200},     {38400, B38400},
      {57600, B57600},     {115200, B115200},   {230400, B230400},
      {460800, B460800},   {500000, B500000},   {576000, B576000},
      {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
      {1500000, B1500000}, {2000000, B2000000},
  };
  for (const auto& entry : kSpeeds) {
    if (entry.first == baud) {
      *speed = entry.second;
      return true;
    }
  }
  return false;
}

tcflag_t DataBitsFlag(int data_bits) {
  switch (data_bits) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    default:
      return CS8;
  }
}

// Control-line changes and counters are missing on some devices (a
// pseudo-terminal has neither); that is not a failure of the port.
bool Unsupported(int error) {
  return error == ENOTTY || error == EINVAL || error == ENOSYS ||
         error == EOPNOTSUPP;
}

// TIOCMBIS and TIOCMBIC touch just the bits they are given, so the other modem lines keep their
// state.
void SetModemLines(int fd, bool on) {
  int lines = TIOCM_RTS | TIOCM_DTR;
  ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &lines);
}

}  // namespace

TermiosSerialDriver::TermiosSerialDriver(Ui& ui) : ui_(ui) {}

// Close erases the entry it is given, so the loop starts again at begin() instead of keeping an
// iterator that would no longer be valid.
TermiosSerialDriver::~TermiosSerialDriver() {
  while (!ports_.empty()) Close(ports_.begin()->first);
}

// Hands out shared ownership, so a port that a callback closes stays alive until the method
// working on it returns.
std::shared_ptr<TermiosSerialDriver::Port> TermiosSerialDriver::Find(
    int handle) const {
  auto it = ports_.find(handle);
  return it == ports_.end() ? nullptr : it->second;
}

// The lowest number not in use, so handles are reused after Close: with 0 and 2 open, the next is
// 1.
int TermiosSerialDriver::FreeHandle() const {
  for (int handle = 0; handle <= kMaxHandle; ++handle)
    if (ports_.count(handle) == 0) return handle;
  return -1;
}

// Returns the new handle, or an error code with its wording in `reason`. Once the descriptor is
// open, failures go through give_up, which closes it; nothing enters ports_ until the last check
// has passed.
int TermiosSerialDriver::Open(const std::string& device, int rx_queue,
                              int tx_queue, std::string* reason) {
  auto fail = [reason](int code, const std::string& why) {
    if (reason != nullptr) *reason = why;
    return code;
  };
  if (device.empty()) return fail(kSerialNoDevice, Tr("no device named"));

  struct stat info {};
  // Checked before open(), since this program's own lock would otherwise look like another
  // program's. A hung-up port has let go of its device and does not count. A path that stat cannot
  // read goes on to open(), whose errno gives the reason.
  if (stat(device.c_str(), &info) == 0 && S_ISCHR(info.st_mode)) {
    for (const auto& entry : ports_)
      if (!entry.second->hung_up && entry.second->rdev == info.st_rdev)
        return fail(kSerialAlreadyOpen,
                    Tr("Corvane has this device open already"));
  }
  const int handle = FreeHandle();
  if (handle < 0) return fail(kSerialOtherError, Tr("too many open ports"));

  // O_NOCTTY keeps the device from becoming the controlling terminal, O_NONBLOCK keeps open() from
  // waiting for a carrier and reads from blocking, and O_CLOEXEC closes the descriptor in programs
  // started from here.
  const int fd =
      open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Saved first, because the calls that build the message may change errno.
    const int error = errno;
    if (error == EBUSY)
      return fail(kSerialBusy, Tr("another program is using it"));
    return fail(OpenErrorCode(error), OpenFailureReason(error, device));
  }
  auto give_up = [fd, &fail](int code, const std::string& why) {
    close(fd);
    return fail(code, why);
  };
  // Asked again of the open descriptor, since the path may have come to name something else after
  // the stat above. This is also the `info` that rdev is taken from.
  if (fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode) || !isatty(fd)) {
    const std::string what = NotASerialDevice(device);
    return give_up(kSerialNoDevice,
                   what.empty() ? Tr("not a serial device") : what);
  }

  // Exclusive use: flock keeps out every other program that locks (root
  // included); TIOCEXCL keeps out every other open by ordinary users.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // A failure other than a held lock is let pass; exclusion then rests on TIOCEXCL alone.
    const int error = errno;
    if (error == EWOULDBLOCK || error == EBUSY)
      return give_up(kSerialBusy, Tr("another program is using it"));
  }
  if (ioctl(fd, TIOCEXCL) != 0 && errno == EBUSY)
    return give_up(kSerialBusy, Tr("another program is using it"));

  termios settings{};
  if (tcgetattr(fd, &settings) != 0) {
    const int error = errno;
    return give_up(OpenErrorCode(error), OpenFailureReason(error, device));
  }

  auto port = std::make_shared<Port>();
  port->handle = handle;
  port->fd = fd;
  port->device = device;
  port->rdev = info.st_rdev;
  // At least one byte, or Pump would never find room to read into.
  port->rx_capacity = static_cast<std::size_t>(std::max(rx_queue, 1));
  port->tx_capacity = std::max(tx_queue, 1);
  // Stored before the watch begins, because OnReadable looks the port up by its handle.
  ports_[handle] = port;
  CollectCounterErrors(*port);  // the counters from here on count
  port->watch_id =
      ui_.WatchReadable(fd, [this, handle] { OnReadable(handle); });
  return handle;
}

// Checks the whole mode text before touching the device. On a hung-up port the descriptor is -1,
// so tcgetattr fails and the answer is false as well.
bool TermiosSerialDriver::Configure(int handle, const std::string& mode) {
  std::shared_ptr<Port> port = Find(handle);
  LineMode line;
  speed_t speed = B9600;
  if (port == nullptr || !ParseLineMode(mode, &line) ||
      !ToSpeed(line.baud, &speed))
    return false;

  termios settings{};
  if (tcgetattr(port->fd, &settings) != 0) return false;
  // Input: binary, NULs kept, no XON/XOFF, no character translation. Bytes
  // damaged by framing or parity errors, and breaks, arrive marked
  // (\377 \0 x); a real 0xFF arrives doubled.
  settings.c_iflag = INPCK | PARMRK;
  settings.c_oflag = 0;
  settings.c_lflag = 0;
  // No hardware handshake; modem status lines ignored; RTS and DTR drop when
  // the last user closes the device.
  settings.c_cflag = CREAD | CLOCAL | HUPCL | DataBitsFlag(line.data_bits);
  if (line.stop_bits == 2) settings.c_cflag |= CSTOPB;
  // PARENB alone means even parity; PARODD turns it to odd.
  if (line.parity != LineParity::kNone) settings.c_cflag |= PARENB;
  if (line.parity == LineParity::kOdd) settings.c_cflag |= PARODD;
  // Non-blocking reads return what waits; 0 from read means hang-up.
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  cfsetispeed(&settings, speed);
  cfsetospeed(&settings, speed);
  if (tcsetattr(port->fd, TCSANOW, &settings) != 0) return false;
  // Recorded after tcsetattr has succeeded, as Pump chooses its error bits by it.
  port->parity = line.parity != LineParity::kNone;

  SetModemLines(port->fd, true);
  return true;
}

// Ends the watch before closing the descriptor, whose number the system may hand out again at
// once. The `closed` mark stops a Deliver loop that may be running further up the stack. An
// unknown handle is ignored.
void TermiosSerialDriver::Close(int handle) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr) return;
  StopWatching(*port);
  port->notify = nullptr;
  port->closed = true;
  if (port->fd >= 0) {
    SetModemLines(port->fd, false);
    // Exclusive mode belongs to the terminal and not to this descriptor, so it is lifted
    // explicitly in case something else still holds the device open.
    ioctl(port->fd, TIOCNXCL);
    close(port->fd);  // releases the lock
    port->fd = -1;
  }
  ports_.erase(handle);
}

// Moves waiting bytes into rx and returns how many were added. Without discard_overflow it stops
// when rx is full and leaves the rest in the kernel; with it, it reads on and drops the excess, so
// that a full queue does not keep the descriptor readable.
std::size_t TermiosSerialDriver::Pump(Port& port, bool discard_overflow) {
  if (port.hung_up || port.fd < 0) return 0;
  std::size_t added = 0;
  std::uint8_t raw[512];
  std::vector<std::uint8_t> data;
  std::vector<std::size_t> damaged;
  for (;;) {
    const std::size_t room = port.rx_capacity > port.rx.size()
                                 ? port.rx_capacity - port.rx.size()
                                 : 0;
    if (room == 0 && !discard_overflow) break;
    // Decoding never makes more bytes than it was given, so reading at most
    // `room` bytes never overfills the queue.
    const std::size_t want =
        room == 0 ? sizeof raw : std::min(room, sizeof raw);
    const ssize_t got = read(port.fd, raw, want);
    if (got < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      // EAGAIN merely says that nothing is waiting; other errors end the port.
      if (error != EAGAIN && error != EWOULDBLOCK)
        MarkHungUp(port, std::strerror(error));
      break;
    }
    if (got == 0) {
      MarkHungUp(port, Tr("the device was disconnected"));
      break;
    }

    data.clear();
    damaged.clear();
    port.decoder.Decode(raw, static_cast<std::size_t>(got), &data, &damaged);
    const std::size_t keep = std::min(data.size(), room);
    const int damage_bits =
        port.parity ? kLineFraming | kLineParity : kLineFraming;
    // A position is one past the byte's index: with queued_total 100, index 2 gives 103, and the
    // error is released once 103 bytes have been taken. This has to run before queued_total grows.
    for (std::size_t index : damaged)
      if (index < keep)
        port.errors.Add(port.queued_total + index + 1, damage_bits);
    port.rx.insert(port.rx.end(), data.begin(), data.begin() + keep);
    port.queued_total += keep;
    added += keep;
    // With room for 10 and 30 plain bytes waiting, the first pass keeps 10; the second reads 20,
    // keeps none and files an overrun.
    if (keep < data.size()) {
      // The receive queue overflowed: what did not fit is lost.
      int bits = kLineOverrun;
      if (!damaged.empty() && damaged.back() >= keep) bits |= damage_bits;
      // queued_total includes the kept bytes by now, so the loss is tied to the last byte that
      // fitted.
      port.errors.Add(port.queued_total, bits);
    }
    if (static_cast<std::size_t>(got) < want) break;
  }
  return added;
}

// Compares the driver's running error counts with the previous reading and files what has changed.
// The first reading serves as a baseline and reports nothing. A frame count going from 3 to 5 sets
// kLineFraming once, as the size of the change is not kept.
void TermiosSerialDriver::CollectCounterErrors(Port& port) {
  if (!port.counters_supported || port.fd < 0 || port.hung_up) return;
  serial_icounter_struct now{};
  if (ioctl(port.fd, TIOCGICOUNT, &now) != 0) {
    // A device that lacks the call is not asked again; after another kind of failure the next call
    // tries once more.
    if (Unsupported(errno)) port.counters_supported = false;
    return;
  }
  if (port.counters_valid) {
    const serial_icounter_struct& before = port.counters;
    int bits = 0;
    if (now.frame != before.frame || now.brk != before.brk)
      bits |= kLineFraming;
    if (now.parity != before.parity) bits |= kLineParity;
    if (now.overrun != before.overrun || now.buf_overrun != before.buf_overrun)
      bits |= kLineOverrun;
    // The counters tell no position: the error goes with the bytes queued
    // so far.
    if (bits != 0) port.errors.Add(port.queued_total, bits);
  }
  port.counters = now;
  port.counters_valid = true;
}

// The first reason is the one kept. rx is left alone, so that Read can still hand out what arrived
// before the hang-up.
void TermiosSerialDriver::MarkHungUp(Port& port, const std::string& why) {
  if (port.hung_up) return;
  port.hung_up = true;
  port.hangup_reason = why;
  // A hung-up device stays readable for ever: stop watching it, and let go
  // of it so that the system can reuse its name.
  StopWatching(port);
  if (port.fd >= 0) {
    close(port.fd);
    port.fd = -1;
  }
}

void TermiosSerialDriver::StopWatching(Port& port) {
  if (port.watch_id < 0) return;
  const int watch = port.watch_id;
  port.watch_id = -1;
  ui_.Unwatch(watch);
}

// Returns the number of bytes copied, or 0 when none are waiting. A hung-up port answers -1 only
// once its queue is empty, so the last bytes are not lost.
int TermiosSerialDriver::Read(int handle, std::uint8_t* buffer, int n) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr || n < 0) return -1;
  Pump(*port, false);
  const std::size_t count =
      std::min(static_cast<std::size_t>(n), port->rx.size());
  if (count == 0) return port->hung_up ? -1 : 0;
  std::copy_n(port->rx.begin(), count, buffer);
  port->rx.erase(port->rx.begin(), port->rx.begin() + count);
  port->taken_total += count;
  // The errors become pending here and not in Pump, because the reader has only now received the
  // bytes.
  port->errors.Release(port->taken_total);
  return static_cast<int>(count);
}

// May take fewer than n bytes, so the caller has to send the rest again; 0 means that there is no
// room at present.
int TermiosSerialDriver::Write(int handle, const std::uint8_t* bytes, int n,
                               std::string* reason) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr) {
    if (reason != nullptr) *reason = Tr("the port is not open");
    return -1;
  }
  if (port->hung_up) {
    if (reason != nullptr) *reason = port->hangup_reason;
    return -1;
  }
  if (n <= 0) return 0;

  // Keep no more than the transmit queue's size waiting in the kernel.
  int waiting = 0;
  if (ioctl(port->fd, TIOCOUTQ, &waiting) == 0) {
    // With a tx_capacity of 1024 and 1000 bytes waiting, at most 24 more are handed over.
    const int room = port->tx_capacity - waiting;
    if (room <= 0) return 0;
    n = std::min(n, room);
  }
  for (;;) {
    const ssize_t written = write(port->fd, bytes, static_cast<std::size_t>(n));
    if (written >= 0) return static_cast<int>(written);
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) return 0;  // queue full
    // These errors mean that the device is gone; others fail this call and leave the port open.
    if (error == EIO || error == ENXIO || error == ENODEV || error == EPIPE)
      MarkHungUp(*port, std::strerror(error));
    if (reason != nullptr) *reason = std::strerror(error);
    return -1;
  }
}

void TermiosSerialDriver::Flush(int handle, SerialQueue queue) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr) return;
  if (queue == SerialQueue::kTransmit) {
    tcflush(port->fd, TCOFLUSH);
    return;
  }
  tcflush(port->fd, TCIFLUSH);
  // The rest of a half-read mark has just been thrown away, so the next byte must be read as plain
  // data.
  port->decoder.Reset();
  // Dropped bytes count as taken, which keeps queued_total minus taken_total equal to the size of
  // rx.
  port->taken_total += port->rx.size();
  port->rx.clear();
  port->errors.Discard(port->taken_total);  // they go with their bytes
}

// Brings bytes and counters up to date before answering. Errors of bytes still waiting in rx stay
// back until Read or Flush reaches them.
int TermiosSerialDriver::TakeErrors(int handle) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr) return 0;
  Pump(*port, false);
  CollectCounterErrors(*port);
  return port->errors.TakePending();
}

// Clears the event mark but leaves the error bits pending for TakeErrors.
bool TermiosSerialDriver::TakeErrorEvent(int handle) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr) return false;
  Pump(*port, false);
  CollectCounterErrors(*port);
  return port->errors.TakeEvent();
}

// An empty `notify` turns notification off, even on a hung-up port. Turning it on needs a live
// watch, without which OnReadable would not run and the callback would stay silent.
bool TermiosSerialDriver::EnableNotification(int handle,
                                             std::function<void(int)> notify,
                                             int rx_threshold) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr) return false;
  if (!notify) {
    port->notify = nullptr;
    return true;
  }
  if (IsHungUp(handle) || port->watch_id < 0) return false;
  port->notify = std::move(notify);
  port->threshold = static_cast<std::size_t>(std::max(rx_threshold, 1));
  return true;
}

// Polls with a zero timeout, so it does not wait. A hang-up found here also closes the descriptor,
// and an unknown handle counts as hung up.
bool TermiosSerialDriver::IsHungUp(int handle) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr) return true;
  if (!port->hung_up) {
    pollfd state{port->fd, POLLIN, 0};
    if (poll(&state, 1, 0) > 0 &&
        (state.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
      MarkHungUp(*port, Tr("the device was disconnected"));
  }
  return port->hung_up;
}

void TermiosSerialDriver::OnReadable(int handle) {
  std::shared_ptr<Port> port = Find(handle);
  if (port == nullptr || port->watch_id < 0) return;
  // Comparing released() shows whether errors became pending without clearing the mark that
  // TakeErrorEvent reads.
  const unsigned long released_before = port->errors.released();
  const std::size_t added = Pump(*port, true);
  // Readable but nothing to read: an error condition that read() does not
  // report; left alone it would wake the event loop for ever.
  if (added == 0 && !port->hung_up) IsHungUp(handle);
  CollectCounterErrors(*port);

  int flags = 0;
  // Needs new bytes as well as a filled threshold, so a wake-up that adds nothing does not
  // announce old data again.
  if (added > 0 && port->rx.size() >= port->threshold) flags |= kNotifyReceived;
  if (port->errors.released() != released_before) flags |= kNotifyEvent;
  if (port->hung_up && !port->hangup_reported) {
    port->hangup_reported = true;
    flags |= kNotifyHangUp;
  }
  Deliver(port, flags);
}

// Calls the callback until no flags are left, and never nested: if the callback lets the event
// loop run and OnReadable comes back here, the inner call leaves its flags in deferred_flags and
// the outer loop passes them on. Closing the port or turning notification off inside the callback
// ends the loop.
void TermiosSerialDriver::Deliver(const std::shared_ptr<Port>& port,
                                  int flags) {
  if (port->notifying) {
    port->deferred_flags |= flags;
    return;
  }
  port->notifying = true;
  while (flags != 0 && !port->closed && port->notify) {
    const unsigned long released_before = port->errors.released();
    // A copy: the callback may turn notification off or on again.
    std::function<void(int)> notify = port->notify;
    notify(flags);
    flags = port->deferred_flags;
    port->deferred_flags = 0;
    // Errors of bytes the callback read become pending now; tell it.
    if (port->errors.released() != released_before) flags |= kNotifyEvent;
  }
  port->notifying = false;
  port->deferred_flags = 0;
}

}  // namespace corvane
