// Shared set-up of the application shell and main panel tests: a scripted
// user interface, the run-long state back at its start, a main window with
// the real menu and panel, and a scratch directory for radio data files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/main_menu.h"
#include "document/radio_doc.h"
#include "editors/main_panel_dialog.h"
#include "model/frequency.h"
#include "model/new_document.h"
#include "platform/main_owner.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/scripted_ui.h"
#include "session/app_settings.h"
#include "session/band_limits.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace shelltest {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory, removed with its content when the object goes.
class ScratchDir : public ScratchFolder {
 public:
  ScratchDir() : ScratchFolder("corvane-app") {}
};

using corvane::ReadFileBytes;
using corvane::WriteFileBytes;

inline Bytes DocBytes(const RadioDoc& doc) {
  return Bytes(doc.bytes.begin(), doc.bytes.end());
}

// A valid radio data file at `path` holding a new document whose comment
// is `comment`; returns its bytes.
inline Bytes WriteRadioFileAt(const std::string& path,
                              const std::string& comment) {
  RadioDoc doc;
  InitRadioDoc(doc);
  std::copy(comment.begin(), comment.end(), doc.data() + kDocCommentOffset);
  const Bytes bytes = DocBytes(doc);
  WriteFileBytes(path, bytes);
  return bytes;
}

// Runs with the process in `dir`, and returns to where it was.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

// The main window's procedure as the shell wires it.
class ShellWindowProc : public MainWindowProc {
 public:
  void OnCommand(int command) override { DispatchCommand(command); }
  void OnCloseRequest() override { RequestClose(); }
  void OnOpenFileRequest(const std::string& path) override {
    OpenHandedOverFile(path);
  }
};

// A fresh session and a scripted backend; `CreateWindow` adds the
// main window with the real menu and panel.
class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    ResetSession();
    DetachMainPanel();
    SetMainOwner(nullptr);
  }
  ~ShellTest() override {
    SetPanelEditHandler(nullptr);
    DetachMainPanel();
    SetMainOwner(nullptr);
  }

  TestMainWindow& CreateWindow() {
    MainWindow* window = ui.CreateMainWindow(MainMenu(), DlgMain(),
                                             MainPanelProc(), window_proc);
    SetMainOwner(window);
    ConnectMainWindow();
    return *ui.main_window();
  }
  TestDialog& panel() { return ui.main_window()->panel(); }

  ScriptedUi ui;
  ShellWindowProc window_proc;
};

}  // namespace shelltest
}  // namespace corvane
