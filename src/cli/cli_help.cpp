/*
 * Builds the help that RunCli prints for --help and the line it prints for --version. The texts
 * are kept as constants or inside the switch and are translated when CliHelp picks them by
 * command. A command's text is followed by the shared exit status table, except for check, which
 * lists its own. The defaults quoted here are plain text, so they have to be changed together with
 * the option parsing.
 */
#include "cli/cli_help.h"

#include "cli/cli_options.h"
#include "platform/translation.h"

namespace corvane {
namespace {

// Follows both the help of the whole tool and that of the single commands, so it is worded for all
// of them at once. Changing what a status means requires a change here and, if check can return
// it, in the list inside check's own text.
constexpr const char* kExitStatuses = TrLater(
    "Exit status:\n"
    "  0    done\n"
    "  1    the command line is wrong\n"
    "  2    a file cannot be read or written (nothing is written)\n"
    "  3    the serial port cannot be opened or stopped working\n"
    "  4    the radio did not answer, or the transfer failed (time-out,\n"
    "       checksum)\n"
    "  5    diff, verify: the two images differ\n"
    "  130  interrupted with Ctrl-C: the port is released, nothing written\n");

// Ends with an empty line because the kNone case joins the exit statuses straight onto it. Without
// that line the two blocks would run together.
constexpr const char* kToolHelp = TrLater(
    "Usage: corvane-cli COMMAND [OPTIONS]\n"
    "\n"
    "Reads, writes and converts Yaesu FT-51 radio data files from the\n"
    "terminal, with the same transfers and checks as the Corvane window.\n"
    "\n"
    "Commands:\n"
    "  info FILE                     radio name, comment, A/N mode and\n"
    "                                programmed channels of a radio file\n"
    "  list FILE [--side S]          the memory list lines of a Side\n"
    "  get --port PORT -o FILE       read the radio into a new radio file\n"
    "  send FILE --port PORT         write a radio file to the radio\n"
    "  export-csv FILE -o CSV --side S\n"
    "                                a Side's channels as a CSV channel list\n"
    "  import-csv FILE CSV --side S  a CSV channel list into a Side\n"
    "  diff FILE1 FILE2              what differs between two radio files,\n"
    "                                in the radio's terms\n"
    "  verify --port PORT [FILE]     read the radio and compare it with FILE\n"
    "                                or with the image last sent\n"
    "  check [--port PORT] [--listen SECONDS] [--echo]\n"
    "                                why the radio may not be heard: the\n"
    "                                port, its adapter, permission and the\n"
    "                                programs that take serial ports\n"
    "\n"
    "S is left or right. PORT is a device path (/dev/ttyUSB0) or COM1 to\n"
    "COM9 as assigned in the [Ports] section of Corvane's settings.\n"
    "'corvane-cli COMMAND --help' tells more about each command.\n"
    "\n"
    "  -h, --help     show this help\n"
    "  --version      show the version\n"
    "\n");

// Shared by get, send and verify. It sits in the middle of an option list for get and verify, so
// it has to start with the option indent and end with a newline for the next option to begin on
// its own line. N counts the repeats, not the first attempt: with --retries 2 a transfer that
// keeps failing is tried three times.
constexpr const char* kTransferOptions = TrLater(
    "  --retries N    after a failed transfer (time-out, checksum, bad\n"
    "                 data) try again up to N times in all; default 0\n");

}  // namespace

// The two numbers come from macros and are joined without padding, so 1 and 5 give "corvane-cli
// 1.5". There is no newline at the end; the caller adds it.
std::string CliVersion() {
  return "corvane-cli " + std::to_string(CORVANE_VERSION_MAJOR) + "." +
         std::to_string(CORVANE_VERSION_MINOR);
}

std::string CliHelp(CliCommand command) {
  std::string text;
  // Cases that break get the exit statuses added below the switch; kNone and kCheck return a
  // finished text instead. There is no default case, so a compiler that warns about unhandled
  // enumerators can point out a new command without help.
  switch (command) {
    case CliCommand::kNone:
      return std::string(Tr(kToolHelp)) + Tr(kExitStatuses);
    case CliCommand::kInfo:
      text = Tr(
          "Usage: corvane-cli info FILE\n\n"
          "Shows the radio name, the comment, the A/N mode and the number of\n"
          "programmed channels on each Side of a radio data file, and what\n"
          "opening the file in Corvane would report about it.\n");
      break;
    case CliCommand::kList:
      // Brackets mark what may be left out. Here that includes --side, and leaving it out lists
      // both Sides.
      text =
          Tr("Usage: corvane-cli list FILE [--side left|right]\n\n"
             "Prints the memory list of a Side as the Memory Channels list\n"
             "shows it, one line per channel with tabs between the columns;\n"
             "both Sides when --side is not given.\n");
      break;
    case CliCommand::kGet:
      // Put together from three pieces so that the shared --retries lines can stand between the
      // command's own options. The --wait option appears for get and verify, where the program
      // waits for the radio to start sending, but not for send.
      text =
          Tr("Usage: corvane-cli get --port PORT -o FILE [--retries N] "
             "[--wait SECONDS]\n\n"
             "Reads the radio in its clone \"Out\" mode into a new radio data\n"
             "file. The file is written only when the whole image arrived "
             "with\n"
             "a matching checksum.\n\n"
             "  --port PORT    device path or COM1..COM9\n"
             "  -o FILE        the radio data file to write\n") +
          std::string(Tr(kTransferOptions)) +
          Tr("  --wait SECONDS give up when the radio has not started sending\n"
             "                 after this long; default 60\n");
      break;
    case CliCommand::kSend:
      // The template is decided in three steps: --template names a file, --no-template turns it
      // off, and with neither the settings decide. The help of verify refers to this rule, so a
      // change here affects that text as well.
      text =
          Tr("Usage: corvane-cli send FILE --port PORT [--template FILE | "
             "--no-template]\n"
             "                        [--retries N]\n\n"
             "Writes a radio data file to the radio waiting in its clone "
             "\"In\"\n"
             "mode. With the template on, the template fields of the outgoing\n"
             "image come from the template file, as in Corvane's Send dialog.\n"
             "Without either option the TemplateFile and UseTemplate settings\n"
             "decide.\n\n"
             "  --port PORT      device path or COM1..COM9\n"
             "  --template FILE  use this template file\n"
             "  --no-template    send the file's image as it is\n") +
          std::string(Tr(kTransferOptions));
      break;
    case CliCommand::kExportCsv:
      // Unlike for list, --side has no brackets: one CSV file holds the channels of one Side.
      text =
          Tr("Usage: corvane-cli export-csv FILE -o CSV --side left|right\n\n"
             "Writes the programmed channels of one Side as a channel list in\n"
             "the common CSV format of ham programming software; -o - writes\n"
             "it to standard output.\n");
      break;
    case CliCommand::kCheck:
      // The 16 bytes of the echo test are written out here, while RunCheck prints
      // kEchoPatternSize. If the pattern changes length, this text has to follow.
      text = Tr(
          "Usage: corvane-cli check [--port PORT] [--listen SECONDS] "
          "[--echo]\n\n"
          "Looks for the reasons a radio is not heard on PORT (without\n"
          "--port, the port chosen in Corvane's settings): the device and\n"
          "the adapter behind it, permission, other programs holding it,\n"
          "brltty and ModemManager, adapter faults and the clone line\n"
          "settings. One line per finding, its state first (fine, warning,\n"
          "problem), with advice. Nothing is written to the radio's memory.\n\n"
          "  --port PORT        device path or COM1..COM9\n"
          "  --listen SECONDS   then listen this long for the radio: put it\n"
          "                     in clone \"Out\" mode and start sending\n"
          "  --echo             then, with the radio off, send 16 bytes and\n"
          "                     tell whether the cable echoes them\n\n"
          "Exit status: 0 when no finding is a problem, 3 otherwise, 130 on\n"
          "Ctrl-C.\n");
      // Returns without the shared table, since the text above already ends with the statuses that
      // matter for check. A break here would print a second list below the first.
      return text;
    case CliCommand::kImportCsv:
      // The one command text with a value filled in: StartChannelRange() supplies the limits for
      // N, so they are not repeated by hand. It therefore goes through TrFormat, where the others
      // use Tr.
      text = TrFormat(
          "Usage: corvane-cli import-csv FILE CSV --side left|right "
          "[--start N]\n"
          "                              [--overwrite] [-o OUT]\n\n"
          "Reads a CSV channel list into a Side of a radio data file with\n"
          "the rules of File > Import CSV: the channels go from channel N\n"
          "(default 1) on, into free channels unless --overwrite is given.\n"
          "N runs %s.\n"
          "Rows the radio cannot hold are reported by line. The result is\n"
          "written to OUT, or back to FILE.\n",
          StartChannelRange());
      break;
    case CliCommand::kVerify:
      // Takes its options from both directions: --wait and --retries as for get, because the radio
      // is read, and the template choice as for send, because FILE's image is built the way send
      // would build it.
      text =
          Tr("Usage: corvane-cli verify --port PORT [FILE] [--template FILE | "
             "--no-template]\n"
             "                          [--retries N] [--wait SECONDS]\n\n"
             "Reads the radio in its clone \"Out\" mode (as get does) and\n"
             "compares its image with what it should hold: FILE's image as "
             "send\n"
             "would build it (the template decided as for send), or, without\n"
             "FILE, the image last sent (the newest sent backup). Prints "
             "\"The\n"
             "radio holds exactly what was sent.\" (exit status 0) or the\n"
             "differences, one line each (exit status 5). The read is kept as "
             "a\n"
             "backup like every read.\n\n"
             "  --port PORT      device path or COM1..COM9\n"
             "  --template FILE  build FILE's image with this template\n"
             "  --no-template    compare with FILE's image as it is\n") +
          std::string(Tr(kTransferOptions)) +
          Tr("  --wait SECONDS   give up when the radio has not started "
             "sending\n"
             "                   after this long; default 60\n");
      break;
    case CliCommand::kDiff:
      // Status 5 is named in the text itself because it reports a finding, not a failure: both
      // files were read, and they differ.
      text = Tr(
          "Usage: corvane-cli diff FILE1 FILE2\n\n"
          "Lists what differs between two radio data files, one line each,\n"
          "from FILE1 to FILE2: channels by Side and number, the VFOs and\n"
          "call channels, every setting by its label on the main panel, the\n"
          "page codes, messages, paging options and autodial memories, the\n"
          "names, comments and file comment, then the bytes no editor shows\n"
          "as a count with their image offsets. Files that are the same give\n"
          "one line saying so (exit status 0); files that differ exit with "
          "5.\n");
      break;
  }
  // Command texts end with a single newline, so the one added here leaves an empty line before the
  // exit statuses.
  return text + "\n" + Tr(kExitStatuses);
}

}  // namespace corvane
