// Shared set-up of the transfer tests: the scripted window system and
// serial line on the manual clock, COM1 open, a fresh session, and the radio's
// side of a clone stream.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/radio_doc.h"
#include "link/link_dialog_proc.h"
#include "link/receive_dialog.h"
#include "link/serial_port.h"
#include "model/new_document.h"
#include "platform/testing/scripted_serial.h"
#include "platform/testing/scripted_ui.h"
#include "protocol_test_support.h"
#include "session/app_settings.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"
#include "session/transfer_progress.h"

namespace corvane {
namespace linktest {

// About what the radio sends in one 60 ms tick at 9600 baud with 11 bits a
// byte (8N2): 52 bytes.
inline constexpr int kBytesPerTick = 52;

class LinkFixture : public ::testing::Test {
 protected:
  LinkFixture() : serial_([this] { return ui_.now_ms(); }) {
    ResetSession();
    AppSettings().Com = 1;
    // Backups and the template offer after a Get have tests of their own.
    AppSettings().Backups = false;
    ui_.settings().Preset("Ports", "COM1", "/dev/ttyUSB0");
    InitRadioDoc(CurrentDoc());
    EXPECT_TRUE(OpenPort(nullptr, kCloneLineSettings));
  }
  ~LinkFixture() override { ClosePort(); }

  // The radio sends `bytes` at its own pace: a tick's worth arrives, the
  // driver notifies, the tick passes. Stops early when `dlg` ends.
  void RadioSends(TestDialog& dlg, const Bytes& bytes,
                  int per_tick = kBytesPerTick) {
    for (std::size_t at = 0; at < bytes.size() && !dlg.ended();
         at += per_tick) {
      serial_.FeedAndNotify(Slice(bytes, at, per_tick));
      if (!dlg.ended()) ui_.Advance(kTransferTickMs);
    }
  }
  // Runs ticks until `dlg` ends, at most `max_ticks`.
  int TicksUntilEnd(TestDialog& dlg, int max_ticks) {
    int ticks = 0;
    while (!dlg.ended() && ticks < max_ticks) {
      ui_.Advance(kTransferTickMs);
      ++ticks;
    }
    return ticks;
  }

  ScriptedUi ui_;
  ScriptedSerialDriver serial_;
};

}  // namespace linktest
}  // namespace corvane
