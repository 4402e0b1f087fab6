// The window's Send, then Radio > Verify Radio..., driven through the real
// widgets with keys as the operator presses them, against the simulated
// FT-51 on a pseudo-terminal at the real pace: the radio that sends back
// what it got holds exactly what was sent; one byte it changed is the one
// line of the Compare window. The open document stays as it was in both.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "document/radio_doc.h"
#include "document/rdf_file.h"
#include "link/compare_commands.h"
#include "link/compare_dialog.h"
#include "link/serial_port.h"
#include "model/channel_slots.h"
#include "model/clone_image_layout.h"
#include "model/new_document.h"
#include "platform/platform.h"
#include "platform/posix/termios_serial_driver.h"
#include "platform/qt/modal_delay.h"
#include "platform/qt/qt_main_window.h"
#include "qt_test_support.h"
#include "radio_sim_process.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

namespace corvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
using e2e::RadioSimProcess;

// The stream of a Send takes 9.7 s, a read 4.4 s: each step has room.
constexpr int kStepTimeoutMs = 40000;

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in),
               std::istreambuf_iterator<char>());
}

// A document in alpha-numeric mode with named channels and bytes no editor
// shows, so that a whole image of varied bytes goes out and comes back.
RadioDoc NamedRadio() {
  RadioDoc radio;
  InitRadioDoc(radio);
  radio.Image()[kAlphaModeByte] |= kAlphaModeMask;
  SetChannelProgrammed(radio, Side::kLeft, 1, true);
  WriteAlphaTag(radio, Side::kLeft, 1, "REPEATER");
  SetChannelProgrammed(radio, Side::kRight, 3, true);
  WriteAlphaTag(radio, Side::kRight, 3, "APRS");
  for (int i = 0xB00; i < 0xB40; ++i)
    radio.Image()[i] = static_cast<std::uint8_t>(i * 7);
  return radio;
}

// The steps of the operator, each taken once its condition holds, checked
// every few milliseconds in whatever event loop runs at the time (the
// window's, a dialog's, a transfer's).
class Operator {
 public:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
  };

  explicit Operator(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(10);
    clock_.start();
  }

  bool done() const { return next_ == steps_.size(); }
  // The step waited for in vain, empty when none.
  const std::string& stuck() const { return stuck_; }

 private:
  void Tick() {
    if (done() || !stuck_.empty()) return;
    // The window system holds input back during a modal delay (the pause
    // after opening the port); these keys are sent directly, so they wait
    // here.
    if (InModalDelay()) return;
    Step& step = steps_[next_];
    if (!step.ready()) {
      if (clock_.elapsed() > kStepTimeoutMs) {
        stuck_ = step.what;
        ADD_FAILURE() << "waited in vain for " << stuck_;
        QApplication::closeAllWindows();
      }
      return;
    }
    ++next_;
    clock_.restart();
    // Acted on from the event loop, as a key press arrives: a menu command
    // runs its dialogs in loops of their own, in which the next steps are
    // checked.
    QTimer::singleShot(0, &timer_, step.act);
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::string stuck_;
  QTimer timer_;
  QElapsedTimer clock_;
};

QWidget* ModalNamed(const char* name) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || modal->objectName() != QLatin1String(name))
    return nullptr;
  return modal;
}

QMessageBox* MessageBoxShown() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// The main window, shown and with nothing over it; made the active window
// again, as the window manager does when a dialog over it closes (the
// offscreen platform leaves that to the program).
QWidget* IdleMainWindow() {
  if (QApplication::activeModalWidget() != nullptr ||
      QApplication::activePopupWidget() != nullptr)
    return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* frame = qobject_cast<MainFrame*>(widget);
    if (frame == nullptr || !frame->isVisible()) continue;
    if (QApplication::activeWindow() != frame) {
      frame->activateWindow();
      QApplication::setActiveWindow(frame);
    }
    return frame;
  }
  return nullptr;
}

QMenu* MenuShown() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The key of a focused widget of `window`, or of the window itself.
QWidget* KeyTarget(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && window->isAncestorOf(focus) ? focus : window;
}

