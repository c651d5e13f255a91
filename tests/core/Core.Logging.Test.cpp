#include "core/Core.Clock.h"
#include "core/Core.Logging.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace CoreLoggingTest {

// A private log folder, the program's prefix and a fake clock; the settings come back afterwards.
class LoggerTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(FTemp.isValid());
    FLogPath = QDir(FTemp.path()).filePath(QStringLiteral("Log"));
    TLogger::SetLogPath(FLogPath);
    TLogger::SetFilePrefix(QStringLiteral("bruvex"));
    TLogger::SetLogLevel(TLogLevel::Error);
  }

  QByteArray FileBytes(const QString& AName) const
  {
    QFile file(QDir(FLogPath).filePath(AName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static QByteArray Utf16Le(const QString& AText)
  {
    QByteArray bytes;
    for (QChar c : AText) {
      bytes.append(char(c.unicode() & 0xFF));
      bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
  }

  const TestGuards::TLoggerGuard FLog;
  const TestGuards::TScopedValue<QString> FLogFolder{&TLogger::LogPath, &TLogger::SetLogPath};
  const TestGuards::TClockGuard FClock{QDateTime(QDate(2024, 5, 31), QTime(10, 0, 0))};
  QTemporaryDir FTemp;
  QString FLogPath;
};

TEST_F(LoggerTest, LevelFilterDropsLowerMessages)
{
  TLogger::SetIsToFile(true);
  TLogger::SetIsToList(true);
  TLogger::SetLogLevel(TLogLevel::Warning);
  const qint64 before = TLogger::Count();
  TLogger::Send(QStringLiteral("quiet"), TLogLevel::Info);
  EXPECT_EQ(TLogger::Count(), before);
  EXPECT_FALSE(QFile::exists(QDir(FLogPath).filePath(QStringLiteral("bruvex-20240531.log"))));

  TLogger::Send(QStringLiteral("loud"), TLogLevel::Warning);
  EXPECT_EQ(TLogger::Count(), before + 1);
  EXPECT_EQ(TLogger::Logs().last().Message, QStringLiteral("loud"));
  EXPECT_EQ(TLogger::Logs().last().LogLevel, TLogLevel::Warning);
  EXPECT_EQ(FileBytes(QStringLiteral("bruvex-20240531.log")),
            Utf16Le(QStringLiteral("2024-05-31 10:00:00\t[warning]\tloud\r\n")));
}

TEST_F(LoggerTest, BothSwitchesOffDoNothing)
{
  TLogger::SetIsToFile(false);
  TLogger::SetIsToList(false);
  const qint64 before = TLogger::Count();
  const auto logs = TLogger::Logs();
  TLogger::Send(QStringLiteral("nowhere"), TLogLevel::Error);
  EXPECT_EQ(TLogger::Count(), before);
  EXPECT_EQ(TLogger::Logs().size(), logs.size());
  EXPECT_FALSE(QDir(FLogPath).exists());
}

TEST_F(LoggerTest, ListKeepsTheLastThousand)
{
  TLogger::SetIsToList(true);
  const qint64 before = TLogger::Count();
  for (int i = 1; i <= TLogger::MaxListed + 1; ++i) TLogger::Send(QString::number(i), TLogLevel::Error);
  const auto logs = TLogger::Logs();
  ASSERT_EQ(logs.size(), 1000);
  // As on a fresh logger: the first message is gone and the oldest kept one has Id 2.
  EXPECT_EQ(logs.first().Id - before, 2);
  EXPECT_EQ(logs.first().Message, QStringLiteral("2"));
  EXPECT_EQ(logs.last().Id - before, 1001);
  EXPECT_EQ(logs.last().DateTime, TClock::Now());
}

TEST_F(LoggerTest, MidnightStartsANewFile)
{
  TLogger::SetIsToFile(true);
  TClock::SetFake(QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59, 500)));
  TLogger::Send(QStringLiteral("before"), TLogLevel::Error);
  TClock::Advance(1000);
  TLogger::Send(QStringLiteral("after"), TLogLevel::Error);
  EXPECT_EQ(FileBytes(QStringLiteral("bruvex-20240531.log")),
            Utf16Le(QStringLiteral("2024-05-31 23:59:59\t[error]\tbefore\r\n")));
  EXPECT_EQ(FileBytes(QStringLiteral("bruvex-20240601.log")),
            Utf16Le(QStringLiteral("2024-06-01 00:00:00\t[error]\tafter\r\n")));
}

TEST_F(LoggerTest, LinesAreUtf16WithoutMarkAndAppended)
{
  TLogger::SetIsToFile(true);
  // The two-text form writes the TAB also for an empty value; texts go unchanged, line breaks too.
  TLogger::Send(QStringLiteral("[Отчёт] ошибка: \r\nстрока"), QString(), TLogLevel::Error);
  TLogger::Send(QStringLiteral("count"), 5, TLogLevel::Error);
  const QByteArray bytes = FileBytes(QStringLiteral("bruvex-20240531.log"));
  EXPECT_EQ(bytes, Utf16Le(QStringLiteral("2024-05-31 10:00:00\t[error]\t[Отчёт] ошибка: \r\nстрока\t\r\n"
                                          "2024-05-31 10:00:00\t[error]\tcount\t5\r\n")));
  EXPECT_EQ(bytes.left(2), QByteArray("2\0", 2));
}

TEST_F(LoggerTest, UnwritableFolderDropsTheLine)
{
  // A folder below a plain file can never be made, not even by root.
  QFile blocker(QDir(FTemp.path()).filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString folder = QDir(blocker.fileName()).filePath(QStringLiteral("Log"));
  TLogger::SetLogPath(folder);
  TLogger::SetIsToFile(true);
  TLogger::Send(QStringLiteral("lost"), TLogLevel::Error);
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_EQ(QFileInfo(blocker.fileName()).size(), 0);
}

}  // namespace CoreLoggingTest
