/*
 * Loads an INI file into a map keyed by section and key and answers lookups from that map. The
 * constructor alone touches the file: it goes line by line, undoes the percent escapes in section
 * and key names and passes the text after the equals sign to UnescapeIniValue. Read, Contains and
 * Write then work on the map, so a written value lasts as long as the store.
 * DefaultIniSettingsPath builds a path and opens nothing.
 */
#include "platform/terminal/ini_settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace corvane {
namespace {

std::string Trim(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return std::string();
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// Covers codes up to 0xFFFF, which is enough here: callers pass at most four hex or three octal
// digits. 0x20AC becomes the bytes E2 82 AC.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Section and key names: Qt writes bytes outside plain ASCII as %XX.

std::string UnescapeName(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The size check makes sure both digits exist; a percent sign without two hex digits after it
    // stays as it is. "%41" gives 4 * 16 + 1 = 65, "A".
    if (name[i] == '%' && i + 2 < name.size() && HexDigit(name[i + 1]) >= 0 &&
        HexDigit(name[i + 2]) >= 0) {
      out +=
          static_cast<char>(HexDigit(name[i + 1]) * 16 + HexDigit(name[i + 2]));
      i += 2;
    } else {
      out += name[i];
    }
  }
  return out;
}

// HOME counts only when it is an absolute path; otherwise the user's password entry decides, and
// the result is empty when that has no directory either.
std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()))
    if (entry->pw_dir != nullptr) return entry->pw_dir;
  return std::string();
}

}  // namespace

std::string DefaultIniSettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string base = config != nullptr && config[0] == '/'
                               ? std::string(config)
                               : HomeDirectory() + "/.config";
  return base + "/corvane/corvane.ini";
}

std::string UnescapeIniValue(const std::string& raw) {
  const std::string text = Trim(raw);
  std::string out;
  bool quoted = false;
  std::string spaces;  // unquoted blanks, kept only inside the value
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    // Returns the trimmed text with quotes and escapes untouched, dropping what was decoded so
    // far. A comma inside quotes is plain text and does not get here.
    if (!quoted && c == ',') return text;  // a list to Qt: the text itself
    if (!quoted && (c == ' ' || c == '\t')) {
      spaces += c;
      continue;
    }
    out += spaces;
    spaces.clear();
    // A backslash at the very end has nothing to escape and is kept.
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;
      continue;
    }
    const char e = text[++i];
    switch (e) {
      case 'a':
        out += '\a';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'v':
        out += '\v';
        break;
      case 'x': {
        unsigned code = 0;
        int digits = 0;
        // Stops after four digits, so "\x20ac1" is the code 20AC followed by a plain "1".
        while (digits < 4 && i + 1 < text.size() &&
               HexDigit(text[i + 1]) >= 0) {
          code = code * 16 + static_cast<unsigned>(HexDigit(text[++i]));
          ++digits;
        }
        AppendUtf8(out, code);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          // The first digit is already read, so the count starts at 1: "\101" gives 65, "A".
          unsigned code = static_cast<unsigned>(e - '0');
          for (int digits = 1; digits < 3 && i + 1 < text.size() &&
                               text[i + 1] >= '0' && text[i + 1] <= '7';
               ++digits)
            code = code * 8 + static_cast<unsigned>(text[++i] - '0');
          AppendUtf8(out, code);
        } else {
          out += e;  // \" \' \\ \? and anything else stand for themselves
        }
    }
  }
  if (quoted) out += spaces;
  // Qt marks typed values with '@'; a text that begins with '@' is doubled.
  if (out.compare(0, 2, "@@") == 0) return out.substr(1);
  const std::string kByteArray = "@ByteArray(";
  // The prefix is compared first, so back() is not reached with an empty text. "@ByteArray(ab)"
  // has 14 characters, and 14 - 11 - 1 leaves the 2 of "ab".
  if (out.compare(0, kByteArray.size(), kByteArray) == 0 && out.back() == ')')
    return out.substr(kByteArray.size(), out.size() - kByteArray.size() - 1);
  return out;
}

IniSettingsStore::IniSettingsStore(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line, section;
  bool first = true;
  while (std::getline(in, line)) {
    // A byte order mark left in place would hide the '[' of a section header on the first line.
    if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    first = false;
    // Also removes the '\r' that a CRLF file leaves, as the stream is binary.
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#') continue;
    if (trimmed.front() == '[' && trimmed.back() == ']') {
      section = UnescapeName(trimmed.substr(1, trimmed.size() - 2));
      continue;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    const std::string key = UnescapeName(Trim(trimmed.substr(0, equals)));
    // Only the first '=' splits, so "k=a=b" stores "a=b". A repeated key replaces the earlier
    // value, and keys ahead of any header go under the empty section.
    values_[{section, key}] = UnescapeIniValue(trimmed.substr(equals + 1));
  }
}

std::string IniSettingsStore::Read(const std::string& section,
                                   const std::string& key,
                                   const std::string& fallback) {
  // A key stored with an empty value counts as found: the caller gets the empty text, not the
  // fallback.
  const auto it = values_.find({section, key});
  return it == values_.end() ? fallback : it->second;
}

bool IniSettingsStore::Contains(const std::string& section,
                                const std::string& key) {
  return values_.count({section, key}) != 0;
}

void IniSettingsStore::Write(const std::string& section, const std::string& key,
                             const std::string& value) {
  values_[{section, key}] = value;
}

}  // namespace corvane
