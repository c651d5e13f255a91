// The protected per-user store of secrets (the remembered sign-in password): the system keyring
// through QtKeychain, or a store in memory that tests install. Every call is asynchronous and
// answers exactly once on the calling thread, within its time-out on the program's clock, so a
// locked keyring that prompts never holds up the user interface. Secrets never reach the log,
// and nothing is ever written to a plain file.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <memory>

class QTimer;

enum class TKeyringStatus { Success, NotFound, Unavailable, TimedOut, Failed };

struct TKeyringResult
{
  TKeyringStatus Status = TKeyringStatus::Failed;
  QString Secret;  // the secret read (Read only)
  bool IsSuccess() const noexcept { return Status == TKeyringStatus::Success; }
};

using TKeyringCallback = std::function<void(const TKeyringResult& AResult)>;

class TKeyring : public QObject
{
 public:
  static constexpr qint64 DefaultTimeoutMs = 5000;
  static constexpr int CheckIntervalMs = 50;

  explicit TKeyring(QObject* AParent = nullptr);
  ~TKeyring() override;

  // False when the store cannot be used at all in this session (no keyring service).
  virtual bool IsAvailable() = 0;

  // Each call answers through ADone (may be empty) exactly once: at once with Unavailable when
  // the store is not available, else with the store's outcome or TimedOut after ATimeoutMs.
  void Read(const QString& AKey, TKeyringCallback ADone, qint64 ATimeoutMs = DefaultTimeoutMs);
  void Write(const QString& AKey, const QString& ASecret, TKeyringCallback ADone = {}, qint64 ATimeoutMs = DefaultTimeoutMs);
  void Remove(const QString& AKey, TKeyringCallback ADone = {}, qint64 ATimeoutMs = DefaultTimeoutMs);

  // Ends the calls whose time is up (a timer calls it while calls are pending; tests call it
  // after moving the clock).
  void CheckTimeouts();
  int PendingCount() const { return int(FPending.size()); }

  // The process's store: the system keyring unless another one was installed. Used on the
  // user-interface thread only.
  static TKeyring* Instance();
  // Installs AKeyring process-wide; nullptr goes back to the system keyring.
  static void SetInstance(std::shared_ptr<TKeyring> AKeyring);

 protected:
  enum class TOperation { Read, Write, Remove };
  // Starts one operation; the store answers later (or at once) through FinishCall (ACallId).
  virtual void StartCall(quint64 ACallId, TOperation AOperation, const QString& AKey, const QString& ASecret) = 0;
  // The outcome of a call; a call that has ended already (timed out) ignores it.
  void FinishCall(quint64 ACallId, const TKeyringResult& AResult);
  // The one warning of a store that is missing, written once per store.
  void WarnUnavailable();

 private:
  void Call(TOperation AOperation, const QString& AKey, const QString& ASecret, TKeyringCallback ADone, qint64 ATimeoutMs);

  struct TPending
  {
    TKeyringCallback Done;
    qint64 Deadline = 0;
  };
  std::map<quint64, TPending> FPending;
  quint64 FNextCallId = 1;
  bool FIsWarned = false;
  QTimer* FTimer = nullptr;
};

// The system keyring (Secret Service on this platform), service "bruvex"; its plaintext
// fallback is switched off. Unavailable without a session bus, and for the rest of the run once
// the keyring answered that it has no backend.
class TKeyringSystem : public TKeyring
{
 public:
  using TKeyring::TKeyring;
  static QString ServiceName() { return QStringLiteral("bruvex"); }
  bool IsAvailable() override;

 protected:
  void StartCall(quint64 ACallId, TOperation AOperation, const QString& AKey, const QString& ASecret) override;

 private:
  int FAvailability = -1;  // -1 not known yet, 0 no, 1 yes
};

// A store in memory for tests: answers at once, or never while IsHanging is set (a keyring
// waiting for its user), and can pretend to be missing.
class TKeyringMemory : public TKeyring
{
 public:
  using TKeyring::TKeyring;
  bool IsAvailable() override { return FIsAvailable; }
  void SetIsAvailable(bool AValue) { FIsAvailable = AValue; }
  void SetIsHanging(bool AValue) { FIsHanging = AValue; }
  const QHash<QString, QString>& Entries() const { return FEntries; }
  // Calls that reached the store, as "read:key", "write:key", "remove:key" (never the secret).
  const QStringList& Calls() const { return FCalls; }

 protected:
  void StartCall(quint64 ACallId, TOperation AOperation, const QString& AKey, const QString& ASecret) override;

 private:
  bool FIsAvailable = true;
  bool FIsHanging = false;
  QHash<QString, QString> FEntries;
  QStringList FCalls;
};
