/*
 * Switches gettext to one language for the object's lifetime by setting LANGUAGE, the messages
 * locale and the catalog folder of the text domain.
 */
#include "platform/testing/operator_language.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "platform/translation.h"

namespace corvane {

OperatorLanguage::OperatorLanguage(const std::string& catalog_folder,
                                   const std::string& language) {
  if (const char* old = std::getenv("LANGUAGE")) {
    // Copied, because the setenv below may invalidate the pointer from getenv.
    saved_language_ = old;
    had_language_ = true;
  }
  ::setenv("LANGUAGE", language.c_str(), 1);
  // gettext reads LANGUAGE only while the messages locale is not C.
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  bindtextdomain(kTextDomain, catalog_folder.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

OperatorLanguage::~OperatorLanguage() {
  if (had_language_)
    ::setenv("LANGUAGE", saved_language_.c_str(), 1);
  else
    ::unsetenv("LANGUAGE");
  std::setlocale(LC_MESSAGES, "C");
  // With no catalog to be found there, gettext returns the message ids themselves.
  bindtextdomain(kTextDomain, "/nonexistent");
}

}  // namespace corvane
