/*
 * Shows the help pages in a browser beside a contents list and a keyword index. Both lists store a
 * page's file name under kFileRole, and ShowTopic() turns it into the browser's source and brings
 * the window forward. The browser's sourceChanged signal then leads to OnSourceChanged(), which
 * sets the selected contents row and the window title, so links, Back and Forward keep them in
 * step as well. The topics are loaded once, when the window is made.
 */
#include "platform/qt/help_window.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// Holds the topic's file name; empty on a keyword that has several topics.
constexpr int kFileRole = Qt::UserRole;

// Drops the folder, language included: "qrc:/help/de/files.html" gives "files.html", the form
// topics_ uses. A path without a slash comes back whole, as lastIndexOf() is then -1.
QString FileOfUrl(const QUrl& url) {
  const QString path = url.path();
  return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still deletes it. topics_ is
// filled first because both lists are built from it.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), topics_(LoadHelpTopics()) {
  setObjectName(QStringLiteral("CorvaneHelp"));
  setWindowTitle(Translated(TrLater("Corvane Help")));

  // Navigation row.
  auto* contents_button = new QToolButton;
  contents_button->setText(Translated(TrLater("&Contents")));
  auto* back_button = new QToolButton;
  back_button->setText(Translated(TrLater("&Back")));
  // Off until the browser's backwardAvailable signal, connected below, says there is a page to go
  // back to.
  back_button->setEnabled(false);
  auto* forward_button = new QToolButton;
  forward_button->setText(Translated(TrLater("&Forward")));
  forward_button->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_button);
  buttons->addWidget(back_button);
  buttons->addWidget(forward_button);
  buttons->addStretch();

  // Left: the contents and the keyword index.
  contents_ = new QListWidget;
  contents_->setAccessibleName(Translated(TrLater("Help topics")));
  for (const HelpTopic& topic : topics_) {
    auto* item = new QListWidgetItem(topic.title, contents_);
    item->setData(kFileRole, topic.file);
  }

  auto* index_page = new QWidget;
  auto* search_label =
      new QLabel(Translated(TrLater("&Type the first letters of a keyword:")));
  search_ = new QLineEdit;
  search_->setAccessibleName(Translated(TrLater("Keyword")));
  // The label's access key moves the focus to the field.
  search_label->setBuddy(search_);
  index_ = new QTreeWidget;
  index_->setHeaderHidden(true);
  index_->setRootIsDecorated(false);
  index_->setAccessibleName(Translated(TrLater("Keywords")));
  auto* index_layout = new QVBoxLayout(index_page);
  index_layout->setContentsMargins(0, 0, 0, 0);
  index_layout->addWidget(search_label);
  index_layout->addWidget(search_);
  index_layout->addWidget(index_);
  // Needs topics_ loaded and index_ made.
  BuildIndex();

  tabs_ = new QTabWidget;
  // The order matters: ShowKeywordSearch() opens the keyword page by its number, 1.
  tabs_->addTab(contents_, Translated(TrLater("C&ontents")));
  tabs_->addTab(index_page, Translated(TrLater("&Index")));

  browser_ = new QTextBrowser;
  // Links to web pages open in the system's browser; links between the built-in pages are followed
  // here.
  browser_->setOpenExternalLinks(true);
  browser_->setAccessibleName(Translated(TrLater("Help topic")));
  // A document to read with the caret: the arrow keys move through the
  // text, by character, word and line, as a screen reader follows it.
  browser_->setTextInteractionFlags(Qt::TextBrowserInteraction |
                                    Qt::TextSelectableByKeyboard);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  // Extra width goes to the page, while the lists keep theirs.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 560});

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(splitter, 1);
  resize(820, 600);

  connect(contents_button, &QToolButton::clicked, this,
          &HelpWindow::ShowContents);
  connect(back_button, &QToolButton::clicked, browser_,
          &QTextBrowser::backward);
  connect(forward_button, &QToolButton::clicked, browser_,
          &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_button,
          &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_button,
          &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          &HelpWindow::OnSourceChanged);
  connect(contents_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) {
            ShowTopic(item->data(kFileRole).toString());
          });
  // Activation covers the Enter key; this makes a single click enough on platforms where that does
  // not activate an item.
  connect(contents_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) {
            ShowTopic(item->data(kFileRole).toString());
          });
  // textEdited comes from the user's typing, so the clear() in ShowKeywordSearch() does not start
  // a search.
  connect(search_, &QLineEdit::textEdited, this, &HelpWindow::OnSearchEdited);
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    // There may be no current item, as after ShowKeywordSearch() until a keyword matches; Enter
    // then does nothing.
    if (QTreeWidgetItem* item = index_->currentItem()) OnIndexActivated(item);
  });
  connect(index_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { OnIndexActivated(item); });

  // Comes after the connections, so that OnSourceChanged() hears of this first page. It also shows
  // the window, since ShowTopic() calls Present().
  ShowTopic(QString::fromLatin1(kHelpContentsTopic));
  // Escape closes the window, as it closes every viewer of its kind.
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
}

