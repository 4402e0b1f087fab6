// corvane-cli: the radio link and the conversions of Corvane from a
// terminal.
#include <string>
#include <vector>

#include "cli/cli_main.h"
#include "platform/translation.h"

int main(int argc, char** argv) {
  corvane::StartTranslations(corvane::ThisProgramsCatalogFolder());
  return corvane::RunCli(std::vector<std::string>(argv + 1, argv + argc));
}
