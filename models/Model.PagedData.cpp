#include "models/Model.PagedData.h"

int TPagedRemoteData::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  const int result = TRemoteData::Assign(ASource);
  if (result != 0) {
    Clear();
    return result;
  }
  if (const auto* source = dynamic_cast<const TPagedRemoteData*>(ASource)) {
    TDataLock sourceLock(source);
    if (!sourceLock) {
      Clear();
      return -1;
    }
    FCurrentPage = source->FCurrentPage;
    FItemsPerPage = source->FItemsPerPage;
    FTotalPages = source->FTotalPages;
  }
  return 0;
}

void TPagedRemoteData::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FCurrentPage = 0;
  FItemsPerPage = 0;
  FTotalPages = 0;
}

#define ERP_PAGED_PROPERTY(Name)                 \
  int TPagedRemoteData::Name() const             \
  {                                              \
    TDataLock lock(this);                        \
    return lock ? F##Name : 0;                   \
  }                                              \
  void TPagedRemoteData::Set##Name(int AValue)   \
  {                                              \
    TDataLock lock(this);                        \
    if (lock) F##Name = AValue;                  \
  }

ERP_PAGED_PROPERTY(CurrentPage)
ERP_PAGED_PROPERTY(ItemsPerPage)
ERP_PAGED_PROPERTY(TotalPages)
#undef ERP_PAGED_PROPERTY

bool TPagedRemoteData::IsSwitchToPrevPageAvailable() const
{
  TDataLock lock(this);
  return lock && FTotalPages > 1 && FCurrentPage > 1;
}

bool TPagedRemoteData::IsSwitchToNextPageAvailable() const
{
  TDataLock lock(this);
  return lock && FTotalPages > 1 && FCurrentPage < FTotalPages;
}
