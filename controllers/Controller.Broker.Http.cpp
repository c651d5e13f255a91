#include "controllers/Controller.Broker.Http.h"

#include "core/Core.Platform.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Broker.Local.h"
#include "controllers/auth/Controller.Auth.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QIODevice>
#include <QtCore/QJsonDocument>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <cmath>
#include <curl/curl.h>
#include <mutex>
#include <thread>

namespace ControllerBrokerHttp {

// Steers the attempt and the loop of a task; never logged and never shown.
ERP_EXCEPTION(ETaskStep, Exception)

std::atomic<int> LiveWorkers{0};
std::atomic<qint64> SendNs{0};

QString ExceptionText(const TExceptionInfo& AInfo)
{
  return AInfo.ClassName + QStringLiteral(", detail: ") + AInfo.Message;
}

void LogError(const QString& APrefix, const TExceptionInfo& AInfo)
{
  LogException(APrefix, AInfo);
}

QString MethodFailText(TBrokerHttpMethod AMethod)
{
  switch (AMethod) {
    case TBrokerHttpMethod::Get: return QStringLiteral("GET failed.");
    case TBrokerHttpMethod::Post: return QStringLiteral("POST failed.");
    case TBrokerHttpMethod::Put: return QStringLiteral("PUT failed.");
    case TBrokerHttpMethod::Delete: return QStringLiteral("DELETE failed.");
  }
  return QStringLiteral("GET failed.");
}

void CurlGlobalInit()
{
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

size_t WriteToBuffer(char* AData, size_t ASize, size_t ACount, void* AUser)
{
  const size_t n = ASize * ACount;
  static_cast<QByteArray*>(AUser)->append(AData, static_cast<qsizetype>(n));
  return n;
}

size_t WriteToDevice(char* AData, size_t ASize, size_t ACount, void* AUser)
{
  const size_t n = ASize * ACount;
  const qint64 written = static_cast<QIODevice*>(AUser)->write(AData, static_cast<qint64>(n));
  return written == static_cast<qint64>(n) ? n : 0;
}

size_t ReadHeader(char* AData, size_t ASize, size_t ACount, void* AUser)
{
  const size_t n = ASize * ACount;
  auto* headers = static_cast<TBrokerHttpHeaders*>(AUser);
  const QByteArray line = QByteArray(AData, static_cast<qsizetype>(n)).trimmed();
  if (line.startsWith("HTTP/")) {
    headers->clear();  // a new response (after 100 Continue): keep only the final one
  } else {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) headers->append(qMakePair(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()));
  }
  return n;
}

// Loopback never goes through a proxy; the user's own exceptions still hold.
QByteArray NoProxyList()
{
  QByteArray list = qgetenv("NO_PROXY");
  if (list.isEmpty()) list = qgetenv("no_proxy");
  if (!list.isEmpty()) list += ',';
  return list + "localhost,127.0.0.1,::1";
}

QByteArray FormBody(const TBrokerFormFields& AFields)
{
  QByteArray body;
  for (const auto& field : AFields) {
    if (!body.isEmpty()) body += '&';
    body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
  }
  return body;
}

int HeaderInt(const TBrokerHttpResponse& AResponse, const QByteArray& AName)
{
  bool ok = false;
  const int value = QString::fromLatin1(AResponse.Header(AName)).trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace ControllerBrokerHttp

using namespace ControllerBrokerHttp;

// =============================================================================================
// TBrokerLock

bool TBrokerLock::Lock() const
{
  if (FMutex.tryLock(TData::LockLimitMs())) return true;
  TLogger::Send(QStringLiteral("[") + QString::fromLatin1(FName) + QStringLiteral(".Lock] lock time-out"), TLogLevel::Error);
  return false;
}

void TBrokerLock::UnLock() const
{
  FMutex.unlock();
}

// =============================================================================================
// TBrokerTask

TBrokerTask::TBrokerTask(TObject* AOwner, const QString& ALocale)
    : FOwner(AOwner), FLocale(ALocale.isEmpty() ? QStringLiteral("ru") : ALocale)
{
}

// =============================================================================================
// TBrokerTasks

TBrokerTasks::~TBrokerTasks()
{
  Clear();
  DropBrokerTasks(TakeDropped());
}

TBrokerTask* TBrokerTasks::GetItem(int AIndex) const
{
  if (FItems.empty() || AIndex < First() || AIndex > Last()) throw EBrokerTasksError(QStringLiteral("Out of bounds."));
  return FItems[static_cast<size_t>(AIndex)].get();
}

int TBrokerTasks::Insert(std::unique_ptr<TBrokerTask>& ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
  int result = -2;
  if (!ATask) return result;
  if (AIsCheckDublicate && !FItems.empty()) {
    try {
      const std::type_info& cls = typeid(*ATask);
      for (int i = Count() - 1; i >= 0; --i) {
        TBrokerTask* queued = FItems[static_cast<size_t>(i)].get();
        if (typeid(*queued) != cls) continue;
        std::unique_ptr<TBrokerTask> removed = std::move(FItems[static_cast<size_t>(i)]);
        FItems.erase(FItems.begin() + i);
        // A duplicate that reports where its replacement reports is simply freed.
        if (removed->StatusKey() != nullptr && removed->StatusKey() == ATask->StatusKey())
          removed.reset();
        else
          FDropped.push_back(std::move(removed));
      }
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBrokerTasks.Insert.1] exception: "));
      return -1;
    }
  }
  try {
    ATask->SetIsOutOfTurn(AIsOutOfTurn);
    size_t position = FItems.size();
    if (AIsOutOfTurn) {
      position = 0;
      while (position < FItems.size() && FItems[position]->IsOutOfTurn()) ++position;
    }
    FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(position), std::move(ATask));
    result = 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTasks.Insert.2] exception: "));
  }
  return result;
}

