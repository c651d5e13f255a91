// The query of the signed-in user's unread notifications counted by kind. None of its fields
// reaches the service: the call carries only the locale.
#pragma once

#include "filters/Filter.ListBase.h"

class TFilterUserGroupsSystemMessages : public TFilterListBase
{
  ERP_CLASS(TFilterUserGroupsSystemMessages)
 public:
  TFilterUserGroupsSystemMessages();

  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  bool IsSortAsc = true;
};
