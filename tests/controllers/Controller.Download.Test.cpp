// The download worker and task against the stand-in service: the size probe, 512 KiB ranges,
// refused error pages, the freshness of cached copies and the http(s)-only rule.
#include "controllers/Controller.Download.h"

#include "controllers/Controller.Broker.SlowHttp.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "models/Model.DownloadFile.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

namespace ControllerDownloadTest {

QByteArray Pattern(qint64 ASize)
{
  QByteArray data(ASize, Qt::Uninitialized);
  quint32 x = 2463534242u;
  for (qint64 i = 0; i < ASize; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    data[i] = char(x & 0xFF);
  }
  return data;
}

QByteArray ReadAll(const QString& AFileName)
{
  QFile file(AFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DownloadTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(FFiles.isValid());
    ASSERT_TRUE(FStandin.Start(TTestStandin::DemoSeed(), {QStringLiteral("--files"), FFiles.path()})) << FStandin.Error().toStdString();
    FBroker = new TBroker();
    FBroker->SetDownloadedPath(FCache.path());
    FWorker = FBroker->SlowHttpThread();
    ASSERT_NE(FWorker, nullptr);
  }
  void TearDown() override
  {
    if (FBroker) FBroker->Terminate();
  }

  QString Url(const QString& AName) const { return FStandin.BaseUrl() + QStringLiteral("/files/") + AName; }
  void Serve(const QString& AName, const QByteArray& AContent)
  {
    QFile file(QDir(FFiles.path()).filePath(AName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AContent);
  }
  // Runs one download on the test's thread, as the worker runs its clone.
  TBrokerTaskState Download(const QString& AUrl, qint64 ALocalSize = 0)
  {
    TBrokerTaskDownloadFile task(FWorker, QStringLiteral("en"), AUrl, ALocalSize);
    task.TaskExecute();
    return task.TaskState();
  }
  // The "range" headers of the GETs the stand-in saw for a path, in order ("" for a plain GET).
  QStringList Gets(const QString& APath, int* AHeads = nullptr) const
  {
    QStringList ranges;
    int heads = 0;
    for (const QJsonValue& value : FStandin.RequestLog()) {
      const QJsonObject entry = value.toObject();
      if (entry.value(QStringLiteral("path")).toString() != APath) continue;
      const QJsonObject headers = entry.value(QStringLiteral("headers")).toObject();
      EXPECT_EQ(headers.value(QStringLiteral("user-agent")).toString(), QStringLiteral("KorintaERP"));
      EXPECT_FALSE(headers.contains(QStringLiteral("access-token")));
      EXPECT_FALSE(headers.contains(QStringLiteral("token-type")));
      if (entry.value(QStringLiteral("method")).toString() == QStringLiteral("HEAD"))
        ++heads;
      else
        ranges.append(headers.value(QStringLiteral("range")).toString());
    }
    if (AHeads) *AHeads = heads;
    return ranges;
  }

  const TestGuards::TClockGuard FClock{QDateTime(QDate(2024, 5, 31), QTime(10, 11, 12, 345))};
  QTemporaryDir FFiles;
  QTemporaryDir FCache;
  TTestStandin FStandin;
  TBroker* FBroker = nullptr;
  TBrokerSlowHttpThread* FWorker = nullptr;
};

TEST_F(DownloadTest, FilesAreFetchedWholeOrIn512KiBRanges)
{
  const struct {
    qint64 Size;
    QStringList Ranges;
  } cases[] = {
      {524288, {QString()}},
      {524289, {QStringLiteral("bytes=0-524287"), QStringLiteral("bytes=524288-524288")}},
      {1048576, {QStringLiteral("bytes=0-524287"), QStringLiteral("bytes=524288-1048575")}},
      {0, {}},
  };
  for (const auto& c : cases) {
    const QString name = QStringLiteral("f%1.bin").arg(c.Size);
    const QByteArray content = Pattern(c.Size);
    Serve(name, content);
    FStandin.ClearRequestLog();
    EXPECT_EQ(Download(Url(name)), TBrokerTaskState::Success) << c.Size;
    int heads = 0;
    EXPECT_EQ(Gets(QStringLiteral("/files/") + name, &heads), c.Ranges) << c.Size;
    EXPECT_EQ(heads, 1);
    const QString cached = c.Size > 0 ? FBroker->RetrieveDownloadedFileName(Url(name)) : QString();
    if (c.Size > 0) {
      ASSERT_FALSE(cached.isEmpty()) << c.Size;
      EXPECT_EQ(ReadAll(cached), content) << c.Size;
      EXPECT_TRUE(cached.endsWith(QStringLiteral(".bin")));
    } else {
      // An empty file is stored, and counts as absent for readers.
      TDownloadFilesLock lock(*FBroker->DownloadedFiles());
      EXPECT_GE(FBroker->DownloadedFiles()->IndexOfByRemoteUrl(Url(name), true), 0);
    }
    EXPECT_FALSE(FBroker->IsDownloadingFile(Url(name)));
  }
}

TEST_F(DownloadTest, ErrorPagesAreNeverStoredAsTheFile)
{
  Serve(QStringLiteral("doc.pdf"), Pattern(1000));
  Serve(QStringLiteral("page.pdf"), "<!DOCTYPE html><HTML><body>Sign in</body></HTML>");
  Serve(QStringLiteral("envelope.pdf"), R"({"success":false,"status":404,"error":"Not Found"})");
  // An HTML page in place of the file's content, announced with its own length and status 200.
  ASSERT_TRUE(FStandin.AddFault({{"path", "/files/doc.pdf"}, {"kind", "html"}, {"method", "GET"}, {"status", 200}, {"times", 2}}));
  EXPECT_EQ(Download(Url(QStringLiteral("doc.pdf"))), TBrokerTaskState::Failed);
  // Server errors on every probe.
  ASSERT_TRUE(FStandin.AddFault({{"path", "/files/doc.pdf"}, {"kind", "html"}, {"method", "GET"}, {"status", 503}, {"times", 4}}));
  EXPECT_EQ(Download(Url(QStringLiteral("doc.pdf"))), TBrokerTaskState::Failed);
  EXPECT_EQ(Download(Url(QStringLiteral("page.pdf"))), TBrokerTaskState::Failed);
  EXPECT_EQ(Download(Url(QStringLiteral("envelope.pdf"))), TBrokerTaskState::Failed);
  // A file the server does not know: HEAD answers 404 and nothing is fetched.
  EXPECT_EQ(Download(Url(QStringLiteral("missing.pdf"))), TBrokerTaskState::Failed);
  int heads = 0;
  EXPECT_TRUE(Gets(QStringLiteral("/files/missing.pdf"), &heads).isEmpty());
  EXPECT_EQ(heads, 4);

  EXPECT_EQ(FBroker->DownloadedFiles()->Count(), 0);
  EXPECT_EQ(FBroker->DownloadingFiles()->Count(), 0);
  EXPECT_EQ(QDir(FCache.path()).entryList(QDir::Files).filter(QStringLiteral(".pdf")), QStringList());

  // The same file served properly is stored.
  EXPECT_EQ(Download(Url(QStringLiteral("doc.pdf"))), TBrokerTaskState::Success);
  EXPECT_EQ(ReadAll(FBroker->RetrieveDownloadedFileName(Url(QStringLiteral("doc.pdf")))), Pattern(1000));
}

TEST(DownloadTask, ErrorPageRecognition)
{
  const struct {
    const char* Head;
    bool IsError;
  } cases[] = {{"<html><body>404</body></html>", true},
               {"\n  <!doctype HTML><title>x</title>", true},
               {"<HTML lang=\"en\">", true},
               {R"({"status":500,"error":"Internal Server Error"})", true},
               {R"({"status":"ok"})", false},
               {"%PDF-1.7 <html> later", true},
               {"\x89PNG\r\n\x1a\n", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(TBrokerTaskDownloadFile::IsErrorPage(QByteArray(c.Head)), c.IsError) << c.Head;
}

TEST_F(DownloadTest, CopyOfTheSameSizeIsNotFetchedAgain)
{
  Serve(QStringLiteral("pic.png"), Pattern(700));
  ASSERT_EQ(Download(Url(QStringLiteral("pic.png"))), TBrokerTaskState::Success);
  TClock::Advance(4LL * 24 * 3600 * 1000);
  FStandin.ClearRequestLog();
  EXPECT_EQ(Download(Url(QStringLiteral("pic.png")), 700), TBrokerTaskState::Success);
  EXPECT_TRUE(Gets(QStringLiteral("/files/pic.png")).isEmpty());
  TDownloadFilesLock lock(*FBroker->DownloadedFiles());
  const int index = FBroker->DownloadedFiles()->IndexOfByRemoteUrl(Url(QStringLiteral("pic.png")), true);
  ASSERT_GE(index, 0);
  EXPECT_EQ(FBroker->DownloadedFiles()->GetItem(index)->LastDownloaded().ToDateTime(), TClock::Now());
}

TEST_F(DownloadTest, CachedCopyIsFreshForThreeDays)
{
  const QString url = Url(QStringLiteral("fresh.png"));
  const TDateTime now = TDateTime::Now();
  FBroker->DownloadedFiles()->AddWithSortedByRemoteUrl(url, QStringLiteral("{F}.png"), true, now, now, 10, 10);

  TClock::Advance(3LL * 24 * 3600 * 1000);
  EXPECT_TRUE(FBroker->StartDownloadFile(url));
  EXPECT_EQ(FWorker->TaskInQueueCount(), 0);

  TClock::Advance(1000);
  EXPECT_FALSE(FBroker->StartDownloadFile(url));
  EXPECT_TRUE(FWorker->IsFileDownloading(url));
  EXPECT_TRUE(FBroker->IsDownloadingFile(url));
  // Asked again while queued: nothing more is queued.
  EXPECT_FALSE(FBroker->StartDownloadFile(url));
  EXPECT_EQ(FWorker->TaskInQueueCount(), 1);
  // The queued task carries the cached copy's size.
  TBrokerLockGuard lock(FWorker->Critical());
  const auto* task = dynamic_cast<const TBrokerTaskDownloadFile*>(FWorker->Tasks()->FirstTask());
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->LocalSize(), 10);
}

TEST_F(DownloadTest, OnlyHttpAndHttpsAddressesAreDownloaded)
{
  for (const QString& url : {QStringLiteral("ftp://127.0.0.1/a.png"), QStringLiteral("file:///etc/passwd.png"),
                             QStringLiteral("/files/a.png"), QStringLiteral("javascript:alert(1).png")}) {
    EXPECT_FALSE(FBroker->StartDownloadFile(url)) << url.toStdString();
    EXPECT_FALSE(FBroker->IsDownloadingFile(url)) << url.toStdString();
  }
  EXPECT_EQ(FWorker->TaskInQueueCount(), 0);
  EXPECT_TRUE(TBrokerSlowHttpThread::IsDownloadableUrl(QStringLiteral("https://cdn.example.com/a/b.png?x=1")));
  EXPECT_TRUE(TBrokerSlowHttpThread::IsDownloadableUrl(QStringLiteral("HTTP://127.0.0.1:8080/a.pdf")));
  EXPECT_THROW(TBrokerTaskDownloadFile(FBroker->HttpThread(), QString(), Url(QStringLiteral("a.png")), 0), EBrokerOwnerError);
}

TEST_F(DownloadTest, RunningWorkerFetchesQueuedDownloads)
{
  TClock::UseReal();
  Serve(QStringLiteral("run.jpg"), Pattern(600000));
  const QString url = Url(QStringLiteral("run.jpg"));
  FBroker->Start();
  EXPECT_FALSE(FBroker->StartDownloadFile(url));
  ASSERT_TRUE(WaitUntil([&] { return !FBroker->RetrieveDownloadedFileName(url).isEmpty(); }, 10000));
  EXPECT_EQ(ReadAll(FBroker->RetrieveDownloadedFileName(url)), Pattern(600000));
  EXPECT_TRUE(FBroker->StartDownloadFile(url));
  EXPECT_TRUE(WaitUntil([&] { return FBroker->SlowTaskCount() == 0 && !FBroker->IsDownloadingFile(url); }));
}

}  // namespace ControllerDownloadTest