int TBrokerTasks::Delete(int AIndex)
{
  if (FItems.empty() || AIndex < First() || AIndex > Last()) return -4;
  try {
    std::unique_ptr<TBrokerTask> task = std::move(FItems[static_cast<size_t>(AIndex)]);
    FItems.erase(FItems.begin() + AIndex);
    try {
      task.reset();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBrokerTasks.Delete.1] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
    }
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTasks.Delete.2] exception: "));
    return -1;
  }
}

int TBrokerTasks::Drop(int AIndex)
{
  if (FItems.empty() || AIndex < First() || AIndex > Last()) return -4;
  try {
    FDropped.push_back(std::move(FItems[static_cast<size_t>(AIndex)]));
    FItems.erase(FItems.begin() + AIndex);
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTasks.Drop] exception: "));
    return -1;
  }
}

std::unique_ptr<TBrokerTask> TBrokerTasks::TakeFirst()
{
  if (FItems.empty()) return nullptr;
  std::unique_ptr<TBrokerTask> task = std::move(FItems.front());
  FItems.erase(FItems.begin());
  return task;
}

void TBrokerTasks::Clear()
{
  for (int i = Last(); i >= 0; --i) {
    try {
      Drop(i);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBrokerTasks.Clear] index: ") + QString::number(i) + QStringLiteral(", exception: "));
    }
  }
}

std::vector<std::unique_ptr<TBrokerTask>> TBrokerTasks::TakeDropped()
{
  std::vector<std::unique_ptr<TBrokerTask>> dropped;
  dropped.swap(FDropped);
  return dropped;
}

void DropBrokerTask(std::unique_ptr<TBrokerTask>&& ATask) noexcept
{
  if (!ATask) return;
  ATask->TaskDropped();
  try {
    ATask.reset();
  } catch (...) {
    LogCurrentException(QStringLiteral("[DropBrokerTask] exception: "));
  }
}

void DropBrokerTasks(std::vector<std::unique_ptr<TBrokerTask>>&& ATasks) noexcept
{
  for (auto& task : ATasks) DropBrokerTask(std::move(task));
  ATasks.clear();
}

// =============================================================================================
// Status objects

quint64 TBrokerTaskStatusBase::Begin()
{
  TDataLock lock(this);
  const quint64 generation = FGeneration.fetch_add(1) + 1;
  if (lock) {
    Clear();
    SetState(TDataState::Waiting);
  }
  return generation;
}

int TBrokerTaskStatusBase::SetEntityData(const TData* AValue)
{
  TDataLock lock(this);
  if (!lock) return -1;
  TRemoteData* entity = EntityData();
  if (!entity) return -1;
  if (!AValue) {
    entity->Clear();
    return 0;
  }
  return entity->Assign(AValue);
}

void TBrokerTaskStatusBase::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  if (TRemoteData* entity = EntityData()) entity->Clear();
}

int TBrokerTaskStatusBase::Assign(const TData* ASource)
{
  int result = -1;
  try {
    TDataAssignLock lock(this);
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TBrokerTaskStatusBase*>(ASource);
    if (source && typeid(*source) == typeid(*this)) {
      TDataAssignLock sourceLock(source);
      result = EntityData()->Assign(source->EntityData());
      if (result != 0) Clear();
    }
    return result;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

void BrokerUpdateStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const char* AClassName, TDataState AState,
                        TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept
{
  if (!AStatus) return;
  try {
    TDataLock lock(AStatus);
    if (!lock || AStatus->Generation() != AGeneration) return;
    AStatus->SetState(AState);
    AStatus->SetRemoteState(ARemoteState);
    AStatus->SetRemoteError(ARemoteError);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(AClassName) + QStringLiteral(".UpdateStates] exception: "));
  }
}

void BrokerDropStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration) noexcept
{
  BrokerUpdateStatus(AStatus, AGeneration, "TBrokerTask", TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
}

bool BrokerWriteStatusEntity(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const TData* AValue) noexcept
{
  if (!AStatus) return false;
  try {
    TDataLock lock(AStatus);
    if (!lock || AStatus->Generation() != AGeneration) return false;
    return AStatus->SetEntityData(AValue) == 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskStatus.SetEntity] exception: "));
    return false;
  }
}

// =============================================================================================
// Start routines

void BrokerCheckStart(const TBroker* ABroker, const void* AStatus, const void* AData, const char* AEmptyData)
{
  if (!ABroker) throw Exception(QStringLiteral("Empty broker"));
  if (!AStatus) throw Exception(QStringLiteral("Empty status"));
  if (AEmptyData && !AData) throw Exception(QString::fromLatin1(AEmptyData));
}

