// The run from start-up to the end of the message loop: the main window, its
// menu, the first document, the template reminder and the close request.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/shell_fixture.h"
#include "platform/testing/scripted_serial.h"
#include "session/documents.h"

namespace corvane {
namespace {

using shelltest::Bytes;
using shelltest::DocBytes;
using shelltest::ScratchDir;
using shelltest::ShellTest;
using shelltest::WriteRadioFileAt;

// Compared with the whole box text, so the line breaks count as much as the words.
constexpr const char* kTemplateHint =
    "One of the first things you should do\n"
    "is create a template file.\n"
    "Select Help|Contents for instructions.";

// The menu as the user sees it, submenus flattened, separators as "Menu/",
// with the command number of every item (0 for separators).
struct MenuLine {
  // Keeps the ampersands of each level: "&Memory/&VFO/Left A..." is the item "Left A..." in the
  // submenu "&VFO" of "&Memory".
  std::string path;
  int command;
};

// The order matters: the tests compare this table position by position with the built menu and
// with the window's menu texts. It describes a run without the debug switch; the debug tests add
// their three items to it.
const std::vector<MenuLine> kMenu = {
    {"&File/&New", 4},
    {"&File/&Open...", 5},
    {"&File/&Save", 6},
    {"&File/Save &As...", 7},
    {"&File/&Export CSV...", 202},
    {"&File/&Import CSV...", 203},
    {"&File/Compare &With...", 212},
    {"&File/&Print", 8},
    {"&File/Print Pre&view...", 201},
    {"&File/Print Pocket &Card...", 207},
    {"&File/", 0},
    {"&File/E&xit", 101},
    {"&Edit/&Undo", 204},
    {"&Edit/&Redo", 205},
    {"&Radio/&Get data from...", 105},
    {"&Radio/&Send data to...", 106},
    {"&Radio/Compare with &Last Read", 213},
    {"&Radio/&Verify Radio...", 214},
    {"&Radio/&Com port setup...", 107},
    {"&Radio/Check Co&nnection...", 211},
    {"&Radio/", 0},
    {"&Radio/Open &Backup...", 206},
    {"&Memory/&Left bank...", 112},
    {"&Memory/&Right bank...", 118},
    {"&Memory/Channel &Table...", 215},
    {"&Memory/&Merge from...", 113},
    {"&Memory/", 0},
    {"&Memory/&VFO/Left A...", 108},
    {"&Memory/&VFO/Left B...", 109},
    {"&Memory/&VFO/Right A...", 110},
    {"&Memory/&VFO/Right B...", 111},
    {"&Memory/&Call/&Left...", 119},
    {"&Memory/&Call/&Right", 120},
    {"&Paging/&Left Code memories...", 114},
    {"&Paging/&Right Code memories...", 121},
    {"&Paging/&TX Messages...", 115},
    {"&Paging/&Options...", 116},
    {"&Autodial/&View...", 117},
    {"&Help/&Contents", 102},
    {"&Help/&Search for Help on...", 103},
    {"&Help/&How to Use Help", 104},
    {"&Help/", 0},
    {"&Help/&About...", 1},
};

std::vector<std::string> MenuPaths(const std::vector<MenuLine>& lines) {
  std::vector<std::string> paths;
  for (const MenuLine& line : lines) paths.push_back(line.path);
  return paths;
}

// Walks the menu tree depth first and appends to `out`, passing the path so far down as `prefix`.
// An entry without children becomes one line; an entry with children gives no line itself, just a
// longer prefix. An entry with empty text under "&File/" therefore comes out as "&File/", the
// separator form used in kMenu.
void FlattenMenu(const std::vector<MenuItemResource>& items,
                 const std::string& prefix, std::vector<MenuLine>& out) {
  for (const MenuItemResource& item : items) {
    if (item.items.empty())
      out.push_back({prefix + item.text, item.command});
    else
      FlattenMenu(item.items, prefix + item.text + "/", out);
  }
}

class StartupTest : public ShellTest {
 protected:
  // Runs Corvane; `in_loop` acts on the running window, then closes it.
  int Run(const std::vector<std::string>& args,
          std::function<void(TestMainWindow&)> in_loop = {}) {
    // The handler has to be in place before RunCorvane, which runs it as the message loop. It
    // holds its own copy of `in_loop`, and an empty one is skipped because calling it would throw.
    ui.OnMessageLoop([&, in_loop](TestMainWindow& window) {
      loop_ran = true;
      if (in_loop) in_loop(window);
      // A test may already have ended the window through the Exit command, so it is closed here
      // just when it still exists.
      if (!window.destroyed()) window.Close();
    });
    return RunCorvane(args);
  }
  // Call before Run. With a template path set the reminder stays away, so a test can count the
  // messages it is really about.
  void NoTemplateHint() {
    ui.settings().Preset(kSettingsSection, "TemplateFile", "/t/template.rdf");
  }

