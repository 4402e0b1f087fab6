// One Corvane per user: the first one listens on a local socket in the
// user's runtime directory; a later one connects and asks it to come to the
// front, handing over the file it was asked to open, if any.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

namespace corvane {

// The socket path, named with the user id: in $XDG_RUNTIME_DIR, else in a
// directory of this user's own under the temporary directory.
QString SingleInstanceSocketPath();

// True when `dir` exists (it is made when missing) as a directory of this
// user that nobody else may enter.
bool IsPrivateDirectory(const QString& dir);

// A Unix stream socket, so that a start needs nothing beyond the event
// loop: one request line and at most one reply line travel over it.
class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // Runs in the first instance when a later one asks: with the full path
  // of the file the later one was started with (the system's bytes of the
  // name), or an empty one.
  using Request = std::function<void(const QByteArray& file)>;
  SingleInstance(QString socket_path, Request on_request);
  // Stops listening and removes the socket.
  ~SingleInstance() override;

  // True when another instance of this user runs and has been asked to
  // raise its window and to open `file` (a full path; empty for none).
  // Otherwise this instance starts listening (when it can) and the answer is
  // false.
  bool ActivateRunningInstance(const QByteArray& file = QByteArray());
  bool listening() const;

 private:
  class Connection;
  bool Listen();
  bool AskRunningInstance(const QByteArray& file);
  void OnConnection();
  void Answer(Connection& connection);

  QString socket_path_;
  Request on_request_;
  int listen_fd_ = -1;
  QSocketNotifier* accept_notifier_ = nullptr;
};

}  // namespace corvane
