#include "platform/qt/single_instance.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstring>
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
constexpr int kListenBacklog = 50;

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
bool PeerIsThisUser(int descriptor) {
  struct ucred credentials {};
  socklen_t length = sizeof credentials;
  if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) !=
      0)
    return false;
  return credentials.uid == getuid();
}

// The socket's address; false when the path does not fit.
bool AddressOf(const QString& path, sockaddr_un* address) {
  const QByteArray name = QFile::encodeName(path);
  *address = sockaddr_un{};
  address->sun_family = AF_UNIX;
  if (name.isEmpty() || name.size() >= int(sizeof address->sun_path))
    return false;
  std::memcpy(address->sun_path, name.constData(), name.size());
  return true;
}

// Waits until `fd` is ready for `events` or `timeout_ms` have passed.
bool WaitFor(int fd, short events, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          end - Clock::now())
                          .count();
    pollfd waiting{fd, events, 0};
    const int ready = poll(&waiting, 1, left > 0 ? int(left) : 0);
    if (ready > 0) return (waiting.revents & (events | POLLHUP)) != 0;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Writes all of `bytes`, waiting at most `timeout_ms` each time the socket
// is full.
bool WriteAll(int fd, const QByteArray& bytes, int timeout_ms) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        send(fd, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitFor(fd, POLLOUT, timeout_ms)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

// One accepted connection of a later start: its request line is read as it
// arrives, answered once, and the connection closed.
class SingleInstance::Connection : public QObject {
 public:
  Connection(int fd, SingleInstance* owner)
      : QObject(owner), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {
    connect(&notifier_, &QSocketNotifier::activated, this,
            [this, owner] { OnReadable(*owner); });
  }
  ~Connection() override {
    if (fd_ >= 0) close(fd_);
  }

  const QByteArray& received() const { return received_; }
  void StopReading() { notifier_.setEnabled(false); }
  void Reply(const QByteArray& line) { WriteAll(fd_, line, kConnectTimeoutMs); }
  // Closes the socket; the connection goes once the event loop runs again.
  void Close() {
    StopReading();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    deleteLater();
  }

 private:
  void OnReadable(SingleInstance& owner) {
    char chunk[4096];
    for (;;) {
      const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
      if (n > 0) {
        received_.append(chunk, n);
        if (received_.contains('\n') || received_.size() > kMaxRequestBytes)
          break;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      // The other side closed, or the socket failed, before a whole line.
      Close();
      return;
    }
    owner.Answer(*this);
  }

  int fd_;
  QSocketNotifier notifier_;
  QByteArray received_;
};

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
  if (listen_fd_ < 0) return;
  delete accept_notifier_;
  close(listen_fd_);
  QFile::remove(socket_path_);
}

bool SingleInstance::listening() const { return listen_fd_ >= 0; }

bool SingleInstance::AskRunningInstance(const QByteArray& file) {
  sockaddr_un address;
  if (!AddressOf(socket_path_, &address)) return false;
  Descriptor socket_fd(
      socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket_fd.get() < 0) return false;
  if (::connect(socket_fd.get(), reinterpret_cast<const sockaddr*>(&address),
                sizeof address) != 0) {
    // A full backlog: the first instance is busy; wait for it a while.
    if (errno != EAGAIN && errno != EINPROGRESS) return false;
    if (!WaitFor(socket_fd.get(), POLLOUT, kConnectTimeoutMs)) return false;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socket_fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) !=
            0 ||
        error != 0)
      return false;
  }
  // A socket of this name that belongs to someone else is not ours to obey.
  if (!PeerIsThisUser(socket_fd.get())) return false;
  WriteAll(socket_fd.get(), RequestFor(file), kConnectTimeoutMs);
  // The reply only confirms; a busy first instance still runs.
  if (WaitFor(socket_fd.get(), POLLIN, kReplyTimeoutMs)) {
    char reply[64];
    while (recv(socket_fd.get(), reply, sizeof reply, 0) > 0) {
    }
  }
  return true;
}

bool SingleInstance::Listen() {
  if (listen_fd_ >= 0) return true;
  sockaddr_un address;
  if (!AddressOf(socket_path_, &address)) return false;
  Descriptor socket_fd(
      socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket_fd.get() < 0) return false;
  // Plain bind, which refuses a name in use. The directory keeps other
  // users out.
  if (bind(socket_fd.get(), reinterpret_cast<const sockaddr*>(&address),
           sizeof address) != 0)
    return false;
  if (listen(socket_fd.get(), kListenBacklog) != 0) {
    QFile::remove(socket_path_);
    return false;
  }
  listen_fd_ = socket_fd.release();
  accept_notifier_ =
      new QSocketNotifier(listen_fd_, QSocketNotifier::Read, this);
  connect(accept_notifier_, &QSocketNotifier::activated, this,
          &SingleInstance::OnConnection);
  return true;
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
  QFile::remove(socket_path_);
  Listen();
  return false;
}

void SingleInstance::OnConnection() {
  for (;;) {
    const int fd =
        accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    if (!PeerIsThisUser(fd)) {
      close(fd);
      continue;
    }
    new Connection(fd, this);
  }
}

void SingleInstance::Answer(Connection& connection) {
  // The request may open a file and show messages: nothing more is read
  // from this connection meanwhile.
  connection.StopReading();
  const QByteArray& received = connection.received();
  const qsizetype end = received.indexOf('\n');
  // A line longer than any request is no request; neither is a connection
  // that sends more than one without a line break.
  if (end >= 0 && end <= kMaxRequestBytes) {
    if (const std::optional<QByteArray> file =
            FileOfRequest(received.left(end + 1))) {
      if (on_request_) on_request_(*file);
      connection.Reply(kRaisedReply);
    }
  }
  connection.Close();
}

}  // namespace corvane
