// The download cache lists: the index file "files.dir", the URL order and eviction.
#include "models/Model.DownloadFile.h"

#include "core/Core.Logging.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace ModelDownloadFileTest {

TDateTime At(int AYear, int AMonth, int ADay, int AHour, int AMinute, int ASecond)
{
  return TDateTime(TDateTime::EncodeDate(AYear, AMonth, ADay).Value() +
                   TDateTime::EncodeTime(AHour, AMinute, ASecond, 0).Value());
}

QByteArray ReadAll(const QString& AFileName)
{
  QFile file(AFileName);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

void WriteAll(const QString& AFileName, const QByteArray& AContent)
{
  QFile file(AFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AContent);
}

bool LogHas(const QString& APrefix)
{
  for (const TLogMessage& message : TLogger::Logs())
    if (message.Message.startsWith(APrefix)) return true;
  return false;
}

QByteArray Line(const QByteArray& AUrl, const QByteArray& AName, const QByteArray& ASize = "10")
{
  return AUrl + '\x01' + AName + '\x02' + "2024-05-31 14:05:09" + '\x03' + "2024-06-01 08:00:00" + '\x04' + ASize +
         '\x05' + ";" + '\x06' + "\r\n";
}

TEST(DownloadFiles, IndexLineHasTheSixSeparatorsAndLocalTimes)
{
  QTemporaryDir dir;
  TDownloadFiles files;
  ASSERT_EQ(files.Add(QStringLiteral("https://h/a.png"), QStringLiteral("{A}.png"), true, At(2024, 5, 31, 14, 5, 9),
                      At(2024, 6, 1, 8, 0, 0), 3000000000LL, 77),
            0);
  const QString index = dir.filePath(QStringLiteral("files.dir"));
  ASSERT_EQ(files.SaveToFile(index), 0);
  EXPECT_EQ(ReadAll(index), QByteArray("https://h/a.png\x01{A}.png\x02" "2024-05-31 14:05:09\x03" "2024-06-01 08:00:00\x04"
                                       "3000000000\x05;\x06\r\n"));
}

TEST(DownloadFiles, IndexRoundTripKeepsEntriesSortedAndMarksChanged)
{
  QTemporaryDir dir;
  const QString index = dir.filePath(QStringLiteral("files.dir"));
  TDownloadFiles files;
  files.Add(QStringLiteral("https://h/zeta.pdf"), QStringLiteral("{Z}.pdf"), true, At(2024, 1, 2, 3, 4, 5),
            At(2024, 1, 3, 0, 0, 0), 5, 5);
  files.Add(QStringLiteral("https://h/Alpha.png"), QStringLiteral("{A}.png"), true, At(2023, 12, 31, 23, 59, 59),
            At(2024, 2, 1, 12, 0, 0), 2147483648LL, 0);
  ASSERT_EQ(files.SaveToFile(index), 0);

  TDownloadFiles loaded;
  ASSERT_EQ(loaded.LoadFromFile(index), 0);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_TRUE(loaded.IsChanged());
  const TDownloadFile* first = loaded.GetItem(0);
  EXPECT_EQ(first->RemoteUrl(), QStringLiteral("https://h/Alpha.png"));
  EXPECT_EQ(first->LocalName(), QStringLiteral("{A}.png"));
  EXPECT_TRUE(first->IsDownloaded());
  EXPECT_EQ(first->Size(), 2147483648LL);
  EXPECT_EQ(first->DownloadedSize(), 0);
  EXPECT_EQ(first->LastDownloaded().ToDateTime(), At(2023, 12, 31, 23, 59, 59).ToDateTime());
  EXPECT_EQ(first->LastAccessed().ToDateTime(), At(2024, 2, 1, 12, 0, 0).ToDateTime());
  EXPECT_EQ(loaded.GetItem(1)->RemoteUrl(), QStringLiteral("https://h/zeta.pdf"));
  EXPECT_EQ(loaded.IndexOfByRemoteUrl(QStringLiteral("HTTPS://H/ZETA.PDF"), true), 1);
}

TEST(DownloadFiles, LoadSkipsBrokenLinesAndNamesOutsideTheCacheFolder)
{
  QTemporaryDir dir;
  const QString index = dir.filePath(QStringLiteral("files.dir"));
  QByteArray content;
  content += Line("https://h/good.png", "{G}.png");
  content += Line("https://h/good.png", "{Second}.png");                       // duplicate URL: the first stays
  content += QByteArray("https://h/noSep5.png\x01n.png\x02" "2024-05-31 14:05:09\x03" "x\x04" "10;\x06\r\n");
  content += QByteArray("https://h/order.png\x02n.png\x01" "2024-05-31 14:05:09\x03" "x\x04" "10\x05;\x06\r\n");
  content += Line("", "{E}.png");                                              // no URL before #1
  content += Line("https://h/size.png", "{S}.png", "12a");                       // size not a number
  content += Line("https://h/up.png", "../outside.png");
  content += Line("https://h/sub.png", "sub/inner.png");
  content += Line("https://h/back.png", "sub\\inner.png");
  content += Line("https://h/dots.png", "..");
  content += Line("https://h/index.png", "files.dir");
  content += Line("https://h/ctl.png", "a\x07" "b.png");
  WriteAll(index, content);

  TDownloadFiles files;
  {
    const TestGuards::TLoggerGuard log;
    TLogger::SetIsToList(true);
    ASSERT_EQ(files.LoadFromFile(index), 0);
  }
  ASSERT_EQ(files.Count(), 1);
  EXPECT_EQ(files.GetItem(0)->LocalName(), QStringLiteral("{G}.png"));
  EXPECT_TRUE(LogHas(QStringLiteral("[TDownloadFiles.LoadFromFile.Parse] value: https://h/size.png")));
}

TEST(DownloadFiles, LoadReadsUtf16WithByteOrderMarkAndMissingFileGivesEmptyList)
{
  QTemporaryDir dir;
  const QString index = dir.filePath(QStringLiteral("files.dir"));
  const QString text = QString::fromUtf8(Line("https://h/\xD1\x84.png", "{F}.png"));
  QByteArray utf16("\xFF\xFE", 2);
  for (QChar c : text) {
    utf16.append(char(c.unicode() & 0xFF));
    utf16.append(char(c.unicode() >> 8));
  }
  WriteAll(index, utf16);
  TDownloadFiles files;
  ASSERT_EQ(files.LoadFromFile(index), 0);
  ASSERT_EQ(files.Count(), 1);
  EXPECT_EQ(files.GetItem(0)->RemoteUrl(), QStringLiteral("https://h/\u0444.png"));

  ASSERT_EQ(files.LoadFromFile(dir.filePath(QStringLiteral("missing.dir"))), 0);
  EXPECT_EQ(files.Count(), 0);
}

TEST(DownloadFiles, SortedInsertAndBothSearchesAgree)
{
  TDownloadFiles files;
  // Mixed case and characters between the upper- and lower-case letters.
  const QStringList urls = {QStringLiteral("b"), QStringLiteral("A_"), QStringLiteral("a"), QStringLiteral("Ab"),
                            QStringLiteral("c"), QStringLiteral("B2"), QStringLiteral("z"), QStringLiteral("_"),
                            QStringLiteral("m"), QStringLiteral("K"), QStringLiteral("k1"), QStringLiteral("y"),
                            QStringLiteral("Q"), QStringLiteral("d")};
  for (const QString& url : urls) ASSERT_EQ(files.AddWithSortedByRemoteUrl(url, QString(), false, 0, 0, 0, 0), 0);
  ASSERT_EQ(files.Count(), urls.size());
  for (int i = 1; i < files.Count(); ++i)
    EXPECT_LT(TDownloadFiles::CompareRemoteUrls(files.GetItem(i - 1)->RemoteUrl(), files.GetItem(i)->RemoteUrl()), 0);
  for (const QString& url : urls) {
    EXPECT_EQ(files.IndexOfByRemoteUrl(url.toLower(), true), files.IndexOfByRemoteUrl(url, false)) << url.toStdString();
    EXPECT_GE(files.IndexOfByRemoteUrl(url, true), 0);
  }
  EXPECT_EQ(files.IndexOfByRemoteUrl(QStringLiteral("none"), true), -5);
  EXPECT_THROW(files.GetItem(files.Count()), EDownloadFilesError);
  EXPECT_EQ(files.Delete(-1), -4);
  EXPECT_EQ(files.Exchange(0, files.Count()), -4);
}

TEST(DownloadFiles, RemoveOutdatedEvictsLeastRecentlyAccessedUntilTheLimitHolds)
{
  QTemporaryDir dir;
  const qint64 MiB = 1024 * 1024;
  TDownloadFiles files;
  // 600 MiB in six entries of 100 MiB; accessed on days 6, 1, 5, 2, 4, 3.
  const int days[] = {6, 1, 5, 2, 4, 3};
  for (int i = 0; i < 6; ++i) {
    const QString name = QStringLiteral("f%1.bin").arg(i);
    WriteAll(dir.filePath(name), "x");
    files.Add(QStringLiteral("https://h/%1").arg(i), name, true, 0, At(2024, 1, days[i], 0, 0, 0), 100 * MiB, 0);
  }
  // A file outside the cache folder that a hand-made entry names is never deleted.
  QTemporaryDir outside;
  WriteAll(outside.filePath(QStringLiteral("keep.bin")), "x");
  files.Add(QStringLiteral("https://h/evil"), QStringLiteral("../") + QDir(outside.path()).dirName() + QStringLiteral("/keep.bin"),
            true, 0, At(2023, 1, 1, 0, 0, 0), 1, 0);
  files.SetIsChanged(false);

  EXPECT_TRUE(files.RemoveOutdated(512 * MiB, dir.path()));
  EXPECT_LE(files.TotalSize(), 512 * MiB);
  EXPECT_EQ(files.Count(), 5);
  EXPECT_TRUE(files.IsChanged());
  // The oldest-accessed entries went (the hand-made one and day 1), with their files.
  EXPECT_EQ(files.IndexOfByRemoteUrl(QStringLiteral("https://h/1"), false), -5);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("f1.bin"))));
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("f0.bin"))));
  EXPECT_TRUE(QFile::exists(outside.filePath(QStringLiteral("keep.bin"))));

  EXPECT_FALSE(files.RemoveOutdated(512 * MiB, dir.path()));
}

TEST(DownloadFiles, SafeLocalNames)
{
  const struct {
    const char* Name;
    bool IsSafe;
  } cases[] = {{"{0A1B}.pdf", true}, {"setup.exe", true}, {"", false}, {".", false}, {"..", false},
               {"a..b", false}, {"a/b", false}, {"a\\b", false}, {"C:x", false}, {"FILES.DIR", false},
               {"a\nb", false}};
  for (const auto& c : cases)
    EXPECT_EQ(TDownloadFiles::IsSafeLocalName(QString::fromUtf8(c.Name)), c.IsSafe) << c.Name;
}

}  // namespace ModelDownloadFileTest
