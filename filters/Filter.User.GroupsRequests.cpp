#include "filters/Filter.User.GroupsRequests.h"

#include "core/Core.Logging.h"

TFilterUserGroupsRequests::TFilterUserGroupsRequests()
{
  TFilterUserGroupsRequests::Clear();
}

void TFilterUserGroupsRequests::Clear()
{
  TFilterListBase::Clear();
  Title.clear();
  IsSortByTitle = false;
  IsSortAsc = true;
}

int TFilterUserGroupsRequests::Assign(const TFilterListBase* ASource)
{
  const QString place = QStringLiteral("[TFilterUserGroupsRequests.Assign] exception: ");
  return AssignDerived(*this, ASource, place, [this](const TFilterUserGroupsRequests& AFrom) {
    Title = AFrom.Title;
    IsSortByTitle = AFrom.IsSortByTitle;
    IsSortAsc = AFrom.IsSortAsc;
  });
}
