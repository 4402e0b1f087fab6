// The debug commands, present when Corvane is started with --debug: a
// hexadecimal listing of the clone image, a reference copy of the document
// and a byte-by-byte comparison of the image with that copy, written to the
// debug log. The dispatcher stores the main panel into CurrentDoc first.
#pragma once

namespace corvane {

void ReferenceCopyCommand();     // "&2 Reference Copy", 901
void ListDocCommand();           // "&1 List Doc", 902
void ReferenceCompareCommand();  // "&3 Reference Compare", 903

}  // namespace corvane
