// The subcommands that work on files only: info, list, export-csv,
// import-csv and diff. Their results go to `out`; messages go through the
// installed terminal backend. Each returns the exit status.
#pragma once

#include <cstdio>

#include "cli/cli_options.h"
#include "platform/outcome.h"

namespace corvane {

int RunInfo(const CliOptions& options, std::FILE* out);
int RunList(const CliOptions& options, std::FILE* out);
// The list goes to the file -o names, or to `out` for "-o -".
int RunExportCsv(const CliOptions& options, std::FILE* out);
int RunImportCsv(const CliOptions& options);
// The difference of two radio files in words, one line each: exit 0 when
// they are the same, 5 when they differ.
int RunDiff(const CliOptions& options, std::FILE* out);

// Reads the radio file `path` into CurrentDoc as Open does (checked in
// ScratchDoc first, then the repair Open makes); a failure has been shown.
Outcome OpenRadioFile(const std::string& path);

}  // namespace corvane
