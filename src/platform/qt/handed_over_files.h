// Files handed over by later starts of the program, held until the program
// can take them: no modal dialog, message box or port pause is in the way,
// since opening a file replaces the document an editor may be working on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

namespace corvane {

class HandedOverFiles : public QObject {
 public:
  // `ready` tells whether the program can take a file now; `open` takes it.
  HandedOverFiles(std::function<bool()> ready,
                  std::function<void(const QByteArray&)> open);

  // Queues `file` and delivers every queued file once `ready` agrees
  // (at once when it does already, from the event loop).
  void Add(const QByteArray& file);
  bool empty() const { return pending_.isEmpty(); }

 private:
  void Deliver();

  std::function<bool()> ready_;
  std::function<void(const QByteArray&)> open_;
  QList<QByteArray> pending_;
  QTimer retry_;
};

}  // namespace corvane
