// The operator's language: every text the operator reads is looked up in the
// catalog `corvane` (GNU gettext, glibc's libintl) where it is shown. In an
// English, C or unset locale, and for any text the catalog lacks, the lookup
// gives the English text unchanged.
//
// Texts are written in English in the sources. A text shown as it stands is
// passed through Tr; a text with values in it through TrFormat, whose format
// is a printf format (a translation may take the values in another order
// with %1$s, %2$d); a text kept in a table and looked up where it is shown
// is marked with TrLater, so that the template collects it. A comment that
// starts with "Translators:" right above a lookup goes into the template.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

namespace corvane {

inline constexpr const char* kTextDomain = "corvane";

// The text in the operator's language.
const char* Tr(const char* text);
std::string Tr(const std::string& text);

// The text in the operator's language where the same English text means
// something else elsewhere: looked up in `context` ("printout" for a printed
// page, where "Page" alone is the paging of a channel). Without a translation
// in that context the English text.
const char* TrContext(const char* context, const char* text);

// The joiners of sentences built from pieces, in the operator's language:
// between the items of a list (", ") and at the end of a sentence (".").
const char* ListSeparator();
const char* SentenceEnd();

// The form of a text for the count `n` ("%d channel", "%d channels").
const char* TrPlural(const char* singular, const char* plural, unsigned long n);

// Marks `text` for the template without looking it up: for tables and
// constants whose texts are looked up where they are shown.
constexpr const char* TrLater(const char* text) { return text; }

// A text with several lines, each looked up on its own (a message whose
// lines were joined), after the whole text was looked up first.
std::string TrLines(const std::string& text);

// printf into a string. Numbers are written the C way (146.520) whatever the
// operator's language: the program never formats numbers by the locale.
std::string FormatText(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

namespace translation_detail {
inline const char* Arg(const std::string& value) { return value.c_str(); }
inline const char* Arg(const char* value) { return value; }
inline const char* Arg(char* value) { return value; }
template <typename T>
T Arg(T value) {
  static_assert(std::is_arithmetic<T>::value,
                "TrFormat takes numbers, C strings and std::string");
  return value;
}
std::string FormatTranslated(const char* format, ...);
}  // namespace translation_detail

// The looked-up `format` with `args` in it ("Channel %d" -> "Kanal %d").
template <typename... Args>
std::string TrFormat(const char* format, const Args&... args) {
  return translation_detail::FormatTranslated(Tr(format),
                                              translation_detail::Arg(args)...);
}

// The looked-up form of `singular` or `plural` for the count `n`, as the
// operator's language forms it, with `args` in it.
template <typename... Args>
std::string TrFormatPlural(unsigned long n, const char* singular,
                           const char* plural, const Args&... args) {
  return translation_detail::FormatTranslated(TrPlural(singular, plural, n),
                                              translation_detail::Arg(args)...);
}

// Where the catalogs of a run are found and which language is shown:
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG as every program does (also
// when the locale of that language is not installed: the catalog is UTF-8
// either way), and reads the catalogs from `locale_dir` (the build folder's
// locale/, or the installed share/locale). Only the messages take the
// operator's locale here; numbers stay in the C form. Call once at
// start-up, before any text is shown.
void StartTranslations(const std::string& locale_dir);

// The folder of the catalogs for the program at `executable_path`: the
// build folder's locale/ when run from there, else the installed one.
std::string CatalogFolderFor(const std::string& executable_path);
// The same for the program of this run.
std::string ThisProgramsCatalogFolder();

// The operator's languages, most wanted first ("de_DE", "de"), from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG; empty for English, C or unset.
std::vector<std::string> OperatorLanguages();

// Puts numbers back to the C form after a toolkit set the locale from the
// environment (Qt does when its application starts).
void KeepNumbersInCForm();

}  // namespace corvane
