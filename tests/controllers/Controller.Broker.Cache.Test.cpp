// The download cache's files: installers that share a file name, downloads that end without a
// file, and the cache folder's mode.
#include "controllers/Controller.Broker.h"
#include "models/Model.DownloadFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace BrokerCacheTest {

struct TCacheBroker
{
  TBroker* Broker = new TBroker();  // never started: nothing runs in the background
  ~TCacheBroker() { Broker->Terminate(); }

  void Apply(const QString& AUrl, const QByteArray& AContent)
  {
    QBuffer buffer;
    buffer.setData(AContent);
    Broker->ApplyDownloadedFile(AUrl, &buffer);
  }
  void MarkDownloading(const QString& AUrl)
  {
    TDownloadFilesLock lock(*Broker->DownloadingFiles());
    Broker->DownloadingFiles()->Add(AUrl, QString(), false, 0, 0, 0, 0);
  }
  QByteArray Cached(const QString& AUrl)
  {
    QFile file(Broker->RetrieveDownloadedFileName(AUrl));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

}  // namespace BrokerCacheTest

using namespace BrokerCacheTest;

TEST(BrokerCache, InstallersOfTwoAddressesNeverShareAFile)
{
  QTemporaryDir folder;
  TCacheBroker cache;
  cache.Broker->SetDownloadedPath(QDir(folder.path()).filePath(QStringLiteral("cache")));
  const QString first = QStringLiteral("https://a.example/v1/setup.exe");
  const QString second = QStringLiteral("https://b.example/v2/setup.exe");
  cache.Apply(first, "first installer");
  cache.Apply(second, "second installer");
  EXPECT_EQ(QFileInfo(cache.Broker->RetrieveDownloadedFileName(first)).fileName(), QStringLiteral("setup.exe"));
  EXPECT_NE(cache.Broker->RetrieveDownloadedFileName(first), cache.Broker->RetrieveDownloadedFileName(second));
  EXPECT_EQ(cache.Cached(first), QByteArray("first installer"));
  EXPECT_EQ(cache.Cached(second), QByteArray("second installer"));
  // A new copy of the first one keeps its own file.
  cache.Apply(first, "first again");
  EXPECT_EQ(cache.Cached(first), QByteArray("first again"));
  EXPECT_EQ(cache.Cached(second), QByteArray("second installer"));
}

TEST(BrokerCache, ADownloadThatEndsWithoutAFileLeavesTheDownloadingList)
{
  QTemporaryDir folder;
  TCacheBroker cache;
  const QString url = QStringLiteral("https://a.example/photo.png");
  // No cache folder.
  cache.MarkDownloading(url);
  ASSERT_TRUE(cache.Broker->IsDownloadingFile(url));
  cache.Apply(url, "png");
  EXPECT_FALSE(cache.Broker->IsDownloadingFile(url));
  // No content.
  cache.Broker->SetDownloadedPath(QDir(folder.path()).filePath(QStringLiteral("cache")));
  cache.MarkDownloading(url);
  cache.Broker->ApplyDownloadedFile(url, static_cast<QIODevice*>(nullptr));
  EXPECT_FALSE(cache.Broker->IsDownloadingFile(url));
  // The file cannot be written: a folder stands where the file would go.
  const QString installer = QStringLiteral("https://a.example/tool.pkg");
  ASSERT_TRUE(QDir(cache.Broker->DownloadedPath()).mkpath(QStringLiteral("tool.pkg/inner")));
  cache.MarkDownloading(installer);
  cache.Apply(installer, "pkg");
  EXPECT_FALSE(cache.Broker->IsDownloadingFile(installer));
  EXPECT_TRUE(cache.Broker->RetrieveDownloadedFileName(installer).isEmpty());
}

TEST(BrokerCache, TheCacheFolderIsTheUsersOnly)
{
  QTemporaryDir folder;
  TCacheBroker cache;
  const QString path = QDir(folder.path()).filePath(QStringLiteral("deep/cache"));
  cache.Broker->SetDownloadedPath(path);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
  // A link in its place is never followed nor used.
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadGroup | QFile::ExeGroup));
  const QString link = QDir(folder.path()).filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(elsewhere.path(), link));
  cache.Broker->SetDownloadedPath(link);
  EXPECT_TRUE(cache.Broker->DownloadedPath().isEmpty());
  struct stat target {};
  ASSERT_EQ(::stat(QFile::encodeName(elsewhere.path()).constData(), &target), 0);
  EXPECT_EQ(target.st_mode & 07777, 0750u);
}
