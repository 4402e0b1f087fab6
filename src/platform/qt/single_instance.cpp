#include "platform/qt/single_instance.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace corvane {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaisedReply[] = "raised\n";
constexpr int kConnectTimeoutMs = 1000;
constexpr int kReplyTimeoutMs = 2000;
constexpr int kMaxRequestBytes = 64;

// The peer of a connected local socket runs as this user.
bool PeerIsThisUser(qintptr descriptor) {
  struct ucred credentials {};
  socklen_t length = sizeof credentials;
  if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED,
                 &credentials, &length) != 0)
    return false;
  return credentials.uid == getuid();
}

}  // namespace

QString SingleInstanceSocketPath() {
  QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::tempPath();
  return dir + QStringLiteral("/corvane-%1.socket").arg(getuid());
}

SingleInstance::SingleInstance(QString socket_path,
                               std::function<void()> on_raise)
    : socket_path_(std::move(socket_path)), on_raise_(std::move(on_raise)) {}

SingleInstance::~SingleInstance() {
  if (server_ != nullptr) server_->close();
}

bool SingleInstance::listening() const {
  return server_ != nullptr && server_->isListening();
}

bool SingleInstance::AskRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(socket_path_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  // A socket of this name that belongs to someone else is not ours to obey.
  if (!PeerIsThisUser(socket.socketDescriptor())) return false;
  socket.write(kRaiseRequest);
  socket.flush();
  socket.waitForBytesWritten(kConnectTimeoutMs);
  // The reply only confirms; a busy first instance still runs.
  if (socket.waitForReadyRead(kReplyTimeoutMs)) socket.readAll();
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::ActivateRunningInstance() {
  // Two starts at the same moment must not both decide to be the first.
  QLockFile lock(socket_path_ + QStringLiteral(".lock"));
  lock.setStaleLockTime(10000);
  const bool locked = lock.tryLock(3000);

  if (AskRunningInstance()) return true;

  if (server_ == nullptr) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this,
            &SingleInstance::OnConnection);
  }
  // Nobody answered: a socket file left by a crashed run is removed.
  QLocalServer::removeServer(socket_path_);
  server_->listen(socket_path_);
  if (locked) lock.unlock();
  return false;
}

void SingleInstance::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket,
            &QLocalSocket::deleteLater);
    if (!PeerIsThisUser(socket->socketDescriptor())) {
      socket->disconnectFromServer();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestBytes) socket->abort();
        return;
      }
      const QByteArray request = socket->readLine(kMaxRequestBytes);
      if (request == kRaiseRequest) {
        if (on_raise_) on_raise_();
        socket->write(kRaisedReply);
        socket->flush();
      }
      socket->disconnectFromServer();
    });
  }
}

}  // namespace corvane
