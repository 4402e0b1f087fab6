// The command line of corvane-cli: a subcommand, its file arguments and
// its options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/side.h"

namespace corvane {

enum class CliCommand {
  kNone,  // --help or --version alone
  kInfo,
  kList,
  kGet,
  kSend,
  kExportCsv,
  kImportCsv,
  kDiff,
  kVerify,
  kCheck,
};

struct CliOptions {
  CliCommand command = CliCommand::kNone;
  bool help = false;
  bool version = false;
  std::vector<std::string> files;  // the positional arguments, in order
  std::string output;              // -o
  std::string port;                // --port
  std::string template_file;       // --template
  bool no_template = false;        // --no-template
  std::optional<Side> side;        // --side
  int start = 1;                   // --start, the first channel to fill
  bool overwrite = false;          // --overwrite
  int retries = 0;                 // --retries
  int wait_seconds = 60;           // --wait, for the radio's first byte
  int listen_seconds = 0;          // check --listen; 0: no listen test
  bool echo = false;               // check --echo
};

struct CliParse {
  CliOptions options;
  std::string error;  // empty when the command line is usable
  bool ok() const { return error.empty(); }
};

// Reads the arguments after the program name.
CliParse ParseCliArguments(const std::vector<std::string>& args);

// The channels --start takes, as its help and its refusal tell them
// ("from 1 to 58 ...").
std::string StartChannelRange();

// The name of a subcommand as typed ("export-csv").
const char* CliCommandName(CliCommand command);

}  // namespace corvane
