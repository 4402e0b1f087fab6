#include "platform/qt/preview_keyboard.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QToolButton>

#include "platform/qt/qt_text.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// The preview's commands, by the text Qt gives them, and their keys.
struct PreviewKeys {
  const char* action;
  QList<QKeySequence> keys;
};

QList<PreviewKeys> KeysOfThePreview() {
  return {
      {"Print", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
      {"Zoom in",
       {QKeySequence(Qt::CTRL | Qt::Key_Plus),
        QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
      {"Zoom out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
      {"Previous page", {QKeySequence(Qt::Key_PageUp)}},
      {"Next page", {QKeySequence(Qt::Key_PageDown)}},
      {"First page", {QKeySequence(Qt::Key_Home)}},
      {"Last page", {QKeySequence(Qt::Key_End)}},
  };
}

QString PreviewText(const char* text) {
  return QCoreApplication::translate("QPrintPreviewDialog", text);
}

// "of 3 pages", read after the page number.
void TellPageCount(QLineEdit* page, const QPrintPreviewWidget* preview) {
  const int pages = preview->pageCount();
  page->setAccessibleDescription(ToQString(TrFormatPlural(
      static_cast<unsigned long>(pages), "of %d page", "of %d pages", pages)));
}

}  // namespace

void MakePreviewKeyboardFriendly(QPrintPreviewDialog& dialog) {
  const QList<PreviewKeys> keys = KeysOfThePreview();
  for (QAction* action : dialog.findChildren<QAction*>()) {
    for (const PreviewKeys& key : keys)
      if (action->text() == PreviewText(key.action)) {
        action->setShortcuts(key.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(
            action->text() + QStringLiteral(" (") +
            action->shortcut().toString(QKeySequence::NativeText) +
            QLatin1Char(')'));
      }
  }
  // Every command button is reached with Tab and read by its command.
  for (QToolButton* button : dialog.findChildren<QToolButton*>()) {
    QAction* action = button->defaultAction();
    if (action == nullptr || action->text().isEmpty()) continue;
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(action->text());
  }
  // An editable box is named by its label on this platform: the zoom box
  // gets one beside it in the toolbar.
  for (QComboBox* zoom : dialog.findChildren<QComboBox*>()) {
    zoom->setAccessibleName(Translated(TrLater("Zoom")));
    if (zoom->lineEdit() != nullptr)
      zoom->lineEdit()->setAccessibleName(Translated(TrLater("Zoom")));
    for (QToolBar* toolbar : dialog.findChildren<QToolBar*>())
      for (QAction* action : toolbar->actions())
        if (toolbar->widgetForAction(action) == zoom) {
          auto* label = new QLabel(Translated(TrLater("&Zoom")), toolbar);
          label->setBuddy(zoom);
          toolbar->insertWidget(action, label);
          break;
        }
  }
  auto* preview = dialog.findChild<QPrintPreviewWidget*>();
  // The pages themselves, shown in a view of Qt's that has no name.
  if (preview != nullptr)
    for (QGraphicsView* pages : preview->findChildren<QGraphicsView*>()) {
      pages->setAccessibleName(Translated(TrLater("Pages")));
      // The focus given to the preview goes to its pages.
      preview->setFocusProxy(pages);
      preview->setFocusPolicy(Qt::NoFocus);
    }
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) continue;
    // A page of the printout, not the paging of a channel.
    edit->setAccessibleName(QString::fromUtf8(TrContext("printout", "Page")));
    if (preview == nullptr) continue;
    TellPageCount(edit, preview);
    QObject::connect(preview, &QPrintPreviewWidget::previewChanged, edit,
                     [edit, preview] { TellPageCount(edit, preview); });
  }
}

}  // namespace corvane
