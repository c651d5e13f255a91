#include "core/Core.Keyring.h"

#include "core/Core.Clock.h"
#include "core/Core.Logging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>
#include <qt6keychain/keychain.h>

#include <vector>

namespace CoreKeyring {
std::shared_ptr<TKeyring>& Slot()
{
  static std::shared_ptr<TKeyring> slot;
  return slot;
}

// The store goes before the application object, so its timer never outlives the event loop.
void ReleaseAtExit()
{
  Slot().reset();
}
} // namespace CoreKeyring

// ---------------------------------------------------------------------------------------------
// Calls, answers and time-outs

TKeyring::TKeyring(QObject* AParent) : QObject(AParent)
{
  FTimer = new QTimer(this);
  FTimer->setInterval(CheckIntervalMs);
  connect(FTimer, &QTimer::timeout, this, [this] { CheckTimeouts(); });
}

TKeyring::~TKeyring() = default;

void TKeyring::Read(const QString& AKey, TKeyringCallback ADone, qint64 ATimeoutMs)
{
  Call(TOperation::Read, AKey, QString(), std::move(ADone), ATimeoutMs);
}

void TKeyring::Write(const QString& AKey, const QString& ASecret, TKeyringCallback ADone, qint64 ATimeoutMs)
{
  Call(TOperation::Write, AKey, ASecret, std::move(ADone), ATimeoutMs);
}

void TKeyring::Remove(const QString& AKey, TKeyringCallback ADone, qint64 ATimeoutMs)
{
  Call(TOperation::Remove, AKey, QString(), std::move(ADone), ATimeoutMs);
}

void TKeyring::Call(TOperation AOperation, const QString& AKey, const QString& ASecret, TKeyringCallback ADone, qint64 ATimeoutMs)
{
  bool isAvailable = false;
  try {
    isAvailable = !AKey.isEmpty() && IsAvailable();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TKeyring.Call] exception: "));
  }
  if (!isAvailable) {
    if (!AKey.isEmpty()) WarnUnavailable();
    TKeyringResult result;
    result.Status = AKey.isEmpty() ? TKeyringStatus::Failed : TKeyringStatus::Unavailable;
    if (ADone) ADone(result);
    return;
  }
  const quint64 id = FNextCallId++;
  FPending[id] = TPending{std::move(ADone), TClock::ElapsedMs() + qMax<qint64>(0, ATimeoutMs)};
  if (!FTimer->isActive()) FTimer->start();
  try {
    StartCall(id, AOperation, AKey, ASecret);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TKeyring.StartCall] exception: "));
    FinishCall(id, TKeyringResult{TKeyringStatus::Failed, QString()});
  }
}

void TKeyring::FinishCall(quint64 ACallId, const TKeyringResult& AResult)
{
  const auto it = FPending.find(ACallId);
  if (it == FPending.end()) return;
  TKeyringCallback done = std::move(it->second.Done);
  FPending.erase(it);
  if (FPending.empty()) FTimer->stop();
  if (!done) return;
  try {
    done(AResult);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TKeyring.FinishCall] exception: "));
  }
}

void TKeyring::CheckTimeouts()
{
  const qint64 now = TClock::ElapsedMs();
  std::vector<quint64> expired;
  for (const auto& [id, pending] : FPending)
    if (now >= pending.Deadline) expired.push_back(id);
  for (quint64 id : expired) {
    TLogger::Send(QStringLiteral("[TKeyring] the keyring did not answer in time"), TLogLevel::Warning);
    FinishCall(id, TKeyringResult{TKeyringStatus::TimedOut, QString()});
  }
}

void TKeyring::WarnUnavailable()
{
  if (FIsWarned) return;
  FIsWarned = true;
  TLogger::Send(QStringLiteral("[TKeyring] no system keyring: passwords are not remembered"), TLogLevel::Warning);
}

TKeyring* TKeyring::Instance()
{
  std::shared_ptr<TKeyring>& slot = CoreKeyring::Slot();
  if (!slot) {
    static const bool registered = (qAddPostRoutine(&CoreKeyring::ReleaseAtExit), true);
    Q_UNUSED(registered);
    slot = std::make_shared<TKeyringSystem>();
  }
  return slot.get();
}

void TKeyring::SetInstance(std::shared_ptr<TKeyring> AKeyring)
{
  static const bool registered = (qAddPostRoutine(&CoreKeyring::ReleaseAtExit), true);
  Q_UNUSED(registered);
  CoreKeyring::Slot() = std::move(AKeyring);
}

// ---------------------------------------------------------------------------------------------
// The system keyring

bool TKeyringSystem::IsAvailable()
{
  if (FAvailability < 0) {
    // Without a session bus there is no keyring to ask (and nothing is started to find one).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool isBus = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                       (!runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus"))));
    FAvailability = isBus && QDBusConnection::sessionBus().isConnected() ? 1 : 0;
  }
  return FAvailability == 1;
}

void TKeyringSystem::StartCall(quint64 ACallId, TOperation AOperation, const QString& AKey, const QString& ASecret)
{
  QKeychain::Job* job = nullptr;
  switch (AOperation) {
    case TOperation::Read:
      job = new QKeychain::ReadPasswordJob(ServiceName());
      break;
    case TOperation::Write: {
      auto* write = new QKeychain::WritePasswordJob(ServiceName());
      write->setTextData(ASecret);
      job = write;
      break;
    }
    case TOperation::Remove:
      job = new QKeychain::DeletePasswordJob(ServiceName());
      break;
  }
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  job->setKey(AKey);
  // Bound to the store: an answer after the store is gone reaches nobody.
  connect(job, &QKeychain::Job::finished, this, [this, ACallId, AOperation](QKeychain::Job* AJob) {
    TKeyringResult result;
    switch (AJob->error()) {
      case QKeychain::NoError:
        result.Status = TKeyringStatus::Success;
        if (AOperation == TOperation::Read) result.Secret = static_cast<QKeychain::ReadPasswordJob*>(AJob)->textData();
        break;
      case QKeychain::EntryNotFound:
        // Removing what is not there leaves the wanted state.
        result.Status = AOperation == TOperation::Remove ? TKeyringStatus::Success : TKeyringStatus::NotFound;
        break;
      case QKeychain::NoBackendAvailable:
      case QKeychain::NotImplemented:
        FAvailability = 0;
        WarnUnavailable();
        result.Status = TKeyringStatus::Unavailable;
        break;
      default:
        TLogger::Send(QStringLiteral("[TKeyringSystem] keyring call failed, error "), int(AJob->error()), TLogLevel::Warning);
        result.Status = TKeyringStatus::Failed;
        break;
    }
    FinishCall(ACallId, result);
  });
  job->start();
}

// ---------------------------------------------------------------------------------------------
// The store in memory

void TKeyringMemory::StartCall(quint64 ACallId, TOperation AOperation, const QString& AKey, const QString& ASecret)
{
  static const char* const names[] = {"read:", "write:", "remove:"};
  FCalls << QLatin1String(names[int(AOperation)]) + AKey;
  if (FIsHanging) return;
  TKeyringResult result;
  result.Status = TKeyringStatus::Success;
  switch (AOperation) {
    case TOperation::Read:
      if (FEntries.contains(AKey))
        result.Secret = FEntries.value(AKey);
      else
        result.Status = TKeyringStatus::NotFound;
      break;
    case TOperation::Write:
      FEntries.insert(AKey, ASecret);
      break;
    case TOperation::Remove:
      FEntries.remove(AKey);
      break;
  }
  FinishCall(ACallId, result);
}
