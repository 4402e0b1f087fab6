/*
 * Keeps the run's document views, each under a key, and calls their show or store functions in
 * list order.
 */
#include "session/document_views.h"

#include "session/session.h"

namespace corvane {
namespace {

DocumentViews& Views() { return TheSession().views; }

}  // namespace

void AddDocumentView(const void* key, DocumentView view) {
  // Keeps a key from appearing twice; a view added again moves to the end of the list.
  RemoveDocumentView(key);
  Views().views.emplace_back(key, std::move(view));
}

void RemoveDocumentView(const void* key) {
  std::vector<std::pair<const void*, DocumentView>>& views = Views().views;
  for (auto it = views.begin(); it != views.end(); ++it) {
    if (it->first == key) {
      views.erase(it);
      return;
    }
  }
}

void NotifyDocumentReplaced(const std::string& note) {
  // A copy: a view may add or remove views while it is told.
  const std::vector<std::pair<const void*, DocumentView>> views = Views().views;
  for (const auto& entry : views)
    if (entry.second.show) entry.second.show(note);
}

void StorePendingEdits() {
  const std::vector<std::pair<const void*, DocumentView>> views = Views().views;
  // Runs over the copy, so a view removed by an earlier store is still called and one just added
  // is not.
  for (const auto& entry : views)
    if (entry.second.store) entry.second.store();
}

}  // namespace corvane