// One line per keyword in alphabetical order; a keyword of several topics
// lists them beneath it.
void HelpWindow::BuildIndex() {
  // Maps the folded keyword to the spelling met first and the numbers of its topics, so "Merge"
  // and "merge" share one line.
  QMap<QString, QPair<QString, QList<int>>> keywords;  // by folded keyword
  for (int i = 0; i < static_cast<int>(topics_.size()); ++i)
    for (const QString& keyword : topics_[i].keywords) {
      auto& entry = keywords[keyword.toCaseFolded()];
      if (entry.first.isEmpty()) entry.first = keyword;
      // A page that lists a keyword in two spellings is still entered once.
      if (!entry.second.contains(i)) entry.second << i;
    }
  // The map's keys are ordered by character code; the collator puts them in the order of the
  // user's locale, accented letters included.
  QStringList order = keywords.keys();
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(order.begin(), order.end(),
            [&](const QString& a, const QString& b) {
              return collator.compare(a, b) < 0;
            });
  for (const QString& folded : order) {
    const auto& entry = keywords[folded];
    auto* item = new QTreeWidgetItem(index_, QStringList(entry.first));
    // With one topic the line itself carries the file. With several it carries none and its
    // children do, which is how OnIndexActivated() tells them apart.
    if (entry.second.size() == 1) {
      item->setData(0, kFileRole, topics_[entry.second.first()].file);
    } else {
      for (int topic : entry.second) {
        auto* child = new QTreeWidgetItem(
            item, QStringList(QStringLiteral("    ") + topics_[topic].title));
        child->setData(0, kFileRole, topics_[topic].file);
      }
      // Opened here because the top level shows no arrows to open it with.
      item->setExpanded(true);
    }
  }
}

void HelpWindow::Present() {
  // show() alone would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void HelpWindow::ShowTopic(const QString& file) {
  browser_->setSource(QUrl(HelpTopicUrl(file)));
  Present();
}

void HelpWindow::ShowContents() {
  tabs_->setCurrentWidget(contents_);
  ShowTopic(QString::fromLatin1(kHelpContentsTopic));
}

void HelpWindow::ShowContext(int context) {
  const QString file = HelpTopicForContext(context);
  // 0 or an unknown number leads to the contents page instead of an empty one.
  if (file.isEmpty()) {
    ShowContents();
    return;
  }
  ShowTopic(file);
  // Asked for from a dialog: the topic itself has the focus, to be read.
  browser_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::ShowKeywordSearch() {
  tabs_->setCurrentIndex(1);
  search_->clear();
  // Forgets the last search, so that Enter in the empty field does not open its result.
  index_->setCurrentItem(nullptr);
  index_->scrollToTop();
  Present();
  // Comes last, when the field's tab is in front and the window is shown.
  search_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::ShowHelpOnHelp() {
  ShowTopic(QString::fromLatin1(kHelpOnHelpTopic));
}

QString HelpWindow::CurrentTopic() const {
  return FileOfUrl(browser_->source());
}

void HelpWindow::OnSourceChanged(const QUrl& url) {
  const QString file = FileOfUrl(url);
  // Selecting a row sends neither itemActivated nor itemClicked, so this does not load the page
  // again. A page outside the list leaves the selection as it was.
  for (int row = 0; row < contents_->count(); ++row)
    if (contents_->item(row)->data(kFileRole).toString() == file) {
      contents_->setCurrentRow(row);
      break;
    }
  const QString title = browser_->documentTitle();
  // The contents page, or one without a title, gets the plain window title; others have their own
  // title added after it.
  setWindowTitle(
      title.isEmpty() || file == QLatin1String(kHelpContentsTopic)
          ? Translated(TrLater("Corvane Help"))
          : ToQString(TrFormat("Corvane Help - %s", ToStdString(title))));
}

// The first keyword that begins with the typed letters is selected.
void HelpWindow::OnSearchEdited(const QString& text) {
  // Emptying the field keeps the selected keyword.
  if (text.isEmpty()) return;
  for (int i = 0; i < index_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = index_->topLevelItem(i);
    // Lines are in alphabetical order, so the first match is the earliest. Topic titles beneath a
    // keyword are not searched, and with no match the earlier selection stays, which Enter would
    // then open.
    if (item->text(0).startsWith(text, Qt::CaseInsensitive)) {
      index_->setCurrentItem(item);
      index_->scrollToItem(item, QAbstractItemView::PositionAtTop);
      return;
    }
  }
}

void HelpWindow::OnIndexActivated(QTreeWidgetItem* item) {
  QString file = item->data(0, kFileRole).toString();
  // For a keyword with three topics, the first child becomes current and its page opens; the other
  // two can be chosen from the list.
  if (file.isEmpty() && item->childCount() > 0) {
    // Several topics: the first of them, the others stay listed.
    index_->setCurrentItem(item->child(0));
    file = item->child(0)->data(0, kFileRole).toString();
  }
  if (!file.isEmpty()) ShowTopic(file);
}

}  // namespace corvane
