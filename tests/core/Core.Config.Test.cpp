#include "core/Core.Config.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace CoreConfigTest {

QByteArray Line(const QString& AText)
{
  return AText.toUtf8().toBase64() + "\r\n";
}

void WriteFile(const QString& AFileName, const QByteArray& AContent)
{
  QFile file(AFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AContent);
}

}  // namespace CoreConfigTest

using namespace CoreConfigTest;

TEST(ApplicationConfig, RoundTripKeepsCyrillicTextAndEmptyEntries)
{
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(QStringLiteral("bruvex.cfg"));
  TApplicationConfig config;
  config.SetViewConfig(QStringLiteral("TViewProjects"), QStringLiteral(R"({"title":"Проекты","columns":[1,2]})"));
  EXPECT_TRUE(config.ViewConfig(QStringLiteral("TViewEmpty")).isEmpty());  // asked for: saved empty
  ASSERT_EQ(config.SaveToFile(file), 0);

  QFile raw(file);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  const QByteArray content = raw.readAll();
  EXPECT_TRUE(content.endsWith("\r\n"));
  EXPECT_TRUE(content.contains(Line(QStringLiteral("TViewEmpty\u0001\u0002")).trimmed()));

  TApplicationConfig loaded;
  ASSERT_EQ(loaded.LoadFromFile(file), 0);
  EXPECT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.ViewConfig(QStringLiteral("TViewProjects")), QStringLiteral(R"({"title":"Проекты","columns":[1,2]})"));
}

TEST(ApplicationConfig, BrokenLinesAreSkippedAndTheLaterDuplicateWins)
{
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(QStringLiteral("bruvex.cfg"));
  WriteFile(file, "\xEF\xBB\xBF" + Line(QStringLiteral("TA\u0001one\u0002")) + "\r\n   \r\n" + "not*base64!\r\n" +
                      Line(QStringLiteral("TB\u0001no end mark")) + Line(QStringLiteral("TC\u0002\u0001reversed")) +
                      Line(QStringLiteral("TA\u0001two\u0002tail ignored")));
  TApplicationConfig config;
  ASSERT_EQ(config.LoadFromFile(file), 0);
  EXPECT_EQ(config.Count(), 1);
  EXPECT_EQ(config.ViewConfig(QStringLiteral("TA")), QStringLiteral("two"));
}

TEST(ApplicationConfig, MissingFileAndMissingFolder)
{
  QTemporaryDir folder;
  TApplicationConfig config;
  config.SetViewConfig(QStringLiteral("TA"), QStringLiteral("x"));
  EXPECT_EQ(config.LoadFromFile(QDir(folder.path()).filePath(QStringLiteral("none.cfg"))), -5);
  EXPECT_EQ(config.Count(), 0);
  config.SetViewConfig(QStringLiteral("TA"), QStringLiteral("x"));
  const QString inMissing = QDir(folder.path()).filePath(QStringLiteral("no/bruvex.cfg"));
  EXPECT_EQ(config.SaveToFile(inMissing), -8);
  EXPECT_FALSE(QFile::exists(inMissing));
}

TEST(ApplicationConfig, AFailedWriteLeavesTheOldFileIntact)
{
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath(QStringLiteral("bruvex.cfg"));
  TApplicationConfig config;
  config.SetViewConfig(QStringLiteral("TOld"), QStringLiteral("kept"));
  ASSERT_EQ(config.SaveToFile(file), 0);

  // A full disk, as the process sees it: writes beyond 4 KiB fail.
  config.SetViewConfig(QStringLiteral("TBig"), QString(200000, QLatin1Char('x')));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = config.SaveToFile(file);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, -8);

  TApplicationConfig loaded;
  ASSERT_EQ(loaded.LoadFromFile(file), 0);
  EXPECT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded.ViewConfig(QStringLiteral("TOld")), QStringLiteral("kept"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);  // no temporary file left behind
}

TEST(ApplicationConfig, DefaultFileLivesInTheUserConfigFolder)
{
  EXPECT_TRUE(TApplicationConfig::DefaultFileName().endsWith(QStringLiteral("/bruvex.cfg")));
  EXPECT_TRUE(TApplicationConfig::DefaultFileName().startsWith(qEnvironmentVariable("BRUVEX_CONFIG_DIR")));
}
