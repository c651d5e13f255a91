#include "controllers/Controller.Broker.h"

#include "controllers/Controller.Broker.Legacy.h"
#include "controllers/Controller.Broker.Local.h"
#include "controllers/Controller.Broker.SlowHttp.h"
#include "controllers/Controller.Updater.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"
#include "models/Model.DownloadFile.h"
#include "models/Model.UpdaterFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <cfenv>
#include <cmath>
#include <thread>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ControllerBroker {

std::atomic<int> LiveBrokers{0};

constexpr qint64 DefaultMaxDownloadedSize = 536870912;  // 512 MiB
constexpr double FreshDays = 3.0;
const char* const IndexFileName = "files.dir";

// A worker the broker lets go: a running one ends at its next pass and frees itself; one that was
// never started is freed here.
void ReleaseWorker(TBrokerWorkerThread* AWorker)
{
  if (!AWorker) return;
  if (AWorker->IsStarted())
    AWorker->SetOwner(nullptr);
  else
    delete AWorker;
}

// The extension of a cached file, taken the way a file name has one, lower case, without a query.
QString UrlExtension(const QString& AUrl)
{
  const qsizetype slash = AUrl.lastIndexOf(QLatin1Char('/'));
  const QString name = slash > 0 ? AUrl.mid(slash + 1) : AUrl;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const qsizetype stop = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char(':')));
  if (dot < 0 || dot < stop) return QString();
  QString extension = name.mid(dot).toLower();
  const qsizetype query = extension.indexOf(QLatin1Char('?'));
  if (query >= 0) extension.truncate(query);
  return extension;
}

QString UrlFileName(const QString& AUrl)
{
  const qsizetype slash = AUrl.lastIndexOf(QLatin1Char('/'));
  QString name = slash >= 0 ? AUrl.mid(slash + 1) : AUrl;
  const qsizetype query = name.indexOf(QLatin1Char('?'));
  if (query >= 0) name.truncate(query);
  return name;
}

// The cache folder: its parents as usual, the folder itself only the user's (mode 0700), made
// and checked without following a link; false when it is not usable.
bool EnsureCacheFolder(const QString& APath)
{
  const QString path = QDir::cleanPath(QDir(APath).absolutePath());
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return false;
#ifdef Q_OS_UNIX
  const QByteArray name = QFile::encodeName(path);
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return false;
  const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool usable = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
  if (usable && (status.st_mode & 07777) != 0700) usable = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return usable;
#else
  return QDir().mkpath(path);
#endif
}

int DownloadingIndex(const TDownloadFiles& AFiles, const QString& AUrl)
{
  return AFiles.IndexOfByRemoteUrl(AUrl, false);
}

// 10 + the nearest integer to 90 * done / total, a half going to the even neighbour.
int UpdateProgress(qint64 ADone, qint64 ATotal)
{
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double value = std::nearbyint(90.0 * double(ADone) / double(ATotal));
  std::fesetround(saved);
  return 10 + static_cast<int>(value);
}

}  // namespace ControllerBroker

using namespace ControllerBroker;

// =============================================================================================
// The cycle

bool TBrokerCycle::IsDue(qint64 AStamp, qint64 ANowMs, qint64 AIntervalMs) noexcept
{
  return AStamp < 0 || ANowMs - AStamp > AIntervalMs;
}

void TBrokerCycle::Pass(qint64 ANowMs)
{
  try {
    if (IsDue(FBalanceStamp, ANowMs, BalanceIntervalMs)) {
      FBroker.CheckLocalThreads();
      FBalanceStamp = ANowMs;
    }
    if (IsDue(FHousekeepingStamp, ANowMs, HousekeepingIntervalMs)) {
      if (TDownloadFiles* files = FBroker.DownloadedFiles()) FIsSavePending = FIsSavePending || files->IsChanged();
      FIsSavePending = FBroker.CheckDownloadedFiles() || FIsSavePending;
      if (FIsSavePending && IsDue(FSaveStamp, ANowMs, SaveIntervalMs)) {
        try {
          FBroker.SaveDownloadedFiles();
        } catch (...) {
          LogCurrentException(QStringLiteral("[TBroker.Execute.2] exception: "));
        }
        FIsSavePending = false;
        FSaveStamp = ANowMs;
      }
      FHousekeepingStamp = ANowMs;
    }
    try {
      if (!FBroker.IsUpdateAvailable() && !FBroker.UpdaterUrl().isEmpty()) {
        if (IsDue(FUpdateCheckStamp, ANowMs, UpdateCheckIntervalMs)) {
          FUpdateCheckStamp = ANowMs;
          FBroker.StartUpdaterCheck();
        } else {
          FBroker.CheckUpdater();
        }
      }
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.Execute.3] exception: "));
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.Execute.5] exception: "));
  }
}

// =============================================================================================
// Life cycle

TBroker::TBroker() : FRunningWorkers(std::make_shared<std::atomic<int>>(0))
{
  try {
    CreateObjects();
  } catch (...) {
    FreeInternalMemory();
    throw;
  }
  Clear();
  LiveBrokers.fetch_add(1);
}

TBroker::~TBroker()
{
  FreeInternalMemory();
  LiveBrokers.fetch_sub(1);
}

