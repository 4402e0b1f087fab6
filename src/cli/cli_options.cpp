/*
 * Turns the argument list into a CliParse in one pass, driven by two tables: one maps command
 * names to values, the other says which options and how many files a command takes. The command
 * has to come first, because what follows is judged by its row. The loop stops at the first
 * argument it cannot accept, and the checks that need the whole line, such as missing or
 * conflicting options, run after it. On an error the options may be half filled, so ok() has to be
 * tested before they are used.
 */
#include "cli/cli_options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "cli/output_path.h"
#include "link/port_devices.h"
#include "model/channel_slots.h"
#include "platform/translation.h"

namespace corvane {
namespace {

struct CommandName {
  CliCommand command;
  const char* name;
};
// Read in both directions: the parser looks up the typed name, CliCommandName the value. Names
// match only in full, so "export" is not export-csv.
constexpr CommandName kCommands[] = {
    {CliCommand::kInfo, "info"},
    {CliCommand::kList, "list"},
    {CliCommand::kGet, "get"},
    {CliCommand::kSend, "send"},
    {CliCommand::kExportCsv, "export-csv"},
    {CliCommand::kImportCsv, "import-csv"},
    {CliCommand::kDiff, "diff"},
    {CliCommand::kVerify, "verify"},
    {CliCommand::kCheck, "check"},
};

// Which options each subcommand takes, and how many files it names.
struct CommandShape {
  CliCommand command;
  // The exact number of files, except for verify, where it is the maximum.
  int files;
  // These say what is allowed, not what is required: list takes --side but works without it.
  // `import` admits --start and --overwrite, `transfer` admits --retries. --wait, --listen and
  // --echo have no flag here; the parser tests the command for them.
  bool output, port, template_choice, side, import, transfer;
};
// The values are positional and must keep the order of the fields above: get reads as no files,
// then -o, --port and --retries.
constexpr CommandShape kShapes[] = {
    {CliCommand::kInfo, 1, false, false, false, false, false, false},
    {CliCommand::kList, 1, false, false, false, true, false, false},
    {CliCommand::kGet, 0, true, true, false, false, false, true},
    {CliCommand::kSend, 1, false, true, true, false, false, true},
    {CliCommand::kExportCsv, 1, true, false, false, true, false, false},
    {CliCommand::kImportCsv, 2, true, false, false, true, true, false},
    {CliCommand::kDiff, 2, false, false, false, false, false, false},
    // verify takes at most one file: what the radio should hold.
    {CliCommand::kVerify, 1, false, true, true, false, false, true},
    {CliCommand::kCheck, 0, false, true, false, false, false, false},
};

const CommandShape& ShapeOf(CliCommand command) {
  for (const CommandShape& shape : kShapes)
    if (shape.command == command) return shape;
  // kNone has no row and ends up with that of info, so a caller must rule out kNone before it
  // relies on the shape.
  return kShapes[0];
}

// A whole decimal number from `low` to `high`.
std::optional<int> Number(const std::string& text, int low, int high) {
  // Digits only, so "+5", " 5" and "5x" are refused although strtol would take a number from them.
  // Empty text needs its own test, since find_first_not_of finds nothing wrong in it.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise refuse a good number.
  errno = 0;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (errno != 0 || value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

// ParseCliArguments enforces only the first of these bounds, because the mode of the file is not
// known while the command line is read.
std::string StartChannelRange() {
  return TrFormat("from 1 to %d (1 to %d when the file is in A/N mode)",
                  kChannelCountPlain - 1, kChannelCountAlpha - 1);
}

const char* CliCommandName(CliCommand command) {
  for (const CommandName& entry : kCommands)
    if (entry.command == command) return entry.name;
  // Reached for kNone; an empty name rather than null, so the result can always be formatted.
  return "";
}

CliParse ParseCliArguments(const std::vector<std::string>& args) {
  CliParse parse;
  CliOptions& o = parse.options;
  std::size_t i = 0;
  if (i < args.size()) {
    for (const CommandName& entry : kCommands)
      if (args[i] == entry.name) {
        o.command = entry.command;
        ++i;
        break;
      }
  }
  bool side_given = false;
  for (; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inline_value;
    const std::size_t equals = arg.find('=');
    // Only long options split, and at the first '=': "--output=a=b" gives "a=b", while "-o=x"
    // stays whole and is refused as an unknown option.
    if (arg.compare(0, 2, "--") == 0 && equals != std::string::npos) {
      inline_value = arg.substr(equals + 1);
      arg = arg.substr(0, equals);
    }
    // The value of an option: after '=' or the next argument.
    auto value = [&](std::string& out) {
      if (inline_value) {
        out = *inline_value;
      } else if (i + 1 < args.size()) {
        // Moves the loop on as well, so the value is not read again as an argument. It may start
        // with a dash, which "-o -" needs.
        out = args[++i];
      } else {
        parse.error = TrFormat("option %s needs a value", arg);
        return false;
      }
      // An empty value counts as missing, so that after the loop an empty string can only mean
      // that the option was not given.
      if (out.empty()) parse.error = TrFormat("option %s needs a value", arg);
      return !out.empty();
    };
    auto flag = [&]() {
      if (inline_value) parse.error = TrFormat("option %s takes no value", arg);
      return !inline_value;
    };
    const CommandShape& shape = ShapeOf(o.command);
    // Guards the shape tests below, as the row means nothing without a command.
    const bool any = o.command != CliCommand::kNone;
    std::string text;
    // An option is matched together with the command's right to it. One that belongs to another
    // command therefore falls through to the "has no option" error, as --port does after info.
    if (arg == "--help" || arg == "-h") {
      if (!flag()) return parse;
      o.help = true;
    } else if (arg == "--version" && !any) {
      if (!flag()) return parse;
      o.version = true;
    } else if (any && shape.output && (arg == "-o" || arg == "--output")) {
      if (!value(o.output)) return parse;
    } else if (any && shape.port && arg == "--port") {
      if (!value(o.port)) return parse;
      // COM0 or COM10 is a wrong port number, not the name of a device.
      if (IsComPortName(o.port) && !ComPortNumber(o.port)) {
        parse.error = TrFormat(
            "--port %s: the ports are COM1 to COM%d, or give a device path",
            o.port, kLastPortNumber);
        return parse;
      }
    } else if (any && shape.template_choice && arg == "--template") {
      if (!value(o.template_file)) return parse;
    } else if (any && shape.template_choice && arg == "--no-template") {
      if (!flag()) return parse;
      o.no_template = true;
    } else if (any && shape.side && arg == "--side") {
      if (!value(text)) return parse;
      if (text == "left") {
        o.side = Side::kLeft;
      } else if (text == "right") {
        o.side = Side::kRight;
      } else {
        parse.error = TrFormat("--side takes left or right, not %s", text);
        return parse;
      }
      side_given = true;
    } else if (any && shape.import && arg == "--start") {
      if (!value(text)) return parse;
      // The last channel is no start; a file in A/N mode has fewer
      // channels, which the merge's own check tells.
      const std::optional<int> start = Number(text, 1, kChannelCountPlain - 1);
      if (!start) {
        parse.error =
            TrFormat("--start takes a channel number %s", StartChannelRange());
        return parse;
      }
      o.start = *start;
    } else if (any && shape.import && arg == "--overwrite") {
      if (!flag()) return parse;
      o.overwrite = true;
    } else if (any && shape.transfer && arg == "--retries") {
      if (!value(text)) return parse;
      const std::optional<int> retries = Number(text, 0, 1000);
      if (!retries) {
        parse.error = Tr("--retries takes a number from 0 to 1000");
        return parse;
      }
      o.retries = *retries;
    } else if (any &&
               (o.command == CliCommand::kGet ||
                o.command == CliCommand::kVerify) &&
               arg == "--wait") {
      if (!value(text)) return parse;
      // 0 is refused because TransferWatch takes it as no limit. The upper end becomes 86,400,000
      // ms in ReadRadioIntoScratch, which still fits a 32-bit int.
      const std::optional<int> wait = Number(text, 1, 86400);
      if (!wait) {
        parse.error = Tr("--wait takes a number of seconds from 1 to 86400");
        return parse;
      }
      o.wait_seconds = *wait;
    } else if (o.command == CliCommand::kCheck && arg == "--listen") {
      if (!value(text)) return parse;
      // 0 cannot be asked for, as it is the default that means no listen test.
      const std::optional<int> seconds = Number(text, 1, 3600);
      if (!seconds) {
        parse.error = Tr("--listen takes a number of seconds from 1 to 3600");
        return parse;
      }
      o.listen_seconds = *seconds;
    } else if (o.command == CliCommand::kCheck && arg == "--echo") {
      if (!flag()) return parse;
      o.echo = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "--") {
      parse.error = any ? TrFormat("the %s command has no option %s",
                                   CliCommandName(o.command), arg)
                        : TrFormat("unknown option %s", arg);
      return parse;
    } else if (!any) {
      parse.error = TrFormat("unknown command %s", arg);
      return parse;
    } else {
      // After "--" the next argument is a file even if it starts with a dash: "-- -a.rdf" adds
      // "-a.rdf". A lone "-" also gets here and counts as a file.
      if (arg == "--" && i + 1 < args.size()) arg = args[++i];
      o.files.push_back(arg);
    }
  }
  // Skips the checks for completeness, so "get --help" needs neither -o nor --port.
  if (o.help || o.version) return parse;

  if (o.command == CliCommand::kNone) {
    parse.error = Tr("no command given");
    return parse;
  }
  const CommandShape& shape = ShapeOf(o.command);
  const char* name = CliCommandName(o.command);
  // Without a file RunVerify compares the radio with the newest backup of a sent image.
  const bool file_optional =
      o.command == CliCommand::kVerify && o.files.empty();
  if (static_cast<int>(o.files.size()) != shape.files && !file_optional) {
    // The order of the cases matters: verify also has a count of 1 and must be caught before "one
    // file", and diff before the last case, which is left for import-csv.
    const char* takes = shape.files == 0 ? TrLater("no file")
                        : o.command == CliCommand::kVerify
                            ? TrLater("at most one file")
                        : shape.files == 1 ? TrLater("one file")
                        : o.command == CliCommand::kDiff
                            ? TrLater("two radio files")
                            : TrLater("a radio file and a CSV file");
    parse.error = o.files.size() > static_cast<std::size_t>(shape.files)
                      ? TrFormat("the %s command takes %s: too many arguments",
                                 name, Tr(takes))
                      : TrFormat("the %s command takes %s: a file is missing",
                                 name, Tr(takes));
    return parse;
  }
  // The check looks at the port of the settings when none is named.
  if (shape.port && o.port.empty() && o.command != CliCommand::kCheck) {
    parse.error = TrFormat("the %s command needs --port", name);
  } else if (shape.output && o.output.empty() &&
             o.command != CliCommand::kImportCsv) {
    // import-csv may go without -o: RunImportCsv then writes back to the radio file it read.
    parse.error = TrFormat("the %s command needs -o", name);
  } else if (o.command != CliCommand::kList && shape.side && !side_given) {
    // RunExportCsv and RunImportCsv read *options.side without a test and depend on this check.
    // RunList prints both sides when none is given.
    parse.error = TrFormat("the %s command needs --side", name);
  } else if (o.output == kStandardOutputPath &&
             o.command != CliCommand::kExportCsv) {
    // A radio file is binary: standard output takes the CSV text only.
    parse.error = TrFormat(
        "the %s command writes a radio file: -o - (standard output) is for "
        "export-csv only",
        name);
  } else if (!o.template_file.empty() && o.no_template) {
    parse.error = Tr("--template and --no-template exclude each other");
  }
  return parse;
}

}  // namespace corvane
