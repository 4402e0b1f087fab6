// One Corvane per user: the first one listens on a local socket in the
// user's runtime directory; a later one connects and asks it to come to the
// front.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace corvane {

// The socket path, named with the user id: in $XDG_RUNTIME_DIR, else in a
// directory of this user's own under the temporary directory.
QString SingleInstanceSocketPath();

// True when `dir` exists (it is made when missing) as a directory of this
// user that nobody else may enter.
bool IsPrivateDirectory(const QString& dir);

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // `on_raise` runs in the first instance when a later one asks.
  SingleInstance(QString socket_path, std::function<void()> on_raise);
  ~SingleInstance() override;

  // True when another instance of this user runs and has been asked to
  // raise its window. Otherwise this instance starts listening (when it can)
  // and the answer is false.
  bool ActivateRunningInstance();
  bool listening() const;

 private:
  bool Listen();
  bool AskRunningInstance();
  void OnConnection();

  QString socket_path_;
  std::function<void()> on_raise_;
  QLocalServer* server_ = nullptr;
};

}  // namespace corvane