int BrokerStartTask(TBroker* ABroker, TBrokerTaskStatusBase* AStatus, const TBrokerStartHow& AHow,
                    const QString& ALogPlace, TBrokerMakeTask AMakeTask, const void* AMake)
{
  AStatus->Begin();
  if (AHow.IsRefused) {
    // Never a request on the collection path: refused here, nothing is sent.
    BrokerDropStatus(AStatus, AStatus->Generation());
    return -5;
  }
  TBrokerLockGuard lock(ABroker->Critical());
  if (!lock) {
    BrokerDropStatus(AStatus, AStatus->Generation());
    return 0;
  }
  std::unique_ptr<TBrokerTask> task;
  try {
    TObject* worker = AHow.IsLocal ? static_cast<TObject*>(ABroker->LocalThread()) : ABroker->HttpThread();
    task = AMakeTask(AMake, worker, ABroker->Locale(), ABroker->BaseUrl());
  } catch (...) {
    if (AHow.IsLogged) LogCurrentException(QStringLiteral("[") + ALogPlace + QStringLiteral("] exception: "));
    // No task: nothing would ever answer the status object.
    BrokerDropStatus(AStatus, AStatus->Generation());
    if (!AHow.IsLogged) throw;
    return -1;
  }
  if (AHow.IsLocal)
    ABroker->StartLocalTask(std::move(task), true, true);
  else
    ABroker->StartHttpTask(std::move(task), false, false);
  return 0;
}

// =============================================================================================
// TBrokerHttpTask<>

TBrokerHttpTask<void>::TBrokerHttpTask(TObject* AOwner, const QString& ALocale, const QString& AUrlBase)
    : TBrokerTask(AOwner, ALocale), FUrlBase(AUrlBase)
{
}

void TBrokerHttpTask<void>::CheckOwner(TObject* AOwner)
{
  if (!dynamic_cast<TBrokerHttpThread*>(AOwner))
    throw EBrokerOwnerError(QStringLiteral("TBrokerHttpThread for owner is required."));
}

TBrokerHttpThread* TBrokerHttpTask<void>::FindOwner() const noexcept
{
  try {
    return dynamic_cast<TBrokerHttpThread*>(Owner());
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".FindOwner] exception: "));
    return nullptr;
  }
}

TBroker* TBrokerHttpTask<void>::FindBroker() const noexcept
{
  auto* worker = dynamic_cast<TBrokerWorkerThread*>(Owner());
  return worker ? worker->Broker() : nullptr;
}

void TBrokerHttpTask<void>::StartReAuth() const noexcept
{
  try {
    TBroker* broker = FindOwner() ? FindBroker() : nullptr;
    if (!broker) return;
    TAuth* auth = broker->Auth();
    if (!auth) return;
    const QString login = auth->Login();
    const QString password = auth->Password();
    broker->StartAuth(login, password);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".StartReAuth] exception: "));
  }
}

QString TBrokerHttpTask<void>::ContentType() const
{
  const TBrokerHttpMethod method = Method();
  return (method == TBrokerHttpMethod::Post || method == TBrokerHttpMethod::Put) ? QStringLiteral("application/json")
                                                                                 : QString();
}

bool TBrokerHttpTask<void>::ParseData(const QJsonValue&, const TBrokerPagesInfo&)
{
  return true;
}

QString TBrokerHttpTask<void>::FailText() const
{
  if (ResultKind() == TBrokerResultKind::List) return QStringLiteral("Retrieve the list failed.");
  switch (Method()) {
    case TBrokerHttpMethod::Get: return QStringLiteral("Retrieve a entity failed.");
    case TBrokerHttpMethod::Post: return QStringLiteral("Add a entity failed.");
    case TBrokerHttpMethod::Put: return QStringLiteral("Update a entity failed.");
    case TBrokerHttpMethod::Delete: return QStringLiteral("Delete a entity failed.");
  }
  return QString();
}

void TBrokerHttpTask<void>::ReportStates(TDataState, TRemoteDataState, const QString&)
{
}

QString TBrokerHttpTask<void>::BaseUrlOrBroker() const
{
  if (!FUrlBase.isEmpty()) return FUrlBase;
  TBroker* broker = FindBroker();
  return broker ? broker->BaseUrl() : QString();
}

QString TBrokerHttpTask<void>::ExpandPath(const QString& ATemplate, qint64 AId) const
{
  QString path = ATemplate;
  path.replace(QStringLiteral("#locale#"), QStringLiteral("locale=") + EncodeUrlParam(Locale()));
  path.replace(QStringLiteral("#id#"), AId < 0 ? QString() : QString::number(AId));
  return path;
}

