// Text between the program (UTF-8 std::string) and Qt (QString).
#pragma once

#include <QString>
#include <string>

#include "platform/qt/qt_string.h"

namespace corvane {

// The text in the operator's language (the catalog's lookup); the text
// itself when the catalog has none.
QString Translated(const char* text);
QString Translated(const std::string& text);
QString Translated(const QString& text);
// The same for a text of several lines joined, each line looked up if the
// whole is not (a message with its reason lines).
QString TranslatedLines(const std::string& text);

// The text without its mnemonic markers: "Move &Up" -> "Move Up",
// "&&" -> "&".
QString WithoutMnemonics(const QString& text);

// The first `max_chars` characters (code points, never half a surrogate
// pair) of `text`.
QString FirstCharacters(const QString& text, int max_chars);

}  // namespace corvane
