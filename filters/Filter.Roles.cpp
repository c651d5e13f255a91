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
  return AssignDerived(*this, ASource, QStringLiteral("[TFilterRoles.Assign] exception: "), [this](const TFilterRoles& AFrom) {
    FResponse = AFrom.FResponse;
    FClientSystemId = AFrom.FClientSystemId;
    FNumber = AFrom.FNumber;
    FTitle = AFrom.FTitle;
    FAuthor = AFrom.FAuthor;
    FVisible = AFrom.FVisible;
    FIsSortByNumber = AFrom.FIsSortByNumber;
    FIsSortByTitle = AFrom.FIsSortByTitle;
    FIsSortByAuthor = AFrom.FIsSortByAuthor;
    FIsSortAsc = AFrom.FIsSortAsc;
  });
}
