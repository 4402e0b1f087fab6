/*
 * Looks texts up in the catalog and shortens or cleans labels; the QString lookup goes through
 * UTF-8 and the std::string overload.
 */
#include "platform/qt/qt_text.h"

#include "platform/translation.h"

namespace corvane {

QString WithoutMnemonics(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A lone marker is dropped, even at the end; the second of a pair is skipped, so "&&&File"
    // gives "&File".
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
        plain += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    plain += text[i];
  }
  return plain;
}

QString FirstCharacters(const QString& text, int max_chars) {
  if (max_chars <= 0) return QString();
  qsizetype units = 0;
  int chars = 0;
  while (units < text.size() && chars < max_chars) {
    // A surrogate pair is two units but one character: with max_chars 1, a leading emoji gives
    // left(2). An unpaired surrogate counts as one.
    units += text[units].isHighSurrogate() && units + 1 < text.size() &&
                     text[units + 1].isLowSurrogate()
                 ? 2
                 : 1;
    ++chars;
  }
  return text.left(units);
}

QString Translated(const char* text) { return QString::fromUtf8(Tr(text)); }

QString Translated(const std::string& text) { return ToQString(Tr(text)); }

QString Translated(const QString& text) {
  return Translated(ToStdString(text));
}

QString TranslatedLines(const std::string& text) {
  return ToQString(TrLines(text));
}

}  // namespace corvane
