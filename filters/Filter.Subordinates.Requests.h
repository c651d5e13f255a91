// The query of the subordinates' task counts: the same paging, name filter and sort by name as
// the signed-in user's own task counts.
#pragma once

#include "filters/Filter.User.GroupsRequests.h"

class TFilterSubordinatesRequests : public TFilterUserGroupsRequests
{
  ERP_CLASS(TFilterSubordinatesRequests)
 public:
  TFilterSubordinatesRequests();
};
