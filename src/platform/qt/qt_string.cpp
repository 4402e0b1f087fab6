/*
 * Converts whole strings by explicit length, so embedded null bytes survive both ways.
 */
#include "platform/qt/qt_string.h"

#include "document/visible_text.h"

namespace corvane {

QString ToQString(const std::string& text) {
  if (IsWellFormedUtf8(text))
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // One bad byte sends the whole text here: a valid two-byte letter beside it becomes two
  // characters.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace corvane
