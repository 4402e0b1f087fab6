// The owner-drawn button of the transfer dialogs: a control that takes no
// input and is drawn by the dialog procedure.
#pragma once

#include <QWidget>
#include <functional>

namespace corvane {

class OwnerDrawButton : public QWidget {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&)>;
  explicit OwnerDrawButton(QWidget* parent = nullptr);
  void SetPainter(Painter painter) { painter_ = std::move(painter); }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Painter painter_;
};

}  // namespace corvane
