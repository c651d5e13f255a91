#include "models/Model.Data.h"

#include "core/Core.Clock.h"
#include "core/Core.Logging.h"

#include <atomic>

namespace ModelData {
std::atomic<int> LockLimit{7000};
}

int TData::LockLimitMs() { return ModelData::LockLimit.load(); }
void TData::SetLockLimitMs(int AValue) { ModelData::LockLimit.store(AValue); }

bool TData::Lock() const
{
  if (FCritical.tryLock(ModelData::LockLimit.load())) return true;
  TLogger::Send(QStringLiteral("[TData.Lock] lock time-out: ") + QString::fromLatin1(ClassName()), TLogLevel::Error);
  return false;
}

void TData::UnLock() const
{
  FCritical.unlock();
}

TDataState TData::State() const
{
  TDataLock lock(this);
  return lock ? FState : TDataState::Idle;
}

void TData::SetState(TDataState AValue)
{
  TDataLock lock(this);
  if (lock) FState = AValue;
}

void TData::Clear()
{
  TDataLock lock(this);
  if (lock) FState = TDataState::Idle;
}

int TData::Assign(const TData* ASource)
{
  if (ASource == this) return 0;  // a copy of itself is itself
  try {
    TDataAssignLock lock(this);
    Clear();
    if (!ASource) return 0;
    TDataAssignLock source(ASource);
    FState = ASource->FState;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TData.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

void TData::WaitWhileWaiting(const TData* AData, int ASeconds)
{
  if (!AData) return;
  const qint64 start = TClock::ElapsedMs();
  while (AData->State() == TDataState::Waiting && TClock::ElapsedMs() - start <= qint64(ASeconds) * 1000)
    TClock::Sleep(1);
}

TDataAssignLock::TDataAssignLock(const TData* AData) : FData(AData)
{
  if (!FData->Lock()) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
}

TDataAssignLock::~TDataAssignLock()
{
  FData->UnLock();
}
