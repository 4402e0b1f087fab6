// What shows CurrentDoc (the main panel, the window's caption and Edit
// menu) registers here as a view, so that whoever replaces or changes
// CurrentDoc tells every view through the session instead of calling them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

struct DocumentView {
  // CurrentDoc was replaced (New, Open, Undo, a receive): show it. `note`
  // says how it came, for the line the window shows below the panel
  // ("Received from the radio: ..."); empty for none.
  std::function<void(const std::string& note)> show;
  // Writes into CurrentDoc what the view holds and the document does not
  // yet (an edit of a panel control); may be empty.
  std::function<void()> store;
};

// The views of the run, each under the key of what it belongs to (the
// panel's dialog, the window), told in the order they were added.
struct DocumentViews {
  std::vector<std::pair<const void*, DocumentView>> views;
};

// Adds `view` under `key`, in place of a view the key had.
void AddDocumentView(const void* key, DocumentView view);
void RemoveDocumentView(const void* key);

// "Document replaced": every view shows CurrentDoc.
void NotifyDocumentReplaced(const std::string& note = std::string());
// Every view writes its pending edits into CurrentDoc, before the document
// is saved, sent or given up.
void StorePendingEdits();

}  // namespace corvane
