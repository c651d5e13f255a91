#include "core/Core.Clock.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QThread>

namespace CoreClock {

struct TState
{
  QMutex Mutex;
  bool IsFake = false;
  QDateTime FakeNow;     // local
  qint64 FakeElapsed = 0;
  QElapsedTimer Real;
  TState() { Real.start(); }
};

TState& State()
{
  static TState state;
  return state;
}

// Moves the held clock on; call with the state's lock held.
void MoveFake(TState& AState, qint64 AMs)
{
  AState.FakeNow = AState.FakeNow.addMSecs(AMs);
  AState.FakeElapsed += AMs;
}

}  // namespace CoreClock

QDateTime TClock::Now()
{
  auto& s = CoreClock::State();
  QMutexLocker lock(&s.Mutex);
  return s.IsFake ? s.FakeNow : QDateTime::currentDateTime();
}

QDateTime TClock::NowUtc()
{
  return Now().toUTC();
}

qint64 TClock::ElapsedMs()
{
  auto& s = CoreClock::State();
  QMutexLocker lock(&s.Mutex);
  return s.IsFake ? s.FakeElapsed : s.Real.elapsed();
}

void TClock::Sleep(qint64 AMs)
{
  if (AMs < 0) AMs = 0;
  {
    auto& s = CoreClock::State();
    QMutexLocker lock(&s.Mutex);
    if (s.IsFake) {
      CoreClock::MoveFake(s, AMs);
      return;
    }
  }
  QThread::msleep(static_cast<unsigned long>(AMs));
}

void TClock::SetFake(const QDateTime& ALocalNow)
{
  auto& s = CoreClock::State();
  QMutexLocker lock(&s.Mutex);
  s.IsFake = true;
  s.FakeNow = ALocalNow.toLocalTime();
}

void TClock::Advance(qint64 AMs)
{
  auto& s = CoreClock::State();
  QMutexLocker lock(&s.Mutex);
  if (s.IsFake) CoreClock::MoveFake(s, AMs);
}

void TClock::UseReal()
{
  auto& s = CoreClock::State();
  QMutexLocker lock(&s.Mutex);
  s.IsFake = false;
}

bool TClock::IsFake()
{
  auto& s = CoreClock::State();
  QMutexLocker lock(&s.Mutex);
  return s.IsFake;
}
