#include "support/Test.Standin.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <curl/curl.h>
#include <functional>

namespace TestStandin {

size_t Collect(char* AData, size_t ASize, size_t ACount, void* AUser)
{
  static_cast<QByteArray*>(AUser)->append(AData, static_cast<qsizetype>(ASize * ACount));
  return ASize * ACount;
}

size_t CollectHeader(char* AData, size_t ASize, size_t ACount, void* AUser)
{
  auto* headers = static_cast<QList<QPair<QByteArray, QByteArray>>*>(AUser);
  const QByteArray line = QByteArray(AData, static_cast<qsizetype>(ASize * ACount)).trimmed();
  if (line.startsWith("HTTP/")) {
    headers->clear();
  } else {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) headers->append(qMakePair(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()));
  }
  return ASize * ACount;
}

}  // namespace TestStandin

QByteArray TTestHttpAnswer::Header(const QByteArray& AName) const
{
  const QByteArray name = AName.toLower();
  for (const auto& header : Headers)
    if (header.first == name) return header.second;
  return QByteArray();
}

QJsonObject TTestHttpAnswer::Json() const
{
  return QJsonDocument::fromJson(Body).object();
}

bool WaitUntilImpl(const std::function<bool()>& APredicate, int AMs)
{
  QElapsedTimer timer;
  timer.start();
  while (!APredicate()) {
    if (timer.elapsed() > AMs) return APredicate();
    QThread::msleep(2);
  }
  return true;
}

TTestStandin::TTestStandin() = default;

TTestStandin::~TTestStandin()
{
  Stop();
}

QString TTestStandin::Binary()
{
#ifdef ERP_STANDIN_BINARY
  const QString path = QStringLiteral(ERP_STANDIN_BINARY);
  return QFileInfo(path).isExecutable() ? path : QString();
#else
  return QString();
#endif
}

QString TTestStandin::DemoSeed()
{
#ifdef ERP_SOURCE_DIR
  return QStringLiteral(ERP_SOURCE_DIR "/standin/seed/demo.json");
#else
  return QString();
#endif
}

bool TTestStandin::Start(const QString& ASeedFile, const QStringList& AExtraArgs)
{
  Stop();
  FError.clear();
  const QString binary = Binary();
  if (binary.isEmpty()) {
    FError = QStringLiteral("the stand-in is not built");
    return false;
  }
  FFolder = std::make_unique<QTemporaryDir>();
  if (!FFolder->isValid()) {
    FError = QStringLiteral("no temporary folder");
    return false;
  }
  // The stand-in ends with this process; told its pid, it also sees a death before it could ask
  // for the signal.
  QStringList args{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), DataFolder(),
                   QStringLiteral("--parent-pid"), QString::number(QCoreApplication::applicationPid())};
  if (!ASeedFile.isEmpty()) args << QStringLiteral("--seed") << ASeedFile;
  args << AExtraArgs;
  FProcess = std::make_unique<QProcess>();
  FProcess->setProcessChannelMode(QProcess::SeparateChannels);
  FProcess->start(binary, args);
  if (!FProcess->waitForStarted(5000)) {
    FError = QStringLiteral("the stand-in did not start");
    return false;
  }
  QByteArray line;
  QElapsedTimer timer;
  timer.start();
  // A loaded machine (parallel tests, password hashes of the seed) can take seconds to listen.
  while (!line.contains('\n') && timer.elapsed() < 30000) {
    if (FProcess->state() != QProcess::Running) break;
    FProcess->waitForReadyRead(100);
    line += FProcess->readAllStandardOutput();
  }
  const QByteArray prefix = "listening on 127.0.0.1:";
  const qsizetype at = line.indexOf(prefix);
  if (at < 0) {
    FError = QStringLiteral("no port line: ") + QString::fromUtf8(line + FProcess->readAllStandardError());
    Stop();
    return false;
  }
  FPort = line.mid(at + prefix.size()).split('\n').first().trimmed().toInt();
  return FPort > 0;
}

void TTestStandin::Stop()
{
  if (FProcess) {
    if (FProcess->state() != QProcess::NotRunning) {
      FProcess->terminate();
      if (!FProcess->waitForFinished(3000)) {
        FProcess->kill();
        FProcess->waitForFinished(3000);
      }
    }
    FProcess.reset();
  }
  FPort = 0;
  FFolder.reset();
}

bool TTestStandin::IsRunning() const
{
  return FProcess && FProcess->state() == QProcess::Running;
}

QString TTestStandin::BaseUrl() const
{
  return QStringLiteral("http://127.0.0.1:") + QString::number(FPort);
}

QString TTestStandin::DataFolder() const
{
  return FFolder ? QDir(FFolder->path()).filePath(QStringLiteral("data")) : QString();
}

TTestHttpAnswer TTestStandin::Request(const QByteArray& AMethod, const QString& APath, const QByteArray& ABody,
                                      const QList<QPair<QByteArray, QByteArray>>& AHeaders) const
{
  TTestHttpAnswer answer;
  CURL* curl = curl_easy_init();
  if (!curl) return answer;
  const QByteArray url = (BaseUrl() + APath).toUtf8();
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& header : AHeaders) headers = curl_slist_append(headers, (header.first + ": " + header.second).constData());
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 30000L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, AMethod.constData());
  if (AMethod == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  if (!ABody.isEmpty()) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(ABody.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, ABody.constData());
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &TestStandin::Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.Body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &TestStandin::CollectHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &answer.Headers);
  if (curl_easy_perform(curl) == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer.Status = static_cast<int>(status);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return answer;
}

QJsonArray TTestStandin::RequestLog() const
{
  return Request("GET", QStringLiteral("/__standin/log")).Json().value(QStringLiteral("data")).toArray();
}

void TTestStandin::ClearRequestLog() const
{
  Request("DELETE", QStringLiteral("/__standin/log"));
}

bool TTestStandin::AddFault(const QJsonObject& AFault) const
{
  return Request("POST", QStringLiteral("/__standin/faults"), QJsonDocument(AFault).toJson(QJsonDocument::Compact),
                 {{"Content-Type", "application/json"}})
             .Status == 200;
}

void TTestStandin::ClearFaults() const
{
  Request("DELETE", QStringLiteral("/__standin/faults"));
}

bool TTestStandin::SignIn(const QString& AEmail, const QString& APassword, QByteArray& AAccessToken,
                          QByteArray& AClient, QByteArray& AUid) const
{
  const QByteArray body = "email=" + QUrl::toPercentEncoding(AEmail) + "&password=" + QUrl::toPercentEncoding(APassword);
  const TTestHttpAnswer answer = Request("POST", QStringLiteral("/login/sign_in"), body,
                                         {{"Content-Type", "application/x-www-form-urlencoded"}});
  AAccessToken = answer.Header("access-token");
  AClient = answer.Header("client");
  AUid = answer.Header("uid");
  return answer.Status == 200 && !AAccessToken.isEmpty();
}
