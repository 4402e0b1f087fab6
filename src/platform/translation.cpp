#include "platform/translation.h"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace corvane {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// "de_DE.UTF-8@euro" -> "de_DE"; "C", "POSIX" and their forms -> "".
std::string LanguageOfLocale(const std::string& locale) {
  std::string language = locale.substr(0, locale.find_first_of(".@"));
  if (language == "C" || language == "POSIX") return std::string();
  return language;
}

void AddLanguage(std::vector<std::string>& languages,
                 const std::string& language) {
  if (language.empty()) return;
  for (const std::string& known : languages)
    if (known == language) return;
  languages.push_back(language);
}

std::string FormatList(const char* format, va_list args) {
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return std::string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(&text[0], text.size(), format, args);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

}  // namespace

const char* Tr(const char* text) {
  // An empty msgid would give the catalog's header.
  if (text == nullptr || *text == '\0') return text;
  return dgettext(kTextDomain, text);
}

std::string Tr(const std::string& text) { return Tr(text.c_str()); }

const char* TrContext(const char* context, const char* text) {
  if (text == nullptr || *text == '\0') return text;
  // The catalog keeps a text of a context as the context, the byte 4 and
  // the text.
  const std::string key = std::string(context) + '\004' + text;
  const char* found = dgettext(kTextDomain, key.c_str());
  return found == key.c_str() ? text : found;
}

// Translators: between the items of a list ("/dev/ttyUSB0, /dev/ttyS0").
const char* ListSeparator() { return TrContext("joiner", ", "); }

// Translators: the end of a sentence built from pieces.
const char* SentenceEnd() { return TrContext("joiner", "."); }

const char* TrPlural(const char* singular, const char* plural,
                     unsigned long n) {
  return dngettext(kTextDomain, singular, plural, n);
}

std::string TrLines(const std::string& text) {
  const char* whole = Tr(text.c_str());
  if (whole != text.c_str() && text != whole) return whole;
  if (text.find('\n') == std::string::npos) return text;
  std::string shown;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    shown += Tr(text.substr(start, end - start));
    if (end == std::string::npos) break;
    shown += '\n';
    start = end + 1;
  }
  return shown;
}

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatList(format, args);
  va_end(args);
  return text;
}

namespace translation_detail {
std::string FormatTranslated(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = FormatList(format, args);
  va_end(args);
  return text;
}
}  // namespace translation_detail

std::vector<std::string> OperatorLanguages() {
  std::vector<std::string> languages;
  std::string locale = Environment("LC_ALL");
  if (locale.empty()) locale = Environment("LC_MESSAGES");
  if (locale.empty()) locale = Environment("LANG");
  // As gettext does: LANGUAGE counts unless the locale is set to C itself.
  if (locale != "C" && locale != "POSIX") {
    const std::string list = Environment("LANGUAGE");
    std::size_t start = 0;
    while (!list.empty()) {
      const std::size_t end = list.find(':', start);
      AddLanguage(languages, LanguageOfLocale(list.substr(start, end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  AddLanguage(languages, LanguageOfLocale(locale));
  // Each language is followed by its language without the country.
  std::vector<std::string> with_bases;
  for (const std::string& language : languages) {
    AddLanguage(with_bases, language);
    AddLanguage(with_bases, language.substr(0, language.find('_')));
  }
  return with_bases;
}

void StartTranslations(const std::string& locale_dir) {
  const char* chosen = std::setlocale(LC_MESSAGES, "");
  const std::vector<std::string> languages = OperatorLanguages();
  // gettext ignores LANGUAGE while the messages locale is C, and a language
  // whose locale is not installed leaves it C: the catalogs are UTF-8, so
  // the UTF-8 C locale with the languages named in LANGUAGE serves as well.
  if (!languages.empty() &&
      (chosen == nullptr || std::strcmp(chosen, "C") == 0 ||
       std::strcmp(chosen, "POSIX") == 0)) {
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    std::string list;
    for (const std::string& language : languages)
      list += (list.empty() ? "" : ":") + language;
    ::setenv("LANGUAGE", list.c_str(), 1);
  }
  bindtextdomain(kTextDomain, locale_dir.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
  // The system's own reasons (strerror) come in the same language from the
  // C library's catalog: in UTF-8 too, whatever character set the locale
  // has, so that they are not turned into question marks.
  bind_textdomain_codeset("libc", "UTF-8");
}

std::string CatalogFolderFor(const std::string& executable_path) {
  const std::string folder = FolderOf(executable_path);
  // The build folder holds the compiled catalogs beside the programs.
  if (IsFile(folder + "/CMakeCache.txt") && IsFolder(folder + "/locale"))
    return folder + "/locale";
  const std::string installed = FolderOf(folder) + "/share/locale";
  if (IsFolder(installed)) return installed;
  return CORVANE_LOCALE_DIR;
}

std::string ThisProgramsCatalogFolder() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return CORVANE_LOCALE_DIR;
  return CatalogFolderFor(std::string(path, static_cast<std::size_t>(length)));
}

void KeepNumbersInCForm() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace corvane