int TBroker::LiveCount() noexcept
{
  return LiveBrokers.load();
}

void TBroker::CreateObjects()
{
  FHttpThreads[0] = new TBrokerHttpThread(this);
  FLocalThreads[0] = new TBrokerLocalThread(this);
  FLocalThreads[1] = new TBrokerLocalThread(this);
  FSlowHttpThreads[0] = new TBrokerSlowHttpThread(this);
  FAuth = std::make_unique<TAuth>();
  FDownloadingFiles = std::make_unique<TDownloadFiles>();
  FDownloadedFiles = std::make_unique<TDownloadFiles>();
  FUpdaterFiles = std::make_shared<TUpdaterFiles>();
  FLegacyGenerations = std::make_unique<std::atomic<quint64>[]>(BrokerLegacyMemberCount);
  FLegacyMembers.clear();
  FLegacyMembers.reserve(BrokerLegacyMemberCount);
  for (int i = 0; i < BrokerLegacyMemberCount; ++i)
    FLegacyMembers.push_back(CreateBrokerLegacyMember(static_cast<TBrokerLegacyMember>(i)));
}

void TBroker::FreeInternalMemory() noexcept
{
  for (auto*& worker : FHttpThreads) {
    try {
      ReleaseWorker(worker);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.FreeInternalMemory.BrokerHttpThread] exception: "));
    }
    worker = nullptr;
  }
  for (auto*& worker : FLocalThreads) {
    try {
      ReleaseWorker(worker);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.FreeInternalMemory.BrokerLocalThread] exception: "));
    }
    worker = nullptr;
  }
  for (auto*& worker : FSlowHttpThreads) {
    try {
      ReleaseWorker(worker);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.FreeInternalMemory.BrokerSlowHttpThread] exception: "));
    }
    worker = nullptr;
  }
  try {
    FAuth.reset();
    FDownloadingFiles.reset();
    FDownloadedFiles.reset();
    FUpdaterFiles.reset();
    FLegacyMembers.clear();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.FreeInternalMemory] exception: "));
  }
}

void TBroker::Start()
{
  if (FStarted.exchange(true)) return;
  std::thread(&TBroker::ThreadMain, this).detach();
}

void TBroker::Terminate()
{
  if (FTerminated.exchange(true)) return;
  TerminatedSet();
  if (!FStarted.load()) delete this;
}

void TBroker::ThreadMain(TBroker* AThis)
{
  try {
    AThis->Execute();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.Execute.5] exception: "));
  }
  // Let the workers go and outlive them: a task still running may reach the broker.
  std::shared_ptr<std::atomic<int>> running = AThis->FRunningWorkers;
  {
    TBrokerLockGuard lock(AThis->FCritical);
    for (auto*& worker : AThis->FHttpThreads) ReleaseWorker(std::exchange(worker, nullptr));
    for (auto*& worker : AThis->FLocalThreads) ReleaseWorker(std::exchange(worker, nullptr));
    for (auto*& worker : AThis->FSlowHttpThreads) ReleaseWorker(std::exchange(worker, nullptr));
  }
  while (running->load() > 0) TBrokerWorkerThread::LoopPause(5);
  try {
    delete AThis;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.Destroy] exception: "));
  }
}

void TBroker::Execute()
{
  try {
    TBrokerLockGuard lock(FCritical);
    for (auto* worker : FHttpThreads)
      if (worker) worker->Start(FRunningWorkers);
    for (auto* worker : FLocalThreads)
      if (worker) worker->Start(FRunningWorkers);
    for (auto* worker : FSlowHttpThreads)
      if (worker) worker->Start(FRunningWorkers);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.Execute.1] exception: "));
  }
  TBrokerCycle cycle(*this);
  while (!FTerminated.load()) {
    cycle.Pass(TClock::ElapsedMs());
    if (FTerminated.load()) break;
    TBrokerWorkerThread::LoopPause(TBrokerCycle::PassPauseMs);
  }
}

void TBroker::TerminatedSet() noexcept
{
  try {
    if (!FDownloadedFiles) return;
    for (int attempt = 0; attempt < 2; ++attempt)
      if (SaveDownloadedFiles() == 0) break;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.TerminatedSet] exception: "));
  }
}

void TBroker::Clear()
{
  TBrokerLockGuard lock(FCritical);
  if (!lock) return;
  SetBaseUrl(DefaultBaseUrl());
  SetLocale(QString());
  FDownloadedPath.clear();
  SetMaxDownloadedSize(DefaultMaxDownloadedSize);
  SetDownloadingFiles(nullptr);
  SetDownloadedFiles(nullptr);
  SetIsAppExpired(false);
  SetIsUpdateAvailable(false);
  SetIsUpdateDownloading(false);
  SetUpdateDownloaded(0);
  SetUpdaterUrl(QString());
  SetUpdaterFiles(nullptr);
  SetSessionAccessToken(QString());
  SetSessionClient(QString());
  SetSessionUid(QString());
  SetAuth(nullptr);
  for (int i = 0; i < BrokerLegacyMemberCount; ++i) SetLegacyMember(static_cast<TBrokerLegacyMember>(i), nullptr);
}

