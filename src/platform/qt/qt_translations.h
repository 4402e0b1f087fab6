// Qt's own texts (the buttons of its message boxes, its file and print
// dialogs) in the operator's language, from Qt's translations.
#pragma once

namespace corvane {

// Loads qtbase_<lang> for the first of the operator's languages Qt has a
// translation for; none for English, C or an unset locale.
void InstallQtTranslations();

}  // namespace corvane