void TBrokerHttpTask<void>::AddQueryItem(QString& AUrl, const QString& AKey, const QString& AValue)
{
  AUrl += (AUrl.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'));
  AUrl += AKey + QLatin1Char('=') + EncodeUrlParam(AValue);
}

void TBrokerHttpTask<void>::AddIdItem(QString& AUrl, const QString& AKey, qint64 AId)
{
  AddQueryItem(AUrl, AKey, AId >= 0 ? QString::number(AId) : QString());
}

void TBrokerHttpTask<void>::AddBoolItem(QString& AUrl, const QString& AKey, bool AValue)
{
  AddQueryItem(AUrl, AKey, AValue ? QStringLiteral("true") : QStringLiteral("false"));
}

void TBrokerHttpTask<void>::AddNumberItem(QString& AUrl, const QString& AKey, double AValue)
{
  if (!std::isfinite(AValue)) throw EConvertError(QStringLiteral("The value of %1 is not a number.").arg(AKey));
  AddQueryItem(AUrl, AKey, QString::number(AValue, 'g', 15));
}

void TBrokerHttpTask<void>::AddClientSystemItem(QString& AUrl, qint64 AClientSystemId, const QString& AKey)
{
  if (AClientSystemId >= 0) AddQueryItem(AUrl, AKey, QString::number(AClientSystemId));
}

void TBrokerHttpTask<void>::AddPagingItems(QString& AUrl, bool AIsPages, int APage, int ACount)
{
  if (AIsPages) {
    AddQueryItem(AUrl, QStringLiteral("page"), QString::number(APage));
    AddQueryItem(AUrl, QStringLiteral("count"), QString::number(ACount));
  } else {
    AddQueryItem(AUrl, QStringLiteral("skip_pagination"), QStringLiteral("true"));
  }
}

void TBrokerHttpTask<void>::AddSortItems(QString& AUrl, const QString& AField, bool AIsSortAsc)
{
  if (AField.isEmpty()) return;
  AddQueryItem(AUrl, QStringLiteral("order_by"), AField);
  AddQueryItem(AUrl, QStringLiteral("sort_direction"), AIsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
}

TBrokerAnswer TBrokerHttpTask<void>::ReadSuccess(const QJsonValue& ASuccess, int) const
{
  return IsJsonTrue(ASuccess) ? TBrokerAnswer::Accepted : TBrokerAnswer::Refused;
}

QString TBrokerHttpTask<void>::LogHead() const
{
  return QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".TaskExecute");
}

void TBrokerHttpTask<void>::TaskExecute()
{
  TRemoteDataState remote = TRemoteDataState::Waiting;
  QString error;
  bool isAccepted = false;  // an answer said "success" true
  bool isLocal = false;     // refused before any request: no re-sign-in
  const QString place = LogHead();

  SetTaskState(TBrokerTaskState::Executing);
  if (IsSuperseded()) {
    // A newer request took the status object over while this one waited: it runs no more.
    SetTaskState(TBrokerTaskState::Failed);
    return;
  }
  ReportStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());

  try {
    TBrokerHttpThread* owner = FindOwner();
    if (!owner) throw ETaskStep(QStringLiteral("Owner thread not exists."));
    if (!CheckInputs()) {
      isLocal = true;
      throw ETaskStep(QStringLiteral("Invalid input."));
    }
    const int retryCount = RetryCount();
    const bool isWithAuth = IsWithAuth();
    for (;;) {  // one pass per request of the operation (NextRequest)
      const TBrokerHttpMethod method = Method();
      QByteArray body;
      if (method == TBrokerHttpMethod::Post || method == TBrokerHttpMethod::Put) {
        try {
          body = BuildBody();
        } catch (...) {
          isLocal = true;  // a failed body is never sent
          throw;
        }
      }
      do {
        SetRetryCount(RetryCount() - 1);
        try {
          const QString url = BuildUrl();
          int status = 0;
          TBrokerPagesInfo pages;
          QString answer;
          const QString contentType = ContentType();
          switch (method) {
            case TBrokerHttpMethod::Get:
              if (ResultKind() == TBrokerResultKind::List)
                answer = owner->GetWithPagesInfo(url, pages.TotalItems, pages.TotalPages, pages.CurrentPage, isWithAuth,
                                                 IsURLEncode(), contentType, status, IsPureRead());
              else
                answer = owner->Get(url, isWithAuth, IsURLEncode(), contentType, status, IsPureRead());
              break;
            case TBrokerHttpMethod::Post:
              answer = owner->Post(url, body, isWithAuth, IsURLEncode(), contentType, status);
              break;
            case TBrokerHttpMethod::Put:
              answer = owner->Put(url, body, isWithAuth, IsURLEncode(), contentType, status);
              break;
            case TBrokerHttpMethod::Delete:
              answer = owner->Delete(url, isWithAuth, IsURLEncode(), status);
              break;
          }
          // No status and no text: the connection failed before any answer came (ConnectFailed).
          if (status <= 0 && answer.isEmpty()) throw ETaskStep(MethodFailText(method));
          answer = answer.trimmed();
          remote = TRemoteDataState::Answered;
          if (!answer.isEmpty()) {
            QJsonParseError parseError;
            const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8(), &parseError);
            if (!document.isObject()) throw ETaskStep(MethodFailText(method));
            const QJsonObject object = document.object();
            if (!object.isEmpty()) {
              const TBrokerAnswer answerKind = ReadSuccess(object.value(QStringLiteral("success")), status);
              if (answerKind == TBrokerAnswer::Unusable) {
                SetRetryCount(-1);
                isAccepted = true;  // the service answered; a new sign-in would not change that
                remote = TRemoteDataState::ParseFailed;
                throw ETaskStep(QStringLiteral("Parse answer failed."));
              }
              if (answerKind == TBrokerAnswer::Accepted) {
                remote = TRemoteDataState::Success;
                error.clear();
                isAccepted = true;
                if (!ParseData(object.value(QStringLiteral("data")), pages)) {
                  SetRetryCount(-1);
                  remote = TRemoteDataState::ParseFailed;  // accepted, but nothing usable came
                  throw ETaskStep(ResultKind() == TBrokerResultKind::List ? QStringLiteral("Parse the list failed.")
                                                                          : QStringLiteral("Parse answer failed."));
                }
                SetTaskState(TBrokerTaskState::Success);
              } else {
                error = QString::number(status);
                if (status > 0) remote = TRemoteDataState::Success;
                SetRetryCount(-1);
              }
            }
          }
          if (TaskState() != TBrokerTaskState::Success) throw ETaskStep(MethodFailText(method));
        } catch (const ETaskStep&) {
        } catch (...) {
          LogCurrentException(place + QStringLiteral(".1] exception: "));
        }
      } while (RetryCount() >= 0 && TaskState() != TBrokerTaskState::Success);
      if (TaskState() != TBrokerTaskState::Success) throw ETaskStep(FailText());
      if (!NextRequest()) break;
      // The next request has its own tries and its own outcome: the operation succeeds only when
      // every one of its requests was accepted.
      SetTaskState(TBrokerTaskState::Executing);
      SetRetryCount(retryCount);
      remote = TRemoteDataState::Waiting;
      error.clear();
      isAccepted = false;
    }
  } catch (const ETaskStep&) {
    SetTaskState(TBrokerTaskState::Failed);
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    LogCurrentException(place + QStringLiteral(".2] exception: "));
  }
  if (TaskState() != TBrokerTaskState::Success) {
    if (remote == TRemoteDataState::Waiting)
      remote = TRemoteDataState::ConnectFailed;
    else if (remote == TRemoteDataState::Answered)
      remote = TRemoteDataState::ParseFailed;
  }

  try {
    if (TaskState() == TBrokerTaskState::Success) {
      ReportStates(TDataState::Success, remote, QString());
    } else {
      ReportStates(TDataState::Failed, remote, error);
      if (!isLocal && !isAccepted && !IsSuperseded() && IsReAuthAllowed() &&
          (remote != TRemoteDataState::Success || !error.isEmpty()))
        StartReAuth();
    }
  } catch (...) {
    LogCurrentException(place + QStringLiteral(".3] exception: "));
  }
}

