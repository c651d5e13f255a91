// The broker: the one object through which the client talks to the service and the disk in the
// background. It owns the workers (one HTTP, two local, one download), the session, the sign-in
// data, the download cache lists, the update state and the older generation's result members.
// Its own thread only keeps house in a cycle of about 100 ms.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "core/Core.DateTime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>

class QIODevice;
class TAuth;
class TBrokerLocalThread;
class TBrokerSlowHttpThread;
class TDownloadFiles;
class TUpdaterFiles;
enum class TBrokerLegacyMember : int;

class TBroker;

// The timed decisions of the broker's cycle, apart from the thread so that tests can step them
// with any "now". Every stamp starts as "never", so each timed step runs in the first pass.
class TBrokerCycle
{
 public:
  static constexpr qint64 BalanceIntervalMs = 100;
  static constexpr qint64 HousekeepingIntervalMs = 60 * 1000;
  static constexpr qint64 SaveIntervalMs = 120 * 1000;
  static constexpr qint64 UpdateCheckIntervalMs = 12LL * 60 * 60 * 1000;
  static constexpr int PassPauseMs = 100;

  explicit TBrokerCycle(TBroker& ABroker) : FBroker(ABroker) {}
  // One pass of the cycle at the monotonic time ANowMs (TClock::ElapsedMs on the broker's thread).
  void Pass(qint64 ANowMs);

 private:
  static bool IsDue(qint64 AStamp, qint64 ANowMs, qint64 AIntervalMs) noexcept;

  TBroker& FBroker;
  qint64 FBalanceStamp = -1;
  qint64 FHousekeepingStamp = -1;
  qint64 FSaveStamp = -1;
  qint64 FUpdateCheckStamp = -1;
  bool FIsSavePending = false;
};

class TBroker : public TObject
{
  ERP_CLASS(TBroker)
 public:
  // Created suspended: the workers and members exist and hold the defaults of Clear.
  TBroker();
  TBroker(const TBroker&) = delete;
  TBroker& operator=(const TBroker&) = delete;

  // Starts the broker's thread, which starts the workers and runs the cycle.
  void Start();
  // Sets the terminated flag and saves the cache index; the cycle ends within one pass and the
  // broker frees itself (a broker that was never started is freed at once). The caller's pointer
  // is dead afterwards; nobody waits.
  void Terminate();
  bool IsTerminated() const noexcept { return FTerminated.load(); }
  // Brokers alive in the process; for tests and shut-down checks.
  static int LiveCount() noexcept;

  void Clear();
  bool Lock() const;
  void UnLock() const;
  const TBrokerLock& Critical() const noexcept { return FCritical; }

  // ---- workers ----
  TBrokerHttpThread* HttpThread() const noexcept;
  TBrokerHttpThread* FirstHttpThread() const noexcept { return HttpThread(); }
  // The local worker with the fewest queued tasks; the first on a tie.
  TBrokerLocalThread* LocalThread() const noexcept;
  TBrokerLocalThread* LocalThreadAt(int AIndex) const noexcept;
  TBrokerSlowHttpThread* SlowHttpThread() const noexcept;
  int TaskCount() const;
  int LocalTaskCount() const;
  int SlowTaskCount() const;

  // Takes ATask over: queues it on its owner worker, or reports it dropped and frees it when the
  // owner is missing or of the wrong kind.
  void StartHttpTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
  void StartLocalTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
  // Signs in (again): marks Auth Waiting and queues the sign-in out of turn with duplicate removal.
  // Without a login nothing is queued: after a sign-out, a failing task signs nobody in.
  void StartAuth(const QString& ALogin, const QString& APassword);
  // Signs the user out: clears Auth (login, password, user, registrations, country), the session
  // triple of the broker and its workers, and drops the tasks queued on the HTTP worker (each
  // marks its status Failed). The session that was signed out is never taken back from an
  // answer that was still on its way.
  void SignOut();
  // Stores a new session triple and writes it into the HTTP and download workers.
  void ChangeSessionAuth(const QString& ASessionAccessToken, const QString& ASessionClient,
                         const QString& ASessionUid);
  // Detaches the workers: each ends at its next pass and frees its queued tasks unrun.
  void ChildTerminate();

  // ---- properties ----
  static QString DefaultBaseUrl();
  QString BaseUrl() const;
  // Only https addresses are taken, and plain http for this machine (127.0.0.1, localhost, ::1);
  // any other value is refused (logged, the old one stays) and answers false.
  bool SetBaseUrl(const QString& AValue);
  static bool IsAllowedBaseUrl(const QString& AValue);
  QString Locale() const;
  void SetLocale(const QString& AValue);
  QString DownloadedPath() const;
  // A new non-empty path creates the folder and loads its index "files.dir".
  void SetDownloadedPath(const QString& AValue);
  qint64 MaxDownloadedSize() const;
  void SetMaxDownloadedSize(qint64 AValue);
  // The broker's own lists; use them under their own locks, never free them.
  TDownloadFiles* DownloadingFiles() const noexcept { return FDownloadingFiles.get(); }
  void SetDownloadingFiles(const TDownloadFiles* AValue);
  TDownloadFiles* DownloadedFiles() const noexcept { return FDownloadedFiles.get(); }
  void SetDownloadedFiles(const TDownloadFiles* AValue);
  bool IsAppExpired() const;
  void SetIsAppExpired(bool AValue);
  bool IsUpdateAvailable() const;
  void SetIsUpdateAvailable(bool AValue);
  bool IsUpdateDownloading() const;
  void SetIsUpdateDownloading(bool AValue);
  int UpdateDownloaded() const;
  void SetUpdateDownloaded(int AValue);
  QString UpdaterUrl() const;
  void SetUpdaterUrl(const QString& AValue);
  // The update manifest: the broker's own object (shared with the update tasks); a write copies.
  TUpdaterFiles* UpdaterFiles() const;
  std::shared_ptr<TUpdaterFiles> UpdaterFilesShared() const;
  void SetUpdaterFiles(const TUpdaterFiles* AValue);
  QString SessionAccessToken() const;
  void SetSessionAccessToken(const QString& AValue);
  QString SessionClient() const;
  void SetSessionClient(const QString& AValue);
  QString SessionUid() const;
  void SetSessionUid(const QString& AValue);
  // The sign-in data: the broker's own object (use it under its lock); a write copies.
  TAuth* Auth() const;
  void SetAuth(const TAuth* AValue);

