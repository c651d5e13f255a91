// Background work of the client: task bases, the queue each worker keeps, the status objects that
// screens poll, the HTTP client of the workers and the HTTP worker thread itself.
//
// A screen (or a controller's start routine) creates a task with everything it needs, hands it to
// the broker, and polls a status object; the task runs once, on its worker's thread, and writes its
// outcome into that status object. The user-interface thread never waits on the network.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QString>
#include <atomic>
#include <memory>
#include <vector>

class QIODevice;
class TBroker;
class TBrokerHttpThread;

ERP_EXCEPTION(EBrokerTasksError, Exception)   // queue misuse: "Out of bounds."
ERP_EXCEPTION(EBrokerOwnerError, Exception)   // "TBrokerHttpThread for owner is required." and its kin
ERP_EXCEPTION(EBrokerRequestError, Exception) // a request that must not be sent: "Invalid space char in url"

// ---------------------------------------------------------------------------------------------
// Locks of the broker and its workers: re-entrant, tried for at most TData::LockLimitMs() (7 s).
class TBrokerLock
{
 public:
  explicit TBrokerLock(const char* AName) : FName(AName) {}
  TBrokerLock(const TBrokerLock&) = delete;
  TBrokerLock& operator=(const TBrokerLock&) = delete;
  // False (and one Error line) when the limit passed; the caller must then not touch the fields.
  bool Lock() const;
  void UnLock() const;

 private:
  const char* FName;
  mutable QRecursiveMutex FMutex;
};

// Holds a TBrokerLock for a scope; test it before touching the guarded fields.
class TBrokerLockGuard
{
 public:
  explicit TBrokerLockGuard(const TBrokerLock& ALock) : FLock(ALock), FLocked(ALock.Lock()) {}
  ~TBrokerLockGuard()
  {
    if (FLocked) FLock.UnLock();
  }
  TBrokerLockGuard(const TBrokerLockGuard&) = delete;
  TBrokerLockGuard& operator=(const TBrokerLockGuard&) = delete;
  explicit operator bool() const noexcept { return FLocked; }

 private:
  const TBrokerLock& FLock;
  bool FLocked;
};

// ---------------------------------------------------------------------------------------------
// Tasks

enum class TBrokerTaskState { Waiting, Executing, Success, Failed };

// Base of every task. No lock of its own: a task is touched by one thread at a time. Owned inputs
// are members of the concrete task (copied by its constructors), so C++ construction and
// destruction stand for the member operations of the design.
class TBrokerTask : public TObject
{
  ERP_CLASS(TBrokerTask)
 public:
  TBrokerTask(TObject* AOwner, const QString& ALocale);
  TBrokerTask(const TBrokerTask&) = delete;
  TBrokerTask& operator=(const TBrokerTask&) = delete;
  ~TBrokerTask() override = default;

  TObject* Owner() const noexcept { return FOwner; }
  void SetOwner(TObject* AValue) noexcept { FOwner = AValue; }
  bool IsOutOfTurn() const noexcept { return FIsOutOfTurn; }
  void SetIsOutOfTurn(bool AValue) noexcept { FIsOutOfTurn = AValue; }
  TBrokerTaskState TaskState() const noexcept { return FTaskState; }
  // The interface locale sent with the request; an empty locale reads (and is kept) as "ru".
  const QString& Locale() const noexcept { return FLocale; }

  // Runs the task on its worker's thread. Nothing escapes it.
  virtual void TaskExecute() = 0;
  // A new task of the same class made from this one's inputs: Waiting, RetryCount 0, not out of turn.
  virtual std::unique_ptr<TBrokerTask> TaskClone() const = 0;

  // The task is dropped without running (refused by a queue, removed as a duplicate, freed at
  // detachment, or its clone failed): it marks its status object Failed with ConnectFailed, so
  // no screen waits for it forever. Never raises.
  virtual void TaskDropped() noexcept {}
  // The object the task reports to; a duplicate that shares it with its replacement is dropped
  // silently, since the replacement reports there.
  virtual const void* StatusKey() const noexcept { return nullptr; }

 protected:
  void SetTaskState(TBrokerTaskState AValue) noexcept { FTaskState = AValue; }
  int RetryCount() const noexcept { return FRetryCount; }
  void SetRetryCount(int AValue) noexcept { FRetryCount = AValue; }

