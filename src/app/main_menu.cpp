/*
 * Builds the main window's menu as a plain data tree and hands out one shared copy of it. Small
 * helpers make the leaves, dividers and nested menus, Build arranges them and adds the keyboard
 * shortcuts, and MainMenu keeps the result. Start-up passes it to the window, which reports a
 * chosen item by its command number alone, so an item works only if the command dispatch knows its
 * number.
 */
#include "app/main_menu.h"

#include <string>
#include <vector>

#include "app/menu_commands.h"

namespace corvane {
namespace {

MenuItemResource Item(const std::string& text, int command) {
  MenuItemResource item;
  item.text = text;
  item.command = command;
  return item;
}

MenuItemResource Separator() { return MenuItemResource{}; }

// Serves the menus of the bar and the submenus inside them alike, such as "&VFO" within "&Memory".
// Only text and items are filled in; command keeps its default, since a menu opens instead of
// running something.
MenuItemResource Menu(const std::string& text,
                      std::vector<MenuItemResource> items) {
  MenuItemResource menu;
  menu.text = text;
  menu.items = std::move(items);
  return menu;
}

// The letter after "&" is the item's access key, and it differs between the items of one menu:
// Save takes S, so Save As takes A and Exit takes x. A new item needs a letter still free in its
// menu.
MenuResource Build() {
  MenuResource m;
  m.name = "MainMenu";
  m.menus = {
      Menu("&File", {Item("&New", kCmdNew), Item("&Open...", kCmdOpen),
                     Item("&Save", kCmdSave), Item("Save &As...", kCmdSaveAs),
                     Item("&Export CSV...", kCmdExportCsv),
                     Item("&Import CSV...", kCmdImportCsv),
                     Item("Compare &With...", kCmdCompareWith),
                     Item("&Print", kCmdPrint),
                     Item("Print Pre&view...", kCmdPrintPreview),
                     Item("Print Pocket &Card...", kCmdPrintPocketCard),
                     Separator(), Item("E&xit", kCmdExit)}),
      // Undo and Redo are Corvane's own; their texts name the step they
      // take.
      Menu("&Edit", {Item("&Undo", kCmdUndo), Item("&Redo", kCmdRedo)}),
      Menu("&Radio", {Item("&Get data from...", kCmdGetData),
                      Item("&Send data to...", kCmdSendData),
                      Item("Compare with &Last Read", kCmdCompareWithLastRead),
                      Item("&Verify Radio...", kCmdVerifyRadio),
                      Item("&Com port setup...", kCmdPortSetup),
                      Item("Check Co&nnection...", kCmdCheckConnection),
                      Separator(), Item("Open &Backup...", kCmdOpenBackup)}),
      Menu("&Memory", {Item("&Left bank...", kCmdLeftBank),
                       Item("&Right bank...", kCmdRightBank),
                       Item("Channel &Table...", kCmdChannelTable),
                       Item("&Merge from...", kCmdMerge), Separator(),
                       Menu("&VFO", {Item("Left A...", kCmdVfoLeftA),
                                     Item("Left B...", kCmdVfoLeftB),
                                     Item("Right A...", kCmdVfoRightA),
                                     Item("Right B...", kCmdVfoRightB)}),
                       Menu("&Call", {Item("&Left...", kCmdCallLeft),
                                      Item("&Right", kCmdCallRight)})}),
      Menu("&Paging", {Item("&Left Code memories...", kCmdPageCodesLeft),
                       Item("&Right Code memories...", kCmdPageCodesRight),
                       Item("&TX Messages...", kCmdTxMessages),
                       Item("&Options...", kCmdPagingOptions)}),
      Menu("&Autodial", {Item("&View...", kCmdAutodial)}),
      Menu("&Help", {Item("&Contents", kCmdHelpContents),
                     Item("&Search for Help on...", kCmdHelpSearch),
                     Item("&How to Use Help", kCmdHelpHowToUse), Separator(),
                     Item("&About...", kCmdAbout)}),
  };
  // Shortcuts are tied to command numbers, not to menu positions, so items can move without
  // touching this list. One command may have several keys, as Redo does.
  m.shortcuts = {{kCmdHelpContents, {"F1"}},
                 {kCmdUndo, {"Ctrl+Z"}},
                 {kCmdRedo, {"Ctrl+Shift+Z", "Ctrl+Y"}}};
  return m;
}

}  // namespace

const MenuResource& MainMenu() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. Debug items are inserted into the window, not into this resource.
  static const MenuResource resource = Build();
  return resource;
}

}  // namespace corvane