bool TBroker::Lock() const
{
  return FCritical.Lock();
}

void TBroker::UnLock() const
{
  FCritical.UnLock();
}

// =============================================================================================
// Workers and tasks

TBrokerHttpThread* TBroker::HttpThread() const noexcept
{
  return FHttpThreads[0];
}

TBrokerLocalThread* TBroker::LocalThreadAt(int AIndex) const noexcept
{
  return AIndex >= 0 && AIndex < static_cast<int>(FLocalThreads.size()) ? FLocalThreads[static_cast<size_t>(AIndex)]
                                                                        : nullptr;
}

TBrokerLocalThread* TBroker::LocalThread() const noexcept
{
  TBrokerLockGuard lock(FCritical);
  if (!lock) return nullptr;
  TBrokerLocalThread* best = nullptr;
  int bestCount = 0;
  for (TBrokerLocalThread* worker : FLocalThreads) {
    if (!worker) continue;
    const int count = worker->TaskInQueueCount();
    if (!best || count < bestCount) {
      best = worker;
      bestCount = count;
    }
  }
  return best;
}

TBrokerSlowHttpThread* TBroker::SlowHttpThread() const noexcept
{
  return FSlowHttpThreads[0];
}

int TBroker::TaskCount() const
{
  int count = 0;
  for (size_t i = 0; i < FHttpThreads.size(); ++i) {
    try {
      TBrokerLockGuard lock(FCritical);
      if (lock && FHttpThreads[i]) count += FHttpThreads[i]->TaskInQueueCount();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.GetTaskCount] exception: "));
    }
  }
  return count;
}

int TBroker::LocalTaskCount() const
{
  int count = 0;
  for (size_t i = 0; i < FLocalThreads.size(); ++i) {
    try {
      TBrokerLockGuard lock(FCritical);
      if (lock && FLocalThreads[i]) count += FLocalThreads[i]->TaskInQueueCount();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.GetLocalTaskCount] exception: "));
    }
  }
  return count;
}

int TBroker::SlowTaskCount() const
{
  int count = 0;
  for (size_t i = 0; i < FSlowHttpThreads.size(); ++i) {
    try {
      TBrokerLockGuard lock(FCritical);
      if (!lock || !FSlowHttpThreads[i]) continue;
      count += FSlowHttpThreads[i]->TaskInQueueCount();
      if (!FSlowHttpThreads[i]->DownloadingUrl().isEmpty()) ++count;
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.GetSlowTaskCount] exception: "));
    }
  }
  return count;
}

void TBroker::StartHttpTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
  if (!ATask) return;
  {
    TBrokerLockGuard lock(FCritical);
    if (lock && dynamic_cast<TBrokerHttpTask<>*>(ATask.get())) {
      // The owner must be one of this broker's live HTTP workers; a stale pointer is never followed.
      TObject* owner = ATask->Owner();
      TBrokerWorkerThread* worker = nullptr;
      if (owner && owner == static_cast<TObject*>(FHttpThreads[0])) worker = FHttpThreads[0];
      if (owner && owner == static_cast<TObject*>(FSlowHttpThreads[0])) worker = FSlowHttpThreads[0];
      if (worker) {
        worker->StartTask(std::move(ATask), AIsCheckDublicate, AIsOutOfTurn);
        return;
      }
    }
  }
  DropBrokerTask(std::move(ATask));
}

void TBroker::StartLocalTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
  if (!ATask) return;
  {
    TBrokerLockGuard lock(FCritical);
    if (lock && dynamic_cast<TBrokerLocalTask<>*>(ATask.get())) {
      TObject* owner = ATask->Owner();
      for (TBrokerLocalThread* worker : FLocalThreads) {
        if (worker && owner == static_cast<TObject*>(worker)) {
          worker->StartTask(std::move(ATask), AIsCheckDublicate, AIsOutOfTurn);
          return;
        }
      }
    }
  }
  DropBrokerTask(std::move(ATask));
}

void TBroker::StartAuth(const QString& ALogin, const QString& APassword)
{
  // No login, no sign-in: nobody signed in since the start or the last sign-out.
  if (ALogin.trimmed().isEmpty()) return;
  TBrokerLockGuard lock(FCritical);
  if (!lock) return;
  if (TBrokerHttpThread* worker = FHttpThreads[0]) worker->StartAuth(FLocale, ALogin, APassword);
}

void TBroker::SignOut()
{
  std::vector<std::unique_ptr<TBrokerTask>> dropped;
  {
    TBrokerLockGuard lock(FCritical);
    if (!lock) return;
    if (!FSessionClient.isEmpty()) {
      FSignedOutClients.removeAll(FSessionClient);
      FSignedOutClients.append(FSessionClient);
      while (FSignedOutClients.size() > 8) FSignedOutClients.removeFirst();
    }
    ChangeSessionAuth(QString(), QString(), QString());
    if (FAuth) FAuth->Clear();
    // The previous user's queued tasks never run: none of them can sign that user in again.
    if (TBrokerHttpThread* worker = FHttpThreads[0]) {
      TBrokerLockGuard workerLock(worker->Critical());
      if (workerLock && worker->Tasks()) {
        worker->Tasks()->Clear();
        dropped = worker->Tasks()->TakeDropped();
      }
    }
  }
  DropBrokerTasks(std::move(dropped));
}

