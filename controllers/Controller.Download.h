// The download task: asks the server for a file's size, fetches it in pieces of 512 KiB and hands
// the complete content to the broker's download cache, reporting progress on the way.
#pragma once

#include "controllers/Controller.Broker.Http.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>

ERP_EXCEPTION(ETaskDownloadFileError, Exception)

class TBrokerTaskDownloadFile : public TBrokerSlowHttpTask
{
  ERP_CLASS(TBrokerTaskDownloadFile)
 public:
  // AOwner must be a TBrokerSlowHttpThread ("TBrokerSlowHttpThread for owner is required.").
  // AUrl is already normalised; ALocalSize is the size of the cached copy (0 when none).
  TBrokerTaskDownloadFile(TObject* AOwner, const QString& ALocale, const QString& AUrl, qint64 ALocalSize);
  TBrokerTaskDownloadFile(const TBrokerTaskDownloadFile& ASource);

  const QString& Url() const noexcept { return FUrl; }
  qint64 LocalSize() const noexcept { return FLocalSize; }

  void TaskExecute() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  // A download that will not run leaves the downloading list, so nobody waits for it.
  void TaskDropped() noexcept override;

  static void CheckOwner(TObject* AOwner);
  // An error page where a file was expected: the first bytes hold HTML, or a JSON error envelope.
  static bool IsErrorPage(const QByteArray& AHead);

  static constexpr qint64 PieceSize = 524288;
  static constexpr int PiecePauseMs = 200;
  static constexpr int ProbeRetries = 3;
  static constexpr int PieceRetries = 3;

 protected:
  QString BuildUrl() const override { return FUrl; }

 private:
  qint64 FLocalSize;
  QString FUrl;
};
