/*
 * Checks how settings are read from an INI file. Raw values are unescaped on their own first, then
 * a small file goes through a store and is queried by section and key, and last the default path
 * is worked out from the environment. Writes change only what the store answers, so the file must
 * come out byte for byte as it went in.
 */
#include "platform/terminal/ini_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/testing/scratch_folder.h"

namespace corvane {
namespace {

TEST(IniSettings, ValuesAreReadAsQtWritesThem) {
  // The raw column is what the file holds, after C++ has halved its backslashes: caf\xe9 is code
  // point E9, which becomes the two UTF-8 bytes C3 A9.
  const struct {
    const char* raw;
    const char* value;
  } cases[] = {
      {"/home/op/radio.rdf", "/home/op/radio.rdf"},
      {"  1  ", "1"},
      {"\"  padded \"", "  padded "},
      {"\"a, b\"", "a, b"},
      {"a, b", "a, b"},  // a list to Qt: the text as it stands
      {"C:\\\\RADIO\\\\FT51.RDF", "C:\\RADIO\\FT51.RDF"},
      {"tab\\there", "tab\there"},
      {"caf\\xe9", "caf\xc3\xa9"},
      {"\\x20ac", "\xe2\x82\xac"},
      {"@@home", "@home"},
      {"@ByteArray(raw)", "raw"},
      {"My Radio.rdf", "My Radio.rdf"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnescapeIniValue(c.raw), c.value) << c.raw;
}

TEST(IniSettings, SectionsKeysAndWritesThatStayInMemory) {
  ScratchFolder scratch("corvane-ini");
  const std::string path = scratch.File("corvane.ini");
  // A byte order mark, one CRLF ending, a note, spaces around an equals sign and a %20 in a
  // section name must not show in the values read below.
  const std::string text =
      "\xEF\xBB\xBF[Corvane]\nCom=3\r\nTemplateFile=/t/a b.rdf\n; a note\n"
      "\n[Ports]\nCOM3 = /dev/ttyUSB1\n[Other%20Part]\nCom=9\n";
  WriteFileText(path, text);
  IniSettingsStore store(path);
  EXPECT_EQ(store.Read("Corvane", "Com", "0"), "3");
  EXPECT_EQ(store.Read("Corvane", "TemplateFile", ""), "/t/a b.rdf");
  EXPECT_EQ(store.Read("Ports", "COM3", ""), "/dev/ttyUSB1");
  EXPECT_EQ(store.Read("Other Part", "Com", ""), "9");
  EXPECT_FALSE(store.Contains("Corvane", "DataDir"));
  EXPECT_EQ(store.Read("Corvane", "DataDir", "fallback"), "fallback");

  store.Write("Corvane", "Com", "5");
  EXPECT_EQ(store.Read("Corvane", "Com", "0"), "5");
  const std::string after = ReadFileText(path);
  EXPECT_EQ(after, text);
}

TEST(IniSettings, MissingFileIsEmpty) {
  IniSettingsStore store("/nonexistent/corvane.ini");
  EXPECT_FALSE(store.Contains("Corvane", "Com"));
}

TEST(IniSettings, PathFollowsTheConfigHome) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied, because the setenv calls below may invalidate the pointer getenv gave.
  const std::string keep = saved != nullptr ? saved : "";
  const char* saved_home = std::getenv("HOME");
  const std::string keep_home = saved_home != nullptr ? saved_home : "";
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(DefaultIniSettingsPath(), "/cfg/corvane/corvane.ini");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  ::setenv("HOME", "/home/op", 1);
  // A relative XDG_CONFIG_HOME is ignored, so the path falls back to .config under HOME.
  EXPECT_EQ(DefaultIniSettingsPath(), "/home/op/.config/corvane/corvane.ini");
  if (saved != nullptr)
    ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
  if (saved_home != nullptr)
    ::setenv("HOME", keep_home.c_str(), 1);
  else
    ::unsetenv("HOME");
}

}  // namespace
}  // namespace corvane