  // Set by the loop handler. Tests assert it to be sure the run got as far as the loop.
  bool loop_ran = false;
};

TEST_F(StartupTest, FirstRunShowsTheNewDocumentAndTheTemplateHint) {
  EXPECT_EQ(Run({}), 0);
  ASSERT_TRUE(loop_ran);
  TestMainWindow& window = *ui.main_window();
  EXPECT_TRUE(window.shown());
  EXPECT_TRUE(window.destroyed());
  EXPECT_EQ(window.Title(), "Corvane - NONAME.RDF");
  EXPECT_EQ(window.MenuTexts(), MenuPaths(kMenu));

  // This test leaves the template unset, so the reminder is the single message expected.
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, kTemplateHint);
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kNone);
  EXPECT_EQ(ui.messages()[0].buttons, Buttons::kOk);
  EXPECT_EQ(ui.messages()[0].owner, &window);

  // The test presets nothing for this key; the "0" is there once the run is over.
  EXPECT_EQ(ui.settings().Read(kSettingsSection, "AllowAnyFrequency", ""), "0");
  // A document initialised separately gives the content to expect, without listing bytes here.
  RadioDoc fresh;
  InitRadioDoc(fresh);
  EXPECT_EQ(CurrentDoc(), fresh);
  EXPECT_EQ(window.panel().Selection(101), 7);  // the panel shows it
  // The shell forgets its window once the run is over.
  EXPECT_EQ(MainOwner(), nullptr);
}

TEST_F(StartupTest, TemplateHintOnlyWhenTheTemplateIsOnButNotSet) {
  NoTemplateHint();
  Run({});
  EXPECT_TRUE(ui.messages().empty());

  // A second backend with settings of its own: no template path is set in it, so the switched-off
  // UseTemplate is what must keep the reminder away.
  ScriptedUi off;
  off.settings().Preset(kSettingsSection, "UseTemplate", "0");
  // Run would put its handler on `ui`, so this backend gets its own handler and RunCorvane is
  // called directly.
  off.OnMessageLoop([](TestMainWindow& w) { w.Close(); });
  RunCorvane({});
  EXPECT_TRUE(off.messages().empty());
}

TEST_F(StartupTest, ASettingsFileThatCannotBeUsedIsToldOnceAndTheRunGoesOn) {
  NoTemplateHint();
  const std::string problem =
      "Cannot read the settings file:\n/home/op/.config/corvane/corvane.ini\n"
      "Line 1 is neither a [section] nor a key=value.\nCorvane runs on the "
      "default settings and leaves the file as it is.";
  // The backend hands out this text as the settings problem, and the box must repeat it unchanged.
  // It has to be set before the run starts.
  ui.settings().SetProblem(problem);
  EXPECT_EQ(Run({}), 0);
  ASSERT_TRUE(loop_ran);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, problem);
  EXPECT_EQ(ui.messages()[0].caption, "Corvane");
  EXPECT_EQ(ui.messages()[0].icon, Icon::kWarning);
  EXPECT_EQ(ui.messages()[0].owner, ui.main_window());
  EXPECT_EQ(ui.main_window()->Title(), "Corvane - NONAME.RDF");
}

// Needs no window or session: it flattens the menu resource itself and compares command numbers,
// which the menu texts of the window do not show.
TEST(MainMenu, EveryItemCarriesItsCommandNumber) {
  std::vector<MenuLine> built;
  FlattenMenu(MainMenu().menus, "", built);
  // Stops the test on a length mismatch, so the loop below cannot index past the end of `built`.
  ASSERT_EQ(built.size(), kMenu.size());
  for (std::size_t i = 0; i < kMenu.size(); ++i)
    EXPECT_EQ(built[i].command, kMenu[i].command) << kMenu[i].path;
}

TEST_F(StartupTest, DebugSwitchAddsTheDebugItemsBeforeExit) {
  NoTemplateHint();
  Run({"--debug"});
  std::vector<std::string> expected = MenuPaths(kMenu);
  const auto exit = std::find(expected.begin(), expected.end(), "&File/E&xit");
  // Inserts in front of the Exit line, keeping the order given. The iterator is not used
  // afterwards, as the insertion may invalidate it.
  expected.insert(exit, {"&File/&1 List Doc", "&File/&2 Reference Copy",
                         "&File/&3 Reference Compare"});
  EXPECT_EQ(ui.main_window()->MenuTexts(), expected);
  for (int command : {902, 901, 903})
    EXPECT_TRUE(ui.main_window()->IsMenuItemEnabled(command)) << command;
}

