// corvane-radio-sim: a Yaesu FT-51 in clone mode at the end of a simulated
// cable (a pseudo-terminal), for trying Corvane and its tests without a
// radio.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pty_link.h"
#include "sim_modes.h"

namespace radiosim {
namespace {

// The numbers in this text repeat constants and defaults kept elsewhere (kRdfSize,
// kRdfImageOffset, kImageSize, the 1000 ms of ReceiveOptions::stall_ms, the glitch pause), so a
// change there needs one here too. The 4.4 s are 3870 bytes, checksum included, at 11/9600 s each.
const char kUsage[] =
    "Usage:\n"
    "  corvane-radio-sim out IMAGE [--start-delay MS] [--stop-after N]\n"
    "                    [--bad-checksum] [--glitch] [--hangup-after N]\n"
    "                    [--fast] [--echo] [--link PATH]\n"
    "  corvane-radio-sim in OUT.img [--log LOG] [--hangup-after N]\n"
    "                    [--stall-after N [--stall-ms MS]] [--corrupt-at N]\n"
    "                    [--echo] [--link PATH]\n"
    "  corvane-radio-sim off [--echo] [--link PATH]\n"
    "\n"
    "Plays an FT-51 in clone mode on a pseudo-terminal. The first line on\n"
    "standard output is the device to use as the serial port (for example\n"
    "/dev/pts/4); map a COM port to it in Corvane's settings, [Ports]\n"
    "COM1=/dev/pts/4. Messages go to standard error.\n"
    "\n"
    "The simulator knows that a program has opened the device because the\n"
    "cable end reports a hang-up while nobody has it open; it opens and\n"
    "closes the device once itself at start so that this holds from the\n"
    "beginning.\n"
    "\n"
    "out IMAGE  The radio's clone \"Out\" mode: send IMAGE (a 10429-byte\n"
    "           radio data file, whose bytes 1620 to 5488 are the image, or\n"
    "           a raw 3869-byte image) and its checksum, at the real pace of\n"
    "           9600 baud with 8 data bits and 2 stop bits (1.146 ms a byte,\n"
    "           4.4 s in all). Sending starts once the device is open and\n"
    "           then Enter is pressed here (the radio's Up Arrow key; the end\n"
    "           of the input starts at once), or after --start-delay.\n"
    "  --start-delay MS  start MS milliseconds after the device was opened,\n"
    "                    without waiting for Enter\n"
    "  --stop-after N    stop after N bytes (the radio switched off), then\n"
    "                    wait until the device is closed\n"
    "  --bad-checksum    send a checksum one above the right one\n"
    "  --glitch          begin with the radio's power-on glitch: on a real\n"
    "                    cable a damaged byte with a framing error, which\n"
    "                    Corvane discards. A pseudo-terminal carries no\n"
    "                    framing errors, so the glitch is one extra 0x00 byte\n"
    "                    followed by 100 ms of silence; like a glitch through\n"
    "                    an adapter that reports no line errors, it shifts "
    "the\n"
    "                    image and the checksum catches it\n"
    "  --hangup-after N  close the cable end after N bytes (the cable pulled)\n"
    "  --fast            send ten times faster than the line's pace (0.44 s\n"
    "                    for the image), for long runs of tests\n"
    "\n"
    "in OUT.img The radio's clone \"In\" mode: receive 3869 image bytes and\n"
    "           the checksum, save the image to OUT.img, print \"checksum "
    "ok\"\n"
    "           or \"checksum bad\".\n"
    "  --log LOG         write one line per read of the cable: its time in ms\n"
    "                    since the first byte, its size and its offset\n"
    "  --hangup-after N  close the cable end after receiving N bytes\n"
    "  --stall-after N   stop taking bytes after N of them, for --stall-ms\n"
    "                    milliseconds (default 1000), then go on\n"
    "  --corrupt-at N    damage byte N of the stream (0 is the first) as it\n"
    "                    arrives, so that the checksum comes out bad\n"
    "\n"
    "off        The radio switched off: the cable alone, which sends nothing.\n"
    "           Runs, for one program after another, until it is stopped\n"
    "           (Ctrl-C).\n"
    "\n"
    "  --echo            a single-wire cable, whose transmit and receive "
    "lines\n"
    "                    are joined: every byte the program writes comes back\n"
    "                    to it (in every mode)\n"
    "  --link PATH       also make PATH a symbolic link to the device, for a\n"
    "                    [Ports] entry that stays the same from run to run\n"
    "\n"
    "Exit status: 0 done, 1 checksum bad, 2 transfer cut short (cable pulled,\n"
    "device closed, Ctrl-C while receiving), 3 bad arguments or files.\n";

// Returns the exit status besides printing, so that Main can report an error and leave in one
// statement.
int UsageError(const std::string& what) {
  std::fprintf(stderr,
               "corvane-radio-sim: %s\n"
               "Run \"corvane-radio-sim --help\" for the modes and options.\n",
               what.c_str());
  return kExitUsage;
}

// Reads a whole argument as a decimal number of 0 or more. On failure *value keeps what it held,
// and a null `text` counts as a failure: Main passes one when the option is the last argument.
bool ParseCount(const char* text, long* value) {
  if (text == nullptr || *text == '\0' || *text == '-') return false;
  char* end = nullptr;
  // strtol reports a number too large for long through errno alone and does not clear it on
  // success, so an old error has to be wiped first.
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  // `end` must have reached the end of the text: "12x" stops at the x and is refused, and so is
  // "abc", where nothing was read.
  if (errno != 0 || *end != '\0' || parsed < 0) return false;
  *value = parsed;
  return true;
}

// Checks the whole command line before any mode runs, so a bad option never leaves a device or a
// link behind. The options of all three modes are filled side by side, and the mode picks the one
// that is used.
int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for in every position and before any check, so it also works after a wrong mode
  // or in the place of a file name.
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
  if (args.empty()) return UsageError("a mode is needed");
  const std::string mode = args[0];
  if (mode != "out" && mode != "in" && mode != "off")
    return UsageError("the mode is \"out\", \"in\" or \"off\", not \"" + mode +
                      "\"");
  // Index of the first option: "off" takes no file, so its options begin right after the mode,
  // while "out" and "in" have the file at index 1.
  const std::size_t first_option = mode == "off" ? 1 : 2;
  if (args.size() < first_option)
    return UsageError("the " + mode + " mode needs a file");

