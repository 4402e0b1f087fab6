// Catalogs written by a test: texts quoted as a .po file holds them, and a
// .po text compiled with msgfmt as the catalog of a made-up language.
#pragma once

#include <string>

#include "platform/testing/scratch_folder.h"

namespace corvane {

// `text` as a quoted .po string ("a \"b\"\n" for a "b" and a line end).
std::string PoQuoted(const std::string& text);

// Compiles `po` as the catalog of language "xx" under `folder`
// (<folder>/xx/LC_MESSAGES/corvane.mo); false with the command that failed.
bool CompileTestCatalog(const ScratchFolder& folder, const std::string& po,
                        std::string* failed_command);

}  // namespace corvane