void TBroker::ChangeSessionAuth(const QString& ASessionAccessToken, const QString& ASessionClient,
                                const QString& ASessionUid)
{
  TBrokerLockGuard lock(FCritical);
  if (!lock) return;
  // An answer that was on its way during a sign-out never brings that session back.
  if (!ASessionClient.isEmpty() && FSignedOutClients.contains(ASessionClient)) return;
  FSessionAccessToken = ASessionAccessToken;
  FSessionClient = ASessionClient;
  FSessionUid = ASessionUid;
  for (size_t i = 0; i < FHttpThreads.size(); ++i) {
    try {
      if (FHttpThreads[i]) FHttpThreads[i]->SetSession(ASessionAccessToken, ASessionClient, ASessionUid);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.ChangeSessionAuth.1] index: ") + QString::number(i) +
                          QStringLiteral(", exception: "));
    }
  }
  for (size_t i = 0; i < FSlowHttpThreads.size(); ++i) {
    try {
      if (FSlowHttpThreads[i]) FSlowHttpThreads[i]->SetSession(ASessionAccessToken, ASessionClient, ASessionUid);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.ChangeSessionAuth.2] index: ") + QString::number(i) +
                          QStringLiteral(", exception: "));
    }
  }
}

void TBroker::ChildTerminate()
{
  TBrokerLockGuard lock(FCritical);
  if (!lock) return;
  const auto release = [](TBrokerWorkerThread* AWorker, const char* APlace, size_t AIndex) {
    try {
      ReleaseWorker(AWorker);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.ChildTerminate.") + QString::fromLatin1(APlace) +
                          QStringLiteral("] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
    }
  };
  for (size_t i = 0; i < FHttpThreads.size(); ++i) release(std::exchange(FHttpThreads[i], nullptr), "1", i);
  for (size_t i = 0; i < FLocalThreads.size(); ++i) release(std::exchange(FLocalThreads[i], nullptr), "2", i);
  for (size_t i = 0; i < FSlowHttpThreads.size(); ++i) release(std::exchange(FSlowHttpThreads[i], nullptr), "3", i);
}

void TBroker::CheckLocalThreads()
{
  std::vector<std::unique_ptr<TBrokerTask>> dropped;
  try {
    // The broker's lock keeps the workers from being let go meanwhile (the lock order holds).
    TBrokerLockGuard brokerLock(FCritical);
    if (!brokerLock) return;
    TBrokerLocalThread* first = FLocalThreads[0];
    TBrokerLocalThread* second = FLocalThreads[1];
    if (!first) return;
    TBrokerLocalThread* idlest = first;
    TBrokerLocalThread* busiest = first;
    int smallest = first->TaskInQueueCount();
    int largest = smallest;
    if (second) {
      const int count = second->TaskInQueueCount();
      if (count < smallest) {
        smallest = count;
        idlest = second;
      }
      if (count > largest) {
        largest = count;
        busiest = second;
      }
    }
    if (idlest == busiest || smallest + 5 >= largest || !second) return;
    TBrokerLockGuard idleLock(idlest->Critical());
    if (!idleLock) return;
    TBrokerLockGuard busyLock(busiest->Critical());
    if (!busyLock) return;
    TBrokerTasks* from = busiest->Tasks();
    TBrokerTasks* to = idlest->Tasks();
    if (!from || !to || from->Count() == 0) return;
    std::unique_ptr<TBrokerTask> clone;
    try {
      clone = from->GetItem(0)->TaskClone();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBroker.CheckLocalThreads] exception: "));
    }
    if (clone) {
      clone->SetOwner(idlest);
      if (to->Insert(clone, false, false) == 0)
        from->Delete(0);
      else
        from->Drop(0);
      if (clone) dropped.push_back(std::move(clone));
    } else {
      from->Drop(0);
    }
    for (auto& task : from->TakeDropped()) dropped.push_back(std::move(task));
    for (auto& task : to->TakeDropped()) dropped.push_back(std::move(task));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.CheckLocalThreads] exception: "));
  }
  DropBrokerTasks(std::move(dropped));
}

// =============================================================================================
// Properties

QString TBroker::DefaultBaseUrl()
{
  return QStringLiteral("https://api.bruvex.app/v1");
}

QString TBroker::BaseUrl() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FBaseUrl : QString();
}

bool TBroker::IsAllowedBaseUrl(const QString& AValue)
{
  if (AValue.isEmpty()) return true;
  const QUrl url(AValue, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host().toLower();
  return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

bool TBroker::SetBaseUrl(const QString& AValue)
{
  if (!IsAllowedBaseUrl(AValue)) {
    TLogger::Send(QStringLiteral("[TBroker.SetBaseUrl] refused: the service is reached over https only"),
                  TLogLevel::Warning);
    return false;
  }
  TBrokerLockGuard lock(FCritical);
  if (lock) FBaseUrl = AValue;
  return static_cast<bool>(lock);
}

QString TBroker::Locale() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FLocale : QString();
}

void TBroker::SetLocale(const QString& AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FLocale = AValue;
}

QString TBroker::DownloadedPath() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FDownloadedPath : QString();
}

