// The list of calendar months: the month picker's choice and refused months, months of periodic
// requests. A month is held as a date; only its year and month count.
#pragma once

#include "models/Model.DayList.h"

ERP_EXCEPTION(EMonthsError, Exception)

// GetItem and SetItem raise EMonthsError "Out of bounds."; the other list operations are TDayList's.
class TMonths : public TDayList
{
  ERP_CLASS(TMonths)
 public:
  TMonths();

  void SetItem(int AIndex, TDateTime AValue);

  // First item in the same year and month; -5 when none.
  int IndexOf(TDateTime AMonth) const;
  // By year, then month; items of the same month keep their order.
  void Sort(bool AIsByAsc);
  // Replaces the content with the day numbers of a machine text ("45292,45323"); pieces that do
  // not read as whole numbers are skipped. 0; -2 out of memory; -1 failure.
  int Parse(const QString& ASource);
  // Readable text: "Январь - Март 2024 г.", "Ноябрь 2023 г. - Январь 2024 г.", or the months listed.
  QString ToText() const;

 protected:
  bool IsSameKind(const TData* ASource) const override;
  [[noreturn]] void RaiseOutOfBounds() const override;
};
