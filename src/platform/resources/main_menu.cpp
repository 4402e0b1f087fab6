// MainMenu: the menu bar of the main window with every command number.
#include "platform/resources/resources.h"

namespace corvane {
namespace {

// A plain command: its `items` are left unset, which sets it apart from a submenu.
MenuItemResource Item(const std::string& text, int command) {
  MenuItemResource item;
  item.text = text;
  item.command = command;
  return item;
}

// A separator is an item left at its defaults, with neither a text nor a command set.
MenuItemResource Separator() { return MenuItemResource{}; }

// Makes both the top-level menus and the submenus nested in them, such as VFO and Call under
// Memory. The entry's own command is left unset, since only the items inside it carry one.
MenuItemResource Menu(const std::string& text,
                      std::vector<MenuItemResource> items) {
  MenuItemResource menu;
  menu.text = text;
  menu.items = std::move(items);
  return menu;
}

// Each command number occurs once in the whole tree, and the numbers do not follow the order on
// screen: 118 stands between 112 and 113. Moving an item is therefore harmless to its command,
// while renumbering it is not. Within a menu the & letters differ too, which is why "Print
// Pre&view..." uses V beside "&Print".
MenuResource Build() {
  MenuResource m;
  m.name = "MainMenu";
  m.menus = {
      Menu("&File",
           {Item("&New", 4), Item("&Open...", 5), Item("&Save", 6),
            Item("Save &As...", 7), Item("&Print", 8),
            Item("Print Pre&view...", 201), Separator(), Item("E&xit", 101)}),
      // Undo (204) and Redo (205) are Corvane's own; their texts name the
      // step they take.
      Menu("&Edit", {Item("&Undo", 204), Item("&Redo", 205)}),
      Menu("&Radio",
           {Item("&Get data from...", 105), Item("&Send data to...", 106),
            Item("&Com port setup...", 107), Separator(),
            Item("Open &Backup...", 206)}),
      Menu("&Memory",
           {Item("&Left bank...", 112), Item("&Right bank...", 118),
            Item("&Merge from...", 113), Separator(),
            Menu("&VFO", {Item("Left A...", 108), Item("Left B...", 109),
                          Item("Right A...", 110), Item("Right B...", 111)}),
            Menu("&Call", {Item("&Left...", 119), Item("&Right", 120)})}),
      Menu("&Paging", {Item("&Left Code memories...", 114),
                       Item("&Right Code memories...", 121),
                       Item("&TX Messages...", 115), Item("&Options...", 116)}),
      Menu("&Autodial", {Item("&View...", 117)}),
      Menu("&Help",
           {Item("&Contents", 102), Item("&Search for Help on...", 103),
            Item("&How to Use Help", 104), Separator(), Item("&About...", 1)}),
  };
  // Shortcuts are tied to items by command number, so 204 and 205 must stay equal to the numbers
  // of Undo and Redo above. One command may have several key combinations, as Redo does.
  m.shortcuts = {{204, {"Ctrl+Z"}}, {205, {"Ctrl+Shift+Z", "Ctrl+Y"}}};
  return m;
}

}  // namespace

const MenuResource& MainMenu() {
  static const MenuResource resource = Build();
  return resource;
}

}  // namespace corvane
