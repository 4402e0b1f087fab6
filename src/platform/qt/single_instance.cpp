#include "platform/qt/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <cerrno>
#include <optional>

namespace corvane {
namespace {

// One request line: "raise", or "open " and the file's path as the system
// spells it, percent-encoded so that any byte of a name fits on the line.
constexpr char kRaiseRequest[] = "raise\n";
constexpr char kOpenRequest[] = "open ";
constexpr char kRaisedReply[] = "raised\n";
constexpr int kConnectTimeoutMs = 1000;
constexpr int kReplyTimeoutMs = 2000;
// A path of PATH_MAX bytes, each encoded as three.
constexpr int kMaxRequestBytes = 3 * 4096 + 16;

QByteArray RequestFor(const QByteArray& file) {
  if (file.isEmpty()) return kRaiseRequest;
  return kOpenRequest + file.toPercentEncoding() + '\n';
}

// The file a request line hands over; null for anything but a request.
std::optional<QByteArray> FileOfRequest(const QByteArray& line) {
  if (line == kRaiseRequest) return QByteArray();
  if (!line.startsWith(kOpenRequest) || !line.endsWith('\n'))
    return std::nullopt;
  const QByteArray encoded =
      line.mid(sizeof kOpenRequest - 1, line.size() - sizeof kOpenRequest);
  const QByteArray name = QByteArray::fromPercentEncoding(encoded);
  if (name.isEmpty() || name.contains('\0') || !name.startsWith('/'))
    return std::nullopt;
  return name;
}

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
  const QString name = QStringLiteral("corvane-%1.socket").arg(getuid());
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
    return runtime + QLatin1Char('/') + name;
  // Without a runtime directory: one of this user's own in /tmp.
  return QDir::tempPath() + QStringLiteral("/corvane-%1/").arg(getuid()) + name;
}

bool IsPrivateDirectory(const QString& dir) {
  const QByteArray path = QFile::encodeName(dir);
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & 077) == 0;
}

SingleInstance::SingleInstance(QString socket_path, Request on_request)
    : socket_path_(std::move(socket_path)),
      on_request_(std::move(on_request)) {}

SingleInstance::~SingleInstance() {
  if (server_ != nullptr) server_->close();
}

bool SingleInstance::listening() const {
  return server_ != nullptr && server_->isListening();
}

bool SingleInstance::AskRunningInstance(const QByteArray& file) {
  QLocalSocket socket;
  socket.connectToServer(socket_path_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  // A socket of this name that belongs to someone else is not ours to obey.
  if (!PeerIsThisUser(socket.socketDescriptor())) return false;
  socket.write(RequestFor(file));
  socket.flush();
  socket.waitForBytesWritten(kConnectTimeoutMs);
  // The reply only confirms; a busy first instance still runs.
  if (socket.waitForReadyRead(kReplyTimeoutMs)) socket.readAll();
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::Listen() {
  if (server_ == nullptr) {
    server_ = new QLocalServer(this);
    connect(server_, &QLocalServer::newConnection, this,
            &SingleInstance::OnConnection);
  }
  // Plain bind, which refuses a name in use. (Qt's access options bind
  // elsewhere and rename over the name, replacing a running instance's
  // socket.) The directory keeps other users out.
  return server_->listen(socket_path_);
}

bool SingleInstance::ActivateRunningInstance(const QByteArray& file) {
  // Only in a directory no one else can write to: elsewhere a stranger
  // could answer for Corvane, or take its name.
  if (!IsPrivateDirectory(QFileInfo(socket_path_).absolutePath())) {
    qWarning(
        "corvane: %s is not a private directory; other copies of the "
        "program are not looked for",
        qPrintable(QFileInfo(socket_path_).absolutePath()));
    return false;
  }
  // The first start takes the socket at once: of two starts at the same
  // moment only one can.
  if (Listen()) return false;
  if (AskRunningInstance(file)) return true;
  // Nobody answered: the socket was left by a run that ended without
  // removing it. (A socket of another user's is not removed, and this
  // instance then runs without the check.)
  QLocalServer::removeServer(socket_path_);
  Listen();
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
      const QByteArray request = socket->readLine(kMaxRequestBytes + 1);
      if (const std::optional<QByteArray> file = FileOfRequest(request)) {
        if (on_request_) on_request_(*file);
        socket->write(kRaisedReply);
        socket->flush();
      }
      socket->disconnectFromServer();
    });
  }
}

}  // namespace corvane
