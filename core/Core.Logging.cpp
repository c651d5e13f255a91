#include "core/Core.Logging.h"

#include "core/Core.Clock.h"
#include "core/Core.Format.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRecursiveMutex>
#include <QtCore/QStandardPaths>
#include <type_traits>

namespace CoreLogging {

struct TState
{
  QRecursiveMutex Mutex;
  qint64 Count = 0;
  QList<TLogMessage> Logs;
  QString FilePrefix;
  TLogLevel LogLevel = TLogLevel::Error;
  bool IsToFile = false;
  bool IsToList = false;
  QString LogPath;  // found on first use
  const QString FileNameFormat = QStringLiteral("%0:s-%1:s%2:s%3:s.log");
};

// Never destroyed: threads may still log while the program's statics are torn down.
TState& State()
{
  static TState* state = new TState();
  return *state;
}

// One field of the state, read or written under the state's lock.
template <class T>
T Read(T TState::*AField)
{
  auto& s = State();
  QMutexLocker lock(&s.Mutex);
  return s.*AField;
}

template <class T>
void Write(T TState::*AField, const std::type_identity_t<T>& AValue)
{
  auto& s = State();
  QMutexLocker lock(&s.Mutex);
  s.*AField = AValue;
}

QString ProgramFolder()
{
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString FindLogPath()
{
  const QString fromEnv = qEnvironmentVariable("BRUVEX_LOG_DIR");
  if (!fromEnv.isEmpty()) return fromEnv;
  const QString program = ProgramFolder();
  const QFileInfo beside(QDir(program).filePath(QStringLiteral("Log")));
  if (beside.exists() ? beside.isWritable() : QFileInfo(program).isWritable()) return beside.filePath();
  QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) data = QDir::homePath();
  return QDir(data).filePath(QStringLiteral("Bruvex/Log"));
}

QString TwoDigits(int AValue)
{
  return QStringLiteral("%1").arg(AValue, 2, 10, QLatin1Char('0'));
}

void Put(const QString& AMessage, const QString* AValue, TLogLevel ALevel)
{
  auto& s = State();
  bool toList = false;
  bool toFile = false;
  {
    QMutexLocker lock(&s.Mutex);
    if (static_cast<int>(ALevel) < static_cast<int>(s.LogLevel)) return;
    toList = s.IsToList;
    toFile = s.IsToFile;
  }
  if (!toList && !toFile) return;
  const QDateTime now = TClock::Now();
  try {
    if (toList) {
      QMutexLocker lock(&s.Mutex);
      ++s.Count;
      s.Logs.append(TLogMessage{s.Count, now, AMessage, AValue ? *AValue : QString(), ALevel});
      while (s.Logs.size() > TLogger::MaxListed) s.Logs.removeFirst();
    }
  } catch (...) {
  }
  if (!toFile) return;
  try {
    QString line = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    line += u'\t';
    line += u'[' + TLogger::LevelText(ALevel) + u']';
    line += u'\t';
    line += AMessage;
    if (AValue) {
      line += u'\t';
      line += *AValue;
    }
    line += QStringLiteral("\r\n");
    QString path;
    QString file;
    {
      QMutexLocker lock(&s.Mutex);
      path = TLogger::LogPath();
      file = QDir(path).filePath(TLogger::FileNameFor(now));
    }
    QDir().mkpath(path);
    QMutexLocker lock(&s.Mutex);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // UTF-16 little-endian code units, no byte-order mark.
    QByteArray bytes(reinterpret_cast<const char*>(line.utf16()), line.size() * 2);
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
      for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
    }
    out.write(bytes);
  } catch (...) {
  }
}

}  // namespace CoreLogging

void TLogger::Send(const QString& AMessage, TLogLevel ALogLevel)
{
  CoreLogging::Put(AMessage, nullptr, ALogLevel);
}

void TLogger::Send(const QString& AMessage, const QString& AValue, TLogLevel ALogLevel)
{
  CoreLogging::Put(AMessage, &AValue, ALogLevel);
}

