/*
 * Each window gets one hidden-by-default label, found again by its object name, whose property
 * carries the text to speak. The factory recognises the label by the same name and gives it an
 * interface that reports the property as its accessible name.
 */
#include "platform/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace corvane {
namespace {

constexpr char kAnnouncerName[] = "corvaneAnnouncer";
constexpr char kAnnouncedText[] = "corvaneAnnounced";

class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::Notification) {}
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name)
      return widget()->property(kAnnouncedText).toString();
    return QString();
  }
};

QAccessibleInterface* AnnouncerFactory(const QString& class_name,
                                       QObject* object) {
  // Returning null leaves every other widget, ordinary labels included, to the interfaces Qt would
  // otherwise choose.
  if (class_name != QLatin1String("QLabel") || object == nullptr ||
      object->objectName() != QLatin1String(kAnnouncerName))
    return nullptr;
  return new AnnouncerAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void InstallAnnouncerAccessible() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(AnnouncerFactory);
}

void AnnounceInWindow(QWidget* window, const QString& text) {
  if (window == nullptr || text.isEmpty()) return;
  // The factory has to be in place before Qt first asks for the label's interface.
  InstallAnnouncerAccessible();
  auto* announcer = window->findChild<QLabel*>(QLatin1String(kAnnouncerName),
                                               Qt::FindDirectChildrenOnly);
  if (announcer == nullptr) {
    announcer = new QLabel(window);
    announcer->setObjectName(QLatin1String(kAnnouncerName));
    announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer->setFocusPolicy(Qt::NoFocus);
    announcer->setGeometry(0, 0, 1, 1);
  }
  // Stored before the label is shown, so that whoever reacts to its appearing reads the new text.
  announcer->setProperty(kAnnouncedText, text);
  // Showing a label that is already visible does nothing, so it is hidden first to appear again.
  announcer->hide();
  if (window->isVisible()) {
    announcer->show();
    announcer->raise();
  }
}

}  // namespace corvane
