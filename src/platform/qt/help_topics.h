// The help topics built into the program (docs/help/), their context
// numbers, titles and keywords.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace corvane {

struct HelpTopicFile {
  const char* file;  // "memory_list.html"
  int context;       // context number of a dialog's Help button, or 0
};

// Every topic, in the order of the contents pane; the contents page first.
const std::vector<HelpTopicFile>& HelpTopicFiles();

inline constexpr char kHelpContentsTopic[] = "index.html";
inline constexpr char kHelpOnHelpTopic[] = "using_help.html";

// The topic of a context number (101 to 112); empty for an unknown number.
QString HelpTopicForContext(int context);

// The folder of the help topics in the operator's language: ":/help/<lang>"
// for the first of the operator's languages the program has topics in (each
// topic there is the translated one, or the English one where none is
// translated yet), else ":/help" (English).
QString HelpTopicFolder();

// "qrc:/help/<file>", or "qrc:/help/<lang>/<file>" in the operator's
// language.
QString HelpTopicUrl(const QString& file);

struct HelpTopic {
  QString file;
  QString title;         // <title>, or the file name when it has none
  QStringList keywords;  // <meta name="keywords" content="a, b, c">
};

HelpTopic ParseHelpTopic(const QString& file, const QString& html);
// Every topic of HelpTopicFiles(), read from the built-in resources.
std::vector<HelpTopic> LoadHelpTopics();

}  // namespace corvane