// =============================================================================================
// HTTP client

QByteArray TBrokerHttpResponse::Header(const QByteArray& AName) const
{
  const QByteArray name = AName.toLower();
  for (const auto& header : Headers)
    if (header.first == name) return header.second;
  return QByteArray();
}

bool TBrokerHttpResponse::HasHeader(const QByteArray& AName) const
{
  const QByteArray name = AName.toLower();
  for (const auto& header : Headers)
    if (header.first == name) return true;
  return false;
}

TBrokerHttpSession::TBrokerHttpSession(const QByteArray& AUserAgent)
{
  CurlGlobalInit();
  FCurl = curl_easy_init();
  FUserAgent = AUserAgent;
}

TBrokerHttpSession::~TBrokerHttpSession()
{
  if (FCurl) curl_easy_cleanup(static_cast<CURL*>(FCurl));
}

QByteArray TBrokerHttpSession::AcceptEncoding()
{
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  QByteArrayList methods;
  if (info && (info->features & CURL_VERSION_LIBZ)) methods << "gzip" << "deflate";
  if (info && (info->features & CURL_VERSION_BROTLI)) methods << "br";
  return methods.join(", ");
}

QString TBrokerHttpSession::EncodeUrl(const QString& AUrl)
{
  static const char hex[] = "0123456789ABCDEF";
  const QByteArray bytes = AUrl.toUtf8();
  QByteArray result;
  result.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= '!' && b <= '~') {
      result += c;
    } else {
      result += '%';
      result += hex[b >> 4];
      result += hex[b & 0x0F];
    }
  }
  return QString::fromLatin1(result);
}

QByteArray TBrokerHttpSession::RestUserAgent()
{
  return "KorintaERP/" + FormatAppVersion(QStringLiteral("%0:d.%1:d.%3:d")).toUtf8() + '.' + UserAgentPlatformTag().toLatin1();
}

qint64 TBrokerHttpSession::TotalSendNs() noexcept
{
  return SendNs.load();
}

TBrokerHttpResponse TBrokerHttpSession::Send(const TBrokerHttpRequest& ARequest, QIODevice* ADest)
{
  QElapsedTimer sendTimer;
  sendTimer.start();
  TBrokerHttpResponse response;
  auto* curl = static_cast<CURL*>(FCurl);
  if (!curl) return response;
  curl_slist* headers = nullptr;
  try {
    curl_easy_reset(curl);
    const QByteArray url = ARequest.Url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMs);
    // The send and response limits as a stall limit: less than one byte a second for 60 s fails.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(SendTimeoutMs, ResponseTimeoutMs) / 1000);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    if (ARequest.IsSentOnce) curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const QByteArray noProxy = NoProxyList();
    curl_easy_setopt(curl, CURLOPT_NOPROXY, noProxy.constData());
    const QByteArray encodings = AcceptEncoding();
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, encodings.constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, FUserAgent.constData());

    headers = curl_slist_append(headers, "Accept: application/json");
    headers = curl_slist_append(headers, "Accept-Charset: utf-8");
    headers = curl_slist_append(headers, "Expect:");
    bool hasContentType = false;
    for (const auto& header : ARequest.Headers) {
      if (header.first.compare("Content-Type", Qt::CaseInsensitive) == 0) hasContentType = true;
      // "Name;" sends a header with an empty value; "Name: value" any other.
      const QByteArray line = header.second.isEmpty() ? header.first + ';' : header.first + ": " + header.second;
      headers = curl_slist_append(headers, line.constData());
    }
    if (!hasContentType) headers = curl_slist_append(headers, "Content-Type:");  // no default form type
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const QByteArray method = ARequest.Method.toUpper();
    if (method == "HEAD") {
      curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (method == "GET") {
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
      if (method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
      if (method == "POST" || ARequest.HasBody) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ARequest.Body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, ARequest.Body.constData());
      }
    }
    QByteArray range;
    if (ARequest.RangeFrom >= 0 && ARequest.RangeTo >= ARequest.RangeFrom) {
      range = QByteArray::number(ARequest.RangeFrom) + '-' + QByteArray::number(ARequest.RangeTo);
      curl_easy_setopt(curl, CURLOPT_RANGE, range.constData());
    }
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &ReadHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.Headers);
    if (ADest) {
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToDevice);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, ADest);
    } else {
      curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToBuffer);
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.Body);
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK || status <= 0) {
      // A transport failure is no response at all.
      response.StatusCode = 0;
      response.Body.clear();
      response.Headers.clear();
    } else {
      response.StatusCode = static_cast<int>(status);
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerHttpSession.Send] exception: "));
    response = TBrokerHttpResponse();
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  if (headers) curl_slist_free_all(headers);
  SendNs.fetch_add(sendTimer.nsecsElapsed());
  return response;
}

