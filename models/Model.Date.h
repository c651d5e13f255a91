// The list of calendar dates the date picker works on (its choice, refused and offered dates).
// Dates are compared by calendar day only; the time of day stays in the value.
#pragma once

#include "models/Model.DayList.h"

ERP_EXCEPTION(EDatesError, Exception)

// GetItem raises EDatesError "Out of bounds."; the other list operations are TDayList's.
class TDates : public TDayList
{
  ERP_CLASS(TDates)
 public:
  TDates();

  // First date on the same calendar day / in the same month; -5 when none.
  int IndexOf(TDateTime ADate) const;
  int IndexOfByMonth(TDateTime AMonth) const;
  // By calendar day; dates of the same day keep their order.
  void Sort(bool AIsByAsc);

 protected:
  bool IsSameKind(const TData* ASource) const override;
  [[noreturn]] void RaiseOutOfBounds() const override;
};
