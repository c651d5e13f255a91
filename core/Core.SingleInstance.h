// One running instance per user: a lock file held while an instance runs (the instance "mutex")
// and a local command socket beside it that stands for the instance's window. A later start
// asks the running one to come to the front ("activate") or, with "-restart", to close ("close").
// Both live in a per-user runtime folder of mode 0700; commands are taken only from processes of
// the same user. Built into the user-interface library (it needs Qt Network), not into the core.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class TSingleInstance : public QObject
{
  Q_OBJECT

 public:
  static constexpr const char* MutexName = "BRUVEX_UI_899939C7_DDA5_4510_9A6E_34AD139877AC";
  static constexpr qint64 RestartPauseMs = 1000;
  static constexpr qint64 ProbeIntervalMs = 500;
  static constexpr qint64 ProbeLimitMs = 15000;
  // How long a command waits for the running instance's answer.
  static constexpr int CommandTimeoutMs = 15000;

  // AFolder empty: DefaultFolder(). AName: the mutex name the files are named after.
  explicit TSingleInstance(const QString& AFolder = QString(), const QString& AName = QString::fromLatin1(MutexName));
  ~TSingleInstance() override;

  // True when "-restart" (any letter case) is among AArguments[1..]; then a running instance is
  // asked to close (the call returns once it has handled its close) and, when one answered,
  // this process pauses 1 s.
  bool CloseRunningInstance(const QStringList& AArguments);
  // True when this process must end because another instance runs and was brought to the front;
  // false when this process goes on (owning the lock, or beside an instance without window).
  bool CheckSingleInstance(const QStringList& AArguments);
  // Starts answering commands of later starts (call once the main window exists). Only the
  // owner of the lock listens; false otherwise or when the socket cannot be opened.
  bool Listen();
  // Gives up the lock (a later start may take over) while commands are still answered.
  void ReleaseLock();
  // Gives up the socket and the lock.
  void Release();

  bool IsOwner() const;
  bool IsListening() const;
  QString Folder() const { return FFolder; }
  QString SocketName() const;
  QString LockFileName() const;

  // Sends one command to the running instance and waits for its answer: true when it answered.
  bool SendCommand(const QString& ACommand, int ATimeoutMs = CommandTimeoutMs) const;

  // What a command asks of this instance; the close handler returns after the window handled
  // its close query.
  std::function<void()> OnActivate;
  std::function<void()> OnClose;

  // $BRUVEX_RUNTIME_DIR, else "bruvex" in $XDG_RUNTIME_DIR, else a private temporary folder.
  static QString DefaultFolder();
  // Makes APath a folder of this user with mode 0700, never through a link.
  static bool EnsureUserFolder(const QString& APath);
  // True when the process at the other end of the local socket descriptor runs as this user.
  static bool IsPeerSameUser(qintptr ADescriptor);

 private:
  void NewConnection();
  void ReadCommand(QLocalSocket* ASocket);
  bool TryLock();

  QString FFolder;
  QString FName;
  std::unique_ptr<QLockFile> FLock;
  bool FIsOwner = false;
  QLocalServer* FServer = nullptr;
};
