// The file state of CurrentDoc, held for the whole run.
#pragma once

#include <string>

namespace corvane {

struct FileState {
  std::string FileTitle = "NONAME.RDF";
  std::string FilePath;
  bool ModifiedFlag = false;
  bool UntitledFlag = true;
  // The document came from the radio (a Get or a backup) and was not saved
  // as a file of its own since.
  bool FromRadio = false;
};

// A new run starts untitled ("NONAME.RDF", no path) and unmodified.
FileState& Files();

}  // namespace corvane
