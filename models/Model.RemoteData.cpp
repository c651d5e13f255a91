#include "models/Model.RemoteData.h"

#include "core/Core.Logging.h"

int TRemoteData::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int result = TData::Assign(ASource);
  if (!ASource) return result;
  TDataLock source(ASource);
  if (result == 0 && !source) result = -1;
  if (result == 0) {
    if (const auto* remote = dynamic_cast<const TRemoteData*>(ASource)) {
      FRemoteState = remote->FRemoteState;
      FRemoteError = remote->FRemoteError;
    }
  } else {
    try {
      Clear();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TRemoteData.Assign] exception: "));
    }
  }
  return result;
}

void TRemoteData::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TData::Clear();
  FRemoteState = TRemoteDataState::Idle;
  FRemoteError.clear();
}

TRemoteDataState TRemoteData::RemoteState() const
{
  TDataLock lock(this);
  return lock ? FRemoteState : TRemoteDataState::Idle;
}

void TRemoteData::SetRemoteState(TRemoteDataState AValue)
{
  TDataLock lock(this);
  if (lock) FRemoteState = AValue;
}

QString TRemoteData::RemoteError() const
{
  TDataLock lock(this);
  return lock ? FRemoteError : QString();
}

void TRemoteData::SetRemoteError(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FRemoteError = AValue;
}

int RemoteEntityAssignFailed(TData& ATarget, int ACode, const QString& ALogPlace) noexcept
{
  const TExceptionInfo e = CurrentExceptionInfo();
  const int code = e.IsOutOfMemory ? -2 : (ACode != 0 ? ACode : -1);
  try {
    ATarget.Clear();
  } catch (...) {
  }
  try {
    LogException(ALogPlace, e);
  } catch (...) {
  }
  return code;
}