 private:
  TObject* FOwner;
  bool FIsOutOfTurn = false;
  TBrokerTaskState FTaskState = TBrokerTaskState::Waiting;
  int FRetryCount = 0;
  QString FLocale;
};

// The queue of one worker. No lock of its own: the worker's lock guards every access.
class TBrokerTasks : public TObject
{
  ERP_CLASS(TBrokerTasks)
 public:
  TBrokerTasks() = default;
  // Tasks still queued or dropped are reported dropped and freed.
  ~TBrokerTasks() override;
  TBrokerTasks(const TBrokerTasks&) = delete;
  TBrokerTasks& operator=(const TBrokerTasks&) = delete;

  int Count() const noexcept { return static_cast<int>(FItems.size()); }
  int First() const noexcept { return FItems.empty() ? -1 : 0; }
  int Last() const noexcept { return Count() - 1; }
  // Raise EBrokerTasksError "Out of bounds." on an empty queue or a bad index.
  TBrokerTask* FirstTask() const { return GetItem(First()); }
  TBrokerTask* LastTask() const { return GetItem(Last()); }
  TBrokerTask* GetItem(int AIndex) const;

  // Queues ATask and takes it over when the result is 0 (ATask is then empty). -1: removing the
  // duplicates failed; -2: the insertion failed; ATask then stays with the caller. With
  // AIsCheckDublicate every queued task of exactly ATask's class is removed (dropped) first. An
  // out-of-turn task goes after the out-of-turn tasks at the head, before every ordinary one.
  int Insert(std::unique_ptr<TBrokerTask>& ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);
  // Frees and removes one task (a task that has been cloned to run): 0, -4 outside First..Last, -1.
  int Delete(int AIndex);
  // Removes one task that will not run; it is reported dropped by TakeDropped's receiver.
  int Drop(int AIndex);
  // Takes the head task out of the queue (nullptr when empty).
  std::unique_ptr<TBrokerTask> TakeFirst();
  // Drops every task, last first.
  void Clear();
  // The tasks removed without running since the last call; report them with DropBrokerTasks
  // after leaving the worker's lock.
  std::vector<std::unique_ptr<TBrokerTask>> TakeDropped();

 private:
  std::vector<std::unique_ptr<TBrokerTask>> FItems;
  std::vector<std::unique_ptr<TBrokerTask>> FDropped;
};

// Reports each task dropped (TaskDropped) and frees it. Call without holding a worker's lock.
void DropBrokerTasks(std::vector<std::unique_ptr<TBrokerTask>>&& ATasks) noexcept;
void DropBrokerTask(std::unique_ptr<TBrokerTask>&& ATask) noexcept;

// ---------------------------------------------------------------------------------------------
// Status objects

// What every status object has beside its entity: the generation of the request it waits for.
// A start routine calls Begin; a task of an older generation no longer writes the object, so a
// newer retrieval supersedes queued or running ones and an older page never mixes in.
class TBrokerTaskStatusBase : public TRemoteData
{
  ERP_CLASS(TBrokerTaskStatusBase)
 public:
  TBrokerTaskStatusBase() = default;

  // Clears the previous result (states, error, entity), marks the object Waiting and returns the
  // new generation, which the task takes over.
  quint64 Begin();
  quint64 Generation() const noexcept { return FGeneration.load(); }

  // The owned entity. Read and write its content under this object's lock.
  virtual TRemoteData* EntityData() const noexcept = 0;
  // Under this object's lock: nullptr clears the owned entity, anything else is copied into it
  // (the writer keeps its object). 0 success, else the copy's code.
  int SetEntityData(const TData* AValue);

  int Assign(const TData* ASource) override;
  void Clear() override;

 private:
  std::atomic<quint64> FGeneration{0};
};

// The result object that a screen owns and polls; T is a TRemoteData class with a parameterless
// constructor. Shared between the screen and the task (std::shared_ptr), so it is never freed
// while a task can still write it.
template <class T>
class TBrokerTaskStatus : public TBrokerTaskStatusBase
{
  ERP_CLASS(TBrokerTaskStatus)
 public:
  TBrokerTaskStatus() : FEntity(std::make_unique<T>()) {}
  // The owned entity itself, never a copy.
  T* Entity() const noexcept { return FEntity.get(); }
  void SetEntity(const T* AValue) { SetEntityData(AValue); }
  TRemoteData* EntityData() const noexcept override { return FEntity.get(); }

