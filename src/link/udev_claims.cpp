/*
 * Finds what on the system may claim a USB serial device: udev rules for brltty, and ModemManager.
 * FindBrlttyRules gathers the rule files in effect, and BrlttyRuleMatches compares their lines
 * with the ids of one device. ModemManagerPresent looks at process names first and then at program
 * files. Files are looked up below `roots.files`, so a different root can be examined.
 * ModemManagerIgnoreRule just builds the text of a rule and installs nothing.
 */
#include "link/udev_claims.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace corvane {
namespace {

namespace fs = std::filesystem;

// With an error code the lookup does not throw; a path that cannot be examined counts as absent.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// The value of the first `key=="value"` comparison on `line`; empty when
// there is none.
std::string Compared(const std::string& line, const std::string& key) {
  // With the key ATTRS{idVendor}, the text ATTRS{idVendor}=="1a2b" gives 1a2b. An assignment with
  // a single "=" is not found.
  const std::string start = key + "==\"";
  const std::size_t at = line.find(start);
  if (at == std::string::npos) return std::string();
  const std::size_t from = at + start.size();
  const std::size_t to = line.find('"', from);
  if (to == std::string::npos) return std::string();
  return line.substr(from, to - from);
}

// A udev glob against a value; both compared in lower case.
bool Matches(std::string pattern, std::string value) {
  for (char& c : pattern) c = static_cast<char>(std::tolower(c));
  for (char& c : value) c = static_cast<char>(std::tolower(c));
  // Without flags, "*" also matches "/", so one pattern can span the parts of a PRODUCT value.
  return fnmatch(pattern.c_str(), value.c_str(), 0) == 0;
}

// Hexadecimal text without leading zeros, as the kernel writes PRODUCT.
std::string Trimmed(const std::string& hex) {
  // "0a12" becomes "a12"; "0000" and an empty text both become "0".
  const std::size_t first = hex.find_first_not_of('0');
  return first == std::string::npos ? std::string("0") : hex.substr(first);
}

// A rule file is switched off by a link to /dev/null or by being empty. The link is resolved
// first, so a chain of links ending there counts too.
bool Disabled(const fs::path& file) {
  std::error_code error;
  const fs::path target = fs::canonical(file, error);
  if (!error && target == "/dev/null") return true;
  return fs::is_regular_file(file, error) && fs::file_size(file, error) == 0;
}

}  // namespace

BrlttyRules FindBrlttyRules(const ConnectionRoots& roots) {
  BrlttyRules rules;
  for (const char* program :
       {"/usr/bin/brltty", "/bin/brltty", "/usr/sbin/brltty", "/sbin/brltty"})
    if (Exists(roots.files + program)) rules.installed = true;

  // Later folders take precedence: a file of the same name replaces the
  // one found before.
  std::map<std::string, fs::path> in_effect;
  // The folders run from lowest to highest precedence, since a later assignment to the same name
  // wins. A missing folder sets the error and is passed over.
  for (const char* dir : {"/lib/udev/rules.d", "/usr/lib/udev/rules.d",
                          "/run/udev/rules.d", "/etc/udev/rules.d"}) {
    std::error_code error;
    for (fs::directory_iterator it(roots.files + dir, error), end;
         !error && it != end; it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (name.size() > 6 && name.compare(name.size() - 6, 6, ".rules") == 0)
        in_effect[name] = it->path();
    }
  }
  for (const auto& entry : in_effect) {
    if (entry.first.find("brltty") == std::string::npos) continue;
    // Set even when the file is switched off: the package is there, though its rule has no effect.
    rules.installed = true;
    if (!Disabled(entry.second)) rules.files.push_back(entry.second.string());
  }
  return rules;
}

std::vector<UdevRuleMatch> BrlttyRuleMatches(const BrlttyRules& rules,
                                             const UsbDeviceFacts& usb) {
  std::vector<UdevRuleMatch> matches;
  if (usb.vendor.empty() || usb.product.empty()) return matches;
  // Vendor 0a12, product 0001 and release 0100 give "a12/1/100".
  const std::string product_value = Trimmed(usb.vendor) + "/" +
                                    Trimmed(usb.product) + "/" +
                                    Trimmed(usb.release);
  for (const std::string& file : rules.files) {
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      // Counted before blank and comment lines are skipped, so the number reported is the line's
      // place in the file.
      ++number;
      const std::size_t text = line.find_first_not_of(" \t");
      if (text == std::string::npos || line[text] == '#') continue;
      bool match = false;
      const std::string product = Compared(line, "ENV{PRODUCT}");
      // A PRODUCT comparison decides alone; the separate vendor and product ids are considered
      // just for lines without one, and then both must be present and match.
      if (!product.empty()) {
        match = Matches(product, product_value);
      } else {
        const std::string vendor = Compared(line, "ATTRS{idVendor}");
        const std::string id = Compared(line, "ATTRS{idProduct}");
        match = !vendor.empty() && !id.empty() && Matches(vendor, usb.vendor) &&
                Matches(id, usb.product);
      }
      if (match) matches.push_back({file, number, line});
    }
  }
  return matches;
}

bool ModemManagerPresent(const ConnectionRoots& roots,
                         const std::vector<std::string>& running) {
  // The process name must match exactly, including case.
  if (std::find(running.begin(), running.end(), "ModemManager") !=
      running.end())
    return true;
  for (const char* program : {"/usr/sbin/ModemManager", "/sbin/ModemManager",
                              "/usr/bin/ModemManager"})
    if (Exists(roots.files + program)) return true;
  return false;
}

std::string ModemManagerIgnoreRule(const std::string& vendor,
                                   const std::string& product,
                                   const std::string& kernel_name) {
  // Both ids are needed to name the device by its USB identity. If either is missing, the rule
  // falls back to the kernel name, which ties it to that name and not to the device.
  const std::string match = !vendor.empty() && !product.empty()
                                ? "ATTRS{idVendor}==\"" + vendor +
                                      "\", ATTRS{idProduct}==\"" + product +
                                      "\""
                                : "KERNEL==\"" + kernel_name + "\"";
  return match + ", ENV{ID_MM_DEVICE_IGNORE}=\"1\"";
}

}  // namespace corvane
