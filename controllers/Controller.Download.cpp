#include "controllers/Controller.Download.h"

#include "controllers/Controller.Broker.SlowHttp.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.DateTime.h"
#include "core/Core.Logging.h"

#include <QtCore/QBuffer>

namespace ControllerDownload {

// Clears the worker's current download when the task ends, however it ends.
class TDownloadingUrlScope
{
 public:
  TDownloadingUrlScope(TBrokerSlowHttpThread* AWorker, const QString& AUrl) : FWorker(AWorker)
  {
    if (FWorker) FWorker->SetDownloadingUrl(AUrl);
  }
  ~TDownloadingUrlScope()
  {
    try {
      if (FWorker) FWorker->SetDownloadingUrl(QString());
    } catch (...) {
    }
  }
  TDownloadingUrlScope(const TDownloadingUrlScope&) = delete;
  TDownloadingUrlScope& operator=(const TDownloadingUrlScope&) = delete;

 private:
  TBrokerSlowHttpThread* FWorker;
};

bool IsOwnError()
{
  try {
    throw;
  } catch (const ETaskDownloadFileError&) {
    return true;
  } catch (...) {
    return false;
  }
}

// A response that can carry the file: 200 for a whole file, 206 for a range.
bool IsFileStatus(int AStatusCode, bool AIsRange)
{
  return AIsRange ? AStatusCode == 206 : AStatusCode == 200;
}

}  // namespace ControllerDownload

void TBrokerTaskDownloadFile::CheckOwner(TObject* AOwner)
{
  if (!dynamic_cast<TBrokerSlowHttpThread*>(AOwner))
    throw EBrokerOwnerError(QStringLiteral("TBrokerSlowHttpThread for owner is required."));
}

TBrokerTaskDownloadFile::TBrokerTaskDownloadFile(TObject* AOwner, const QString& ALocale, const QString& AUrl,
                                                 qint64 ALocalSize)
    : TBrokerSlowHttpTask(AOwner, ALocale, QString()), FLocalSize(ALocalSize), FUrl(AUrl)
{
  CheckOwner(AOwner);
}

TBrokerTaskDownloadFile::TBrokerTaskDownloadFile(const TBrokerTaskDownloadFile& ASource)
    : TBrokerSlowHttpTask(ASource.Owner(), ASource.Locale(), QString()), FLocalSize(ASource.FLocalSize), FUrl(ASource.FUrl)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskDownloadFile::TaskClone() const
{
  return std::make_unique<TBrokerTaskDownloadFile>(*this);
}

void TBrokerTaskDownloadFile::TaskDropped() noexcept
{
  try {
    if (auto* worker = dynamic_cast<TBrokerSlowHttpThread*>(Owner()))
      if (TBroker* broker = worker->Broker()) broker->DeleteDownloadingFile(FUrl);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskDropped] exception: "));
  }
}

bool TBrokerTaskDownloadFile::IsErrorPage(const QByteArray& AHead)
{
  const QString text = QString::fromUtf8(AHead.left(1023));
  if (text.contains(QStringLiteral("<html>"))) return true;
  if (text.contains(QStringLiteral("\"status\":")) && text.contains(QStringLiteral("\"error\":"))) return true;
  // A page that announces itself as HTML, whatever its case or attributes.
  const QString start = text.trimmed().left(64).toLower();
  return start.startsWith(QStringLiteral("<!doctype html")) || start.startsWith(QStringLiteral("<html"));
}

