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
