// corvane-resource-texts: writes every text of the dialog resources and of
// the main menu as a gettext template (one entry per distinct text, with the
// resource it comes from), for the template of the catalog to take in.
// Texts without a letter (numbers, units, marks) are left out: they read the
// same in every language.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/dialog_registry.h"
#include "app/main_menu.h"
#include "platform/dialog_resource.h"

namespace {

bool HasLetter(const std::string& text) {
  for (const unsigned char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80)
      return true;
  return false;
}

// The text as a quoted string of a .pot file, a line of its own per line.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\n':
        quoted += "\\n";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

// A text and the context it is looked up in (empty for none).
using Key = std::pair<std::string, std::string>;

class Texts {
 public:
  void Add(const std::string& text, const std::string& where,
           const std::string& context = std::string()) {
    if (!HasLetter(text)) return;
    const Key key{context, text};
    if (places_.find(key) == places_.end()) order_.push_back(key);
    places_[key].insert(where);
  }

  void Write() const {
    std::printf(
        "msgid \"\"\nmsgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Content-Transfer-Encoding: 8bit\\n\"\n");
    for (const Key& key : order_) {
      const std::string& text = key.second;
      std::printf("\n#:");
      for (const std::string& where : places_.at(key))
        std::printf(" %s", where.c_str());
      // A per cent sign in a caption is shown as it stands.
      if (text.find('%') != std::string::npos) std::printf("\n#, no-c-format");
      if (!key.first.empty())
        std::printf("\nmsgctxt %s", Quoted(key.first).c_str());
      std::printf("\nmsgid %s\nmsgstr \"\"\n", Quoted(text).c_str());
    }
  }

 private:
  std::vector<Key> order_;
  std::map<Key, std::set<std::string>> places_;
};

void AddMenuItems(Texts& texts, const std::string& where,
                  const std::vector<corvane::MenuItemResource>& items) {
  for (const corvane::MenuItemResource& item : items) {
    texts.Add(item.text, where);
    AddMenuItems(texts, where, item.items);
  }
}

}  // namespace

int main() {
  Texts texts;
  for (const corvane::DialogResource* resource :
       corvane::AllDialogResources()) {
    const std::string where = "resource:" + resource->name;
    texts.Add(resource->caption, where);
    for (const corvane::ControlResource& control : resource->controls) {
      const std::string& context = control.text_context;
      texts.Add(control.caption, where, context);
      texts.Add(control.label, where, context);
      texts.Add(control.accessible_name, where, context);
      // The entries of a combo box are values the operator may type as
      // well ("600 kHz"), read back as typed: they are not translated.
      if (control.kind == corvane::ControlKind::kComboBox) continue;
      for (const std::string& entry : control.entries)
        texts.Add(entry, where, context);
    }
  }
  const corvane::MenuResource& menu = corvane::MainMenu();
  AddMenuItems(texts, "resource:" + menu.name, menu.menus);
  texts.Write();
  return 0;
}
