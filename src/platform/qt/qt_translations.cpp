/*
 * Tries the operator's languages in order and installs the first Qt base catalog that loads; the
 * application must exist by then, as it owns the translator.
 */
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <string>

#include "platform/translation.h"

namespace corvane {

void InstallQtTranslations() {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const std::string& language : OperatorLanguages()) {
    // Qt's built-in texts are English, so English ends the search: with "en_GB" before "de",
    // German is not loaded.
    if (language == "en" || language.rfind("en_", 0) == 0) return;
    // Owned by the application, which outlives every window.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(
            QStringLiteral("qtbase_") + QString::fromStdString(language),
            folder)) {
      QCoreApplication::installTranslator(translator);
      return;
    }
    delete translator;
  }
}

}  // namespace corvane
