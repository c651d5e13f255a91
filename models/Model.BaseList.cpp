#include "models/Model.BaseList.h"

int TBaseList::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int result = TRemoteData::Assign(ASource);
  if (result != 0) {
    Clear();
    return result;
  }
  if (const auto* list = dynamic_cast<const TBaseList*>(ASource)) {
    TDataLock source(list);
    if (!source) {
      Clear();
      return -1;
    }
    FCurrentPage = list->FCurrentPage;
    FItemsPerPage = list->FItemsPerPage;
    FTotalItems = list->FTotalItems;
    FTotalPages = list->FTotalPages;
  }
  return result;
}

void TBaseList::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FCurrentPage = 0;
  FItemsPerPage = 0;
  FTotalItems = 0;
  FTotalPages = 0;
}

#define ERP_BASELIST_PROPERTY(Name)             \
  int TBaseList::Name() const                   \
  {                                             \
    TDataLock lock(this);                       \
    return lock ? F##Name : 0;                  \
  }                                             \
  void TBaseList::Set##Name(int AValue)         \
  {                                             \
    TDataLock lock(this);                       \
    if (lock) F##Name = AValue;                 \
  }

ERP_BASELIST_PROPERTY(CurrentPage)
ERP_BASELIST_PROPERTY(ItemsPerPage)
ERP_BASELIST_PROPERTY(TotalItems)
ERP_BASELIST_PROPERTY(TotalPages)
#undef ERP_BASELIST_PROPERTY

bool TBaseList::IsSwitchToPrevPageAvailable() const
{
  TDataLock lock(this);
  return lock && FTotalPages > 1 && FCurrentPage > 1;
}

bool TBaseList::IsSwitchToNextPageAvailable() const
{
  TDataLock lock(this);
  return lock && FTotalPages > 1 && FCurrentPage < FTotalPages;
}
