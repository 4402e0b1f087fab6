// The file state of CurrentDoc, held for the whole run.
#pragma once

#include <string>

namespace corvane {

struct FileState {
  std::string FileTitle = "NONAME.RDF";
  std::string FilePath;
  bool ModifiedFlag = false;
  bool UntitledFlag = true;
};

// A new run starts untitled ("NONAME.RDF", no path) and unmodified.
FileState& Files();

}  // namespace corvane