 private:
  std::unique_ptr<T> FEntity;
};

template <class T>
using TBrokerTaskStatusPtr = std::shared_ptr<TBrokerTaskStatus<T>>;

// ---------------------------------------------------------------------------------------------
// HTTP task bases. TBrokerHttpTask<> is the base of every server operation; TBrokerHttpTask<T>
// adds the status object over T. Template bodies stay small: the contract runs in the .cpp.

enum class TBrokerHttpMethod { Get, Post, Put, Delete };
// What the "data" of a successful answer must give: nothing, one entity, or a page of a list.
enum class TBrokerResultKind { None, Entity, List };

// How the "success" of an answer reads: accepted (its "data" is read next), refused by the service
// (the error text is the status code; a re-sign-in follows), or accepted but unusable (ParseFailed,
// no re-sign-in).
enum class TBrokerAnswer { Accepted, Refused, Unusable };

// Paging headers of a list answer.
struct TBrokerPagesInfo
{
  int TotalItems = 0;
  int TotalPages = 0;
  int CurrentPage = 0;
};

template <class T = void>
class TBrokerHttpTask;

template <>
class TBrokerHttpTask<void> : public TBrokerTask
{
  ERP_CLASS(TBrokerHttpTask)
 public:
  // An empty AUrlBase makes the task read the broker's BaseUrl when it runs.
  TBrokerHttpTask(TObject* AOwner, const QString& ALocale, const QString& AUrlBase);

  const QString& UrlBase() const noexcept { return FUrlBase; }
  // The owner when it is an HTTP worker, else nullptr.
  TBrokerHttpThread* FindOwner() const noexcept;
  // The broker of the owner worker, or nullptr.
  TBroker* FindBroker() const noexcept;
  // Asks the broker to sign in again with the login and password it keeps.
  void StartReAuth() const noexcept;

  // The execution contract of a server operation: builds the URL and body through the hooks
  // below, sends with the worker, reads the envelope, reports through ReportStates and, after a
  // failure other than a parse failure of an accepted answer, starts a re-sign-in.
  void TaskExecute() override;

  // Raises EBrokerOwnerError "TBrokerHttpThread for owner is required." unless AOwner is an HTTP worker.
  static void CheckOwner(TObject* AOwner);

