#include "models/Model.Url.h"

#include "core/Core.Common.h"

int TUrl::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int result = 0;
  try {
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    if (const auto* source = dynamic_cast<const TUrl*>(ASource)) {
      TDataAssignLock sourceLock(source);
      FRemoteUrl = source->FRemoteUrl;
      FLocalName = source->FLocalName;
    }
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    if (info.IsOutOfMemory) result = -2;
    else if (result == 0) result = -1;
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TUrl.Assign] exception: "), info);
  }
  return result;
}

void TUrl::Clear()
{
  TDataLock lock(this);
  TRemoteData::Clear();
  FRemoteUrl.clear();
  FLocalName.clear();
}

QString TUrl::RemoteUrl() const
{
  TDataLock lock(this);
  return FRemoteUrl;
}

void TUrl::SetRemoteUrl(const QString& AValue)
{
  TDataLock lock(this);
  // An independent copy of the text.
  if (lock) FRemoteUrl = QString(AValue.constData(), AValue.size());
}

QString TUrl::LocalName() const
{
  TDataLock lock(this);
  return FLocalName;
}

void TUrl::SetLocalName(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FLocalName = QString(AValue.constData(), AValue.size());
}
