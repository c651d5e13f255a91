#include "models/Model.Subordinate.h"

#include "core/Core.Logging.h"

void TSubordinate::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FId = -1;
  FLastName.clear();
  FFirstName.clear();
  FMiddleName.clear();
  FJob.clear();
}

int TSubordinate::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  int code = 0;
  try {
    TDataAssignLock lock(this);
    code = TRemoteData::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    const auto* source = dynamic_cast<const TSubordinate*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FId = source->FId;
    FLastName = source->FLastName;
    FFirstName = source->FFirstName;
    FMiddleName = source->FMiddleName;
    FJob = source->FJob;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    code = e.IsOutOfMemory ? -2 : (code != 0 ? code : -1);
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TSubordinate.Assign] exception: "), e);
    return code;
  }
}

#define ERP_SUBORDINATE_FIELD(Type, Name, Empty) \
  Type TSubordinate::Name() const                \
  {                                              \
    TDataLock lock(this);                        \
    return lock ? F##Name : Empty;               \
  }                                              \
  void TSubordinate::Set##Name(const Type& AValue) \
  {                                              \
    TDataLock lock(this);                        \
    if (lock) F##Name = AValue;                  \
  }

ERP_SUBORDINATE_FIELD(qint64, Id, -1)
ERP_SUBORDINATE_FIELD(QString, LastName, QString())
ERP_SUBORDINATE_FIELD(QString, FirstName, QString())
ERP_SUBORDINATE_FIELD(QString, MiddleName, QString())
ERP_SUBORDINATE_FIELD(QString, Job, QString())

#undef ERP_SUBORDINATE_FIELD