 protected:
  // ---- hooks of a concrete operation ----
  virtual TBrokerHttpMethod Method() const { return TBrokerHttpMethod::Get; }
  virtual TBrokerResultKind ResultKind() const { return TBrokerResultKind::None; }
  // A GET that only reads is tried again after a transport failure; one that changes data on the
  // service (creating from a template, moving, linking, signing) answers false and is sent once.
  virtual bool IsPureRead() const { return true; }
  virtual bool IsURLEncode() const { return true; }
  // The content type of the body; empty sends none.
  virtual QString ContentType() const;
  // The full URL of one attempt, normally BaseUrlOrBroker() + ExpandPath(template) + query items.
  virtual QString BuildUrl() const = 0;
  // The request body (POST, PUT). Raise to refuse: the task then fails locally and sends nothing.
  virtual QByteArray BuildBody() const { return QByteArray(); }
  // A local refusal before any request (for example an entity id below 0): return false and the
  // task fails with ConnectFailed, sends nothing and starts no re-sign-in.
  virtual bool CheckInputs() const { return true; }
  // Reads "data" of an answer whose "success" was true (AData is undefined when absent) and
  // writes the result into the status object. False: the answer is unusable (ParseFailed).
  virtual bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages);
  // The text of a failed operation, such as "Retrieve the list failed.".
  virtual QString FailText() const;
  // Writes the states into the object the task reports to.
  virtual void ReportStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError);
  // True when a newer request took over the status object; the task then does nothing more.
  virtual bool IsSuperseded() const { return false; }
  // Reads "success" (undefined when absent) of an answer that came with AStatus. By default JSON
  // true or the text "true" in any letter case is accepted and anything else refused.
  virtual TBrokerAnswer ReadSuccess(const QJsonValue& ASuccess, int AStatus) const;
  // Whether a failure asks the broker for a new sign-in. Tasks that run before anyone is signed
  // in (registration, the currency lookup) answer false.
  virtual bool IsReAuthAllowed() const { return true; }
  // Asked after a request was accepted and its "data" read: true when the operation sends another
  // request next (the hooks above then describe that one; it gets the tries the first one had).
  // The task succeeds only when its last request is accepted; a refused or unanswered request
  // ends it with that request's outcome and sends nothing further.
  virtual bool NextRequest() { return false; }
  // Whether the request carries the session headers (and takes the session values of the
  // answer). The currency lookup, sent to the sign-up area, answers false.
  virtual bool IsWithAuth() const { return true; }
  // The head of the task's log lines, to which ".1] exception: " and the like are appended:
  // "[<class>.TaskExecute" by default.
  virtual QString LogHead() const;

  // ---- helpers for the hooks ----
  // UrlBase, or the broker's BaseUrl when the task was made without one.
  QString BaseUrlOrBroker() const;
  // Replaces "#locale#" by "locale=" + Locale and "#id#" by AId in decimal (empty below 0).
  QString ExpandPath(const QString& ATemplate, qint64 AId = -1) const;

 public:
  // ---- query items: used by the hooks and by the argument structs of the dictionaries ----
  // Appends "&" + AKey + "=" + the encoded AValue (or "?" when the URL has no query yet).
  static void AddQueryItem(QString& AUrl, const QString& AKey, const QString& AValue);
  // AKey + "=" + the id in decimal, or AKey + "=" with an empty value for an id below 0.
  static void AddIdItem(QString& AUrl, const QString& AKey, qint64 AId);
  // AKey + "=" + "true" or "false".
  static void AddBoolItem(QString& AUrl, const QString& AKey, bool AValue);
  // AKey + "=" + the number with "." and at most 15 significant digits, whatever the locale.
  // Raises EConvertError for NaN or an infinity, which must never reach the service as "nan".
  static void AddNumberItem(QString& AUrl, const QString& AKey, double AValue);
  // The tenant item "&filter_client_system=" + id, when the id is 0 or more.
  static void AddClientSystemItem(QString& AUrl, qint64 AClientSystemId,
                                  const QString& AKey = QStringLiteral("filter_client_system"));
  // Paging: "&page=..&count=.." or "&skip_pagination=true".
  static void AddPagingItems(QString& AUrl, bool AIsPages, int APage, int ACount);
  // "&order_by=" + field + "&sort_direction=ASC|DESC" when AField is not empty.
  static void AddSortItems(QString& AUrl, const QString& AField, bool AIsSortAsc);

 private:
  QString FUrlBase;
};

// Non-template work of the status writers below (in the .cpp).
void BrokerUpdateStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const char* AClassName,
                        TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept;
void BrokerDropStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration) noexcept;
bool BrokerWriteStatusEntity(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const TData* AValue) noexcept;

// A server operation that reports into a status object over T (not owned: shared with the screen).
template <class T>
class TBrokerHttpTask : public TBrokerHttpTask<void>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TBrokerHttpTask"; }
  const char* ClassName() const noexcept override { return "TBrokerHttpTask"; }

  TBrokerHttpTask(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TBrokerTaskStatusPtr<T> AStatus)
      : TBrokerHttpTask<void>(AOwner, ALocale, AUrlBase),
        FStatus(std::move(AStatus)),
        FGeneration(FStatus ? FStatus->Generation() : 0)
  {
  }
  // A clone's base: owner, locale, base URL, status object and the generation it waits for.
  TBrokerHttpTask(const TBrokerHttpTask& ASource)
      : TBrokerHttpTask<void>(ASource.Owner(), ASource.Locale(), ASource.UrlBase()),
        FStatus(ASource.FStatus),
        FGeneration(ASource.FGeneration)
  {
  }
  const TBrokerTaskStatusPtr<T>& Status() const noexcept { return FStatus; }
  quint64 Generation() const noexcept { return FGeneration; }

  // Sets State, RemoteState and RemoteError of the status object under its lock.
  void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError)
  {
    BrokerUpdateStatus(FStatus.get(), FGeneration, ClassName(), AState, ARemoteState, ARemoteError);
  }
  void TaskDropped() noexcept override { BrokerDropStatus(FStatus.get(), FGeneration); }
  const void* StatusKey() const noexcept override { return FStatus.get(); }

 protected:
  void ReportStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) override
  {
    UpdateStates(AState, ARemoteState, ARemoteError);
  }
  bool IsSuperseded() const override { return FStatus && FStatus->Generation() != FGeneration; }
  // Copies AValue into the status object's entity (under its lock) unless superseded.
  bool WriteEntity(const T* AValue) { return BrokerWriteStatusEntity(FStatus.get(), FGeneration, AValue); }

 private:
  TBrokerTaskStatusPtr<T> FStatus;
  quint64 FGeneration;
};

