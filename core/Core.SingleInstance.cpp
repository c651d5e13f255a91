#include "core/Core.SingleInstance.h"

#include "core/Core.Clock.h"
#include "core/Core.Logging.h"
#include "core/Core.Platform.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CoreSingleInstance {
// A command is one short line; anything longer is not ours.
constexpr qint64 MaxCommandBytes = 64;
const QByteArray Answer = QByteArrayLiteral("ok\n");

bool IsRestartSwitch(const QStringList& AArguments)
{
  for (qsizetype i = 1; i < AArguments.size(); ++i)
    if (AArguments.at(i).compare(QLatin1String("-restart"), Qt::CaseInsensitive) == 0) return true;
  return false;
}
} // namespace CoreSingleInstance

TSingleInstance::TSingleInstance(const QString& AFolder, const QString& AName)
    : FFolder(AFolder.isEmpty() ? DefaultFolder() : AFolder), FName(AName)
{
  // A folder that is not ours alone is never used: the program then runs without the check.
  if (!FFolder.isEmpty() && !EnsureUserFolder(FFolder)) FFolder.clear();
}

TSingleInstance::~TSingleInstance()
{
  Release();
}

QString TSingleInstance::SocketName() const
{
  return FFolder.isEmpty() ? QString() : QDir(FFolder).filePath(FName + QStringLiteral(".sock"));
}

QString TSingleInstance::LockFileName() const
{
  return FFolder.isEmpty() ? QString() : QDir(FFolder).filePath(FName + QStringLiteral(".lock"));
}

bool TSingleInstance::IsOwner() const
{
  return FIsOwner;
}

bool TSingleInstance::IsListening() const
{
  return FServer && FServer->isListening();
}

QString TSingleInstance::DefaultFolder()
{
  const QString overridden = qEnvironmentVariable("BRUVEX_RUNTIME_DIR");
  if (!overridden.isEmpty()) return EnsureUserFolder(overridden) ? QDir::cleanPath(overridden) : QString();
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) {
    const QString path = QDir(runtime).filePath(QStringLiteral("bruvex"));
    if (EnsureUserFolder(path)) return path;
  }
  try {
    return PrivateTempFolder();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TSingleInstance.DefaultFolder] exception: "));
  }
  return QString();
}

bool TSingleInstance::EnsureUserFolder(const QString& APath)
{
  const QByteArray path = QFile::encodeName(APath);
  if (path.isEmpty()) return false;
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool usable = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
  if (usable && (status.st_mode & 07777) != 0700) usable = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return usable;
}

bool TSingleInstance::IsPeerSameUser(qintptr ADescriptor)
{
  if (ADescriptor < 0) return false;
  struct ucred credentials {};
  socklen_t size = sizeof(credentials);
  if (::getsockopt(int(ADescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof(credentials))
    return false;
  return credentials.uid == ::geteuid();
}

bool TSingleInstance::TryLock()
{
  if (FIsOwner) return true;
  if (FFolder.isEmpty()) return false;
  if (!FLock) {
    FLock = std::make_unique<QLockFile>(LockFileName());
    // Stale only when the process that wrote it is gone.
    FLock->setStaleLockTime(0);
  }
  FIsOwner = FLock->tryLock(0);
  return FIsOwner;
}

bool TSingleInstance::SendCommand(const QString& ACommand, int ATimeoutMs) const
{
  const QString name = SocketName();
  if (name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(name, QIODevice::ReadWrite);
  if (!socket.waitForConnected(1000)) return false;
  // The instance we talk to must be our own user's.
  if (!IsPeerSameUser(socket.socketDescriptor())) {
    socket.abort();
    return false;
  }
  socket.write(ACommand.toLatin1() + '\n');
  if (!socket.waitForBytesWritten(1000)) return false;
  // Waiting for the other process's answer is I/O, not a delay of ours: a real deadline.
  QByteArray reply;
  const QDeadlineTimer deadline(ATimeoutMs);
  while (!reply.contains('\n') && reply.size() < CoreSingleInstance::MaxCommandBytes && !deadline.hasExpired()) {
    if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) break;
    reply += socket.read(CoreSingleInstance::MaxCommandBytes);
  }
  socket.disconnectFromServer();
  return reply.startsWith(CoreSingleInstance::Answer);
}

bool TSingleInstance::CloseRunningInstance(const QStringList& AArguments)
{
  if (!CoreSingleInstance::IsRestartSwitch(AArguments)) return false;
  if (SendCommand(QStringLiteral("close"))) TClock::Sleep(RestartPauseMs);
  return true;
}

bool TSingleInstance::CheckSingleInstance(const QStringList& AArguments)
{
  try {
    const bool restart = CloseRunningInstance(AArguments);
    const qint64 start = TClock::ElapsedMs();
    bool found = false;
    for (;;) {
      found = !TryLock();
      if (found) TClock::Sleep(ProbeIntervalMs);
      if (!restart || !found || TClock::ElapsedMs() - start > ProbeLimitMs) break;
    }
    if (!found) return false;
    // Another instance holds the lock: bring its window to the front when it has one.
    if (SendCommand(QStringLiteral("activate"))) return true;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TSingleInstance.CheckSingleInstance] exception: "));
  }
  // No answering window (still starting, or ending): this process runs beside it.
  return false;
}

bool TSingleInstance::Listen()
{
  if (!FIsOwner) return false;
  if (IsListening()) return true;
  if (!FServer) {
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    FServer->setMaxPendingConnections(4);
    connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::NewConnection);
  }
  const QString name = SocketName();
  // We hold the lock, so a socket file left there belongs to an instance that is gone.
  QLocalServer::removeServer(name);
  if (!FServer->listen(name)) {
    TLogger::Send(QStringLiteral("[TSingleInstance.Listen] error: ") + FServer->errorString(), TLogLevel::Error);
    return false;
  }
  return true;
}

void TSingleInstance::NewConnection()
{
  while (FServer && FServer->hasPendingConnections()) {
    QLocalSocket* socket = FServer->nextPendingConnection();
    if (!socket) continue;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!IsPeerSameUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadCommand(socket); });
    if (socket->bytesAvailable() > 0) ReadCommand(socket);
  }
}

void TSingleInstance::ReadCommand(QLocalSocket* ASocket)
{
  if (!ASocket->canReadLine()) {
    if (ASocket->bytesAvailable() > CoreSingleInstance::MaxCommandBytes) ASocket->abort();
    return;
  }
  const QByteArray line = ASocket->readLine(CoreSingleInstance::MaxCommandBytes).trimmed();
  try {
    if (line == "activate") {
      if (OnActivate) OnActivate();
    } else if (line == "close") {
      if (OnClose) OnClose();
    } else {
      ASocket->abort();
      return;
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TSingleInstance.ReadCommand] exception: "));
  }
  if (ASocket->state() == QLocalSocket::ConnectedState) {
    ASocket->write(CoreSingleInstance::Answer);
    ASocket->flush();
    ASocket->waitForBytesWritten(1000);
    ASocket->disconnectFromServer();
  }
}

void TSingleInstance::ReleaseLock()
{
  if (FLock && FIsOwner) FLock->unlock();
  FIsOwner = false;
}

void TSingleInstance::Release()
{
  if (FServer) {
    FServer->close();
    delete FServer;
    FServer = nullptr;
  }
  if (FLock && FIsOwner) FLock->unlock();
  FLock.reset();
  FIsOwner = false;
}
