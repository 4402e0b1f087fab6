// Everything a run of the program holds: the three documents, the file
// state, the undo history, the settings, the band limits, the serial port,
// the transfer progress and what the dialogs remember from one opening to
// the next. One Session object owns it all, so that nothing else in the
// program is process-wide state and a test starts from a fresh run by
// resetting it whole.
#pragma once

#include "document/radio_doc.h"
#include "model/frequency.h"
#include "session/app_settings.h"
#include "session/channel_clipboard_contents.h"
#include "session/debug_log_state.h"
#include "session/document_history.h"
#include "session/document_views.h"
#include "session/file_state.h"
#include "session/merge_choices.h"
#include "session/port_state.h"
#include "session/transfer_progress.h"

namespace corvane {

struct Session {
  RadioDoc current_doc;
  RadioDoc scratch_doc;
  RadioDoc reference_doc;
  FileState files;
  DocumentHistoryState history;
  AppSettingsState settings;
  BandLimitSet band_limits = kDefaultBandLimits;
  BandDefaultSet band_defaults;
  PortState port;
  TransferProgress progress;
  ChannelClipboardContents clipboard;
  bool copy_skips_unused = false;  // DlgCopyMany's "Skip unused channels"
  bool autodial_star_hash = true;  // DlgAutoDial shows E and F as * and #
  MergeSettingsState merge;
  DebugLogState debug_log;
  DocumentViews views;  // what shows CurrentDoc
};

// The session of this run.
Session& TheSession();
// Puts the run back at its start: every document zero, untitled, no
// history, settings as before they were read, the port closed as far as
// the session knows (the driver is not told).
void ResetSession();

}  // namespace corvane