void TLogger::Send(const QString& AMessage, int AValue, TLogLevel ALogLevel)
{
  const QString value = QString::number(AValue);
  CoreLogging::Put(AMessage, &value, ALogLevel);
}

void TLogger::Send(const QString& AMessage, qint64 AValue, TLogLevel ALogLevel)
{
  const QString value = QString::number(AValue);
  CoreLogging::Put(AMessage, &value, ALogLevel);
}

void TLogger::Send(const QString& AMessage, double AValue, TLogLevel ALogLevel)
{
  const QString value = QString::number(AValue, 'g', 15);
  CoreLogging::Put(AMessage, &value, ALogLevel);
}

void TLogger::Lock() { CoreLogging::State().Mutex.lock(); }
void TLogger::UnLock() { CoreLogging::State().Mutex.unlock(); }

QString TLogger::FilePrefix()
{
  return CoreLogging::Read(&CoreLogging::TState::FilePrefix);
}

void TLogger::SetFilePrefix(const QString& AValue)
{
  CoreLogging::Write(&CoreLogging::TState::FilePrefix, AValue);
}

TLogLevel TLogger::LogLevel()
{
  return CoreLogging::Read(&CoreLogging::TState::LogLevel);
}

void TLogger::SetLogLevel(TLogLevel AValue)
{
  CoreLogging::Write(&CoreLogging::TState::LogLevel, AValue);
}

bool TLogger::IsToFile()
{
  return CoreLogging::Read(&CoreLogging::TState::IsToFile);
}

void TLogger::SetIsToFile(bool AValue)
{
  CoreLogging::Write(&CoreLogging::TState::IsToFile, AValue);
}

bool TLogger::IsToList()
{
  return CoreLogging::Read(&CoreLogging::TState::IsToList);
}

void TLogger::SetIsToList(bool AValue)
{
  CoreLogging::Write(&CoreLogging::TState::IsToList, AValue);
}

qint64 TLogger::Count()
{
  return CoreLogging::Read(&CoreLogging::TState::Count);
}

QList<TLogMessage> TLogger::Logs()
{
  return CoreLogging::Read(&CoreLogging::TState::Logs);
}

QString TLogger::LogPath()
{
  auto& s = CoreLogging::State();
  QMutexLocker lock(&s.Mutex);
  if (s.LogPath.isEmpty()) s.LogPath = CoreLogging::FindLogPath();
  return s.LogPath;
}

void TLogger::SetLogPath(const QString& AValue)
{
  CoreLogging::Write(&CoreLogging::TState::LogPath, AValue);
}

QString TLogger::FileNameFormat()
{
  return CoreLogging::State().FileNameFormat;
}

QString TLogger::FileNameFor(const QDateTime& ALocal)
{
  const QDate d = ALocal.date();
  const QTime t = ALocal.time();
  return FormatText(FileNameFormat(),
                    {FilePrefix(), QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')),
                     CoreLogging::TwoDigits(d.month()), CoreLogging::TwoDigits(d.day()),
                     CoreLogging::TwoDigits(t.hour()), CoreLogging::TwoDigits(t.minute()),
                     CoreLogging::TwoDigits(t.second())});
}

QString TLogger::LevelText(TLogLevel ALevel)
{
  switch (ALevel) {
    case TLogLevel::Info: return QStringLiteral("info");
    case TLogLevel::Warning: return QStringLiteral("warning");
    case TLogLevel::Error: return QStringLiteral("error");
  }
  return QString();
}

void LogException(const QString& APrefix, const TExceptionInfo& AInfo, const QString& ADetail)
{
  TLogger::Send(APrefix + AInfo.ClassName + ADetail + AInfo.Message, TLogLevel::Error);
}

void LogCurrentException(const QString& APrefix, const QString& ADetail)
{
  LogException(APrefix, CurrentExceptionInfo(), ADetail);
}
