// A serial driver for tests: a scripted line with no hardware behind it.
//
// Opening: every device opens unless the test scripted another result for it
// with SetOpenResult (kSerialBusy, kSerialNoDevice, ... and the reason the
// system would give). A device already open through this driver gives
// kSerialAlreadyOpen, as the real driver does. Handles are the lowest free
// number from 0.
//
// Receiving: Feed puts bytes into the receive queue of the open port (the
// most recently opened one), FeedLineError makes line errors pending and
// raises the line-error event, HangUp makes the device go away (what is
// queued can still be read; then reads and writes fail and notification
// cannot be turned on). None of them calls the notification callback by
// itself: the test calls Notify afterwards, as the real driver would from
// the event loop, or FeedAndNotify for bytes and the notification that the
// real driver would send for them.
//
// Sending: every write is recorded with the test clock's time. QueueWriteLimit
// makes the next write take fewer bytes (0: the kernel queue is full);
// FailWritesAfter makes the device vanish after that many more bytes.
//
// Every open, configure, close, flush and change of notification is
// recorded too, with the clock's time. The clock is a function the test
// passes in (for example [&ui] { return ui.now_ms(); }).
//
// The driver installs itself as TheSerialDriver() for its lifetime.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/serial_driver.h"

namespace corvane {

class ScriptedSerialDriver : public SerialDriver {
 public:
  using ByteList = std::vector<std::uint8_t>;

  explicit ScriptedSerialDriver(std::function<long long()> clock = {});
  ~ScriptedSerialDriver() override;
  ScriptedSerialDriver(const ScriptedSerialDriver&) = delete;
  ScriptedSerialDriver& operator=(const ScriptedSerialDriver&) = delete;

  // --- scripting ---
  // Every later open of `device` gives `result` (0 or more: success) and,
  // on failure, `reason`.
  void SetOpenResult(const std::string& device, int result,
                     const std::string& reason = "");
  // Notification cannot be turned on while refused.
  void RefuseNotification(bool refuse) { refuse_notification_ = refuse; }

  void Feed(const ByteList& bytes);
  void FeedLineError(int bits);
  void HangUp();
  // Calls the registered notification callback with `flags`; false (and
  // nothing called) while notification is off.
  bool Notify(int flags);
  // Feed, then kNotifyReceived when at least the threshold waits and
  // notification is on.
  void FeedAndNotify(const ByteList& bytes);

  // The next write takes at most `max_bytes` (each call queues one write).
  void QueueWriteLimit(int max_bytes);
  // After `bytes` more bytes have been taken the device is gone: a write
  // crossing the limit takes what fits, later writes fail with `reason`.
  void FailWritesAfter(int bytes,
                       const std::string& reason = "Input/output error");

  // --- what happened ---
  struct OpenRecord {
    std::string device;
    int rx_queue = 0;
    int tx_queue = 0;
    int result = 0;  // the handle, or the failure code
    long long time_ms = 0;
  };
  struct ConfigureRecord {
    int handle = 0;
    std::string mode;
    long long time_ms = 0;
  };
  struct CloseRecord {
    int handle = 0;
    std::string device;
    long long time_ms = 0;
  };
  struct WriteRecord {
    int handle = 0;
    ByteList bytes;  // the bytes offered
    int result = 0;  // the count taken, or below 0 on failure
    long long time_ms = 0;
  };
  struct ReadRecord {
    int handle = 0;
    int requested = 0;
    int result = 0;
    long long time_ms = 0;
  };
  struct FlushRecord {
    int handle = 0;
    SerialQueue queue = SerialQueue::kReceive;
    long long time_ms = 0;
  };
  struct NotificationRecord {
    int handle = 0;
    bool enabled = false;
    int rx_threshold = 0;
    long long time_ms = 0;
  };
  const std::vector<OpenRecord>& opens() const { return opens_; }
  const std::vector<ConfigureRecord>& configures() const { return configures_; }
  const std::vector<CloseRecord>& closes() const { return closes_; }
  const std::vector<WriteRecord>& writes() const { return writes_; }
  const std::vector<ReadRecord>& reads() const { return reads_; }
  const std::vector<FlushRecord>& flushes() const { return flushes_; }
  const std::vector<NotificationRecord>& notification_changes() const {
    return notification_changes_;
  }
  // Every byte taken by successful writes, in order.
  ByteList written() const;

  bool is_open() const { return !ports_.empty(); }
  // The most recently opened port that is still open: its handle (-1 when
  // none) and device.
  int open_handle() const;
  std::string open_device() const;
  // RTS and DTR of the open port: asserted by Configure, dropped by Close.
  bool lines_asserted() const;
  bool notification_enabled() const;
  int rx_threshold() const;
  // Bytes fed but not read yet.
  std::size_t queued() const;

  // --- SerialDriver ---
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
  struct Port {
    std::string device;
    int rx_capacity = 0;
    std::deque<std::uint8_t> rx;
    int errors = 0;
    bool error_event = false;
    bool lines = false;
    bool hung_up = false;
    std::string hangup_reason;
    std::function<void(int)> notify;
    int threshold = 0;
  };
  struct OpenScript {
    int result = 0;
    std::string reason;
  };
  long long Now() const { return clock_ ? clock_() : 0; }
  Port* Find(int handle);
  const Port* Current() const;
  Port* Current();

  std::function<long long()> clock_;
  std::map<std::string, OpenScript> open_scripts_;
  std::map<int, Port> ports_;
  std::vector<int> open_order_;  // handles in the order they were opened
  bool refuse_notification_ = false;
  std::deque<int> write_limits_;
  bool write_budget_set_ = false;
  long long write_budget_ = 0;
  std::string write_failure_;

  std::vector<OpenRecord> opens_;
  std::vector<ConfigureRecord> configures_;
  std::vector<CloseRecord> closes_;
  std::vector<WriteRecord> writes_;
  std::vector<ReadRecord> reads_;
  std::vector<FlushRecord> flushes_;
  std::vector<NotificationRecord> notification_changes_;
};

}  // namespace corvane
