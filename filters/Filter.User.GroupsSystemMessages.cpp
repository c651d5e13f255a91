#include "filters/Filter.User.GroupsSystemMessages.h"

#include "core/Core.Logging.h"

TFilterUserGroupsSystemMessages::TFilterUserGroupsSystemMessages()
{
  TFilterUserGroupsSystemMessages::Clear();
}

void TFilterUserGroupsSystemMessages::Clear()
{
  TFilterListBase::Clear();
  IsSortAsc = true;
}

int TFilterUserGroupsSystemMessages::Assign(const TFilterListBase* ASource)
{
  const QString place = QStringLiteral("[TFilterUserGroupsSystemMessages.Assign] exception: ");
  return AssignDerived(*this, ASource, place, [this](const TFilterUserGroupsSystemMessages& AFrom) {
    IsSortAsc = AFrom.IsSortAsc;
  });
}
