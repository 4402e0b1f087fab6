// Help: the built-in topics with their titles and keywords, each dialog's
// topic by context number, the contents, the keyword index and its search.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include "platform/qt/help_topics.h"
#include "platform/qt/help_window.h"
#include "qt_test_support.h"

namespace corvane {
namespace {

// Loading must yield one topic per listed file. The sizes are compared with ASSERT, so a missing
// topic ends the test before the per-topic checks.
TEST(HelpTopics, EveryTopicIsBuiltInWithTitleAndKeywords) {
  TestUi();
  const std::vector<HelpTopic> topics = LoadHelpTopics();
  ASSERT_EQ(topics.size(), HelpTopicFiles().size());
  for (const HelpTopic& topic : topics) {
    SCOPED_TRACE(topic.file.toStdString());
    EXPECT_TRUE(QFile::exists(":/help/" + topic.file));
    // A page without a title gets its file name as the title, so equality here would mean that the
    // page has none.
    EXPECT_NE(topic.title, topic.file);  // a <title> of its own
    EXPECT_FALSE(topic.keywords.isEmpty());
  }
}

TEST(HelpTopics, ContextNumbersNameTheirTopics) {
  const std::pair<int, const char*> contexts[] = {
      {101, "tx_messages.html"},      {102, "clone_receive.html"},
      {103, "clone_send.html"},       {104, "send_completed.html"},
      {105, "page_codes.html"},       {106, "memory_list.html"},
      {107, "channel_editor.html"},   {108, "autodial.html"},
      {109, "paging_options.html"},   {110, "merge.html"},
      {111, "vfo_call_editor.html"},  {112, "copy_channels.html"},
      {113, "connection_check.html"}, {114, "compare.html"},
      {115, "channel_table.html"},
  };
  for (const auto& [context, file] : contexts)
    EXPECT_EQ(HelpTopicForContext(context), QString::fromLatin1(file))
        << context;
  // Numbers outside the table give an empty name and not a default page. It is the window that
  // turns an unknown number into the contents page, as the request for 999 below shows.
  EXPECT_EQ(HelpTopicForContext(0), QString());
  EXPECT_EQ(HelpTopicForContext(100), QString());
}

TEST(HelpTopics, TitleAndKeywordsAreReadFromTheHead) {
  // The keyword list splits at commas into five pieces. The blank one is dropped, the others are
  // trimmed and r&amp;d is decoded, which leaves four. "VFO" and "vfo" both stay, because parsing
  // does not merge spellings that differ only in case. The upper-case META and the line breaks
  // around the title must not matter either.
  const HelpTopic topic = ParseHelpTopic(
      "x.html",
      "<html><head><META name=\"keywords\" content=\"VFO, call channel,  , "
      "vfo, r&amp;d\">\n<title>\n  VFO &amp; call\n</title></head></html>");
  EXPECT_EQ(topic.title, QStringLiteral("VFO & call"));
  EXPECT_EQ(topic.keywords, (QStringList{"VFO", "call channel", "vfo", "r&d"}));
  const HelpTopic bare = ParseHelpTopic("bare.html", "<p>no head</p>");
  EXPECT_EQ(bare.title, QStringLiteral("bare.html"));
  EXPECT_TRUE(bare.keywords.isEmpty());
}

// Sends requests through the same Help() entry for each test. The window outlives a single
// request, so TearDown quits help to keep a visible window from reaching the next test.
class HelpRequests : public ::testing::Test {
 protected:
  void Ask(HelpKind kind, int context = 0) {
    HelpRequest request;
    request.kind = kind;
    request.context = context;
    TestUi().Help(request);
    // Lets the event loop run before the caller looks at the window, its pages or the focus.
    Settle(5);
  }
  HelpWindow* window() { return TestUi().help_window(); }
  void TearDown() override { Ask(HelpKind::kQuit); }
};

TEST_F(HelpRequests, EachRequestShowsItsPage) {
  Ask(HelpKind::kContext, 106);
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(window()->CurrentTopic(), QStringLiteral("memory_list.html"));
  EXPECT_EQ(window()->browser()->documentTitle(),
            QStringLiteral("Memory channel list"));
  EXPECT_EQ(window()->contents()->currentItem()->text(),
            QStringLiteral("Memory channel list"));

  Ask(HelpKind::kContents);
  EXPECT_EQ(window()->CurrentTopic(), QStringLiteral("index.html"));
  EXPECT_EQ(window()->tabs()->currentWidget(), window()->contents());

  Ask(HelpKind::kHowToUse);
  EXPECT_EQ(window()->CurrentTopic(), QStringLiteral("using_help.html"));

  Ask(HelpKind::kContext, 999);  // no such topic: the contents
  EXPECT_EQ(window()->CurrentTopic(), QStringLiteral("index.html"));

  // Quitting hides the window without destroying it, since window() is still used on the next
  // line.
  Ask(HelpKind::kQuit);
  EXPECT_FALSE(window()->isVisible());
}

// A topic asked for from a dialog is a document to read: it has the focus,
// the keys move a caret through its text, which reads by word; Escape
// closes the window.
TEST_F(HelpRequests, TopicIsADocumentReadWithTheCaretAndEscapeCloses) {
  Ask(HelpKind::kContext, 107);
  ASSERT_NE(window(), nullptr);
  // QApplication reports a focus widget only while one of its windows is active, so the window is
  // activated before the focus is checked.
  ShowAndActivate(window());
  QTextBrowser* browser = window()->browser();
  EXPECT_EQ(QApplication::focusWidget(), browser);
  EXPECT_TRUE(
      browser->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
  // From position 0, any step by word gives a position above 0, whatever the topic's text.
  browser->moveCursor(QTextCursor::Start);
  PressKey(browser, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_GT(browser->textCursor().position(), 0);
  // Qt keeps ownership of the interface, so the test must not delete it.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(browser);
  ASSERT_NE(iface, nullptr);
  QAccessibleTextInterface* text = iface->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->cursorPosition(), browser->textCursor().position());
  int start = -1, end = -1;
  {
    Watchdog watchdog(5, "a word query on the help topic");
    EXPECT_FALSE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end)
                     .isEmpty());
    // characterCount() is one past the last character. The result is not checked: the query only
    // has to return before the watchdog expires, and the braces end the watchdog before Escape is
    // pressed.
    text->textAtOffset(text->characterCount(), QAccessible::WordBoundary,
                       &start, &end);
  }

