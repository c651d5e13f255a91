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
  return AssignRemoteEntity(*this, ASource, QStringLiteral("[TSubordinate.Assign] exception: "), [this](const TSubordinate& AFrom) {
    FId = AFrom.FId;
    FLastName = AFrom.FLastName;
    FFirstName = AFrom.FFirstName;
    FMiddleName = AFrom.FMiddleName;
    FJob = AFrom.FJob;
    return 0;
  });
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