class SendVerifyWindowTest : public ::testing::Test {
 protected:
  SendVerifyWindowTest()
      : driver_(TestUi()),
        ui_before_(ThePlatform().ui),
        serial_before_(ThePlatform().serial) {
    ThePlatform().ui = &TestUi();
    ThePlatform().serial = &driver_;
    ResetSession();
    const std::string name =
        ::testing::TempDir() + "corvane-send-verify-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) dir_ = buffer.data();
    SettingsStore& settings = TestUi().Settings();
    settings.Write(kSettingsSection, "Com", "1");
    settings.Write(kSettingsSection, "Backups", "1");
    settings.Write(kSettingsSection, "UseTemplate", "0");
  }
  ~SendVerifyWindowTest() override {
    sim_.reset();
    ThePlatform().serial = serial_before_;
    ThePlatform().ui = ui_before_;
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // The simulated radio in one of its clone modes, on COM1.
  void StartRadio(const std::vector<std::string>& args) {
    sim_ = std::make_unique<RadioSimProcess>(args, Path("sim.log"));
    ASSERT_FALSE(sim_->device().empty())
        << "the simulator did not start: " << e2e::RadioSimBinary();
    TestUi().Settings().Write("Ports", "COM1", sim_->device());
  }

  // Runs the program on a radio file while the operator sends it to the
  // radio, lets the radio send back what it got with `change` applied and
  // verifies the radio; what the result tells is kept, and the document as
  // it was open before the Send and when the result shows.
  void SendThenVerify(const std::function<void(Bytes&)>& change) {
    ASSERT_FALSE(dir_.empty());
    const std::string file = Path("radio.rdf");
    ASSERT_TRUE(WriteRdfFile(NamedRadio(), file).ok());
    ASSERT_TRUE(ReadRdfFile(as_opened_, file).ok());
    StartRadio({"in", Path("received.img")});
    if (HasFatalFailure()) return;

    std::vector<Operator::Step> steps = {
        {"the main window", [] { return IdleMainWindow() != nullptr; },
         [this] {
           open_before_ = CurrentDoc();
           PressShortcut(IdleMainWindow(), Qt::Key_R, Qt::AltModifier);
         }},
        {"the Radio menu", [] { return MenuShown() != nullptr; },
         [] { PressKey(MenuShown(), Qt::Key_S, Qt::NoModifier, "s"); }},
        {"the Send dialog", [] { return ModalNamed("DlgWriteFT51"); },
         [] {
           QWidget* dialog = ModalNamed("DlgWriteFT51");
           // OK is the default button: Enter starts the transfer.
           PressKey(KeyTarget(dialog), Qt::Key_Return);
         }},
        {"the end of the Send", [] { return ModalNamed("DlgWriteFT51Done"); },
         [] {
           QWidget* done = ModalNamed("DlgWriteFT51Done");
           PressKey(KeyTarget(done), Qt::Key_Return);
         }},
        {"the radio's end of the Send",
         [this] { return IdleMainWindow() != nullptr && sim_->Wait(0) >= 0; },
         [this, change] {
           sim_exit_ = sim_->Wait(0);
           Bytes image = ReadBytes(Path("received.img"));
           sent_size_ = image.size();
           if (image.size() != static_cast<std::size_t>(kCloneImageSize))
             return;
           change(image);
           std::ofstream(Path("back.img"), std::ios::binary)
               .write(reinterpret_cast<const char*>(image.data()),
                      static_cast<std::streamsize>(image.size()));
           // The radio now in its clone "Out" mode, sending once the port
           // is open. The simulated cable is a new pseudo-terminal: the
           // program takes it as it takes the cable at start.
           StartRadio({"out", Path("back.img"), "--start-delay", "500"});
           port_opened_ =
               static_cast<bool>(TryOpenPort(nullptr, kCloneLineSettings));
           PressShortcut(IdleMainWindow(), Qt::Key_R, Qt::AltModifier);
         }},
        {"the Radio menu again", [] { return MenuShown() != nullptr; },
         [] { PressKey(MenuShown(), Qt::Key_V, Qt::NoModifier, "v"); }},
        {"the result of Verify Radio",
         [] {
           return MessageBoxShown() != nullptr ||
                  ModalNamed(kCompareDialog) != nullptr;
         },
         [this] {
           open_after_ = CurrentDoc();
           modified_after_ = Files().ModifiedFlag;
           if (QMessageBox* box = MessageBoxShown()) {
             told_.push_back(box->text().toStdString());
             PressKey(KeyTarget(box), Qt::Key_Return);
             return;
           }
           QWidget* compare = ModalNamed(kCompareDialog);
           auto* list = compare->findChild<QListWidget*>(
               QStringLiteral("control%1").arg(kCompareLinesId));
           if (list != nullptr)
             for (int i = 0; i < list->count(); ++i)
               lines_.push_back(list->item(i)->text().toStdString());
           PressKey(KeyTarget(compare), Qt::Key_Escape);
         }},
        {"the main window after Verify",
         [] { return IdleMainWindow() != nullptr; },
         [] { PressShortcut(IdleMainWindow(), Qt::Key_F, Qt::AltModifier); }},
        {"the File menu", [] { return MenuShown() != nullptr; },
         [] { PressKey(MenuShown(), Qt::Key_X, Qt::NoModifier, "x"); }},
    };
    Watchdog watchdog(3 * kStepTimeoutMs / 1000, "the send and the verify");
    Operator person(std::move(steps));
    RunCorvane({file});
    EXPECT_EQ(person.stuck(), "");
    EXPECT_TRUE(person.done());
    EXPECT_EQ(sim_exit_, 0) << "the radio's checksum of what it got";
    EXPECT_EQ(sent_size_, static_cast<std::size_t>(kCloneImageSize));
    EXPECT_TRUE(port_opened_);
    ClosePort();
  }

  TermiosSerialDriver driver_;
  Ui* ui_before_;
  SerialDriver* serial_before_;
  std::unique_ptr<RadioSimProcess> sim_;
  std::string dir_;
  int sim_exit_ = -1;
  std::size_t sent_size_ = 0;
  bool port_opened_ = false;
  RadioDoc as_opened_;  // the file as Open reads it
  RadioDoc open_before_;
  RadioDoc open_after_;
  bool modified_after_ = true;
  std::vector<std::string> told_;   // message boxes
  std::vector<std::string> lines_;  // the Compare window's lines
};

TEST_F(SendVerifyWindowTest, TheRadioHoldsExactlyWhatWasSent) {
  SendThenVerify([](Bytes&) {});
  EXPECT_EQ(told_, std::vector<std::string>{kRadioHoldsWhatWasSent});
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(open_after_, open_before_);
  EXPECT_FALSE(modified_after_);
  EXPECT_EQ(open_before_, as_opened_);
}

TEST_F(SendVerifyWindowTest, AByteTheRadioChangedIsTheOneLine) {
  SendThenVerify([](Bytes& image) { image[0xD60] ^= 0x01; });
  EXPECT_EQ(lines_, std::vector<std::string>{
                        "1 byte outside the edited fields differs: 0xD60"});
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(open_after_, open_before_);
  EXPECT_FALSE(modified_after_);
  EXPECT_EQ(open_before_, as_opened_);
}

}  // namespace
}  // namespace corvane
