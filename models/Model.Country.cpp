#include "models/Model.Country.h"

#include "core/Core.Logging.h"

TCountry::TCountry()
{
  TCountry::Clear();
}

void TCountry::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FId = -1;
  FCode.clear();
  FTitle.clear();
}

int TCountry::Assign(const TData* ASource)
{
  int result = 0;
  try {
    if (ASource == this) return 0;
    TDataAssignLock lock(this);
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TCountry*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FId = source->FId;
    FCode = source->FCode;
    FTitle = source->FTitle;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TCountry.Assign] exception: "), e);
    return result;
  }
}

qint64 TCountry::Id() const
{
  TDataLock lock(this);
  return lock ? FId : -1;
}

void TCountry::SetId(qint64 AValue)
{
  TDataLock lock(this);
  if (lock) FId = AValue;
}

QString TCountry::Code() const
{
  TDataLock lock(this);
  return lock ? FCode : QString();
}

void TCountry::SetCode(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FCode = AValue;
}

QString TCountry::Title() const
{
  TDataLock lock(this);
  return lock ? FTitle : QString();
}

void TCountry::SetTitle(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FTitle = AValue;
}