void TBroker::SetDownloadedPath(const QString& AValue)
{
  bool isChanged = false;
  QString path;
  try {
    TBrokerLockGuard lock(FCritical);
    if (!lock) return;
    if (AValue != FDownloadedPath || AValue.isEmpty()) {
      FDownloadedPath = AValue;
      isChanged = true;
    }
    path = FDownloadedPath;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.SetDownloadedPath.1] exception: "));
    return;
  }
  if (path.isEmpty() || !isChanged) return;
  TBrokerLockGuard lock(FCritical);
  if (!lock) return;
  try {
    if (!EnsureCacheFolder(path)) throw EInOutError(QStringLiteral("Create the folder failed."));
  } catch (...) {
    // A folder that is not the user's own (a link, another owner) is never used for the cache.
    LogCurrentException(QStringLiteral("[TBroker.SetDownloadedPath.2] exception: "));
    FDownloadedPath.clear();
    return;
  }
  try {
    if (FDownloadedFiles) FDownloadedFiles->LoadFromFile(QDir(path).filePath(QString::fromLatin1(IndexFileName)));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.SetDownloadedPath.3] exception: "));
  }
}

qint64 TBroker::MaxDownloadedSize() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FMaxDownloadedSize : 0;
}

void TBroker::SetMaxDownloadedSize(qint64 AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FMaxDownloadedSize = AValue;
}

void TBroker::SetDownloadingFiles(const TDownloadFiles* AValue)
{
  if (!FDownloadingFiles) return;
  if (AValue)
    FDownloadingFiles->Assign(AValue);
  else
    FDownloadingFiles->Clear();
}

void TBroker::SetDownloadedFiles(const TDownloadFiles* AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (!lock || !FDownloadedFiles) return;
  if (AValue)
    FDownloadedFiles->Assign(AValue);
  else
    FDownloadedFiles->Clear();
}

bool TBroker::IsAppExpired() const
{
  TBrokerLockGuard lock(FCritical);
  return lock && FIsAppExpired;
}

void TBroker::SetIsAppExpired(bool AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FIsAppExpired = AValue;
}

bool TBroker::IsUpdateAvailable() const
{
  TBrokerLockGuard lock(FCritical);
  return lock && FIsUpdateAvailable;
}

void TBroker::SetIsUpdateAvailable(bool AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FIsUpdateAvailable = AValue;
}

bool TBroker::IsUpdateDownloading() const
{
  TBrokerLockGuard lock(FCritical);
  return lock && FIsUpdateDownloading;
}

void TBroker::SetIsUpdateDownloading(bool AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FIsUpdateDownloading = AValue;
}

int TBroker::UpdateDownloaded() const
{
  TBrokerLockGuard lock(FCritical);
  return lock && FUpdaterFiles ? FUpdaterFiles->UpdateDownloaded() : 0;
}

void TBroker::SetUpdateDownloaded(int AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock && FUpdaterFiles) FUpdaterFiles->SetUpdateDownloaded(AValue);
}

QString TBroker::UpdaterUrl() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FUpdaterUrl : QString();
}

void TBroker::SetUpdaterUrl(const QString& AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FUpdaterUrl = AValue;
}

TUpdaterFiles* TBroker::UpdaterFiles() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FUpdaterFiles.get() : nullptr;
}

std::shared_ptr<TUpdaterFiles> TBroker::UpdaterFilesShared() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FUpdaterFiles : nullptr;
}

void TBroker::SetUpdaterFiles(const TUpdaterFiles* AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (!lock || !FUpdaterFiles) return;
  if (AValue)
    FUpdaterFiles->Assign(AValue);
  else
    FUpdaterFiles->Clear();
}

QString TBroker::SessionAccessToken() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FSessionAccessToken : QString();
}

void TBroker::SetSessionAccessToken(const QString& AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FSessionAccessToken = AValue;
}

QString TBroker::SessionClient() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FSessionClient : QString();
}

void TBroker::SetSessionClient(const QString& AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FSessionClient = AValue;
}

QString TBroker::SessionUid() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FSessionUid : QString();
}

void TBroker::SetSessionUid(const QString& AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FSessionUid = AValue;
}

TAuth* TBroker::Auth() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FAuth.get() : nullptr;
}

void TBroker::SetAuth(const TAuth* AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (!lock || !FAuth) return;
  if (AValue)
    FAuth->Assign(AValue);
  else
    FAuth->Clear();
}

// =============================================================================================
// Download cache

QString TBroker::DownloadedFilePath(const QString& ALocalName) const
{
  const QString folder = DownloadedPath();
  if (folder.isEmpty() || !TDownloadFiles::IsSafeLocalName(ALocalName)) return QString();
  return QDir(folder).filePath(ALocalName);
}

