#include "models/Model.ReportsGroup.h"

#include "core/Core.Logging.h"
#include "models/Model.Widget.h"

TReportsGroup::TReportsGroup() : FArea(std::make_unique<TWidgetArea>())
{
  TReportsGroup::Clear();
}

TReportsGroup::~TReportsGroup() = default;

void TReportsGroup::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  F = TFields();
  if (FArea) FArea->Clear();
}

int TReportsGroup::Assign(const TData* ASource)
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
    const auto* source = dynamic_cast<const TReportsGroup*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    F = source->F;
    result = FArea->Assign(source->FArea.get());
    if (result != 0) Clear();
    return result;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TReportsGroup.Assign] exception: "), e);
    return result;
  }
}

#define ERP_REPORTS_GROUP_ACCESSORS(Type, Name)   \
  Type TReportsGroup::Name() const                \
  {                                               \
    TDataLock lock(this);                         \
    return lock ? F.Name : TFields().Name;        \
  }                                               \
  void TReportsGroup::Set##Name(const Type& AValue) \
  {                                               \
    TDataLock lock(this);                         \
    if (lock) F.Name = AValue;                    \
  }

ERP_REPORTS_GROUP_ACCESSORS(qint64, Id)
ERP_REPORTS_GROUP_ACCESSORS(qint64, ClientSystemId)
ERP_REPORTS_GROUP_ACCESSORS(QString, Title)

#undef ERP_REPORTS_GROUP_ACCESSORS
