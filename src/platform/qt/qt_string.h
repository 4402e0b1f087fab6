// Text between the program (UTF-8 std::string) and Qt (QString).
#pragma once

#include <QString>
#include <string>

namespace corvane {

// UTF-8 text; bytes that are not valid UTF-8 are taken as Latin-1, so that
// a stray byte such as the plus-minus sign 0xB1 still shows as itself.
QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);

}  // namespace corvane