bool TBroker::StartDownloadFile(const QString& AUrl)
{
  TBrokerLockGuard lock(FCritical);
  if (!lock || !FDownloadedFiles || !FDownloadingFiles) return false;
  qint64 size = 0;
  bool isFresh = false;
  {
    TDownloadFilesLock index(*FDownloadedFiles);
    const int i = FDownloadedFiles->IndexOfByRemoteUrl(AUrl, true);
    if (i >= 0) {
      const TDownloadFile* item = FDownloadedFiles->GetItem(i);
      size = item->Size();
      isFresh = !(double(TDateTime::Now()) - double(item->LastDownloaded()) > FreshDays);
    }
  }
  if (isFresh) return true;
  TBrokerSlowHttpThread* worker = FSlowHttpThreads[0];
  if (!worker || worker->IsFileDownloading(AUrl)) return false;
  {
    TDownloadFilesLock downloading(*FDownloadingFiles);
    if (DownloadingIndex(*FDownloadingFiles, AUrl) < 0) FDownloadingFiles->Add(AUrl, QString(), false, 0, 0, 0, 0);
  }
  worker->StartDownloadFile(FLocale, AUrl, size);
  return false;
}

void TBroker::ApplyDownloadedFile(const QString& AUrl, QIODevice* ASource)
{
  if (NormalizeUrl(AUrl).isEmpty() || !FDownloadedFiles || !FDownloadingFiles) return;
  // Whatever happens below, the download is over: it never stays in the downloading list.
  struct TDownloadDone
  {
    TBroker* Broker;
    const QString& Url;
    ~TDownloadDone()
    {
      try {
        Broker->DeleteDownloadingFile(Url);
      } catch (...) {
        LogCurrentException(QStringLiteral("[TBroker.ApplyDownloadedFile.2] exception: "));
      }
    }
  } done{this, AUrl};
  if (!ASource) return;
  const QString folder = DownloadedPath();
  if (folder.isEmpty()) return;
  try {
    if (!ASource->isOpen()) ASource->open(QIODevice::ReadOnly);
    ASource->seek(0);
    const QByteArray content = ASource->readAll();
    const QString extension = UrlExtension(AUrl);
    QString localName;
    {
      TDownloadFilesLock index(*FDownloadedFiles);
      const int i = FDownloadedFiles->IndexOfByRemoteUrl(AUrl, true);
      if (i >= 0) localName = FDownloadedFiles->GetItem(i)->LocalName();
    }
    if (localName.isEmpty() && (extension == QLatin1String(".exe") || extension == QLatin1String(".pkg"))) {
      // An installer keeps its own name, unless another address already uses that name.
      localName = UrlFileName(AUrl);
      TDownloadFilesLock index(*FDownloadedFiles);
      for (int i = 0; i < FDownloadedFiles->Count(); ++i) {
        const TDownloadFile* item = FDownloadedFiles->GetItem(i);
        if (item->RemoteUrl() != AUrl && item->LocalName().compare(localName, Qt::CaseInsensitive) == 0) {
          localName.clear();
          break;
        }
      }
    }
    if (!TDownloadFiles::IsSafeLocalName(localName)) {
      const QString safeExtension = TDownloadFiles::IsSafeLocalName(QStringLiteral("x") + extension) ? extension : QString();
      localName = QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + safeExtension;
    }
    const QString path = QDir(folder).filePath(localName);
    bool isWritten = false;
    for (int attempt = 0; attempt < 3 && !isWritten; ++attempt) {
      if (attempt > 0) TClock::Sleep(5);
      QSaveFile file(path);
      isWritten = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    }
    if (!isWritten) {
      TLogger::Send(QStringLiteral("[TBroker.ApplyDownloadedFile] write failed, file: ") + localName, TLogLevel::Error);
      return;
    }
    const TDateTime now = TDateTime::Now();
    {
      TDownloadFilesLock index(*FDownloadedFiles);
      const int i = FDownloadedFiles->IndexOfByRemoteUrl(AUrl, true);
      if (i < 0) {
        FDownloadedFiles->AddWithSortedByRemoteUrl(AUrl, localName, true, now, now, content.size(), content.size());
      } else {
        TDownloadFile* item = FDownloadedFiles->GetItem(i);
        item->SetLastDownloaded(now);
        item->SetLastAccessed(now);
        item->SetSize(content.size());
        item->SetDownloadedSize(content.size());
        item->SetIsDownloaded(true);
      }
      FDownloadedFiles->SetIsChanged(true);
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.ApplyDownloadedFile] exception: "));
  }
}

void TBroker::ApplyDownloadedFile(const QString& AUrl, TDateTime ADownloadedDateTime)
{
  if (!FDownloadedFiles) return;
  try {
    {
      TDownloadFilesLock index(*FDownloadedFiles);
      const int i = FDownloadedFiles->IndexOfByRemoteUrl(AUrl, true);
      if (i >= 0) {
        FDownloadedFiles->GetItem(i)->SetLastDownloaded(ADownloadedDateTime);
        FDownloadedFiles->SetIsChanged(true);
      }
    }
    DeleteDownloadingFile(AUrl);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.ApplyDownloadedFile] exception: "));
  }
}

void TBroker::ApplyDownloadingFile(const QString& AUrl, qint64 ASize, qint64 ADownloadedSize)
{
  if (!FDownloadingFiles) return;
  TDownloadFilesLock downloading(*FDownloadingFiles);
  const int i = DownloadingIndex(*FDownloadingFiles, AUrl);
  if (i < 0) return;
  TDownloadFile* item = FDownloadingFiles->GetItem(i);
  item->SetSize(ASize);
  item->SetDownloadedSize(ADownloadedSize);
}

