/*
 * Ties the help pages to their context numbers and reads their titles and keywords. The table in
 * HelpTopicFiles() sets the order, and LoadHelpTopics() keeps it, so topic i belongs to entry i.
 * HelpTopicFolder() picks the language folder for both the files read here and the addresses a
 * browser is given.
 */
#include "platform/qt/help_topics.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "platform/help_contexts.h"
#include "platform/translation.h"

namespace corvane {

const std::vector<HelpTopicFile>& HelpTopicFiles() {
  static const std::vector<HelpTopicFile> files = {
      {kHelpContentsTopic, 0},
      {"getting_started.html", 0},
      {"template.html", 0},
      {"serial_port.html", 0},
      {"connection_check.html", kHelpConnectionCheck},
      {"clone_receive.html", kHelpCloneReceive},
      {"clone_send.html", kHelpCloneSend},
      {"send_completed.html", kHelpSendCompleted},
      {"files.html", 0},
      {"main_panel.html", 0},
      {"memory_list.html", kHelpMemoryList},
      {"channel_editor.html", kHelpMemoryEditor},
      {"channel_table.html", kHelpChannelTable},
      {"vfo_call_editor.html", kHelpVfoEditor},
      {"copy_channels.html", kHelpCopyChannels},
      {"merge.html", kHelpMerge},
      {"csv_exchange.html", 0},
      {"page_codes.html", kHelpPageCodes},
      {"tx_messages.html", kHelpTxMessages},
      {"paging_options.html", kHelpPagingOptions},
      {"autodial.html", kHelpAutodial},
      {"printing.html", 0},
      {"pocket_card.html", 0},
      {"backups.html", 0},
      {"compare.html", kHelpCompare},
      {kHelpOnHelpTopic, 0},
  };
  return files;
}

QString HelpTopicForContext(int context) {
  // 0 marks a topic without a context number; without this test it would match the first such
  // entry, the contents page.
  if (context == 0) return QString();
  for (const HelpTopicFile& topic : HelpTopicFiles())
    if (topic.context == context) return QString::fromLatin1(topic.file);
  return QString();
}

QString HelpTopicFolder() {
  for (const std::string& language : OperatorLanguages()) {
    const QString folder =
        QStringLiteral(":/help/") + QString::fromStdString(language);
    // The first language with a folder wins, in the order OperatorLanguages() gives them.
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QStringLiteral(":/help");
}

QString HelpTopicUrl(const QString& file) {
  // The folder begins with ":/", the form QFile takes; with "qrc" before it, it becomes a URL such
  // as "qrc:/help/files.html".
  return QStringLiteral("qrc") + HelpTopicFolder() + QLatin1Char('/') + file;
}

HelpTopic ParseHelpTopic(const QString& file, const QString& html) {
  HelpTopic topic;
  topic.file = file;
  // The lazy match ends at the first closing tag, and the dot matches line breaks, so a title may
  // run over several lines.
  static const QRegularExpression title_pattern(
      QStringLiteral("<title>(.*?)</title>"),
      QRegularExpression::CaseInsensitiveOption |
          QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch title = title_pattern.match(html);
  if (title.hasMatch())
    topic.title = QTextDocumentFragment::fromHtml(title.captured(1))
                      .toPlainText()
                      .simplified();
  // Also names a page that could not be read, whose html is empty.
  if (topic.title.isEmpty()) topic.title = file;

  // Matches only with the name before the content and both in double quotes; written otherwise,
  // the page has no keywords.
  static const QRegularExpression meta_pattern(
      QStringLiteral(
          "<meta\\s+name\\s*=\\s*\"keywords\"\\s+content\\s*=\\s*\"([^\"]*)\""),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch meta = meta_pattern.match(html);
  if (meta.hasMatch()) {
    // Entities are decoded before the split, so one that stands for a comma separates keywords
    // too.
    const QString content =
        QTextDocumentFragment::fromHtml(meta.captured(1)).toPlainText();
    for (const QString& keyword : content.split(QLatin1Char(','))) {
      const QString trimmed = keyword.simplified();
      // "a, b,, a" gives a and b. Case counts here; HelpWindow::BuildIndex joins spellings that
      // differ in case.
      if (!trimmed.isEmpty() && !topic.keywords.contains(trimmed))
        topic.keywords << trimmed;
    }
  }
  return topic;
}

std::vector<HelpTopic> LoadHelpTopics() {
  std::vector<HelpTopic> topics;
  for (const HelpTopicFile& entry : HelpTopicFiles()) {
    const QString file = QString::fromLatin1(entry.file);
    QFile resource(HelpTopicFolder() + QLatin1Char('/') + file);
    QString html;
    // A page that does not open still gets its entry, which keeps the list in step with the table.
    if (resource.open(QIODevice::ReadOnly))
      html = QString::fromUtf8(resource.readAll());
    topics.push_back(ParseHelpTopic(file, html));
  }
  return topics;
}

}  // namespace corvane
