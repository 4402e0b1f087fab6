// One adapter per kind of dialog control: how the procedure's calls
// (text, limit, check mark, entries, selection, enabling) and the user's
// notifications map onto that kind's Qt widget. The dialog context holds one
// adapter per control and never switches over the kind itself.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_resource.h"

class QLineEdit;
class QObject;
class QWidget;

namespace corvane {

class ControlAdapter {
 public:
  using Deliver = std::function<void(Notify)>;

  virtual ~ControlAdapter() = default;

  // Wires the user's actions on the widget to `deliver`, with `receiver`
  // as the context of the connections.
  virtual void Connect(QObject* /*receiver*/, Deliver /*deliver*/) {}

  // The control's text: a caption, an edit field's contents, a drop-down
  // list's selected entry, or the name of a control without text.
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
  // Whether the text is also the control's accessible name (captions).
  virtual bool NamedByText() const { return false; }
  // The edit field of the control, if it has one (edit fields and combo
  // boxes), and its typing limit.
  virtual QLineEdit* Edit() const { return nullptr; }
  virtual void SetLimit(int /*max_chars*/) {}

  virtual bool IsChecked() const { return false; }
  virtual void SetChecked(bool /*checked*/) {}

  // Entries of list boxes, drop-down lists and combo boxes.
  virtual void ResetEntries() {}
  // `pos` within 0..EntryCount().
  virtual void InsertEntry(int /*pos*/, const QString& /*text*/) {}
  // `pos` within the entries.
  virtual void RemoveEntry(int /*pos*/) {}
  virtual int EntryCount() const { return 0; }
  virtual QString EntryText(int /*pos*/) const { return QString(); }
  virtual int Selection() const { return -1; }
  // -1 (or any position outside the entries) selects nothing.
  virtual void Select(int /*pos*/) {}
  // What a screen reader says for entry `pos` instead of its text.
  virtual void SetEntryName(int /*pos*/, const QString& /*name*/) {}
  virtual int TopIndex() const { return 0; }
  virtual void SetTopIndex(int /*pos*/) {}

  // Grids: rows of cells, each row with a name for screen readers.
  virtual void SetRows(int /*rows*/) {}
  virtual int Rows() const { return 0; }
  virtual QString CellText(int /*row*/, int /*col*/) const { return QString(); }
  virtual void SetCellText(int /*row*/, int /*col*/, const QString& /*text*/) {}
  virtual void SetRowName(int /*row*/, const QString& /*name*/) {}
  virtual GridCell CurrentCell() const { return GridCell(); }
  virtual void SetCurrentCell(GridCell /*cell*/) {}
  virtual std::vector<int> SelectedRows() const { return {}; }
  virtual void SetSelectedRows(const std::vector<int>& /*rows*/) {}
  virtual void SetColumnHidden(int /*col*/, bool /*hidden*/) {}

  virtual void SetEnabled(bool on) = 0;
  // Enabled, and so is every widget between it and `form`.
  virtual bool IsEnabledTo(const QWidget* form) const = 0;
};

// The adapter of `control`, built as `widget` by the dialog builder.
std::unique_ptr<ControlAdapter> MakeControlAdapter(
    const ControlResource& control, QWidget* widget);

}  // namespace corvane
