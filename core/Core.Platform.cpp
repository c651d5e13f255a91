#include "core/Core.Platform.h"

#include "core/Core.Object.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CorePlatform {

QMutex& OpenerLock()
{
  static QMutex lock;
  return lock;
}

TDocumentOpener& Opener()
{
  static TDocumentOpener opener;
  return opener;
}

QString& UiFontFamily()
{
  static QString family = QStringLiteral("Sans Serif");
  return family;
}

bool OpenWithXdgOpen(const QUrl& AUrl)
{
  // A local file goes as its absolute path and an address as its encoded form; neither can
  // begin with "-", so it is never read as an option.
  const QString argument = AUrl.isLocalFile() ? QFileInfo(AUrl.toLocalFile()).absoluteFilePath() : AUrl.toString(QUrl::FullyEncoded);
  return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{argument});
}

// Makes APath a folder of ours with mode 0700, never through a link; false when it is not usable.
bool EnsurePrivateFolder(const QString& APath)
{
  const QByteArray path = QFile::encodeName(APath);
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool usable = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
  if (usable && (status.st_mode & 07777) != 0700) usable = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return usable;
}

}  // namespace CorePlatform

QString ProgramFolder()
{
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString UserConfigFolder()
{
  const QString overridden = qEnvironmentVariable("BRUVEX_CONFIG_DIR");
  if (!overridden.isEmpty()) return QDir::cleanPath(overridden);
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".config"));
  return QDir(base).filePath(QStringLiteral("Bruvex"));
}

QString UserCacheFolder()
{
  const QString overridden = qEnvironmentVariable("BRUVEX_CACHE_DIR");
  if (!overridden.isEmpty()) return QDir::cleanPath(overridden);
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".cache"));
  return QDir(base).filePath(QStringLiteral("Bruvex"));
}

QString DownloadCacheFolder()
{
  const QString older = QDir(UserConfigFolder()).filePath(QStringLiteral("cached"));
  if (QFileInfo(older).isDir()) return older;
  return QDir(UserCacheFolder()).filePath(QStringLiteral("cached"));
}

QString PlatformTag()
{
#if defined(Q_OS_WIN)
  return QStringLiteral("win64");
#elif defined(Q_OS_MACOS)
  return QStringLiteral("mac");
#else
  return QStringLiteral("linux64");
#endif
}

QString UserAgentPlatformTag()
{
#if defined(Q_OS_WIN)
  return QStringLiteral("win_x64");
#else
  return PlatformTag();
#endif
}

QString PlatformFontName(const QString& ADesignName)
{
#if defined(Q_OS_WIN)
  return ADesignName;
#else
  if (ADesignName.compare(QLatin1String("Segoe UI"), Qt::CaseInsensitive) == 0) return DefaultUiFontFamily();
  return ADesignName;
#endif
}

QString DefaultUiFontFamily()
{
  QMutexLocker locker(&CorePlatform::OpenerLock());
  return CorePlatform::UiFontFamily();
}

void SetDefaultUiFontFamily(const QString& AFamily)
{
  QMutexLocker locker(&CorePlatform::OpenerLock());
  CorePlatform::UiFontFamily() = AFamily.trimmed().isEmpty() ? QStringLiteral("Sans Serif") : AFamily.trimmed();
}

QString PrivateTempFolder()
{
  const QString base = QDir::tempPath();
  const QString name = QStringLiteral("bruvex-%1").arg(::geteuid());
  // Another user may have taken the name first; then the next free variant is ours.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const QString path = QDir(base).filePath(attempt == 0 ? name : QStringLiteral("%1-%2").arg(name).arg(attempt));
    if (CorePlatform::EnsurePrivateFolder(path)) return path;
  }
  throw EInOutError(QStringLiteral("No private temporary folder can be created in %1").arg(base));
}

void SetDocumentOpener(TDocumentOpener AOpener)
{
  QMutexLocker locker(&CorePlatform::OpenerLock());
  CorePlatform::Opener() = std::move(AOpener);
}

bool OpenUrlExternally(const QUrl& AUrl)
{
  TDocumentOpener opener;
  {
    QMutexLocker locker(&CorePlatform::OpenerLock());
    opener = CorePlatform::Opener();
  }
  return opener ? opener(AUrl) : CorePlatform::OpenWithXdgOpen(AUrl);
}
