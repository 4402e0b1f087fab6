// Clone send: DlgWriteFT51 combines the outgoing image with the template
// and paces it out to the radio in its clone "In" mode, one write per tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link/link_session.h"
#include "platform/message_box.h"

namespace corvane {

inline constexpr const char* kNoTemplateMessage =
    "No template file specified.\nUse Browse Template to select one\nor Help "
    "for create instructions.\n";
inline constexpr const char* kOutOfMemoryMessage = "Out of memory";
inline constexpr const char* kTemplateChooserTitle =
    "Select Radio Template File";

// Bytes the next write carries when `sent` image bytes have gone out:
// 7 lead bytes, then 16 at a time to 0x7E6, then 56 at a time to the end.
int SendChunkSize(int sent);

// The message shown when the port refuses a write (device gone, I/O
// error): `reason` is the system's explanation, when it gives one.
std::string SendWriteFailedMessage(const std::string& reason);

// The procedure of DlgWriteFT51, sending TheLinkSession().target.
class DLGPROCWRITEFT51 : public LinkDialogProc {
 public:
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
  void OnTimer(DialogContext& dlg, int timer_id) override;
  void OnCommNotify(DialogContext& dlg, int flags) override;

 private:
  void OnOk(DialogContext& dlg);
  void OnBrowse(DialogContext& dlg);
  void SendTick(DialogContext& dlg);

  // What the settings file holds for "UseTemplate": the value at opening,
  // then what each OK wrote back, so that a second OK after a template
  // problem never leaves the file saying otherwise than the check box.
  bool use_template_stored_ = true;
  bool sending_ = false;
  bool checksum_queued_ = false;
  // Bytes of the current write that the port has not taken yet; they go
  // out first at the next tick, so that the stream stays exact.
  std::vector<std::uint8_t> unsent_;
};

// The procedure of DlgWriteFT51Done.
class DLGPROCWRITEFT51DONE : public DialogProc {
 public:
  void OnInit(DialogContext& dlg) override;
  void OnCommand(DialogContext& dlg, int id, Notify code) override;
};

// Sends `image` (3869 bytes, combined in place with the template when it is
// used) with DlgWriteFT51 over `owner`, then shows DlgWriteFT51Done. True
// when every byte and the checksum were handed to the port.
bool SendImage(Window* owner, std::uint8_t* image);

}  // namespace corvane
