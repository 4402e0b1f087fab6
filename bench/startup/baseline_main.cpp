// The yardstick of the start-up benchmark: the least a Qt Widgets program
// with a main window and one menu does to come up. The menu is built as
// Corvane builds its own (actions carrying command numbers); with
// CORVANE_EXIT_AFTER_SHOW=1 it quits right after its first paint, as
// Corvane does.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

class FirstPaintQuit : public QObject {
 public:
  explicit FirstPaintQuit(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    return false;
  }
};

struct Item {
  const char* text;
  int command;  // 0: separator
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Baseline"));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
  const Item items[] = {{"&New", 4},        {"&Open...", 5}, {"&Save", 6},
                        {"Save &As...", 7}, {"&Print", 8},   {"", 0},
                        {"E&xit", 101}};
  for (const Item& item : items) {
    if (item.command == 0) {
      menu->addSeparator();
      continue;
    }
    auto* action = new QAction(QString::fromLatin1(item.text), menu);
    action->setData(item.command);
    QObject::connect(action, &QAction::triggered, &app,
                     [command = item.command] {
                       if (command == 101) QCoreApplication::exit(0);
                     });
    menu->addAction(action);
  }
  auto* central = new QLabel(QStringLiteral("Baseline"), &window);
  window.setCentralWidget(central);
  if (qEnvironmentVariable("CORVANE_EXIT_AFTER_SHOW") == QLatin1String("1"))
    new FirstPaintQuit(central);
  window.show();
  return QApplication::exec();
}