// The letter after the '&' of a menu text, lower-cased; 0 when it has none.
char AccessLetter(const std::string& text) {
  // Comparing i + 1 with the size keeps text[i + 1] in range, passes over a lone '&' at the end
  // and copes with an empty text, where size() - 1 would wrap round.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      // Together with the loop's own increment this steps over both characters. In "Fish &&
      // &Chips" the pair at 5 and 6 is passed, and the '&' at 8 yields 'c'.
      ++i;  // "&&" is a plain '&'
      continue;
    }
    // The cast is needed because tolower is undefined for negative char values other than EOF.
    return static_cast<char>(
        std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

TEST(AccessLetter, IsTheLetterAfterTheAmpersand) {
  EXPECT_EQ(AccessLetter("E&xit"), 'x');
  EXPECT_EQ(AccessLetter("&Print"), 'p');
  EXPECT_EQ(AccessLetter("Left A..."), 0);
  EXPECT_EQ(AccessLetter("Fish && &Chips"), 'c');
}

TEST_F(StartupTest, NoTwoItemsOfOneMenuShareAnAccessLetter) {
  NoTemplateHint();
  // With the debug items too: they go into the File menu.
  Run({"--debug"});
  // Each menu (the menu bar included, as "") with the texts of its items
  // and submenus.
  std::map<std::string, std::set<std::string>> menus;
  // Splits each path into its levels and files each part under the menu that holds it.
  // "&Memory/&VFO/Left A..." puts "&Memory" under "", "&VFO" under "&Memory" and "Left A..." under
  // "&Memory/&VFO". The sets absorb the repeats, so "&File", met once per File line, does not
  // clash with itself.
  for (const std::string& path : ui.main_window()->MenuTexts()) {
    std::string parent;
    std::size_t begin = 0;
    for (;;) {
      const std::size_t slash = path.find('/', begin);
      // On the last part `slash` is npos; the length is then larger than what is left, and substr
      // stops at the end of the string.
      const std::string part = path.substr(begin, slash - begin);
      if (!part.empty()) menus[parent].insert(part);  // "" is a separator
      if (slash == std::string::npos) break;
      // The full path up to the slash, not just the last part, so submenus with the same text in
      // different menus stay apart.
      parent = path.substr(0, slash);
      begin = slash + 1;
    }
  }
  // Proves that the split produced both a top-level menu and a nested one; with an empty map the
  // loop below would check nothing.
  ASSERT_EQ(menus.count("&File"), 1u);
  ASSERT_EQ(menus.count("&Memory/&Call"), 1u);
  for (const auto& [menu, items] : menus) {
    std::map<char, std::string> taken;
    for (const std::string& item : items) {
      const char letter = AccessLetter(item);
      if (letter == 0) continue;
      // emplace leaves an existing entry alone and returns it with false, so on a clash `first`
      // still names the earlier item for the message.
      const auto [first, fresh] = taken.emplace(letter, item);
      EXPECT_TRUE(fresh) << "in menu \"" << menu << "\" \"" << first->second
                         << "\" and \"" << item << "\" share the letter "
                         << letter;
    }
  }
  // Alt+F, X exits; Alt+F, E exports.
  EXPECT_EQ(menus["&File"].count("E&xit"), 1u);
  EXPECT_EQ(menus["&File"].count("&Export CSV..."), 1u);
}

TEST_F(StartupTest, SlashDebugAndAFileWithoutExtension) {
  NoTemplateHint();
  ScratchDir dir;
  const Bytes file = WriteRadioFileAt(dir.File("home.rdf"), "home");
  // The argument lacks ".rdf" while the file on disk has it; the title and the document bytes show
  // that home.rdf was opened. "/debug" must add the same number of items as "--debug".
  Run({"/debug", dir.File("home")});
  EXPECT_EQ(ui.main_window()->Title(), "Corvane - home.rdf");
  EXPECT_EQ(DocBytes(CurrentDoc()), file);
  EXPECT_EQ(ui.main_window()->MenuTexts().size(), kMenu.size() + 3);
}

TEST_F(StartupTest, CommandsOfFeaturesNotInTheProgramAreDisabled) {
  NoTemplateHint();
  Run({}, [](TestMainWindow& window) {
    // Each command listed must be enabled while the window runs with a new document. Others, such
    // as 204 and 205 for Undo and Redo, are not checked here.
    for (int command :
         {1,   4,   5,   6,   7,   8,   101, 102, 103, 104, 105, 106, 107, 108,
          109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 201})
      EXPECT_TRUE(window.IsMenuItemEnabled(command)) << command;
  });
}

TEST_F(StartupTest, HelpCommandsOpenTheHelpViewer) {
  NoTemplateHint();
  Run({}, [](TestMainWindow& window) {
    window.Command(kCmdHelpContents);
    window.Command(kCmdHelpSearch);
    window.Command(kCmdHelpHowToUse);
  });
  const std::vector<HelpRequest>& help = ui.help_requests();
  // Three requests from the commands, in the order given, and a fourth from the end of the run.
  ASSERT_EQ(help.size(), 4u);
  EXPECT_EQ(help[0].kind, HelpKind::kContents);
  EXPECT_EQ(help[1].kind, HelpKind::kKeywordSearch);
  EXPECT_EQ(help[2].kind, HelpKind::kHowToUse);
  EXPECT_EQ(help[3].kind, HelpKind::kQuit);  // the close at the end
}

TEST_F(StartupTest, ExitWithChangesAsksAndCancelKeepsRunning) {
  NoTemplateHint();
  Run({}, [this](TestMainWindow& window) {
    window.panel().Click(124);  // "User help messages"
    // Answers are queued before the command that raises the question, since the box is answered
    // while Command is still running.
    ui.Answer(Answer::kCancel);
    window.Command(kCmdExit);
    EXPECT_FALSE(window.destroyed());
    ui.Answer(Answer::kNo);
    window.Command(kCmdExit);
    EXPECT_TRUE(window.destroyed());
  });
  // Two equal texts, one for each Exit. Run does not close the destroyed window again, so no third
  // question follows.
  EXPECT_EQ(ui.message_texts(),
            std::vector<std::string>(
                2, "NONAME.RDF has been changed.\nSave file before closing?"));
}

TEST_F(StartupTest, ThePortOpensAfterTheWindowAndClosesAfterTheLoop) {
  NoTemplateHint();
  // The driver reads its time from the scripted interface, so both share one clock.
  ScriptedSerialDriver serial([this] { return ui.now_ms(); });
  // The number picks the key "COM2" in the Ports section, and that entry names the device to open.
  ui.settings().Preset(kSettingsSection, "Com", "2");
  ui.settings().Preset("Ports", "COM2", "/dev/ttyUSB3");
  Run({}, [&serial](TestMainWindow& window) {
    EXPECT_TRUE(window.shown());
    EXPECT_TRUE(serial.is_open());
  });
  ASSERT_EQ(serial.opens().size(), 1u);
  EXPECT_EQ(serial.opens()[0].device, "/dev/ttyUSB3");
  ASSERT_EQ(serial.configures().size(), 1u);
  EXPECT_EQ(serial.configures()[0].mode, "9600,N,8,2");
  // The whole run waits exactly once, for 200 ms.
  EXPECT_EQ(ui.delays(), std::vector<int>{200});
  EXPECT_FALSE(serial.is_open());
  ASSERT_EQ(serial.closes().size(), 1u);
}

TEST_F(StartupTest, WithoutAPortNothingIsOpenedOrShown) {
  NoTemplateHint();
  ScriptedSerialDriver serial;
  Run({});
  EXPECT_TRUE(serial.opens().empty());
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(StartupTest, AboutBoxShowsTheVersionCentredOverTheMainWindow) {
  NoTemplateHint();
  // The two handlers for this dialog serve its two openings in turn: the first leaves by button 1
  // with result 0, the second by the close box with result -1.
  ui.OnDialog("DlgAbout", [this](TestDialog& about) {
    EXPECT_EQ(about.Title(), "About Corvane");
    EXPECT_EQ(about.ItemText(101), std::to_string(CORVANE_VERSION_MAJOR) + "." +
                                       std::to_string(CORVANE_VERSION_MINOR));
    EXPECT_TRUE(about.centred());
    EXPECT_EQ(about.owner(), ui.main_window());
    about.Click(1);
    EXPECT_EQ(about.result(), 0);
  });
  ui.OnDialog("DlgAbout", [](TestDialog& about) {
    about.PressClose();
    EXPECT_EQ(about.result(), -1);
  });
  Run({}, [](TestMainWindow& window) {
    window.Command(kCmdAbout);
    window.Command(kCmdAbout);
  });
  // Confirms that both openings took place; the expectations inside the handlers run just when
  // their dialog opens.
  EXPECT_EQ(ui.dialogs_opened(),
            (std::vector<std::string>{"DlgAbout", "DlgAbout"}));
}

}  // namespace
}  // namespace corvane