  PressKey(browser, Qt::Key_Escape);
  Settle(5);
  EXPECT_FALSE(window()->isVisible());
}

TEST_F(HelpRequests, KeywordSearchOpensTheIndexWithAnEmptyKey) {
  Ask(HelpKind::kContents);
  // Text is left in the field so that the check for an empty field proves the keyword request
  // cleared it.
  window()->search_field()->setText("leftover");
  Ask(HelpKind::kKeywordSearch);
  EXPECT_EQ(window()->tabs()->currentIndex(), 1);
  EXPECT_TRUE(window()->search_field()->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), window()->search_field());

  // Typing a keyword selects the first keyword that begins so; Enter
  // shows a topic that has it.
  QTreeWidget* index = window()->keyword_index();
  // With at least three keywords the middle one is never the first: 3 / 2 gives row 1.
  ASSERT_GT(index->topLevelItemCount(), 2);
  const int middle = index->topLevelItemCount() / 2;
  const QString keyword = index->topLevelItem(middle)->text(0);
  TypeText(window()->search_field(), keyword.left(40));
  QTreeWidgetItem* item = index->currentItem();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->text(0).startsWith(keyword.left(40), Qt::CaseInsensitive));
  // An earlier keyword may begin with the same text, so the selected row can lie above the middle
  // one but never below it.
  EXPECT_LE(index->indexOfTopLevelItem(item), middle);
  PressKey(window()->search_field(), Qt::Key_Return);
  const QString chosen = item->text(0);
  bool has_keyword = false;
  // The comparison ignores case because the index merges spellings that a topic may write
  // differently.
  for (const HelpTopic& topic : window()->topics())
    if (topic.file == window()->CurrentTopic())
      for (const QString& k : topic.keywords)
        has_keyword |= k.compare(chosen, Qt::CaseInsensitive) == 0;
  EXPECT_TRUE(has_keyword) << chosen.toStdString();

  // A keyword of several topics lists them; choosing it shows the first.
  for (int i = 0; i < index->topLevelItemCount(); ++i) {
    QTreeWidgetItem* shared = index->topLevelItem(i);
    if (shared->childCount() < 2) continue;
    // Emitting the signal stands in for the operator activating the row. Each child row carries
    // its topic's file name under Qt::UserRole.
    emit index->itemActivated(shared, 0);
    EXPECT_EQ(window()->CurrentTopic(),
              shared->child(0)->data(0, Qt::UserRole).toString());
    EXPECT_EQ(index->currentItem(), shared->child(0));
    break;
  }
}

TEST_F(HelpRequests, IndexListsEveryKeywordOnceInAlphabeticalOrder) {
  Ask(HelpKind::kKeywordSearch);
  QTreeWidget* index = window()->keyword_index();
  QStringList keywords;
  // Lower case makes "VFO" and "vfo" equal, so the duplicate check below also catches entries that
  // differ only in case.
  for (int i = 0; i < index->topLevelItemCount(); ++i)
    keywords << index->topLevelItem(i)->text(0).toLower();
  QStringList sorted = keywords;
  sorted.sort(Qt::CaseInsensitive);
  EXPECT_EQ(keywords, sorted);
  // removeDuplicates() returns how many entries it removed, so 0 means each keyword was listed
  // once. It changes the list, hence the order is compared first.
  EXPECT_EQ(keywords.removeDuplicates(), 0);
  int expected = 0;
  // Collects the distinct keywords straight from the topics, so a keyword shared by three topics
  // counts once, just as it has one top-level row with the topics as its children.
  QStringList all;
  for (const HelpTopic& topic : window()->topics())
    for (const QString& keyword : topic.keywords)
      if (!all.contains(keyword.toLower())) all << keyword.toLower();
  expected = all.size();
  EXPECT_EQ(index->topLevelItemCount(), expected);
}

}  // namespace
}  // namespace corvane
