// Dialog and menu resources as data. One resource table is the single source
// of truth for a dialog: the Qt backend builds its widgets from it, and the
// scripted test backend knows the controls from it.
#pragma once

#include <string>
#include <vector>

namespace corvane {

enum class ControlKind {
  kButton,           // push button
  kDefaultButton,    // push button that Enter presses
  kCheckBox,         // toggles itself when clicked
  kRadioButton,      // exclusive within its group box
  kEdit,             // single-line edit field
  kDropDownList,     // drop-down list without edit field
  kComboBox,         // drop-down list with an edit field
  kListBox,          // list box (tab stops, selection, double click)
  kStatic,           // static text
  kGroupBox,         // frame with a caption around other controls
  kOwnerDrawButton,  // disabled button drawn by the dialog procedure
  kGrid,  // rows of cells under column headings (the entries), edited in place
};

// Place of a control in the grid of the group box it sits in (or of the
// dialog itself). Cells are laid out in reading order: row, then column.
struct Cell {
  int row = 0;
  int col = 0;
  int row_span = 1;
  int col_span = 1;
};

// Control numbers of static texts and group boxes that no procedure
// addresses are taken from this range; they only serve the layout.
inline constexpr int kLayoutIdBase = 9000;

struct ControlResource {
  int id = 0;  // control number (1 OK, 2 Cancel, 998 Help, 101...)
  ControlKind kind = ControlKind::kStatic;
  std::string caption;  // caption of buttons, boxes, statics and groups
  int group = 0;        // id of the enclosing group box; 0 = the dialog
  Cell cell;
  std::string label;  // text of the label beside an edit field or list
  std::vector<std::string> entries;  // fixed entries, filled when built
  int limit = 0;                // text length limit of an edit field; 0 = none
  bool disabled = false;        // initially disabled
  std::string accessible_name;  // for controls with neither caption nor label
  // The catalog's context of the control's texts, where the same English
  // text means something else elsewhere ("printout": the "Page" of a
  // printout, not the paging of a channel); empty for none.
  std::string text_context;
  // Keys that press a push button from anywhere in its dialog, in portable
  // text ("Ctrl+D", "Alt+Up"), beside its access key.
  std::vector<std::string> keys;
};

struct DialogResource {
  std::string name;     // "DlgMain", "DlgEditMemory", ...
  std::string caption;  // empty for the captionless main panel
  // Centred over its owner's client area when it opens, once its procedure
  // has initialised it.
  bool centred = false;
  // The operator may make the dialog larger (a window of long lines); its
  // list at the bottom takes the room.
  bool resizable = false;
  // A table filled in row by row (a code and its Decode box): read and
  // tabbed along each row, its push buttons after the table.
  bool read_by_rows = false;
  std::vector<ControlResource> controls;

  const ControlResource* Find(int id) const {
    for (const ControlResource& c : controls)
      if (c.id == id) return &c;
    return nullptr;
  }
};

struct MenuItemResource {
  std::string text;                     // empty text: separator
  int command = 0;                      // 0 for separators and submenus
  std::vector<MenuItemResource> items;  // non-empty: a submenu
};

// Keys that choose a command item from the main window, in portable text
// ("Ctrl+Z", "Ctrl+Shift+Z"); the first is shown in the menu.
struct MenuShortcut {
  int command = 0;
  std::vector<std::string> keys;
};

struct MenuResource {
  std::string name;
  std::vector<MenuItemResource> menus;  // top-level menus with their items
  std::vector<MenuShortcut> shortcuts;  // the few items with keys of their own
};

}  // namespace corvane
