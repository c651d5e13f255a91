// The query of the signed-in user's open tasks counted by request kind: paging, a name filter
// and the sort by name.
#pragma once

#include "filters/Filter.ListBase.h"

#include <QtCore/QString>

class TFilterUserGroupsRequests : public TFilterListBase
{
  ERP_CLASS(TFilterUserGroupsRequests)
 public:
  TFilterUserGroupsRequests();

  // A TFilterUserGroupsRequests copies every field; another filter class copies only the paging.
  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  QString Title;
  bool IsSortByTitle = false;
  bool IsSortAsc = true;
};
