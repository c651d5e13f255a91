// The process-wide log: a memory list of the last messages and one UTF-16 file per day.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

enum class TLogLevel { Info, Warning, Error };

struct TLogMessage
{
  qint64 Id = 0;
  QDateTime DateTime;
  QString Message;
  QString Value;
  TLogLevel LogLevel = TLogLevel::Info;
};

// All state is class-wide and guarded by one blocking re-entrant lock; any thread may send.
class TLogger
{
 public:
  static constexpr int MaxListed = 1000;

  static void Send(const QString& AMessage, TLogLevel ALogLevel);
  static void Send(const QString& AMessage, const QString& AValue, TLogLevel ALogLevel);
  static void Send(const QString& AMessage, int AValue, TLogLevel ALogLevel);
  static void Send(const QString& AMessage, qint64 AValue, TLogLevel ALogLevel);
  static void Send(const QString& AMessage, double AValue, TLogLevel ALogLevel);

  static void Lock();
  static void UnLock();

  static QString FilePrefix();
  static void SetFilePrefix(const QString& AValue);
  static TLogLevel LogLevel();
  static void SetLogLevel(TLogLevel AValue);
  static bool IsToFile();
  static void SetIsToFile(bool AValue);
  static bool IsToList();
  static void SetIsToList(bool AValue);

  static qint64 Count();
  static QList<TLogMessage> Logs();
  // The folder "Log" beside the program when it can be written, else in the per-user data
  // folder; the environment variable BRUVEX_LOG_DIR names another folder.
  static QString LogPath();
  // For tests: another log folder; the empty text finds the folder again on next use.
  static void SetLogPath(const QString& AValue);
  static QString FileNameFormat();
  // The file a message of that local date-time goes to.
  static QString FileNameFor(const QDateTime& ALocal);

  static QString LevelText(TLogLevel ALevel);
};

// One Error line for a caught exception: APrefix + class name + ADetail + message,
// for example LogException("[TData.Assign] exception: ", info).
void LogException(const QString& APrefix, const TExceptionInfo& AInfo, const QString& ADetail = QStringLiteral(", detail: "));
// The same for the exception being handled; call only inside a catch block.
void LogCurrentException(const QString& APrefix, const QString& ADetail = QStringLiteral(", detail: "));
