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
  if (ASource == this) return 0;
  int result = 0;
  try {
    result = TFilterListBase::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TFilterUserGroupsRequests*>(ASource);
    if (!source) return 0;
    Title = source->Title;
    IsSortByTitle = source->IsSortByTitle;
    IsSortAsc = source->IsSortAsc;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TFilterUserGroupsRequests.Assign] exception: "), e);
    return result;
  }
}
