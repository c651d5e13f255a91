#include "core/Core.Platform.h"
#include "core/Core.Object.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace CorePlatformTest {

using TestGuards::TEnvGuard;

mode_t ModeOf(const QString& APath)
{
  struct stat status {};
  EXPECT_EQ(::lstat(QFile::encodeName(APath).constData(), &status), 0);
  return status.st_mode;
}

TEST(CorePlatform, ProgramFolderHoldsTheProgram)
{
  EXPECT_EQ(ProgramFolder(), QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath());
}

TEST(CorePlatform, UserConfigFolder)
{
  QTemporaryDir home;
  TEnvGuard xdg("XDG_CONFIG_HOME", home.path().toUtf8());
  {
    TEnvGuard unset("BRUVEX_CONFIG_DIR", std::nullopt);
    EXPECT_EQ(UserConfigFolder(), QDir(home.path()).filePath(QStringLiteral("Bruvex")));
  }
  TEnvGuard set("BRUVEX_CONFIG_DIR", QByteArray("/tmp/some/where/"));
  EXPECT_EQ(UserConfigFolder(), QStringLiteral("/tmp/some/where"));
}

// The download cache lives in the per-user cache folder; an older cache in the configuration
// folder is still read and written where it is.
TEST(CorePlatform, TheDownloadCacheIsInTheCacheFolderUnlessAnOlderOneExists)
{
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QDir root(home.path());
  TEnvGuard config("BRUVEX_CONFIG_DIR", root.filePath(QStringLiteral("config")).toUtf8());
  TEnvGuard xdg("XDG_CACHE_HOME", root.filePath(QStringLiteral("xdg-cache")).toUtf8());
  {
    TEnvGuard unset("BRUVEX_CACHE_DIR", std::nullopt);
    EXPECT_EQ(UserCacheFolder(), root.filePath(QStringLiteral("xdg-cache/Bruvex")));
    EXPECT_EQ(DownloadCacheFolder(), root.filePath(QStringLiteral("xdg-cache/Bruvex/cached")));
  }
  TEnvGuard cache("BRUVEX_CACHE_DIR", root.filePath(QStringLiteral("cache/")).toUtf8());
  EXPECT_EQ(UserCacheFolder(), root.filePath(QStringLiteral("cache")));
  EXPECT_EQ(DownloadCacheFolder(), root.filePath(QStringLiteral("cache/cached")));
  // A file of that name is no cache; a folder is.
  QFile stray(root.filePath(QStringLiteral("config/cached")));
  ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("config"))));
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();
  EXPECT_EQ(DownloadCacheFolder(), root.filePath(QStringLiteral("cache/cached")));
  ASSERT_TRUE(stray.remove());
  ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("config/cached"))));
  EXPECT_EQ(DownloadCacheFolder(), root.filePath(QStringLiteral("config/cached")));
}

#if defined(Q_OS_LINUX)
// Restores the default interface font family.
class TUiFontGuard
{
 public:
  TUiFontGuard() : FWas(DefaultUiFontFamily()) {}
  ~TUiFontGuard() { SetDefaultUiFontFamily(FWas); }

 private:
  QString FWas;
};

TEST(CorePlatform, OnLinuxTheTagsAreLinuxOnesAndTheWindowsFontIsTheDesktopsOwn)
{
  EXPECT_EQ(PlatformTag(), QStringLiteral("linux64"));
  EXPECT_EQ(UserAgentPlatformTag(), QStringLiteral("linux64"));
  const TUiFontGuard guard;
  struct TCase
  {
    QString Desktop;
    QString Design;
    QString Used;
  };
  const TCase cases[] = {
      {QString(), QStringLiteral("Segoe UI"), QStringLiteral("Sans Serif")},
      {QStringLiteral("Cantarell"), QStringLiteral("Segoe UI"), QStringLiteral("Cantarell")},
      {QStringLiteral("Cantarell"), QStringLiteral("segoe ui"), QStringLiteral("Cantarell")},
      {QStringLiteral("Cantarell"), QStringLiteral("Roboto"), QStringLiteral("Roboto")},
      {QStringLiteral("Cantarell"), QStringLiteral("Arial"), QStringLiteral("Arial")},
  };
  for (const TCase& c : cases) {
    SetDefaultUiFontFamily(c.Desktop);
    EXPECT_EQ(PlatformFontName(c.Design), c.Used) << c.Design.toStdString() << " on " << c.Desktop.toStdString();
  }
}
#endif

TEST(CorePlatform, PrivateTempFolderIsOursAndClosed)
{
  QTemporaryDir temp;
  TEnvGuard tmpdir("TMPDIR", temp.path().toUtf8());
  const QString expected = QDir(temp.path()).filePath(QStringLiteral("bruvex-%1").arg(::geteuid()));
  // A folder left with a wider mode is closed again.
  ASSERT_TRUE(QDir().mkdir(expected));
  ::chmod(QFile::encodeName(expected).constData(), 0755);
  EXPECT_EQ(PrivateTempFolder(), expected);
  EXPECT_TRUE(S_ISDIR(ModeOf(expected)));
  EXPECT_EQ(ModeOf(expected) & 07777, 0700u);
  EXPECT_EQ(PrivateTempFolder(), expected);
}

TEST(CorePlatform, PrivateTempFolderNeverFollowsALink)
{
  QTemporaryDir temp;
  QTemporaryDir elsewhere;
  TEnvGuard tmpdir("TMPDIR", temp.path().toUtf8());
  const QString name = QDir(temp.path()).filePath(QStringLiteral("bruvex-%1").arg(::geteuid()));
  ASSERT_TRUE(QFile::link(elsewhere.path(), name));
  ::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755);
  const mode_t before = ModeOf(elsewhere.path());
  const QString folder = PrivateTempFolder();
  EXPECT_NE(folder, name);
  EXPECT_TRUE(folder.startsWith(temp.path() + u'/'));
  EXPECT_TRUE(S_ISDIR(ModeOf(folder)));
  EXPECT_EQ(ModeOf(folder) & 07777, 0700u);
  EXPECT_TRUE(S_ISLNK(ModeOf(name)));
  EXPECT_EQ(ModeOf(elsewhere.path()), before);
}

TEST(CorePlatform, PrivateTempFolderSkipsAFolderOfAnotherUser)
{
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  QTemporaryDir temp;
  TEnvGuard tmpdir("TMPDIR", temp.path().toUtf8());
  const QString name = QDir(temp.path()).filePath(QStringLiteral("bruvex-0"));
  ASSERT_TRUE(QDir().mkdir(name));
  ASSERT_EQ(::chown(QFile::encodeName(name).constData(), 65534, 65534), 0);
  EXPECT_EQ(PrivateTempFolder(), name + QStringLiteral("-1"));
}

TEST(CorePlatform, DocumentOpenerHook)
{
  QList<QUrl> opened;
  SetDocumentOpener([&](const QUrl& AUrl) {
    opened << AUrl;
    return false;
  });
  EXPECT_FALSE(OpenUrlExternally(QUrl(QStringLiteral("https://example.com/"))));
  SetDocumentOpener({});
  EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/"))});
}

}  // namespace CorePlatformTest