// =============================================================================================
// Workers

TBrokerWorkerThread::TBrokerWorkerThread(TObject* AOwner)
    : FCritical("TBrokerWorkerThread"), FOwner(AOwner), FTasks(std::make_unique<TBrokerTasks>())
{
  LiveWorkers.fetch_add(1);
}

TBrokerWorkerThread::~TBrokerWorkerThread()
{
  try {
    FTasks.reset();  // tasks still queued are reported dropped and freed
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".Destroy] exception: "));
  }
  LiveWorkers.fetch_sub(1);
}

int TBrokerWorkerThread::LiveCount() noexcept
{
  return LiveWorkers.load();
}

void TBrokerWorkerThread::LoopPause(int AMs)
{
  if (TClock::IsFake())
    QThread::msleep(static_cast<unsigned long>(AMs));
  else
    TClock::Sleep(AMs);
}

void TBrokerWorkerThread::Start(std::shared_ptr<std::atomic<int>> ARunning)
{
  if (FStarted.exchange(true)) return;
  FRunning = std::move(ARunning);
  if (FRunning) FRunning->fetch_add(1);
  try {
    std::thread(&TBrokerWorkerThread::ThreadMain, this).detach();
  } catch (...) {
    FStarted.store(false);
    if (FRunning) FRunning->fetch_sub(1);
    FRunning.reset();
    throw;
  }
}

void TBrokerWorkerThread::ThreadMain(TBrokerWorkerThread* AThis)
{
  const QString name = QString::fromLatin1(AThis->ClassName());
  try {
    AThis->Execute();
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + name + QStringLiteral(".Execute.2] exception: "));
  }
  std::shared_ptr<std::atomic<int>> running = std::move(AThis->FRunning);
  try {
    delete AThis;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + name + QStringLiteral(".Destroy] exception: "));
  }
  if (running) running->fetch_sub(1);
}

void TBrokerWorkerThread::Execute()
{
  while (RunPass()) LoopPause(LoopPauseMs);
}

bool TBrokerWorkerThread::RunPass()
{
  std::unique_ptr<TBrokerTask> clone;
  std::vector<std::unique_ptr<TBrokerTask>> dropped;
  bool isGoingOn = true;
  try {
    {
      TBrokerLockGuard lock(FCritical);
      if (!lock) return !IsTerminated();
      if (!FOwner || IsTerminated()) {
        FTasks->Clear();
        isGoingOn = false;
      } else if (FTasks->Count() > 0) {
        try {
          clone = FTasks->GetItem(0)->TaskClone();
        } catch (...) {
          LogCurrentException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".Execute.1] exception: "));
        }
        if (clone)
          FTasks->Delete(0);
        else
          FTasks->Drop(0);  // a task whose clone failed is lost: report it
      }
      dropped = FTasks->TakeDropped();
    }
    DropBrokerTasks(std::move(dropped));
    if (clone) {
      clone->TaskExecute();
      clone.reset();
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".Execute.1] exception: "));
  }
  return isGoingOn;
}

TObject* TBrokerWorkerThread::Owner() const
{
  TBrokerLockGuard lock(FCritical);
  return lock ? FOwner : nullptr;
}

void TBrokerWorkerThread::SetOwner(TObject* AValue)
{
  TBrokerLockGuard lock(FCritical);
  if (lock) FOwner = AValue;
}

TBroker* TBrokerWorkerThread::Broker() const
{
  return dynamic_cast<TBroker*>(Owner());
}

int TBrokerWorkerThread::TaskInQueueCount() const
{
  TBrokerLockGuard lock(FCritical);
  return lock && FTasks ? FTasks->Count() : 0;
}

int TBrokerWorkerThread::StartTask(std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate, bool AIsOutOfTurn)
{
  if (!ATask) return -2;
  int result = -3;
  std::vector<std::unique_ptr<TBrokerTask>> dropped;
  {
    TBrokerLockGuard lock(FCritical);
    if (lock) {
      result = FTasks->Insert(ATask, AIsCheckDublicate, AIsOutOfTurn);
      dropped = FTasks->TakeDropped();
    }
  }
  DropBrokerTasks(std::move(dropped));
  if (ATask) DropBrokerTask(std::move(ATask));  // refused: nothing waits for it
  return result;
}

// =============================================================================================
// TBrokerSessionThread

QString TBrokerSessionThread::SessionAccessToken() const
{
  TBrokerLockGuard lock(Critical());
  return lock ? FSessionAccessToken : QString();
}

void TBrokerSessionThread::SetSessionAccessToken(const QString& AValue)
{
  TBrokerLockGuard lock(Critical());
  if (lock) FSessionAccessToken = AValue;
}

QString TBrokerSessionThread::SessionClient() const
{
  TBrokerLockGuard lock(Critical());
  return lock ? FSessionClient : QString();
}

void TBrokerSessionThread::SetSessionClient(const QString& AValue)
{
  TBrokerLockGuard lock(Critical());
  if (lock) FSessionClient = AValue;
}

