/*
 * Simulates serial ports in memory. Open creates a Port under a handle, the program's calls find
 * it by that handle, and the test's feeding and fault methods act on the most recently opened port
 * that is still open. Faults are stored as state in the port or the driver and take effect in
 * later calls. Most program calls are also appended to a record with the clock's time, including
 * calls that fail.
 */
#include "platform/testing/scripted_serial.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "platform/testing/test_failure.h"

namespace corvane {

ScriptedSerialDriver::ScriptedSerialDriver(std::function<long long()> clock)
    : clock_(std::move(clock)) {
  // The platform keeps a plain pointer to this object, so the destructor has to clear it.
  ThePlatform().serial = this;
}

ScriptedSerialDriver::~ScriptedSerialDriver() {
  ThePlatform().serial = nullptr;
}

void ScriptedSerialDriver::SetOpenResult(const std::string& device, int result,
                                         const std::string& reason) {
  // A second script for the same device replaces the first, and it stays in force for later opens.
  open_scripts_[device] = OpenScript{result, reason};
}

ScriptedSerialDriver::Port* ScriptedSerialDriver::Find(int handle) {
  auto it = ports_.find(handle);
  return it == ports_.end() ? nullptr : &it->second;
}

// Handles are reused, so the highest number need not be the newest port; the order of opening
// decides. Closing the newest port makes the one opened before it current again.
const ScriptedSerialDriver::Port* ScriptedSerialDriver::Current() const {
  for (auto it = open_order_.rbegin(); it != open_order_.rend(); ++it) {
    auto port = ports_.find(*it);
    if (port != ports_.end()) return &port->second;
  }
  return nullptr;
}

ScriptedSerialDriver::Port* ScriptedSerialDriver::Current() {
  return const_cast<Port*>(
      static_cast<const ScriptedSerialDriver*>(this)->Current());
}

int ScriptedSerialDriver::open_handle() const {
  for (auto it = open_order_.rbegin(); it != open_order_.rend(); ++it)
    if (ports_.count(*it) != 0) return *it;
  return -1;
}

std::string ScriptedSerialDriver::open_device() const {
  const Port* port = Current();
  return port == nullptr ? std::string() : port->device;
}

bool ScriptedSerialDriver::lines_asserted() const {
  const Port* port = Current();
  return port != nullptr && port->lines;
}

bool ScriptedSerialDriver::notification_enabled() const {
  const Port* port = Current();
  return port != nullptr && static_cast<bool>(port->notify);
}

int ScriptedSerialDriver::rx_threshold() const {
  const Port* port = Current();
  return port == nullptr ? 0 : port->threshold;
}

std::size_t ScriptedSerialDriver::queued() const {
  const Port* port = Current();
  return port == nullptr ? 0 : port->rx.size();
}

void ScriptedSerialDriver::Feed(const ByteList& bytes) {
  Port* port = Current();
  if (port == nullptr) {
    FailScripted("serial bytes fed while no port is open");
    return;
  }
  for (std::uint8_t byte : bytes) {
    // With a capacity of 4 and 3 bytes waiting, feeding 3 more queues one, drops two and raises
    // the overrun bit and the event once.
    if (static_cast<int>(port->rx.size()) >= port->rx_capacity) {
      // The receive queue overflows: the rest is lost, as on the real line.
      port->errors |= kLineOverrun;
      port->error_event = true;
      break;
    }
    port->rx.push_back(byte);
  }
}

void ScriptedSerialDriver::FeedLineError(int bits) {
  Port* port = Current();
  if (port == nullptr) {
    FailScripted("line error fed while no port is open");
    return;
  }
  // Bits add up until TakeErrors collects them; the event flag is separate and is cleared only by
  // TakeErrorEvent.
  port->errors |= bits;
  port->error_event = true;
}

void ScriptedSerialDriver::HangUp() {
  Port* port = Current();
  if (port == nullptr) {
    FailScripted("hang-up while no port is open");
    return;
  }
  port->hung_up = true;
  port->hangup_reason = "Input/output error";
}

bool ScriptedSerialDriver::Notify(int flags) {
  Port* port = Current();
  if (port == nullptr || !port->notify) return false;
  // A copy: the callback may turn notification off while it runs.
  std::function<void(int)> notify = port->notify;
  notify(flags);
  return true;
}

void ScriptedSerialDriver::FeedAndNotify(const ByteList& bytes) {
  Feed(bytes);
  const Port* port = Current();
  // The whole queue counts, not just the bytes fed now: with a threshold of 4, feeding 2 bytes
  // twice notifies on the second call.
  if (port != nullptr && port->notify &&
      static_cast<int>(port->rx.size()) >= port->threshold)
    Notify(kNotifyReceived);
}

void ScriptedSerialDriver::QueueWriteLimit(int max_bytes) {
  write_limits_.push_back(std::max(max_bytes, 0));
}

void ScriptedSerialDriver::FailWritesAfter(int bytes,
                                           const std::string& reason) {
  // The budget belongs to the driver, not to one port, and a further call replaces what is left of
  // it.
  write_budget_set_ = true;
  write_budget_ = std::max(bytes, 0);
  write_failure_ = reason;
}

ScriptedSerialDriver::ByteList ScriptedSerialDriver::written() const {
  ByteList all;
  // After a partial write only the bytes taken count; if the caller offers the rest again, it
  // appears once here.
  for (const WriteRecord& write : writes_)
    if (write.result > 0)
      all.insert(all.end(), write.bytes.begin(),
                 write.bytes.begin() + write.result);
  return all;
}

int ScriptedSerialDriver::Open(const std::string& device, int rx_queue,
                               int tx_queue, std::string* reason) {
  int result = 0;
  std::string why;
  auto script = open_scripts_.find(device);
  // Only a negative scripted result is used. One of 0 or more goes through the normal open, so the
  // handle returned may differ from the scripted number.
  if (script != open_scripts_.end() && script->second.result < 0) {
    result = script->second.result;
    why = script->second.reason;
  } else {
    for (const auto& entry : ports_)
      if (entry.second.device == device) {
        result = kSerialAlreadyOpen;
        why = "Corvane has this device open already";
      }
  }
  // A result still at 0 means success so far, and the search starts there: with handles 0 and 2
  // open, the new port gets 1.
  if (result == 0) {
    while (ports_.count(result) != 0) ++result;
    Port port;
    port.device = device;
    port.rx_capacity = rx_queue;
    ports_[result] = port;
    open_order_.push_back(result);
  } else if (reason != nullptr) {
    *reason = why;
  }
  opens_.push_back({device, rx_queue, tx_queue, result, Now()});
  return result;
}

bool ScriptedSerialDriver::Configure(int handle, const std::string& mode) {
  // Recorded before the handle is checked, so attempts on a closed port show too. The mode text is
  // stored but not examined.
  configures_.push_back({handle, mode, Now()});
  Port* port = Find(handle);
  if (port == nullptr) return false;
  port->lines = true;
  return true;
}

void ScriptedSerialDriver::Close(int handle) {
  Port* port = Find(handle);
  if (port == nullptr) {
    FailScripted("close of a serial handle that is not open: " +
                 std::to_string(handle));
    return;
  }
  closes_.push_back({handle, port->device, Now()});
  ports_.erase(handle);
  // The number may be given out again, so a leftover entry would stand for the wrong opening.
  open_order_.erase(std::remove(open_order_.begin(), open_order_.end(), handle),
                    open_order_.end());
}

int ScriptedSerialDriver::Read(int handle, std::uint8_t* buffer, int n) {
  Port* port = Find(handle);
  int result = -1;
  if (port != nullptr && n >= 0) {
    // Takes what is waiting, up to n. An empty queue gives 0 while the device is present and -1
    // once it has hung up, so bytes queued before a hang-up can still be read.
    result = std::min(n, static_cast<int>(port->rx.size()));
    std::copy_n(port->rx.begin(), result, buffer);
    port->rx.erase(port->rx.begin(), port->rx.begin() + result);
    if (result == 0 && port->hung_up) result = -1;
  }
  reads_.push_back({handle, n, result, Now()});
  return result;
}

int ScriptedSerialDriver::Write(int handle, const std::uint8_t* bytes, int n,
                                std::string* reason) {
  // The record keeps all bytes offered, and its result starts at 0 until one of the branches below
  // decides it. A negative n is treated as no bytes.
  WriteRecord record{handle, ByteList(bytes, bytes + std::max(n, 0)), 0, Now()};
  Port* port = Find(handle);
  std::string why;
  if (port == nullptr) {
    record.result = -1;
    // A spent budget turns into a hang-up of this port on the next write, even an empty one. After
    // FailWritesAfter(5), writes of 3 and 4 bytes take 3 and 2, and the third write fails.
    why = "the port is not open";
  } else if (port->hung_up || (write_budget_set_ && write_budget_ == 0)) {
    if (!port->hung_up) {
      port->hung_up = true;  // the injected failure: the device is gone
      port->hangup_reason = write_failure_;
    }
    record.result = -1;
    why = port->hangup_reason;
  } else {
    int taken = std::max(n, 0);
    // A queued limit is used up only by a write that gets this far; failed writes leave it for
    // later.
    if (!write_limits_.empty()) {
      taken = std::min(taken, write_limits_.front());
      write_limits_.pop_front();
    }
    if (write_budget_set_) {
      // Runs after the write limit, so the budget shrinks only by the bytes really taken.
      taken = static_cast<int>(std::min<long long>(taken, write_budget_));
      write_budget_ -= taken;
    }
    record.result = taken;
  }
  if (record.result < 0 && reason != nullptr) *reason = why;
  writes_.push_back(std::move(record));
  return writes_.back().result;
}

void ScriptedSerialDriver::Flush(int handle, SerialQueue queue) {
  flushes_.push_back({handle, queue, Now()});
  Port* port = Find(handle);
  // Writes are taken at once and never wait in a queue, so only the receive side has anything to
  // drop. Pending errors stay.
  if (port != nullptr && queue == SerialQueue::kReceive) port->rx.clear();
}

int ScriptedSerialDriver::TakeErrors(int handle) {
  Port* port = Find(handle);
  if (port == nullptr) return 0;
  const int bits = port->errors;
  port->errors = 0;
  return bits;
}

bool ScriptedSerialDriver::TakeErrorEvent(int handle) {
  Port* port = Find(handle);
  if (port == nullptr) return false;
  const bool event = port->error_event;
  port->error_event = false;
  return event;
}

bool ScriptedSerialDriver::EnableNotification(int handle,
                                              std::function<void(int)> notify,
                                              int rx_threshold) {
  Port* port = Find(handle);
  const bool enable = static_cast<bool>(notify);
  // Recorded before the outcome is known: enabled means that it was asked for, even if the request
  // is refused below.
  notification_changes_.push_back({handle, enable, rx_threshold, Now()});
  if (port == nullptr) return false;
  // Turning off comes before the refusal check, so it works on a port that has hung up or while
  // notification is refused.
  if (!enable) {
    port->notify = nullptr;
    port->threshold = 0;
    return true;
  }
  if (refuse_notification_ || port->hung_up) return false;
  port->notify = std::move(notify);
  // At least 1, so that FeedAndNotify does not call back for an empty queue.
  port->threshold = std::max(rx_threshold, 1);
  return true;
}

bool ScriptedSerialDriver::IsHungUp(int handle) {
  const Port* port = Find(handle);
  // An unknown or closed handle counts as hung up.
  return port == nullptr || port->hung_up;
}

}  // namespace corvane