// An operation that sends an entity: owns a copy of it, made with Assign at construction.
template <class T>
class TBrokerHttpTaskEntity : public TBrokerHttpTask<T>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TBrokerHttpTaskEntity"; }
  const char* ClassName() const noexcept override { return "TBrokerHttpTaskEntity"; }

  TBrokerHttpTaskEntity(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                        TBrokerTaskStatusPtr<T> AStatus, const T* AEntity)
      : TBrokerHttpTask<T>(AOwner, ALocale, AUrlBase, std::move(AStatus)), FEntity(std::make_unique<T>())
  {
    if (AEntity && FEntity->Assign(AEntity) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
  }
  TBrokerHttpTaskEntity(const TBrokerHttpTaskEntity& ASource)
      : TBrokerHttpTask<T>(ASource), FEntity(std::make_unique<T>())
  {
    if (FEntity->Assign(ASource.Entity()) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
  }
  T* Entity() const noexcept { return FEntity.get(); }

 private:
  std::unique_ptr<T> FEntity;
};

// An operation on one entity by id. An id below 0 fails locally without a request.
template <class T>
class TBrokerHttpTaskId : public TBrokerHttpTask<T>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TBrokerHttpTaskId"; }
  const char* ClassName() const noexcept override { return "TBrokerHttpTaskId"; }

  TBrokerHttpTaskId(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TBrokerTaskStatusPtr<T> AStatus,
                    qint64 AId)
      : TBrokerHttpTask<T>(AOwner, ALocale, AUrlBase, std::move(AStatus)), FId(AId)
  {
  }
  TBrokerHttpTaskId(const TBrokerHttpTaskId& ASource) : TBrokerHttpTask<T>(ASource), FId(ASource.FId) {}
  qint64 Id() const noexcept { return FId; }

 protected:
  bool CheckInputs() const override { return FId >= 0; }

 private:
  qint64 FId;
};

// ---------------------------------------------------------------------------------------------
// The start routine of the controllers (user-interface thread): the status object is begun (its
// previous result cleared, Waiting, a new generation), then the task is made with the broker's
// worker, locale and base URL and queued, both under the broker's lock. Without the lock the
// status ends Failed with ConnectFailed and nothing is queued.

// Raises Exception "Empty broker", "Empty status", then AEmptyData when it is given and AData is null.
void BrokerCheckStart(const TBroker* ABroker, const void* AStatus, const void* AData = nullptr,
                      const char* AEmptyData = nullptr);

// Where one start routine differs from the others.
struct TBrokerStartHow
{
  // The request needs an id it does not have: Failed with ConnectFailed at once, -5, nothing sent.
  bool IsRefused = false;
  // A task that cannot be made is logged ("[<place>] exception: "), the status ends Failed with
  // ConnectFailed and the answer is -1; otherwise the status ends so and the exception goes on.
  bool IsLogged = false;
  // A local worker's task, queued out of turn with duplicate removal (an HTTP task goes plainly).
  bool IsLocal = false;
};

using TBrokerMakeTask = std::unique_ptr<TBrokerTask> (*)(const void* AMake, TObject* AWorker, const QString& ALocale,
                                                         const QString& AUrlBase);
// 0 when the task was handed to the broker (or the broker's lock was not had), -5 refused, -1 not made.
int BrokerStartTask(TBroker* ABroker, TBrokerTaskStatusBase* AStatus, const TBrokerStartHow& AHow,
                    const QString& ALogPlace, TBrokerMakeTask AMakeTask, const void* AMake);