void TBroker::DeleteDownloadingFile(const QString& AUrl)
{
  if (!FDownloadingFiles) return;
  TDownloadFilesLock downloading(*FDownloadingFiles);
  const int i = DownloadingIndex(*FDownloadingFiles, AUrl);
  if (i < 0) return;
  FDownloadingFiles->Delete(i);
  FDownloadingFiles->SetIsChanged(true);
}

bool TBroker::IsDownloadingFile(const QString& AUrl) const
{
  if (!FDownloadingFiles) return false;
  TDownloadFilesLock downloading(*FDownloadingFiles);
  return DownloadingIndex(*FDownloadingFiles, AUrl) >= 0;
}

bool TBroker::RetrieveDownloadFileSizes(const QString& AUrl, qint64& ASize, qint64& ADownloadedSize) const
{
  ASize = 0;
  ADownloadedSize = 0;
  if (!FDownloadingFiles) return false;
  TDownloadFilesLock downloading(*FDownloadingFiles);
  const int i = DownloadingIndex(*FDownloadingFiles, AUrl);
  if (i < 0) return false;
  const TDownloadFile* item = FDownloadingFiles->GetItem(i);
  ASize = item->Size();
  ADownloadedSize = item->DownloadedSize();
  return true;
}

QString TBroker::RetrieveDownloadedFileName(const QString& AUrl)
{
  if (!FDownloadedFiles) return QString();
  const QString folder = DownloadedPath();
  try {
    TDownloadFilesLock index(*FDownloadedFiles);
    const int i = FDownloadedFiles->IndexOfByRemoteUrl(AUrl, true);
    if (i < 0) return QString();
    const TDownloadFile* item = FDownloadedFiles->GetItem(i);
    if (!item->IsDownloaded() || item->Size() <= 0) return QString();
    const QString name = item->LocalName().trimmed();
    const QString path = folder.isEmpty() || !TDownloadFiles::IsSafeLocalName(name) ? QString() : QDir(folder).filePath(name);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
      FDownloadedFiles->Delete(i);
      return QString();
    }
    return path;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.RetrieveDownloadedFileName] exception: "));
    return QString();
  }
}

QString TBroker::RetrieveDownloadedImageFileName(const QString& AUrl)
{
  if (!FDownloadedFiles) return QString();
  const QString folder = DownloadedPath();
  try {
    QString path;
    {
      TDownloadFilesLock index(*FDownloadedFiles);
      const int i = FDownloadedFiles->IndexOfByRemoteUrl(AUrl, true);
      if (i < 0) return QString();
      TDownloadFile* item = FDownloadedFiles->GetItem(i);
      if (!item->IsDownloaded() || item->Size() <= 0) return QString();
      item->SetLastAccessed(TDateTime::Now());
      if (!folder.isEmpty() && TDownloadFiles::IsSafeLocalName(item->LocalName()))
        path = QDir(folder).filePath(item->LocalName());
    }
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.RetrieveDownloadedImage.1] exception: "));
    return QString();
  }
}

void TBroker::DeleteDownloadedFile(const QString& AUrl)
{
  if (!FDownloadedFiles) return;
  const QString folder = DownloadedPath();
  try {
    TDownloadFilesLock index(*FDownloadedFiles);
    const int i = FDownloadedFiles->IndexOfByRemoteUrl(AUrl, true);
    if (i < 0) return;
    TDownloadFile* item = FDownloadedFiles->GetItem(i);
    if (item->IsDownloaded() && !folder.isEmpty() && TDownloadFiles::IsSafeLocalName(item->LocalName())) {
      const QString path = QDir(folder).filePath(item->LocalName());
      if (QFileInfo::exists(path) && !QFile::remove(path)) {
        item->SetLastAccessed(0);  // eviction takes it first
        return;
      }
    }
    FDownloadedFiles->Delete(i);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.DeleteDownloadedFile] exception: "));
  }
}

bool TBroker::CheckDownloadedFiles()
{
  if (!FDownloadedFiles) return false;
  try {
    qint64 size = MaxDownloadedSize();
    const QString folder = DownloadedPath();
    {
      TDownloadFilesLock index(*FDownloadedFiles);
      if (!FDownloadedFiles->IsChanged()) size = 0;
    }
    if (size <= 0) return false;
    bool result = false;
    try {
      result = FDownloadedFiles->RemoveOutdated(size, folder);
    } catch (...) {
      FDownloadedFiles->SetIsChanged(false);
      throw;
    }
    FDownloadedFiles->SetIsChanged(false);
    return result;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBroker.CheckDownloadedFiles] exception: "));
    return false;
  }
}

int TBroker::SaveDownloadedFiles()
{
  if (!FDownloadedFiles) return -8;
  const QString folder = DownloadedPath();
  if (folder.isEmpty()) return -8;
  TDownloadFilesLock index(*FDownloadedFiles);
  return FDownloadedFiles->SaveToFile(QDir(folder).filePath(QString::fromLatin1(IndexFileName)));
}

