#include "document/file_state.h"

namespace corvane {

// A new run starts untitled ("NONAME.RDF", no path) and unmodified.
FileState& Files() {
  static FileState state;
  return state;
}

}  // namespace corvane
