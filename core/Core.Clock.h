// The one clock of the program. Every delay, interval, time-out and time stamp reads it, so tests
// can set it and move it instead of sleeping.
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QtGlobal>

class TClock
{
 public:
  // Local wall-clock time.
  static QDateTime Now();
  static QDateTime NowUtc();
  // Milliseconds on a monotonic scale, for measuring intervals.
  static qint64 ElapsedMs();
  // Pauses the calling thread; on a fake clock it only moves the clock on.
  static void Sleep(qint64 AMs);

  // Test controls: a fake clock starts at the given local time and moves only when told.
  static void SetFake(const QDateTime& ALocalNow);
  static void Advance(qint64 AMs);
  static void UseReal();
  static bool IsFake();
};