  SendOptions send;
  ReceiveOptions receive;
  CableOptions cable;
  // The same argument is the file to read for "out" and the file to write for "in".
  if (mode != "off") send.image_path = receive.image_path = args[1];
  for (std::size_t i = first_option; i < args.size(); ++i) {
    const std::string& option = args[i];
    // The argument after the option, or null at the end of the list. The pointer stays good
    // through the loop because `args` is not changed any more.
    const char* value = i + 1 < args.size() ? args[i + 1].c_str() : nullptr;
    // An option that takes a value only sets one of these two targets; the value is read and
    // stored once, below the chain. An option without a value leaves both null.
    long* count = nullptr;
    std::string* text = nullptr;
    bool known = true;
    if (option == "--echo") {
      send.echo = receive.echo = cable.echo = true;
    } else if (option == "--link") {
      text = mode == "out"  ? &send.link_path
             : mode == "in" ? &receive.link_path
                            : &cable.link_path;
    } else if (mode == "off") {
      // The "off" mode knows just --echo and --link, handled above. Stopping it here also lets the
      // branches below assume "out" or "in".
      known = false;
    } else if (option == "--hangup-after") {
      // Both remaining modes have this option, each with its own field; "off" cannot get here.
      count = mode == "out" ? &send.hangup_after : &receive.hangup_after;
    } else if (mode == "out" && option == "--fast") {
      send.fast = true;
    } else if (mode == "in" && option == "--stall-after") {
      count = &receive.stall_after;
    } else if (mode == "in" && option == "--stall-ms") {
      count = &receive.stall_ms;
    } else if (mode == "in" && option == "--corrupt-at") {
      count = &receive.corrupt_at;
    } else if (mode == "out" && option == "--stop-after") {
      count = &send.stop_after;
    } else if (mode == "out" && option == "--start-delay") {
      count = &send.start_delay_ms;
    } else if (mode == "out" && option == "--bad-checksum") {
      send.bad_checksum = true;
    } else if (mode == "out" && option == "--glitch") {
      send.glitch = true;
    } else if (mode == "in" && option == "--log") {
      text = &receive.log_path;
    } else {
      known = false;
    }
    // Also reached by an option of another mode, such as --fast with "in", which is why the
    // message names the mode.
    if (!known) return UsageError("unknown option for " + mode + ": " + option);
    if (count != nullptr) {
      if (!ParseCount(value, count))
        return UsageError(option + " needs a number of 0 or more");
      // Steps over the value, so that the next round does not take it for an option. In
      // "--stop-after 100 --echo" the loop goes from index i to i + 2.
      ++i;
    } else if (text != nullptr) {
      // An empty name is refused because the modes read an empty link or log path as "none", and
      // the option would silently do nothing.
      if (value == nullptr || *value == '\0')
        return UsageError(option + " needs a file name");
      *text = value;
      ++i;
    }
  }

  // Must come before the mode starts: its waits end on Ctrl-C by asking StopRequested, and just
  // these handlers set that flag. Closing the link on the way out then removes the symbolic link.
  InstallStopHandlers();
  if (mode == "off") return RunCable(cable);
  return mode == "out" ? RunSend(send) : RunReceive(receive);
}

}  // namespace
}  // namespace radiosim

int main(int argc, char** argv) { return radiosim::Main(argc, argv); }
