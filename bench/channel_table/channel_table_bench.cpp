// Times opening the channel table against opening the memory list dialog,
// on one document with both Sides full (A/N mode off, 59 channels each,
// every one named and with a comment), in the same run, and prints the
// ratios:
//
//   procedure: the dialog's initialisation on a dialog without a screen
//              (the rows read and filled), as the tests run it
//   window:    the Qt window built from the resource, initialised, shown
//              and painted once, then closed
//
// Each figure is the best of several rounds of many openings, so that a
// busy machine shows in neither side of a ratio alone.
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "../full_document.h"
#include "document/radio_doc.h"
#include "editors/channel_table_dialog.h"
#include "editors/memory_list_dialog.h"
#include "model/channel_record.h"
#include "model/channel_slots.h"
#include "model/general_settings.h"
#include "model/new_document.h"
#include "platform/headless_dialog.h"
#include "platform/qt/qt_dialog_context.h"
#include "session/documents.h"
#include "session/session.h"

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 15;

// A dialog without a screen, on the clock of nothing.
class BenchDialog : public HeadlessDialog {
 public:
  using HeadlessDialog::HeadlessDialog;

 protected:
  long long NowMs() const override { return 0; }
};

// Microseconds per call of `work`, over `repetitions` calls.
double Microseconds(int repetitions, const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < repetitions; ++i) work();
  return std::chrono::duration<double, std::micro>(Clock::now() - start)
             .count() /
         repetitions;
}

struct Pair {
  double list = 1e300;
  double table = 1e300;
};

// The best round of each of two openings, their rounds taken in turn so
// that a change of the machine's load falls on both.
Pair BestOfRounds(int repetitions, const std::function<void()>& list,
                  const std::function<void()>& table) {
  list();
  table();
  Pair best;
  for (int round = 0; round < kRounds; ++round) {
    best.list = std::min(best.list, Microseconds(repetitions, list));
    best.table = std::min(best.table, Microseconds(repetitions, table));
  }
  return best;
}

template <typename Proc>
void OpenHeadless(const DialogResource& resource) {
  Proc proc(Side::kLeft);
  BenchDialog dlg(resource, proc, nullptr);
  dlg.Open();
}

template <typename Proc>
void OpenWindow(const DialogResource& resource) {
  Proc proc(Side::kLeft);
  QtDialogContext dlg(resource, proc, nullptr);
  dlg.Init();
  dlg.FormWidget()->show();
  QCoreApplication::processEvents();
  dlg.FormWidget()->hide();
}

int Run() {
  ResetSession();
  CurrentDoc() = FullDocument();
  const Pair procedure = BestOfRounds(
      200, [] { OpenHeadless<DLGPROCLISTMEMORY>(DlgListMemory()); },
      [] { OpenHeadless<DLGPROCCHANNELTABLE>(DlgChannelTable()); });
  const Pair window = BestOfRounds(
      10, [] { OpenWindow<DLGPROCLISTMEMORY>(DlgListMemory()); },
      [] { OpenWindow<DLGPROCCHANNELTABLE>(DlgChannelTable()); });
  const double list = procedure.list, table = procedure.table;
  const double list_window = window.list, table_window = window.table;

  std::printf("open the memory list (procedure):  %9.1f us\n", list);
  std::printf("open the channel table (procedure): %9.1f us\n", table);
  std::printf("open the memory list (window):     %9.1f us\n", list_window);
  std::printf("open the channel table (window):    %9.1f us\n", table_window);
  std::printf("ratio table / list, procedure: %.2f\n", table / list);
  std::printf("ratio table / list, window:    %.2f\n",
              table_window / list_window);
  return 0;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return corvane::Run();
}