  // ---- download cache ----
  // True when a copy fetched less than 3 days ago is cached; else starts a download (unless one
  // is queued or running) and answers false.
  bool StartDownloadFile(const QString& AUrl);
  // The complete content of a download: stored in the cache folder, both lists updated.
  void ApplyDownloadedFile(const QString& AUrl, QIODevice* ASource);
  // Nothing had to be fetched: the cached entry counts as fetched at ADownloadedDateTime.
  void ApplyDownloadedFile(const QString& AUrl, TDateTime ADownloadedDateTime);
  void ApplyDownloadingFile(const QString& AUrl, qint64 ASize, qint64 ADownloadedSize);
  void DeleteDownloadedFile(const QString& AUrl);
  void DeleteDownloadingFile(const QString& AUrl);
  bool IsDownloadingFile(const QString& AUrl) const;
  bool RetrieveDownloadFileSizes(const QString& AUrl, qint64& ASize, qint64& ADownloadedSize) const;
  // The full path of the cached file, or empty (an entry whose file vanished is dropped).
  QString RetrieveDownloadedFileName(const QString& AUrl);
  // The path of a cached picture, marking it accessed now; empty when none. Screens load the
  // picture from it (pictures are a matter of the screens' layer).
  QString RetrieveDownloadedImageFileName(const QString& AUrl);

  // ---- the cycle's steps (public so that the cycle and tests can call them) ----
  // Moves at most one task from the busier local queue to the tail of the idler one when the
  // busier holds at least 6 tasks more.
  void CheckLocalThreads();
  // Evicts when the index changed; true when entries were removed.
  bool CheckDownloadedFiles();
  // Saves the index "files.dir" into DownloadedPath; 0 on success.
  int SaveDownloadedFiles();
  // Queues the manifest check (the updater's own start routine).
  void StartUpdaterCheck();
  // Derives IsUpdateAvailable, IsUpdateDownloading and UpdateDownloaded from UpdaterFiles.
  void CheckUpdater();

  // ---- older generation of operations ----
  // The result member of an older operation: the broker's own object (nullptr until its entity's
  // unit provides it). Use it under its own lock.
  TRemoteData* LegacyMember(TBrokerLegacyMember AMember) const;
  // Copies AValue into the member (nullptr clears it); the caller keeps AValue.
  void SetLegacyMember(TBrokerLegacyMember AMember, const TData* AValue);
  // The start method pattern: under the broker's lock, when the HTTP worker exists, calls ATwin
  // with it and the broker's locale.
  void StartLegacy(const std::function<void(TBrokerHttpThread&, const QString&)>& ATwin);
  // The retrievals into an older list member: each start begins a new generation, and a task of
  // an older one writes nothing more, so pages of two retrievals never mix in the member.
  quint64 BeginLegacyGeneration(TBrokerLegacyMember AMember) noexcept;
  quint64 LegacyGeneration(TBrokerLegacyMember AMember) const noexcept;

 protected:
  ~TBroker() override;

 private:
  friend class TBrokerCycle;
  void CreateObjects();
  void FreeInternalMemory() noexcept;
  void Execute();
  void TerminatedSet() noexcept;
  static void ThreadMain(TBroker* AThis);
  QString DownloadedFilePath(const QString& ALocalName) const;

  TBrokerLock FCritical{"TBroker"};
  std::array<TBrokerHttpThread*, 1> FHttpThreads{};
  std::array<TBrokerLocalThread*, 2> FLocalThreads{};
  std::array<TBrokerSlowHttpThread*, 1> FSlowHttpThreads{};
  QString FBaseUrl;
  QString FLocale;
  QString FDownloadedPath;
  qint64 FMaxDownloadedSize = 0;
  std::unique_ptr<TDownloadFiles> FDownloadingFiles;
  std::unique_ptr<TDownloadFiles> FDownloadedFiles;
  bool FIsAppExpired = false;
  bool FIsUpdateAvailable = false;
  bool FIsUpdateDownloading = false;
  QString FUpdaterUrl;
  std::shared_ptr<TUpdaterFiles> FUpdaterFiles;
  QString FSessionAccessToken;
  QString FSessionClient;
  QString FSessionUid;
  // Clients of sessions that were signed out (newest last, a few kept).
  QStringList FSignedOutClients;
  std::unique_ptr<TAuth> FAuth;
  std::vector<std::unique_ptr<TRemoteData>> FLegacyMembers;
  std::unique_ptr<std::atomic<quint64>[]> FLegacyGenerations;  // one per member, made once

  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FStarted{false};
  // Workers started by this broker that have not ended yet; the broker outlives them, so a task
  // still running never reaches a freed broker.
  std::shared_ptr<std::atomic<int>> FRunningWorkers;
};

// The broker's member of an older operation as its class: nullptr for no broker or another class.
template <class T>
T* BrokerMember(const TBroker* ABroker, TBrokerLegacyMember AMember)
{
  return ABroker ? dynamic_cast<T*>(ABroker->LegacyMember(AMember)) : nullptr;
}
