// A small dialog resource and a recording procedure for the tests of the
// scripted backend itself.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/scripted_ui.h"

namespace corvane {

// Controls of the probe dialog.
inline constexpr int kProbeName = 101;     // edit, limit 5
inline constexpr int kProbeTone = 102;     // combo box, limit 4
inline constexpr int kProbeVhf = 103;      // radio, group kProbeBand
inline constexpr int kProbeUhf = 104;      // radio, group kProbeBand
inline constexpr int kProbeLow = 105;      // radio, group kProbePower
inline constexpr int kProbeHigh = 106;     // radio, group kProbePower
inline constexpr int kProbeSkip = 107;     // check box
inline constexpr int kProbeList = 108;     // list box "1" "2" "3"
inline constexpr int kProbeErase = 109;    // push button, disabled
inline constexpr int kProbeBand = 110;     // group box
inline constexpr int kProbePower = 111;    // group box
inline constexpr int kProbeDisplay = 112;  // drop-down list "Off" "On"

inline DialogResource ProbeResource(const std::string& name = "DlgProbe") {
  DialogResource r;
  r.name = name;
  r.caption = "Probe";
  auto add = [&r](int id, ControlKind kind, const std::string& caption,
                  int group = 0) -> ControlResource& {
    ControlResource c;
    c.id = id;
    c.kind = kind;
    c.caption = caption;
    c.group = group;
    r.controls.push_back(c);
    return r.controls.back();
  };
  add(kIdOk, ControlKind::kDefaultButton, "OK");
  add(kIdCancel, ControlKind::kButton, "Cancel");
  add(kProbeName, ControlKind::kEdit, "").limit = 5;
  ControlResource& tone = add(kProbeTone, ControlKind::kComboBox, "");
  tone.entries = {"67.0", "71.9"};
  tone.limit = 4;
  add(kProbeBand, ControlKind::kGroupBox, "Band");
  add(kProbeVhf, ControlKind::kRadioButton, "VHF", kProbeBand);
  add(kProbeUhf, ControlKind::kRadioButton, "UHF", kProbeBand);
  add(kProbePower, ControlKind::kGroupBox, "Power");
  add(kProbeLow, ControlKind::kRadioButton, "Low", kProbePower);
  add(kProbeHigh, ControlKind::kRadioButton, "High", kProbePower);
  add(kProbeSkip, ControlKind::kCheckBox, "Skip");
  add(kProbeList, ControlKind::kListBox, "").entries = {"1", "2", "3"};
  add(kProbeErase, ControlKind::kButton, "Erase").disabled = true;
  add(kProbeDisplay, ControlKind::kDropDownList, "").entries = {"Off", "On"};
  add(kLayoutIdBase, ControlKind::kStatic, "Name:");
  return r;
}

struct Delivered {
  int id;
  Notify code;
  bool operator==(const Delivered& o) const {
    return id == o.id && code == o.code;
  }
};

// Records what the dialog delivers; OK ends with 0 and Cancel with -1
// unless `on_command` takes over.
class RecordingProc : public DialogProc {
 public:
  explicit RecordingProc(ScriptedUi* ui = nullptr) : ui_(ui) {}

  void OnInit(DialogContext& dlg) override {
    ++inits;
    if (on_init) on_init(dlg);
  }
  void OnCommand(DialogContext& dlg, int id, Notify code) override {
    delivered.push_back({id, code});
    if (on_command) {
      on_command(dlg, id, code);
    } else if (code == Notify::kClicked && id == kIdOk) {
      dlg.End(0);
    } else if (code == Notify::kClicked && id == kIdCancel) {
      dlg.End(-1);
    }
  }
  void OnTimer(DialogContext& dlg, int timer_id) override {
    ticks.push_back({timer_id, ui_ != nullptr ? ui_->now_ms() : -1});
    if (on_timer) on_timer(dlg, timer_id);
  }
  void OnClose(DialogContext& dlg) override {
    ++closes;
    DialogProc::OnClose(dlg);
  }

  std::function<void(DialogContext&)> on_init;
  std::function<void(DialogContext&, int, Notify)> on_command;
  std::function<void(DialogContext&, int)> on_timer;
  std::vector<Delivered> delivered;
  std::vector<std::pair<int, long long>> ticks;  // timer id, clock
  int inits = 0;
  int closes = 0;

 private:
  ScriptedUi* ui_;
};

}  // namespace corvane
