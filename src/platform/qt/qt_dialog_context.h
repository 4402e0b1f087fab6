// A dialog built from its resource and driven by its procedure: the modal
// dialogs and the main panel as DialogContext over Qt widgets.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/modal_dialog_window.h"
#include "platform/qt/qt_window.h"

class QTimer;

namespace corvane {

class ControlAdapter;

class QtDialogContext : public QObject,
                        public DialogContext,
                        public QtWindow,
                        public DialogWindowEvents {
  Q_OBJECT
 public:
  // A modal dialog over `owner` (null: a window of its own).
  QtDialogContext(const DialogResource& resource, DialogProc& proc,
                  Window* owner);
  // The captionless panel, built on `panel` (a child widget of the main
  // window); `owner` is the main window.
  QtDialogContext(const DialogResource& resource, DialogProc& proc,
                  Window* owner, QWidget* panel);
  // The context keeps the resource it was given: a temporary would be gone
  // before the first control is read.
  QtDialogContext(DialogResource&&, DialogProc&, Window*) = delete;
  QtDialogContext(DialogResource&&, DialogProc&, Window*, QWidget*) = delete;
  ~QtDialogContext() override;
  QtDialogContext(const QtDialogContext&) = delete;
  QtDialogContext& operator=(const QtDialogContext&) = delete;

  // Runs the procedure's initialisation, then does what the resource says
  // of every opening (centring over the owner).
  void Init();
  // What the resource states and the dialog applies itself: the length
  // limit of a field, the centring over its owner's client area. No
  // procedure sees them.
  void LimitText(int id, int max_chars);
  void CenterOverOwner();
  // Modal dialogs: Init, then the dialog's own event loop until End. The
  // result is the value given to End.
  int Run();
  bool ended() const { return ended_; }
  int result() const { return result_; }

  // The widget of control `id` (null if the dialog has none), its label.
  QWidget* Control(int id) const;
  QLabel* LabelOf(int id) const;
  // The dialog window, or the panel.
  QWidget* FormWidget() const { return form_; }
  const BuiltForm& form() const { return built_; }

  // --- QtWindow ---
  QWidget* TopWidget() const override;
  // The dialog, or the panel (not the main window around it).
  QWidget* ClientWidget() const override { return form_; }

  // --- DialogContext ---
  const DialogResource& Resource() const override { return resource_; }
  std::string ItemText(int id, int max_chars = 0x7FFF) override;
  void SetItemText(int id, const std::string& text) override;
  bool IsChecked(int id) override;
  void SetChecked(int id, bool checked) override;
  void ResetList(int id) override;
  int AddEntry(int id, const std::string& text) override;
  void InsertEntry(int id, int pos, const std::string& text) override;
  void RemoveEntry(int id, int pos) override;
  int EntryCount(int id) override;
  std::string EntryText(int id, int pos) override;
  int Selection(int id) override;
  void Select(int id, int pos) override;
  void SetEntryName(int id, int pos, const std::string& name) override;
  void SetControlName(int id, const std::string& name) override;
  void SetGridRows(int id, int rows) override;
  int GridRows(int id) override;
  std::string CellText(int id, int row, int col) override;
  void SetCellText(int id, int row, int col, const std::string& text) override;
  void SetRowName(int id, int row, const std::string& name) override;
  GridCell CurrentCell(int id) override;
  void SetCurrentCell(int id, GridCell cell) override;
  std::vector<int> SelectedRows(int id) override;
  void SetSelectedRows(int id, const std::vector<int>& rows) override;
  void SetColumnHidden(int id, int col, bool hidden) override;
  int TopIndex(int id) override;
  void SetTopIndex(int id, int pos) override;
  void SetTabStops(int id, const std::vector<int>& stops) override;
  void SetRedraw(int id, bool on) override;
  void Enable(int id, bool on) override;
  bool IsEnabled(int id) override;
  void Focus(int id) override;
  void Invalidate(int id) override;
  // Tells a screen reader `text` at once, as a notification of the window:
  // news that comes from away from the focus.
  void Announce(const QString& text);
  void SetTitle(const std::string& title) override;
  std::string Title() override;
  bool StartTimer(int timer_id, int period_ms) override;
  void KillTimer(int timer_id) override;
  void End(int result) override;

  // --- DialogWindowEvents ---
  void OnEnterWithoutDefault() override;
  void OnEscape() override;
  void OnCloseBox() override;
  void OnHelpKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Procedure calls change controls without notifying the procedure.
  class Quiet {
   public:
    explicit Quiet(QtDialogContext& context) : context_(context) {
      ++context_.quiet_;
    }
    ~Quiet() { --context_.quiet_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    QtDialogContext& context_;
  };

  void Build(FormKind kind);
  void Connect(const BuiltControl& control);
  void Deliver(int id, Notify code);
  const BuiltControl* Find(int id) const;
  // The adapter of control `id`; null when the dialog has none.
  ControlAdapter* Adapter(int id) const;
  void AnnounceTitle(const QString& title);
  void OnTimerFired(int timer_id);
  void AlignHeadingsWith(int list_id);
  void FitListWidth(int list_id);

  const DialogResource& resource_;
  DialogProc& proc_;
  Window* owner_;
  std::unique_ptr<ModalDialogWindow> dialog_;  // modal dialogs only
  QPointer<QWidget> form_;
  BuiltForm built_;
  std::map<QObject*, int> ids_by_widget_;
  std::map<int, std::unique_ptr<ControlAdapter>> adapters_;
  std::map<int, QTimer*> timers_;
  std::map<int, bool> timer_pending_;  // fell due during a modal delay
  std::string title_;
  // The text the procedure set on a caption, and what the operator sees
  // of it.
  struct SetText {
    std::string text;
    QString shown;
  };
  std::map<int, SetText> set_texts_;
  int quiet_ = 0;
  bool ended_ = false;
  bool closing_ = false;
  int result_ = -1;
};

}  // namespace corvane
