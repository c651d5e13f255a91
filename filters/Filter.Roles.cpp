#include "filters/Filter.Roles.h"

#include "core/Core.Logging.h"

TFilterRoles::TFilterRoles()
{
  TFilterRoles::Clear();
}

void TFilterRoles::Clear()
{
  TFilterListBase::Clear();
  FResponse = TFilterResponseRoles::ComboBoxList;
  FClientSystemId = -1;
  FNumber.clear();
  FTitle.clear();
  FAuthor.clear();
  FVisible = false;
  FIsSortByNumber = true;
  FIsSortByTitle = false;
  FIsSortByAuthor = false;
  FIsSortAsc = true;
}

int TFilterRoles::Assign(const TFilterListBase* ASource)
{
  if (ASource == this) return 0;
  try {
    const int code = TFilterListBase::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    if (const auto* source = dynamic_cast<const TFilterRoles*>(ASource)) {
      FResponse = source->FResponse;
      FClientSystemId = source->FClientSystemId;
      FNumber = source->FNumber;
      FTitle = source->FTitle;
      FAuthor = source->FAuthor;
      FVisible = source->FVisible;
      FIsSortByNumber = source->FIsSortByNumber;
      FIsSortByTitle = source->FIsSortByTitle;
      FIsSortByAuthor = source->FIsSortByAuthor;
      FIsSortAsc = source->FIsSortAsc;
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[TFilterRoles.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}