QString TBrokerSessionThread::SessionUid() const
{
  TBrokerLockGuard lock(Critical());
  return lock ? FSessionUid : QString();
}

void TBrokerSessionThread::SetSessionUid(const QString& AValue)
{
  TBrokerLockGuard lock(Critical());
  if (lock) FSessionUid = AValue;
}

void TBrokerSessionThread::SetSession(const QString& AAccessToken, const QString& AClient, const QString& AUid)
{
  TBrokerLockGuard lock(Critical());
  if (!lock) return;
  FSessionAccessToken = AAccessToken;
  FSessionClient = AClient;
  FSessionUid = AUid;
}

// =============================================================================================
// TBrokerHttpThread

TBrokerHttpThread::TBrokerHttpThread(TObject* AOwner)
    : TBrokerSessionThread(AOwner),
      FAppVersion(FormatAppVersion(QStringLiteral("%0:d.%1:d.%3:d"))),
      FSession(std::make_unique<TBrokerHttpSession>(TBrokerHttpSession::RestUserAgent()))
{
}

TBrokerHttpThread::~TBrokerHttpThread() = default;

void TBrokerHttpThread::StartAuth(const QString& ALocale, const QString& ALogin, const QString& APassword)
{
  // The broker's StartAuth holds the broker's lock, so reading Auth here keeps the lock order.
  TBroker* broker = Broker();
  TAuth* auth = broker ? broker->Auth() : nullptr;
  std::unique_ptr<TBrokerTask> task;
  std::vector<std::unique_ptr<TBrokerTask>> dropped;
  {
    TBrokerLockGuard lock(Critical());
    if (!lock || !Tasks() || !broker) return;
    // Before the state: a running sign-in that checks the generation under the Auth's lock either
    // writes before this Waiting or not at all.
    FAuthGeneration.fetch_add(1);
    if (auth) auth->SetState(TDataState::Waiting);
    task = std::make_unique<TBrokerTaskAuth>(this, ALocale, ALogin, APassword);
    Tasks()->Insert(task, true, true);
    dropped = Tasks()->TakeDropped();
  }
  DropBrokerTasks(std::move(dropped));
  if (task) DropBrokerTask(std::move(task));
}

void TBrokerHttpThread::ChangeSessionAuth(const QString& ASessionAccessToken, const QString& ASessionClient,
                                          const QString& ASessionUid)
{
  try {
    TBroker* broker = Broker();  // the worker's lock is left before the broker's is taken
    if (broker) broker->ChangeSessionAuth(ASessionAccessToken, ASessionClient, ASessionUid);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerHttpThread.ChangeSessionAuth] exception: "));
  }
}

void TBrokerHttpThread::StartLegacyTask(TRemoteData* AMember, std::unique_ptr<TBrokerTask> ATask, bool AIsCheckDublicate)
{
  std::vector<std::unique_ptr<TBrokerTask>> dropped;
  {
    TBrokerLockGuard lock(Critical());
    if (!lock || !Tasks()) return;
    TBrokerTasks* tasks = Tasks();
    // Detached: nothing is queued and the member keeps its state.
    if (Owner() == nullptr) return;
    if (AMember) AMember->SetState(TDataState::Waiting);
    tasks->Insert(ATask, AIsCheckDublicate, false);
    dropped = tasks->TakeDropped();
  }
  DropBrokerTasks(std::move(dropped));
  if (ATask) DropBrokerTask(std::move(ATask));
}

TBrokerHttpResponse TBrokerHttpThread::Send(const QByteArray& AMethod, const QString& AUrl, const QByteArray* ABody,
                                            bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType,
                                            int AAttempts, QIODevice* ADest)
{
  if (AUrl.contains(QLatin1Char(' '))) throw EBrokerRequestError(QStringLiteral("Invalid space char in url"));
  TBrokerHttpRequest request;
  request.Method = AMethod;
  request.Url = AIsURLEncode ? TBrokerHttpSession::EncodeUrl(AUrl) : AUrl;
  request.IsSentOnce = AMethod != "GET" || AAttempts <= 1;
  if (ABody) {
    request.Body = *ABody;
    request.HasBody = true;
  }
  {
    TBrokerLockGuard lock(Critical());
    if (!lock) return TBrokerHttpResponse();
    const bool isToken = AIsWithAuth && !FSessionAccessToken.isEmpty();
    request.Headers.append(qMakePair(QByteArray("token-type"), isToken ? QByteArray("Bearer") : QByteArray()));
    request.Headers.append(qMakePair(QByteArray("access-token"), AIsWithAuth ? FSessionAccessToken.toUtf8() : QByteArray()));
    request.Headers.append(qMakePair(QByteArray("client"), AIsWithAuth ? FSessionClient.toUtf8() : QByteArray()));
    request.Headers.append(qMakePair(QByteArray("uid"), AIsWithAuth ? FSessionUid.toUtf8() : QByteArray()));
    if (!AContentType.isEmpty()) request.Headers.append(qMakePair(QByteArray("Content-Type"), AContentType.toUtf8()));
  }
  TBrokerHttpResponse response;
  for (int attempt = 1; attempt <= std::max(1, AAttempts); ++attempt) {
    response = FSession->Send(request, ADest);
    if (response.StatusCode > 0 || attempt >= AAttempts) break;
    TClock::Sleep(GetRetryPauseMs);
  }
  // The service hands over the next session values with its answers; an answer without them (a
  // gateway's error page, a scripted reply) leaves the session as it was instead of emptying it.
  if (AIsWithAuth && response.StatusCode > 0 && !response.Header("access-token").isEmpty()) {
    ChangeSessionAuth(QString::fromUtf8(response.Header("access-token")), QString::fromUtf8(response.Header("client")),
                      QString::fromUtf8(response.Header("uid")));
  }
  return response;
}