// AMake(TObject* AWorker, const QString& ALocale, const QString& AUrlBase) makes the task.
template <class TMake>
int BrokerStartTask(TBroker* ABroker, TBrokerTaskStatusBase* AStatus, const TBrokerStartHow& AHow,
                    const QString& ALogPlace, const TMake& AMake)
{
  return BrokerStartTask(
      ABroker, AStatus, AHow, ALogPlace,
      [](const void* AThis, TObject* AWorker, const QString& ALocale, const QString& AUrlBase) -> std::unique_ptr<TBrokerTask> {
        return (*static_cast<const TMake*>(AThis))(AWorker, ALocale, AUrlBase);
      },
      &AMake);
}

// Makes TTask(worker, locale, base URL, AStatus, AArgs...); a failure is logged as "[<TTask>.Start]".
template <class TTask, class TStatus, class... TArgs>
int BrokerStartHttpTask(TBroker* ABroker, const std::shared_ptr<TStatus>& AStatus, const TBrokerStartHow& AHow,
                        const TArgs&... AArgs)
{
  return BrokerStartTask(ABroker, AStatus.get(), AHow,
                         AHow.IsLogged ? QLatin1String(TTask::StaticClassName()) + QStringLiteral(".Start") : QString(),
                         [&](TObject* AWorker, const QString& ALocale, const QString& AUrlBase) {
                           return std::make_unique<TTask>(AWorker, ALocale, AUrlBase, AStatus, AArgs...);
                         });
}

// Runs on the download worker; adds nothing (the download worker's unit checks its owner).
class TBrokerSlowHttpTask : public TBrokerHttpTask<void>
{
  ERP_CLASS(TBrokerSlowHttpTask)
 public:
  using TBrokerHttpTask<void>::TBrokerHttpTask;
};

// ---------------------------------------------------------------------------------------------
// The HTTP client of a worker: one libcurl easy handle, used only by its worker's thread.

using TBrokerHttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct TBrokerHttpRequest
{
  QByteArray Method = "GET";       // GET, POST, PUT, DELETE or HEAD
  QString Url;                     // sent as given (already encoded)
  TBrokerHttpHeaders Headers;      // custom headers; an empty value is sent empty
  QByteArray Body;
  bool HasBody = false;
  qint64 RangeFrom = -1;           // a byte range "from-to" when both are 0 or more
  qint64 RangeTo = -1;
  // Sent once: on a new connection, so the client never repeats it on a stale kept-alive one.
  bool IsSentOnce = false;
};

struct TBrokerHttpResponse
{
  int StatusCode = 0;              // 0: no response (every transport failure)
  QByteArray Body;
  TBrokerHttpHeaders Headers;      // names in lower case, of the final response only
  // The value of a response header (ASCII case ignored); empty when absent.
  QByteArray Header(const QByteArray& AName) const;
  bool HasHeader(const QByteArray& AName) const;
};

class TBrokerHttpSession
{
 public:
  // Connection limit 20,000 ms; send and response limits 60,000 ms as stall limits; automatic
  // decompression; no cookies; the system's validation of certificate chain and host name.
  explicit TBrokerHttpSession(const QByteArray& AUserAgent);
  ~TBrokerHttpSession();
  TBrokerHttpSession(const TBrokerHttpSession&) = delete;
  TBrokerHttpSession& operator=(const TBrokerHttpSession&) = delete;

  // Never raises: a transport failure answers status 0 with an empty body. With ADest the body
  // goes there instead of into the response.
  TBrokerHttpResponse Send(const TBrokerHttpRequest& ARequest, QIODevice* ADest = nullptr);

  static constexpr long ConnectTimeoutMs = 20000;
  static constexpr long SendTimeoutMs = 60000;
  static constexpr long ResponseTimeoutMs = 60000;
  // "gzip, deflate, br" as far as this libcurl supports them.
  static QByteArray AcceptEncoding();
  // The bytes "!".."~" of the UTF-8 text stay, every other byte becomes "%XX".
  static QString EncodeUrl(const QString& AUrl);
  // The User-Agent of the REST requests: "KorintaERP/" + major.minor.build + "." + the platform's
  // tag ("win_x64" on Windows, "linux64" on Linux).
  static QByteArray RestUserAgent();
  // Time spent inside Send (the network and the server) since the start, over every session;
  // lets measurements tell the broker's own cost from the server's.
  static qint64 TotalSendNs() noexcept;

