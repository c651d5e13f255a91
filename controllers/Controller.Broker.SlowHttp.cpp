#include "controllers/Controller.Broker.SlowHttp.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Download.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.DownloadFile.h"

#include <QtCore/QUrl>

TBrokerSlowHttpThread::TBrokerSlowHttpThread(TObject* AOwner)
    : TBrokerSessionThread(AOwner), FSession(std::make_unique<TBrokerHttpSession>(UserAgent()))
{
}

TBrokerSlowHttpThread::~TBrokerSlowHttpThread() = default;

QString TBrokerSlowHttpThread::DownloadingUrl() const
{
  TBrokerLockGuard lock(Critical());
  return lock ? FDownloadingUrl : QString();
}

void TBrokerSlowHttpThread::SetDownloadingUrl(const QString& AValue)
{
  TBrokerLockGuard lock(Critical());
  if (lock) FDownloadingUrl = AValue;
}

void TBrokerSlowHttpThread::ChangeSessionAuth(const QString& ASessionAccessToken, const QString& ASessionClient,
                                              const QString& ASessionUid)
{
  try {
    // The broker takes its own lock and then this worker's: never call it holding ours.
    if (TBroker* broker = Broker()) broker->ChangeSessionAuth(ASessionAccessToken, ASessionClient, ASessionUid);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerSlowHttpThread.ChangeSessionAuth] exception: "));
  }
}

TBrokerHttpResponse TBrokerSlowHttpThread::Send(TBrokerHttpRequest ARequest, bool AIsWithAuth, bool AIsURLEncode)
{
  if (AIsURLEncode) ARequest.Url = TBrokerHttpSession::EncodeUrl(ARequest.Url);
  {
    TBrokerLockGuard lock(Critical());
    if (!lock) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
    if (AIsWithAuth) {
      const QByteArray token = FSessionAccessToken.toUtf8();
      ARequest.Headers.append({QByteArrayLiteral("token-type"), token.isEmpty() ? QByteArray() : QByteArrayLiteral("Bearer")});
      ARequest.Headers.append({QByteArrayLiteral("access-token"), token});
      ARequest.Headers.append({QByteArrayLiteral("client"), FSessionClient.toUtf8()});
      ARequest.Headers.append({QByteArrayLiteral("uid"), FSessionUid.toUtf8()});
    }
  }
  TBrokerHttpResponse response;
  for (int attempt = 1; attempt <= RequestAttempts; ++attempt) {
    response = FSession->Send(ARequest);
    if (response.StatusCode > 0) break;
    TClock::Sleep(RequestRetryPauseMs);
  }
  if (AIsWithAuth && response.HasHeader(QByteArrayLiteral("access-token")))
    ChangeSessionAuth(QString::fromUtf8(response.Header(QByteArrayLiteral("access-token"))),
                      QString::fromUtf8(response.Header(QByteArrayLiteral("client"))),
                      QString::fromUtf8(response.Header(QByteArrayLiteral("uid"))));
  return response;
}

int TBrokerSlowHttpThread::Get(const QString& AUrl, QByteArray& ADest, bool AIsWithAuth, bool AIsURLEncode)
{
  TBrokerHttpRequest request;
  request.Method = QByteArrayLiteral("GET");
  request.Url = AUrl;
  TBrokerHttpResponse response = Send(request, AIsWithAuth, AIsURLEncode);
  ADest = std::move(response.Body);
  return response.StatusCode;
}

int TBrokerSlowHttpThread::GetRange(const QString& AUrl, qint64 AOffset, qint64 ACount, QByteArray& ADest,
                                    bool AIsWithAuth, bool AIsURLEncode)
{
  ADest.clear();
  if (AOffset < 0 || ACount <= 0) throw Exception(QStringLiteral("Invalid range."));
  TBrokerHttpRequest request;
  request.Method = QByteArrayLiteral("GET");
  request.Url = AUrl;
  request.RangeFrom = AOffset;
  request.RangeTo = AOffset + ACount - 1;
  TBrokerHttpResponse response = Send(request, AIsWithAuth, AIsURLEncode);
  ADest = std::move(response.Body);
  return response.StatusCode;
}

qint64 TBrokerSlowHttpThread::GetSize(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode)
{
  TBrokerHttpRequest request;
  request.Method = QByteArrayLiteral("HEAD");
  request.Url = AUrl;
  const TBrokerHttpResponse response = Send(request, AIsWithAuth, AIsURLEncode);
  // An error page has a length too, but it is not the file's.
  if (response.StatusCode < 200 || response.StatusCode > 299) return -1;
  if (!response.HasHeader(QByteArrayLiteral("content-length"))) return -1;
  bool ok = false;
  const qint64 size = response.Header(QByteArrayLiteral("content-length")).trimmed().toLongLong(&ok);
  return ok && size >= 0 ? size : -1;
}

bool TBrokerSlowHttpThread::IsFileDownloading(const QString& AUrl) const
{
  const QString url = NormalizeUrl(AUrl);
  if (url.isEmpty()) return false;
  for (int index = -1;; ++index) {
    // One position per hold of the lock: the queue may change between steps.
    TBrokerLockGuard lock(Critical());
    if (!lock) return false;
    if (index < 0) {
      if (!FDownloadingUrl.isEmpty() && TDownloadFiles::CompareRemoteUrls(FDownloadingUrl, url) == 0) return true;
      continue;
    }
    const TBrokerTasks* tasks = Tasks();
    if (!tasks || index >= tasks->Count()) return false;
    const auto* task = dynamic_cast<const TBrokerTaskDownloadFile*>(tasks->GetItem(index));
    if (task && TDownloadFiles::CompareRemoteUrls(task->Url(), url) == 0) return true;
  }
}

bool TBrokerSlowHttpThread::StartDownloadFile(const QString& ALocale, const QString& AUrl, qint64 ALocalSize)
{
  bool queued = false;
  bool hasOwner = false;
  try {
    const QString url = NormalizeUrl(AUrl);
    hasOwner = Owner() != nullptr;
    // StartTask takes the lock itself; a refused task reports to the broker outside it.
    if (hasOwner && !url.isEmpty() && IsDownloadableUrl(url)) {
      std::unique_ptr<TBrokerTask> task = std::make_unique<TBrokerTaskDownloadFile>(this, ALocale, url, ALocalSize);
      queued = StartTask(std::move(task), false, false) == 0;
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerSlowHttpThread.StartDownloadFile] exception: "));
  }
  if (!queued) {
    if (hasOwner)
      TLogger::Send(QStringLiteral("[TBrokerSlowHttpThread.StartDownloadFile] refused, length: ") + QString::number(AUrl.size()),
                    TLogLevel::Warning);
    // Nothing will end this download: the URL must not stay in the downloading list.
    try {
      if (TBroker* broker = Broker()) broker->DeleteDownloadingFile(AUrl);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBrokerSlowHttpThread.StartDownloadFile.2] exception: "));
    }
  }
  return queued;
}

bool TBrokerSlowHttpThread::IsDownloadableUrl(const QString& AUrl)
{
  const QString text = AUrl.trimmed();
  if (text.isEmpty() || text.contains(QLatin1Char(' '))) return false;
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
}
