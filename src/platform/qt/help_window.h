// The help window: the built-in HTML topics with a contents pane and a
// keyword index with a search field.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/qt/help_topics.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace corvane {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  void ShowContents();
  // The topic of a context number; the contents for an unknown number.
  void ShowContext(int context);
  // The keyword index, with an empty search field that has the focus.
  void ShowKeywordSearch();
  void ShowHelpOnHelp();
  void ShowTopic(const QString& file);

  // The file name of the topic shown, "memory_list.html".
  QString CurrentTopic() const;
  QTabWidget* tabs() const { return tabs_; }
  QLineEdit* search_field() const { return search_; }
  QTreeWidget* keyword_index() const { return index_; }
  QListWidget* contents() const { return contents_; }
  QTextBrowser* browser() const { return browser_; }
  const std::vector<HelpTopic>& topics() const { return topics_; }

 private:
  void BuildIndex();
  void Present();
  void OnSourceChanged(const QUrl& url);
  void OnSearchEdited(const QString& text);
  void OnIndexActivated(QTreeWidgetItem* item);

  std::vector<HelpTopic> topics_;
  QTabWidget* tabs_ = nullptr;
  QListWidget* contents_ = nullptr;
  QLineEdit* search_ = nullptr;
  QTreeWidget* index_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace corvane