 private:
  void* FCurl = nullptr;
  QByteArray FUserAgent;
};

// ---------------------------------------------------------------------------------------------
// Workers

// What the HTTP, local and download workers share: the lock, the owner (the broker), the queue
// and the loop that runs it. A worker is created suspended; Start runs the loop on a thread of
// its own, and the worker frees itself when the loop ends (owner set to nullptr, or Terminate).
// A worker that was never started is freed by its creator.
class TBrokerWorkerThread : public TObject
{
  ERP_CLASS(TBrokerWorkerThread)
 public:
  explicit TBrokerWorkerThread(TObject* AOwner);
  ~TBrokerWorkerThread() override;
  TBrokerWorkerThread(const TBrokerWorkerThread&) = delete;
  TBrokerWorkerThread& operator=(const TBrokerWorkerThread&) = delete;

  // Runs the loop on a thread of its own. ARunning (optional) counts the owner's running workers:
  // raised here, lowered when the loop has ended and the worker is about to free itself.
  void Start(std::shared_ptr<std::atomic<int>> ARunning = nullptr);
  void Terminate() noexcept { FTerminated.store(true); }
  bool IsTerminated() const noexcept { return FTerminated.load(); }
  bool IsStarted() const noexcept { return FStarted.load(); }

  bool Lock() const { return FCritical.Lock(); }
  void UnLock() const { FCritical.UnLock(); }
  const TBrokerLock& Critical() const noexcept { return FCritical; }

  TObject* Owner() const;
  // nullptr detaches the worker: its loop ends at the next pass and frees the queued tasks unrun.
  void SetOwner(TObject* AValue);
  TBroker* Broker() const;
  // The queue itself; use it only while holding the worker's lock.
  TBrokerTasks* Tasks() const noexcept { return FTasks.get(); }
  int TaskInQueueCount() const;

  // Queues ATask under the worker's lock (Insert with the two flags). A refused task is reported
  // dropped and freed. 0 on success, else Insert's code (or -3 when the lock was not had).
  int StartTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn);

  // The pause of the loop after each pass.
  static constexpr int LoopPauseMs = 25;
  // A loop's pause: the program's clock when it runs real; a real short pause (that does not move
  // the clock) while tests hold the clock.
  static void LoopPause(int AMs);
  // Workers alive in the process (started ones end by themselves); for tests and shut-down checks.
  static int LiveCount() noexcept;

 protected:
  // One pass: under the lock clone the head task and remove it; run the clone outside the lock.
  // False when the worker is detached or terminated (the queue is then dropped).
  bool RunPass();
  // The loop; descendants may add per-pass work by overriding.
  virtual void Execute();

 private:
  static void ThreadMain(TBrokerWorkerThread* AThis);

  TBrokerLock FCritical;
  TObject* FOwner;
  std::unique_ptr<TBrokerTasks> FTasks;
  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FStarted{false};
  std::shared_ptr<std::atomic<int>> FRunning;
};

// A worker that sends the session headers: the HTTP and download workers. The session triple is
// read and written under the worker's lock.
class TBrokerSessionThread : public TBrokerWorkerThread
{
  ERP_CLASS(TBrokerSessionThread)
 public:
  using TBrokerWorkerThread::TBrokerWorkerThread;

  QString SessionAccessToken() const;
  void SetSessionAccessToken(const QString& AValue);
  QString SessionClient() const;
  void SetSessionClient(const QString& AValue);
  QString SessionUid() const;
  void SetSessionUid(const QString& AValue);
  // The three together under one hold of the lock.
  void SetSession(const QString& AAccessToken, const QString& AClient, const QString& AUid);

 protected:
  // Touched only while holding the worker's lock.
  QString FSessionAccessToken;
  QString FSessionClient;
  QString FSessionUid;
};

// Name=value fields of a form body, sent "application/x-www-form-urlencoded; charset=utf-8".
using TBrokerFormFields = QList<QPair<QString, QString>>;

