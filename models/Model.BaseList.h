// Base of paged lists: the paging data of a list answer. Each list class adds its own items.
#pragma once

#include "models/Model.RemoteData.h"

class TBaseList : public TRemoteData
{
  ERP_CLASS(TBaseList)
 public:
  TBaseList() = default;

  int Assign(const TData* ASource) override;
  void Clear() override;

  int CurrentPage() const;
  void SetCurrentPage(int AValue);
  int ItemsPerPage() const;
  void SetItemsPerPage(int AValue);
  int TotalItems() const;
  void SetTotalItems(int AValue);
  int TotalPages() const;
  void SetTotalPages(int AValue);

  bool IsSwitchToPrevPageAvailable() const;
  bool IsSwitchToNextPageAvailable() const;

 private:
  int FCurrentPage = 0;
  int FItemsPerPage = 0;
  int FTotalItems = 0;
  int FTotalPages = 0;
};
