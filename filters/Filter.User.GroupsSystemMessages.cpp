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
  if (ASource == this) return 0;
  int result = 0;
  try {
    result = TFilterListBase::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    if (const auto* source = dynamic_cast<const TFilterUserGroupsSystemMessages*>(ASource)) IsSortAsc = source->IsSortAsc;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TFilterUserGroupsSystemMessages.Assign] exception: "), e);
    return result;
  }
}