// The one thread that talks to the REST service.
class TBrokerHttpThread : public TBrokerSessionThread
{
  ERP_CLASS(TBrokerHttpThread)
 public:
  explicit TBrokerHttpThread(TObject* AOwner);
  ~TBrokerHttpThread() override;

  const QString& AppVersion() const noexcept { return FAppVersion; }

  // Marks the broker's Auth Waiting and queues a sign-in out of turn with duplicate removal.
  void StartAuth(const QString& ALocale, const QString& ALogin, const QString& APassword);
  // Counts the sign-ins started. A sign-in task writes the broker's Auth only while no newer one
  // was started, so an older sign-in that ends late never reads as the outcome of the newer one.
  quint64 AuthGeneration() const noexcept { return FAuthGeneration.load(); }
  // Hands a new session triple to the broker, which writes it into every worker that sends requests.
  void ChangeSessionAuth(const QString& ASessionAccessToken, const QString& ASessionClient,
                         const QString& ASessionUid);

  // Requests, made on the worker's thread by the running task. Each answers the body as UTF-8
  // (empty without a response) and sets AStatusCode (0 without a response). A URL with a space
  // raises EBrokerRequestError "Invalid space char in url" and sends nothing. GETs that only read
  // make up to 3 attempts, 10 ms apart, while no status code comes; everything else makes one.
  QString Get(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType,
              int& AStatusCode, bool AIsPureRead = true);
  QString GetWithPagesInfo(const QString& AUrl, int& ATotalItems, int& ATotalPages, int& ACurrentPage,
                           bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType, int& AStatusCode,
                           bool AIsPureRead = true);
  QString GetWithPagesInfo(const QString& AUrl, int& ATotalPages, int& ACurrentPage, bool AIsWithAuth,
                           bool AIsURLEncode, const QString& AContentType, int& AStatusCode, bool AIsPureRead = true);
  // True only for status 200 with at least one byte written to ADest.
  bool GetFile(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, QIODevice* ADest, int& AStatusCode);
  QString Post(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, int& AStatusCode);
  QString Post(const QString& AUrl, const TBrokerFormFields& ASource, bool AIsWithAuth, bool AIsURLEncode,
               const QString& AContentType, int& AStatusCode);
  QString Post(const QString& AUrl, const QByteArray& ASource, bool AIsWithAuth, bool AIsURLEncode,
               const QString& AContentType, int& AStatusCode);
  QString Put(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, int& AStatusCode);
  QString Put(const QString& AUrl, const TBrokerFormFields& ASource, bool AIsWithAuth, bool AIsURLEncode,
              const QString& AContentType, int& AStatusCode);
  QString Put(const QString& AUrl, const QByteArray& ASource, bool AIsWithAuth, bool AIsURLEncode,
              const QString& AContentType, int& AStatusCode);
  QString Delete(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, int& AStatusCode);

  // Pause between GET attempts after a transport failure, and the number of attempts.
  static constexpr int GetRetryPauseMs = 10;
  static constexpr int GetAttempts = 3;

  // Older-generation start routine: under the worker's lock, when the worker has an owner, marks
  // AMember Waiting and queues the task at the tail (with duplicate removal when asked).
  void StartLegacyTask(TRemoteData* AMember, std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate = false);

 private:
  // One request with the session headers; AAttempts > 1 retries on status 0.
  TBrokerHttpResponse Send(const QByteArray& AMethod, const QString& AUrl, const QByteArray* ABody,
                           bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType, int AAttempts,
                           QIODevice* ADest = nullptr);
  // Send, answering the body as UTF-8 and setting AStatusCode (0 until a response comes).
  QString SendText(const QByteArray& AMethod, const QString& AUrl, const QByteArray* ABody, bool AIsWithAuth,
                   bool AIsURLEncode, const QString& AContentType, int AAttempts, int& AStatusCode);
  // SendText of a form body, sent once; an empty AContentType means the form's own type.
  QString SendForm(const QByteArray& AMethod, const QString& AUrl, const TBrokerFormFields& AFields, bool AIsWithAuth,
                   bool AIsURLEncode, const QString& AContentType, int& AStatusCode);

  QString FAppVersion;
  std::unique_ptr<TBrokerHttpSession> FSession;
  std::atomic<quint64> FAuthGeneration{0};
};