// =============================================================================================
// Updates

void TBroker::StartUpdaterCheck()
{
  StartUpdaterVerify(this, UpdaterFilesShared());
}

void TBroker::CheckUpdater()
{
  std::shared_ptr<TUpdaterFiles> files = UpdaterFilesShared();
  if (!files) return;
  const TDataState state = files->State();
  if (state != TDataState::Waiting && state != TDataState::Success && state != TDataState::Failed) return;
  TBrokerLockGuard lock(FCritical);
  if (!lock) return;
  TDataLock filesLock(files.get());
  if (!filesLock) return;
  if (state == TDataState::Failed) {
    FIsUpdateAvailable = false;
    FIsUpdateDownloading = false;
    files->SetUpdateDownloaded(0);
    files->SetState(TDataState::Idle);
    return;
  }
  if (state == TDataState::Waiting) {
    FIsUpdateAvailable = false;
    FIsUpdateDownloading = true;
    return;
  }
  // Success: an update is offered only when the manifest's version is newer than the program's.
  const QString own = TBrokerTaskUpdaterVerify::VersionOverride().isEmpty() ? TUpdaterRules::OwnVersion()
                                                                            : TBrokerTaskUpdaterVerify::VersionOverride();
  if (CompareVersions(files->Version(), own) <= 0) {
    files->SetState(TDataState::Idle);
    FIsUpdateAvailable = false;
    FIsUpdateDownloading = false;
    files->SetUpdateDownloaded(0);
    return;
  }
  bool isComplete = true;
  qint64 total = 0;
  qint64 done = 0;
  const TUpdaterMode mode = files->WindowsUpdaterMode();
  const int count = files->Count();
  if (mode == TUpdaterMode::Setup) {
    const QString setup = files->WindowsSetup();
    if (setup.isEmpty()) {
      FIsUpdateDownloading = false;
    } else if (RetrieveDownloadedFileName(setup).isEmpty()) {
      isComplete = false;
      RetrieveDownloadFileSizes(setup, total, done);
    }
  } else if (mode == TUpdaterMode::Files) {
    if (count == 0) {
      FIsUpdateDownloading = false;
    } else if (count == 1) {
      const QString url = files->GetItem(0)->RemoteUrl();
      if (RetrieveDownloadFileSizes(url, total, done))
        isComplete = false;
      else if (RetrieveDownloadedFileName(url).isEmpty())
        isComplete = false;
    } else {
      total = count;
      for (int i = 0; i < count; ++i) {
        if (!RetrieveDownloadedFileName(files->GetItem(i)->RemoteUrl()).isEmpty())
          ++done;
        else
          isComplete = false;
      }
    }
  }
  if (isComplete) {
    files->SetState(TDataState::Idle);
    FIsUpdateAvailable = mode != TUpdaterMode::Files || count > 0;
    FIsUpdateDownloading = false;
    files->SetUpdateDownloaded(0);
    return;
  }
  if (mode == TUpdaterMode::Setup && !files->WindowsSetup().isEmpty())
    FIsUpdateDownloading = IsDownloadingFile(files->WindowsSetup());
  else if (mode == TUpdaterMode::Files && count == 1)
    FIsUpdateDownloading = IsDownloadingFile(files->GetItem(0)->RemoteUrl());
  else if (count > 1)
    FIsUpdateDownloading = true;
  if (FIsUpdateDownloading && total > 0) files->SetUpdateDownloaded(UpdateProgress(done, total));
}

// =============================================================================================
// Older generation

TRemoteData* TBroker::LegacyMember(TBrokerLegacyMember AMember) const
{
  const auto index = static_cast<size_t>(AMember);
  TBrokerLockGuard lock(FCritical);
  return lock && index < FLegacyMembers.size() ? FLegacyMembers[index].get() : nullptr;
}

void TBroker::SetLegacyMember(TBrokerLegacyMember AMember, const TData* AValue)
{
  const auto index = static_cast<size_t>(AMember);
  TBrokerLockGuard lock(FCritical);
  if (!lock || index >= FLegacyMembers.size() || !FLegacyMembers[index]) return;
  if (AValue)
    FLegacyMembers[index]->Assign(AValue);
  else
    FLegacyMembers[index]->Clear();
}

quint64 TBroker::BeginLegacyGeneration(TBrokerLegacyMember AMember) noexcept
{
  const auto index = static_cast<int>(AMember);
  if (!FLegacyGenerations || index < 0 || index >= BrokerLegacyMemberCount) return 0;
  return ++FLegacyGenerations[index];
}

quint64 TBroker::LegacyGeneration(TBrokerLegacyMember AMember) const noexcept
{
  const auto index = static_cast<int>(AMember);
  if (!FLegacyGenerations || index < 0 || index >= BrokerLegacyMemberCount) return 0;
  return FLegacyGenerations[index].load();
}

void TBroker::StartLegacy(const std::function<void(TBrokerHttpThread&, const QString&)>& ATwin)
{
  TBrokerLockGuard lock(FCritical);
  if (!lock) return;
  TBrokerHttpThread* worker = FHttpThreads[0];
  if (!worker || !ATwin) return;
  ATwin(*worker, FLocale);
}
