// A test's operator language: the catalogs of a folder read in that
// language for the test's lifetime, then English again.
#pragma once

#include <string>

namespace corvane {

class OperatorLanguage {
 public:
  // `language` ("de") with its catalog under `catalog_folder`
  // (<folder>/de/LC_MESSAGES/corvane.mo).
  OperatorLanguage(const std::string& catalog_folder,
                   const std::string& language);
  ~OperatorLanguage();
  OperatorLanguage(const OperatorLanguage&) = delete;
  OperatorLanguage& operator=(const OperatorLanguage&) = delete;

 private:
  std::string saved_language_;
  bool had_language_ = false;
};

}  // namespace corvane
