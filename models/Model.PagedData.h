// Base of the lists that carry their own paging beside the items instead of the paged-list base:
// the page last merged, the page size and the number of pages (no total of items).
#pragma once

#include "models/Model.RemoteData.h"

class TPagedRemoteData : public TRemoteData
{
  ERP_CLASS(TPagedRemoteData)
 public:
  TPagedRemoteData() = default;

  // The states, then the three paging values of a TPagedRemoteData source.
  int Assign(const TData* ASource) override;
  void Clear() override;

  int CurrentPage() const;
  void SetCurrentPage(int AValue);
  int ItemsPerPage() const;
  void SetItemsPerPage(int AValue);
  int TotalPages() const;
  void SetTotalPages(int AValue);

  // Both read under one lock.
  bool IsSwitchToPrevPageAvailable() const;
  bool IsSwitchToNextPageAvailable() const;

 private:
  int FCurrentPage = 0;
  int FItemsPerPage = 0;
  int FTotalPages = 0;
};