QString TBrokerHttpThread::SendText(const QByteArray& AMethod, const QString& AUrl, const QByteArray* ABody,
                                    bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType, int AAttempts,
                                    int& AStatusCode)
{
  AStatusCode = 0;
  const TBrokerHttpResponse response = Send(AMethod, AUrl, ABody, AIsWithAuth, AIsURLEncode, AContentType, AAttempts);
  AStatusCode = response.StatusCode;
  return QString::fromUtf8(response.Body);
}

QString TBrokerHttpThread::SendForm(const QByteArray& AMethod, const QString& AUrl, const TBrokerFormFields& AFields,
                                    bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType,
                                    int& AStatusCode)
{
  AStatusCode = 0;
  const QByteArray body = FormBody(AFields);
  const QString contentType =
      AContentType.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded; charset=utf-8") : AContentType;
  return SendText(AMethod, AUrl, &body, AIsWithAuth, AIsURLEncode, contentType, 1, AStatusCode);
}

QString TBrokerHttpThread::Get(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType,
                               int& AStatusCode, bool AIsPureRead)
{
  return SendText("GET", AUrl, nullptr, AIsWithAuth, AIsURLEncode, AContentType, AIsPureRead ? GetAttempts : 1,
                  AStatusCode);
}

QString TBrokerHttpThread::GetWithPagesInfo(const QString& AUrl, int& ATotalItems, int& ATotalPages, int& ACurrentPage,
                                            bool AIsWithAuth, bool AIsURLEncode, const QString& AContentType,
                                            int& AStatusCode, bool AIsPureRead)
{
  AStatusCode = 0;
  ATotalItems = 0;
  ATotalPages = 0;
  ACurrentPage = 0;
  const TBrokerHttpResponse response =
      Send("GET", AUrl, nullptr, AIsWithAuth, AIsURLEncode, AContentType, AIsPureRead ? GetAttempts : 1);
  AStatusCode = response.StatusCode;
  if (response.StatusCode > 0) {
    ATotalItems = HeaderInt(response, "Total-Count");
    ATotalPages = HeaderInt(response, "Total-Pages");
    ACurrentPage = HeaderInt(response, "Current-Page");
  }
  return QString::fromUtf8(response.Body);
}

QString TBrokerHttpThread::GetWithPagesInfo(const QString& AUrl, int& ATotalPages, int& ACurrentPage, bool AIsWithAuth,
                                            bool AIsURLEncode, const QString& AContentType, int& AStatusCode,
                                            bool AIsPureRead)
{
  int totalItems = 0;
  return GetWithPagesInfo(AUrl, totalItems, ATotalPages, ACurrentPage, AIsWithAuth, AIsURLEncode, AContentType,
                          AStatusCode, AIsPureRead);
}

bool TBrokerHttpThread::GetFile(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, QIODevice* ADest,
                                int& AStatusCode)
{
  AStatusCode = 0;
  if (!ADest) return false;
  const qint64 before = ADest->size();
  const TBrokerHttpResponse response = Send("GET", AUrl, nullptr, AIsWithAuth, AIsURLEncode, QString(), 1, ADest);
  if (response.StatusCode <= 0 || ADest->size() <= before) return false;
  AStatusCode = response.StatusCode;
  return AStatusCode == 200;
}

QString TBrokerHttpThread::Post(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, int& AStatusCode)
{
  return Post(AUrl, TBrokerFormFields(), AIsWithAuth, AIsURLEncode, QString(), AStatusCode);
}

QString TBrokerHttpThread::Post(const QString& AUrl, const TBrokerFormFields& ASource, bool AIsWithAuth,
                                bool AIsURLEncode, const QString& AContentType, int& AStatusCode)
{
  return SendForm("POST", AUrl, ASource, AIsWithAuth, AIsURLEncode, AContentType, AStatusCode);
}

QString TBrokerHttpThread::Post(const QString& AUrl, const QByteArray& ASource, bool AIsWithAuth, bool AIsURLEncode,
                                const QString& AContentType, int& AStatusCode)
{
  return SendText("POST", AUrl, &ASource, AIsWithAuth, AIsURLEncode, AContentType, 1, AStatusCode);
}

QString TBrokerHttpThread::Put(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, int& AStatusCode)
{
  return Put(AUrl, TBrokerFormFields(), AIsWithAuth, AIsURLEncode, QString(), AStatusCode);
}

QString TBrokerHttpThread::Put(const QString& AUrl, const TBrokerFormFields& ASource, bool AIsWithAuth,
                               bool AIsURLEncode, const QString& AContentType, int& AStatusCode)
{
  return SendForm("PUT", AUrl, ASource, AIsWithAuth, AIsURLEncode, AContentType, AStatusCode);
}

QString TBrokerHttpThread::Put(const QString& AUrl, const QByteArray& ASource, bool AIsWithAuth, bool AIsURLEncode,
                               const QString& AContentType, int& AStatusCode)
{
  return SendText("PUT", AUrl, &ASource, AIsWithAuth, AIsURLEncode, AContentType, 1, AStatusCode);
}

QString TBrokerHttpThread::Delete(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode, int& AStatusCode)
{
  return SendText("DELETE", AUrl, nullptr, AIsWithAuth, AIsURLEncode, QString(), 1, AStatusCode);
}