void TBrokerTaskDownloadFile::TaskExecute()
{
  using namespace ControllerDownload;
  SetTaskState(TBrokerTaskState::Executing);
  auto* worker = dynamic_cast<TBrokerSlowHttpThread*>(Owner());
  TBroker* broker = nullptr;
  TDownloadingUrlScope downloading(worker, FUrl);
  bool failed = false;
  bool fetch = true;
  qint64 remoteSize = -1;
  try {
    if (!worker) throw Exception(QStringLiteral("Owner thread not exists."));
    broker = worker->Broker();
    if (!broker || !TBrokerSlowHttpThread::IsDownloadableUrl(FUrl))
      throw ETaskDownloadFileError(QStringLiteral("Downloading a file failed."));

    // Size probe: at most 4 HEAD requests.
    SetRetryCount(ProbeRetries);
    do {
      try {
        remoteSize = worker->GetSize(FUrl, false, false);
        if (remoteSize < 0) throw ETaskDownloadFileError(QStringLiteral("File \"") + FUrl + QStringLiteral("\" not found."));
        broker->ApplyDownloadingFile(FUrl, remoteSize, 0);
        SetRetryCount(-1);
        if (FLocalSize > 0 && FLocalSize == remoteSize) {
          fetch = false;
          try {
            broker->DeleteDownloadingFile(FUrl);
          } catch (...) {
            LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.1] exception: "));
          }
        }
      } catch (...) {
        if (!IsOwnError()) LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.2] exception: "));
        SetRetryCount(RetryCount() - 1);
        if (RetryCount() < 0) failed = true;
      }
    } while (RetryCount() >= 0 && fetch);

    // The whole file is held in memory: one that the cache could not keep is not fetched.
    if (!failed && fetch && remoteSize > broker->MaxDownloadedSize()) {
      TLogger::Send(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.3] file too large, size: ") + QString::number(remoteSize),
                    TLogLevel::Warning);
      failed = true;
    }

    if (failed || !fetch) {
      // Nothing fetched: a cached copy counts as fetched now and the URL leaves the downloading list.
      broker->ApplyDownloadedFile(FUrl, TDateTime::Now());
    } else {
      QByteArray content;
      content.reserve(remoteSize);
      const qint64 pieces = (remoteSize + PieceSize - 1) / PieceSize;
      for (qint64 piece = 0; piece < pieces && !failed; ++piece) {
        SetRetryCount(PieceRetries);
        TClock::Sleep(PiecePauseMs);
        do {
          try {
            QByteArray buffer;
            const bool isRange = pieces > 1;
            int status = 0;
            if (!isRange) {
              status = worker->Get(FUrl, buffer, false, false);
            } else {
              const qint64 offset = piece * PieceSize;
              const qint64 count = piece < pieces - 1 ? PieceSize : remoteSize - offset;
              status = worker->GetRange(FUrl, offset, count, buffer, false, false);
            }
            // No answer or a server error: try the piece again.
            if (status == 0 || status >= 500) throw Exception(QStringLiteral("Piece failed with status ") + QString::number(status));
            // Any other refusal, or an error page in place of the file, is never stored.
            if (!IsFileStatus(status, isRange)) failed = true;
            if (piece == 0 && !failed && IsErrorPage(buffer)) failed = true;
            SetRetryCount(-1);
            if (failed) throw ETaskDownloadFileError(QStringLiteral("File not found."));
            content.append(buffer);
            broker->ApplyDownloadingFile(FUrl, remoteSize, content.size());
          } catch (...) {
            SetRetryCount(RetryCount() - 1);
            if (RetryCount() < 0) failed = true;
          }
        } while (RetryCount() >= 0);
      }
      if (failed) throw ETaskDownloadFileError(QStringLiteral("File not found."));
      if (content.size() != remoteSize) throw ETaskDownloadFileError(QStringLiteral("File size wrong."));
      QBuffer source(&content);
      source.open(QIODevice::ReadOnly);
      broker->ApplyDownloadedFile(FUrl, &source);
    }
    if (failed) throw ETaskDownloadFileError(QStringLiteral("Downloading a file failed."));
    SetTaskState(TBrokerTaskState::Success);
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    if (!IsOwnError()) LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.4] exception: "));
  }
  if (TaskState() == TBrokerTaskState::Failed && broker) {
    try {
      broker->DeleteDownloadingFile(FUrl);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TBrokerTaskDownloadFile.TaskExecute.5] exception: "));
    }
  }
}
