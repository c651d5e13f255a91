// The download worker: a thread of its own that fetches files (pictures, documents, update files)
// for the download cache, apart from the HTTP worker that calls the REST service.
#pragma once

#include "controllers/Controller.Broker.Http.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>

class TBrokerSlowHttpThread : public TBrokerSessionThread
{
  ERP_CLASS(TBrokerSlowHttpThread)
 public:
  // Created suspended; the broker starts it. User-Agent "KorintaERP" without a version.
  explicit TBrokerSlowHttpThread(TObject* AOwner);
  ~TBrokerSlowHttpThread() override;

  // The URL of the download being executed right now; empty between downloads.
  QString DownloadingUrl() const;
  void SetDownloadingUrl(const QString& AValue);

  // Hands a new session triple to the broker (outside this worker's lock).
  void ChangeSessionAuth(const QString& ASessionAccessToken, const QString& ASessionClient, const QString& ASessionUid);

  // Requests, made by the running download task on this worker's thread. Each is tried up to 3
  // times while no response comes, 10 ms apart, and answers the HTTP status code (0: none).
  // Without AIsWithAuth no session header is sent. Exceptions of the client reach the task.
  int Get(const QString& AUrl, QByteArray& ADest, bool AIsWithAuth, bool AIsURLEncode);
  // The bytes AOffset .. AOffset + ACount - 1 as a standard range request.
  int GetRange(const QString& AUrl, qint64 AOffset, qint64 ACount, QByteArray& ADest, bool AIsWithAuth,
               bool AIsURLEncode);
  // A HEAD request: the Content-Length of a successful answer, -1 when no answer came, the answer
  // was an error or it carries no length.
  qint64 GetSize(const QString& AUrl, bool AIsWithAuth, bool AIsURLEncode);

  // A download of the URL is queued or running (ASCII case ignored).
  bool IsFileDownloading(const QString& AUrl) const;
  // Queues a download of the normalised URL (no duplicate removal, not out of turn). Nothing is
  // queued for an empty or non-http(s) URL or without an owner; the URL's downloading entry is
  // then removed from the broker again and the answer is false.
  bool StartDownloadFile(const QString& ALocale, const QString& AUrl, qint64 ALocalSize);

  // Only http and https addresses are downloaded.
  static bool IsDownloadableUrl(const QString& AUrl);
  static QByteArray UserAgent() { return QByteArrayLiteral("KorintaERP"); }
  static constexpr int RequestAttempts = 3;
  static constexpr int RequestRetryPauseMs = 10;

 private:
  TBrokerHttpResponse Send(TBrokerHttpRequest ARequest, bool AIsWithAuth, bool AIsURLEncode);

  QString FDownloadingUrl;
  std::unique_ptr<TBrokerHttpSession> FSession;
};
